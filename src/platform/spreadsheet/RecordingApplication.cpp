/*
 * Plays a spreadsheet application by turning calls into text lines instead of producing a
 * workbook. The objects pass their lines to RecordingApplication::record(), which appends them to
 * the shared log and can throw at a chosen prefix. Ranges and fonts carry a path string, so a line
 * shows the whole chain of objects that led to the call. They refer to the application by plain
 * reference and must not outlive it, while the log is shared and stays readable afterwards.
 */
#include "RecordingApplication.h"

#include "platform/services/Error.h"

#include <vector>

namespace velmora::spreadsheet {

namespace {

// setItem() builds its lines with this prefix and callsWithoutCells() filters on it, so both have
// to use the same text.
const QString kCellsPrefix = QStringLiteral("Worksheet.Cells.Item(");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Logs each property as an assignment under the path of its range. No property value is kept; the
// log is the only trace.
class RecordingFont final : public Font
{
public:
    RecordingFont(RecordingApplication &app, QString path)
        : m_app(app)
        , m_path(std::move(path))
    { }

    void setColor(int color) override
    {
        m_app.record(m_path + QStringLiteral(".Font.Color = ") + QString::number(color));
    }
    void setFontStyle(const QVariant &style) override
    {
        // describeValue() keeps the argument's type visible: the integer 0 is logged bare, "Bold"
        // in quotes.
        m_app.record(m_path + QStringLiteral(".Font.FontStyle = ") + describeValue(style));
    }
    void setSize(int points) override
    {
        m_app.record(m_path + QStringLiteral(".Font.Size = ") + QString::number(points));
    }
    void setName(const QString &name) override
    {
        m_app.record(m_path + QStringLiteral(".Font.Name = ") + quoted(name));
    }

private:
    RecordingApplication &m_app;
    QString m_path;
};

class RecordingRange final : public Range
{
public:
    // m_font is built from the member m_path, because the parameter of that origin has been moved
    // from by then. This relies on m_path being declared before m_font.
    RecordingRange(RecordingApplication &app, std::shared_ptr<RecordingLog> log, QString path)
        : m_app(app)
        , m_log(std::move(log))
        , m_path(std::move(path))
        , m_font(app, m_path)
    { }

    std::unique_ptr<Range> entireRow() override
    {
        // The longer path carries on into the new range's font, whose lines then read
        // "….EntireRow.Font.Size = 16".
        return std::make_unique<RecordingRange>(m_app, m_log, m_path + QStringLiteral(".EntireRow"));
    }
    Font &font() override { return m_font; }
    void setHorizontalAlignment(int alignment) override
    {
        m_app.record(m_path + QStringLiteral(".HorizontalAlignment = ") + QString::number(alignment));
    }
    void autoFit() override { m_app.record(m_path + QStringLiteral(".AutoFit")); }
    void setValue(const ValueArray &values) override
    {
        // The array is copied before the call is recorded, so it can be inspected even when
        // record() throws for this line.
        m_log->lastArray = values;
        m_app.record(m_path + QStringLiteral(".Value = <%1 x %2>").arg(values.rows()).arg(values.cols()));
    }

private:
    RecordingApplication &m_app;
    std::shared_ptr<RecordingLog> m_log;
    QString m_path;
    RecordingFont m_font;
};

// Acts as its own Cells object. The private base leaves setItem() reachable only through cells().
class RecordingWorksheet final : public Worksheet, private Cells
{
public:
    RecordingWorksheet(RecordingApplication &app, std::shared_ptr<RecordingLog> log)
        : m_app(app)
        , m_log(std::move(log))
    { }

    QString name() const override { return m_name; }
    void setName(const QString &name) override
    {
        // Recorded first, so a failure injected here leaves the old name in place.
        m_app.record(QStringLiteral("Worksheet.Name = ") + quoted(name));
        m_name = name;
    }
    Cells &cells() override { return *this; }
    std::unique_ptr<Range> columns() override
    {
        return std::make_unique<RecordingRange>(m_app, m_log, QStringLiteral("Worksheet.Columns"));
    }
    std::unique_ptr<Range> range(const QString &cell1, const QString &cell2) override
    {
        // The two-text form of arg() fills both markers in one pass, so a "%2" inside the first
        // corner text is left alone.
        return std::make_unique<RecordingRange>(
            m_app, m_log, QStringLiteral("Worksheet.Range(%1, %2)").arg(quoted(cell1), quoted(cell2)));
    }
    QString saveAs(const OutputPlacement &fileName) override
    {
        // Nothing is written to disk; the wanted name is returned as the name of the saved file.
        m_app.record(QStringLiteral("Worksheet.SaveAs(") + quoted(fileName.wanted()) + QLatin1Char(')'));
        return fileName.wanted();
    }
    void disconnect() override { m_app.record(QStringLiteral("Worksheet.Disconnect")); }

private:
    void setItem(int row, int col, const QVariant &value) override
    {
        // A second write to the same cell replaces its value here, while the list of calls keeps
        // both lines.
        m_log->cells[{row, col}] = value;
        // The value is appended after the markers are filled, so a "%1" in it survives. Row 2,
        // column 3 and value 16 give "Worksheet.Cells.Item(2, 3) = 16".
        m_app.record(kCellsPrefix + QStringLiteral("%1, %2) = ").arg(row).arg(col) + describeValue(value));
    }

