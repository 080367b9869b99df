#pragma once

#include "platform/services/Messages.h"

#include <QStringList>

namespace velmora::test {

// Records the program's message and error boxes instead of showing them,
// while it is installed.
class RecordingMessages : public MessageHandler
{
public:
    RecordingMessages() { m_previous = setMessageHandler(this); }
    ~RecordingMessages() override { setMessageHandler(m_previous); }
    RecordingMessages(const RecordingMessages &) = delete;
    RecordingMessages &operator=(const RecordingMessages &) = delete;

    void showMessage(const QString &text) override { messages << text; }
    void showError(const QString &text) override { errors << text; }
    void showFileMessage(const QString &text, const QString &filePath) override
    {
        messages << text;
        files << filePath;
    }

    QStringList messages;
    QStringList errors;
    QStringList files; // the detail of each message that named a file

private:
    MessageHandler *m_previous = nullptr;
};

} // namespace velmora::test
