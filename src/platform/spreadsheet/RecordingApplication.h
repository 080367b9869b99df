#pragma once

// A spreadsheet application for tests: it records every call as a readable
// line with its arguments ("Worksheet.Range(\"A1\", \"A1\").EntireRow.Font.Size = 16")
// and can be told to fail at a chosen call. The log outlives the
// application, which the writer under test creates and releases.

#include "Application.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace velmora::spreadsheet {

struct RecordingLog
{
    QStringList calls;

    // The first call whose line starts with `failPrefix` is recorded and then
    // throws velmora::Error(failMessage). Empty prefix: no failure.
    QString failPrefix;
    QString failMessage;

    // What reached the worksheet: the last array set on a range (with the
    // range's corner texts), and every cell set one at a time.
    std::optional<ValueArray> lastArray;
    std::map<std::pair<int, int>, QVariant> cells; // (row, col) -> value

    void failAt(const QString &prefix, const QString &message)
    {
        failPrefix = prefix;
        failMessage = message;
    }
    // Lines for the one-at-a-time cell calls are many; this gives the others.
    QStringList callsWithoutCells() const;
};

class RecordingApplication final : public Application
{
public:
    explicit RecordingApplication(std::shared_ptr<RecordingLog> log);
    ~RecordingApplication() override;

    void connect() override;
    void disconnect() override;
    void setVisible(bool visible) override;
    void setCaption(const QString &caption) override;
    void setDisplayAlerts(bool displayAlerts) override;
    Workbooks &workbooks() override;
    void quit() override;

    // Records `line`, then fails if the log says so.
    void record(const QString &line);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
    std::shared_ptr<RecordingLog> m_log;
};

// A factory that gives recording applications writing to `log`.
ApplicationFactory recordingFactory(std::shared_ptr<RecordingLog> log);

// The text form of a value in a recorded line: 16, "text", null, true.
QString describeValue(const QVariant &value);

} // namespace velmora::spreadsheet