    RecordingApplication &m_app;
    std::shared_ptr<RecordingLog> m_log;
    QString m_name = QStringLiteral("Sheet1");
};

// Holds a single worksheet, whatever template add() was given.
class RecordingWorkbook final : public Workbook
{
public:
    RecordingWorkbook(RecordingApplication &app, std::shared_ptr<RecordingLog> log)
        : m_app(app)
        , m_sheet(app, std::move(log))
    { }

    Worksheet &worksheet(int index) override
    {
        // Logged before the index is tested, so a refused request shows up as well.
        m_app.record(QStringLiteral("Workbook.Worksheets.Item(%1)").arg(index));
        if (index != 1)
            throw Error(QStringLiteral("Worksheet %1 does not exist").arg(index));
        return m_sheet;
    }
    QString saveAs(const OutputPlacement &fileName) override
    {
        m_app.record(QStringLiteral("Workbook.SaveAs(") + quoted(fileName.wanted()) + QLatin1Char(')'));
        return fileName.wanted();
    }
    void disconnect() override { m_app.record(QStringLiteral("Workbook.Disconnect")); }

private:
    RecordingApplication &m_app;
    RecordingWorksheet m_sheet;
};

} // namespace

class RecordingApplication::Impl final : public Workbooks
{
public:
    Impl(RecordingApplication &app, std::shared_ptr<RecordingLog> log)
        : m_app(app)
        , m_log(std::move(log))
    { }

    void add(const QVariant &templ) override
    {
        // Recorded before the workbook is made: a failure injected here adds none.
        m_app.record(QStringLiteral("Workbooks.Add(") + describeValue(templ) + QLatin1Char(')'));
        m_books.push_back(std::make_unique<RecordingWorkbook>(m_app, m_log));
    }
    Workbook &item(int index) override
    {
        m_app.record(QStringLiteral("Workbooks.Item(%1)").arg(index));
        if (index < 1 || index > static_cast<int>(m_books.size()))
            throw Error(QStringLiteral("Workbook %1 does not exist").arg(index));
        // The list holds pointers, so a workbook reference stays valid when later additions make
        // the vector grow.
        return *m_books[static_cast<std::size_t>(index - 1)];
    }

private:
    RecordingApplication &m_app;
    std::shared_ptr<RecordingLog> m_log;
    std::vector<std::unique_ptr<RecordingWorkbook>> m_books;
};

QStringList RecordingLog::callsWithoutCells() const
{
    QStringList result;
    for (const QString &call : calls)
        if (!call.startsWith(kCellsPrefix))
            result << call;
    return result;
}

// m_impl is declared before m_log and so copies the shared pointer before it is moved away. With
// the members swapped, Impl would receive an empty pointer.
RecordingApplication::RecordingApplication(std::shared_ptr<RecordingLog> log)
    : m_impl(std::make_unique<Impl>(*this, log))
    , m_log(std::move(log))
{ }

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
RecordingApplication::~RecordingApplication() = default;

void RecordingApplication::record(const QString &line)
{
    // Appended before the failure test, so the failing call is the last line in the log when the
    // exception leaves.
    m_log->calls << line;
    if (!m_log->failPrefix.isEmpty() && line.startsWith(m_log->failPrefix)) {
        // Later calls go through even if they match: with the prefix "Workbooks." Add throws, and
        // a following Item succeeds.
        m_log->failPrefix.clear(); // fail once
        throw Error(m_log->failMessage);
    }
}

void RecordingApplication::connect()
{
    record(QStringLiteral("Application.Connect"));
}
void RecordingApplication::disconnect()
{
    record(QStringLiteral("Application.Disconnect"));
}
void RecordingApplication::setVisible(bool visible)
{
    record(QStringLiteral("Application.Visible = ") + describeValue(visible));
}
void RecordingApplication::setCaption(const QString &caption)
{
    record(QStringLiteral("Application.Caption = ") + quoted(caption));
}
void RecordingApplication::setDisplayAlerts(bool displayAlerts)
{
    record(QStringLiteral("Application.DisplayAlerts = ") + describeValue(displayAlerts));
}
// Leaves no line of its own; the log shows only what is then called on the collection.
Workbooks &RecordingApplication::workbooks()
{
    return *m_impl;
}
void RecordingApplication::quit()
{
    record(QStringLiteral("Application.Quit"));
}

ApplicationFactory recordingFactory(std::shared_ptr<RecordingLog> log)
{
    // The lambda keeps its own share of the log, so applications from repeated calls all append to
    // the same one.
    return [log]() -> std::unique_ptr<Application> { return std::make_unique<RecordingApplication>(log); };
}

QString describeValue(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // The quotes tell the text "16" from the number 16 in a recorded line.
    case QMetaType::QString: return quoted(value.toString());
    default: return value.toString();
    }
}

} // namespace velmora::spreadsheet
