/*
 * Carries out spreadsheet calls on in-memory sheet models: values and formatting are recorded as
 * they arrive, and a file is written only when a save hands the workbook's models to
 * writeXlsxFile. The application owns its workbooks and a workbook its worksheets, while children
 * hold plain references back, so ranges and fonts must not outlive their sheet. Work is guarded by
 * requireRunning, which throws once quit has run. Cells set are counted in the application, which
 * tells the progress observer in steps and brings it up to date before other calls take effect.
 */
#include "XlsxApplication.h"

#include "ProgressObserver.h"
#include "XlsxFile.h"

#include "platform/services/Error.h"

namespace velmora::spreadsheet {

namespace {

// Cells are reported to the progress observer in steps of this size.
constexpr qint64 kProgressStep = 256;

// Each setter becomes a patch with one attribute set, appended to the sheet's formatting calls.
// Nothing is merged here; the order of the calls decides which attribute wins when a cell's style
// is worked out.
class XlsxFont final : public Font
{
public:
    XlsxFont(XlsxWorksheet &sheet, const Target &target)
        : m_sheet(sheet)
        , m_target(target)
    { }

    void setColor(int color) override
    {
        apply([&](Style &s) { s.color = color; });
    }
    void setFontStyle(const QVariant &style) override
    {
        apply([&](Style &s) { s.fontStyle = style.toString(); });
    }
    void setSize(int points) override
    {
        // Checked before apply, so a refused size leaves no formatting call behind; 1 and 409
        // themselves are accepted.
        if (points < 1 || points > 409)
            throw Error(QStringLiteral("Unable to set the Size property of the Font class: %1").arg(points));
        apply([&](Style &s) { s.size = points; });
    }
    void setName(const QString &name) override
    {
        apply([&](Style &s) { s.fontName = name; });
    }

    // Public so that XlsxRange can send its alignment through the same path. The setter runs
    // before apply returns, which is why the lambdas may capture their arguments by reference.
    template <class Setter> void apply(Setter setter)
    {
        m_sheet.application().requireRunning();
        m_sheet.application().reportProgress();
        Style patch;
        setter(patch);
        m_sheet.model().addFormat(m_target, patch);
    }

private:
    XlsxWorksheet &m_sheet;
    Target m_target;
};

class XlsxRange final : public Range
{
public:
    XlsxRange(XlsxWorksheet &sheet, const Target &target)
        : m_sheet(sheet)
        , m_target(target)
        , m_font(sheet, target)
    { }

    std::unique_ptr<Range> entireRow() override
    {
        Target rows = m_target;
        // A target for all columns keeps the default rows 1 to 1, so without widening only the
        // first row would be covered. A block already has its rows: one over rows 3 to 5 gives
        // whole rows 3 to 5. The writer's lastRowOf skips ranges ending at kMaxRows, so this one
        // does not stretch the sheet to its limit.
        if (m_target.kind == Target::Kind::AllColumns) {
            rows.row1 = 1;
            rows.row2 = kMaxRows;
        }
        rows.kind = Target::Kind::EntireRows;
        return std::make_unique<XlsxRange>(m_sheet, rows);
    }

    Font &font() override { return m_font; }

    void setHorizontalAlignment(int alignment) override
    {
        m_font.apply([&](Style &s) { s.horizontalAlignment = alignment; });
    }

    void autoFit() override
    {
        m_sheet.application().requireRunning();
        m_sheet.application().reportProgress();
        m_sheet.model().autoFit(m_target);
    }

    void setValue(const ValueArray &values) override
    {
        m_sheet.application().requireRunning();
        m_sheet.application().reportProgress();
        if (m_target.kind != Target::Kind::Block)
            throw Error(QStringLiteral("Unable to set the Value property of the Range class: not a block of cells"));
        // The overlap of the block and the array is written; a block larger
        // than the array keeps its other cells as they were.
        const int rows = std::min(m_target.row2 - m_target.row1 + 1, values.rows());
        // Corners are inclusive, hence the + 1. With block rows 2 to 5 and a 3-row array, min(5 -
        // 2 + 1, 3) is 3: rows 2 to 4 are written and row 5 is kept.
        const int cols = std::min(m_target.col2 - m_target.col1 + 1, values.cols());
        // Shared by all cells of this call and dropped after it, because its entries hold only for
        // this array's texts in this sheet.
        std::vector<CellValue> remap;
        SheetModel &model = m_sheet.model();
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                model.setCell(m_target.row1 + r - 1, m_target.col1 + c - 1, values.at(r, c), values.texts(), remap);
        // Widened before multiplying: a full sheet of 1,048,576 by 16,384 cells would overflow a
        // 32-bit product.
        m_sheet.application().cellsSet(static_cast<qint64>(rows) * cols);
        // Shows what cellsSet left pending, such as a small array of 40 cells that does not reach
        // a full step.
        m_sheet.application().reportProgress();
    }

private:
    XlsxWorksheet &m_sheet;
    Target m_target;
    XlsxFont m_font;
};

// Excel's rules for a sheet name.
void checkSheetName(const QString &name)
{
    static const QString kForbidden = QStringLiteral(":\\/?*[]");
    // size() counts UTF-16 units, so a character outside the basic plane uses two of the 31.
    bool valid = !name.isEmpty() && name.size() <= 31 && !name.startsWith(QLatin1Char('\''))
        && !name.endsWith(QLatin1Char('\''));
    for (const QChar ch : name)
        valid = valid && !kForbidden.contains(ch);
    if (!valid)
        throw Error(
            QStringLiteral("Unable to set the Name property of the Worksheet class: \"%1\" is not a valid sheet name")
                .arg(name));
}

} // namespace

// --- worksheet

XlsxWorksheet::XlsxWorksheet(XlsxWorkbook &workbook, QString name)
    : m_workbook(workbook)
    , m_model(std::move(name))
{ }

XlsxApplication &XlsxWorksheet::application()
{
    return m_workbook.application();
}

void XlsxWorksheet::setName(const QString &name)
{
    application().requireRunning();
    application().reportProgress();
    checkSheetName(name);
    // Passing this sheet as the exception lets it take its own name again, even with different
    // case. Both checks precede the change, so a refused name leaves the old one.
    if (m_workbook.hasSheetNamed(name, this))
        throw Error(
            QStringLiteral("Unable to set the Name property of the Worksheet class: \"%1\" is taken").arg(name));
    m_model.setName(name);
}

std::unique_ptr<Range> XlsxWorksheet::columns()
{
    application().requireRunning();
    Target target;
    target.kind = Target::Kind::AllColumns;
    return std::make_unique<XlsxRange>(*this, target);
}

std::unique_ptr<Range> XlsxWorksheet::range(const QString &cell1, const QString &cell2)
{
    application().requireRunning();
    const CellRef a = parseCellRef(cell1);
    const CellRef b = parseCellRef(cell2);
    Target target;
    target.kind = Target::Kind::Block;
    // The corners may come in either order: row 5, column 3 with row 2, column 1 gives rows 2 to
    // 5, columns 1 to 3. setValue relies on this when it subtracts them.
    target.row1 = std::min(a.row, b.row);
    target.row2 = std::max(a.row, b.row);
    target.col1 = std::min(a.col, b.col);
    target.col2 = std::max(a.col, b.col);
    return std::make_unique<XlsxRange>(*this, target);
}

QString XlsxWorksheet::saveAs(const OutputPlacement &fileName)
{
    // Saves the whole workbook, not just this sheet.
    return m_workbook.saveAs(fileName);
}

void XlsxWorksheet::setItem(int row, int col, const QVariant &value)
{
    application().requireRunning();
    m_model.setCell(row, col, value);
    application().cellsSet(1);
}

// --- workbook

XlsxWorkbook::XlsxWorkbook(XlsxApplication &application)
    : m_application(application)
{
    m_sheets.push_back(std::make_unique<XlsxWorksheet>(*this, QStringLiteral("Sheet1")));
}

Worksheet &XlsxWorkbook::worksheet(int index)
{
    m_application.requireRunning();
    if (index < 1 || index > static_cast<int>(m_sheets.size()))
        throw Error(QStringLiteral("Worksheet %1 does not exist: the workbook has %2").arg(index).arg(m_sheets.size()));
    return *m_sheets[static_cast<std::size_t>(index - 1)];
}

QString XlsxWorkbook::saveAs(const OutputPlacement &fileName)
{
    m_application.requireRunning();
    m_application.reportProgress();
    // Borrowed pointers in sheet order; the models are only read, so the workbook can be changed
    // and saved again.
    std::vector<const SheetModel *> sheets;
    for (const auto &sheet : m_sheets)
        sheets.push_back(&sheet->model());
    return writeXlsxFile(sheets, fileName, m_application.saveProgress());
}

bool XlsxWorkbook::hasSheetNamed(const QString &name, const XlsxWorksheet *except) const
{
    for (const auto &sheet : m_sheets)
        if (sheet.get() != except && sheet->name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// --- application

XlsxApplication::~XlsxApplication()
{
    // Released without Quit (a failed export): the progress display closes all the same.
    if (!m_quit)
        close();
}

void XlsxApplication::requireRunning() const
{
    if (m_quit)
        throw Error(QStringLiteral("The spreadsheet application has been closed"));
}

void XlsxApplication::setVisible(bool visible)
{
    requireRunning();
    // Comes before the visibility changes, so a display about to close still receives the last
    // count.
    reportProgress();
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (ProgressObserver *observer = progressObserver()) {
        if (visible)
            observer->shown(m_caption);
        else
            observer->closed();
    }
}

void XlsxApplication::setCaption(const QString &caption)
{
    requireRunning();
    reportProgress();
    m_caption = caption;
    // While hidden the caption is only stored, and setVisible passes it on later.
    if (m_visible)
        if (ProgressObserver *observer = progressObserver())
            observer->shown(m_caption);
}

void XlsxApplication::setDisplayAlerts(bool displayAlerts)
{
    requireRunning();
    m_displayAlerts = displayAlerts;
}

Workbooks &XlsxApplication::workbooks()
{
    requireRunning();
    // The Workbooks interface is inherited privately, so callers reach add and item only through
    // this reference.
    return *this;
}

void XlsxApplication::add(const QVariant &templ)
{
    requireRunning();
    reportProgress();
    // A null template or the one-worksheet constant: a workbook with one
    // worksheet. Template files are not supported.
    if (!templ.isNull() && !(templ.canConvert<int>() && templ.toInt() == kWBATWorksheet))
        throw Error(
            QStringLiteral("Add method of Workbooks class failed: template %1 is not supported").arg(templ.toString()));
    m_workbooks.push_back(std::make_unique<XlsxWorkbook>(*this));
}

Workbook &XlsxApplication::item(int index)
{
    requireRunning();
    if (index < 1 || index > static_cast<int>(m_workbooks.size()))
        throw Error(QStringLiteral("Workbook %1 does not exist: %2 open").arg(index).arg(m_workbooks.size()));
    return *m_workbooks[static_cast<std::size_t>(index - 1)];
}

void XlsxApplication::quit()
{
    if (m_quit)
        return;
    // Must precede close, which clears m_visible and would make the final count go unreported.
    reportProgress();
    close();
    m_quit = true;
    m_workbooks.clear(); // unsaved work is discarded
}

void XlsxApplication::close()
{
    if (m_visible) {
        m_visible = false;
        if (ProgressObserver *observer = progressObserver())
            observer->closed();
    }
}

void XlsxApplication::cellsSet(qint64 count)
{
    m_cellsSet += count;
    // With 255 cells pending nothing is sent; the 256th triggers a report. A large array counted
    // in one go gives one report, not one per step.
    if (m_visible && m_cellsSet - m_cellsReported >= kProgressStep)
        reportProgress();
}

void XlsxApplication::reportProgress()
{
    if (m_cellsSet == m_cellsReported)
        return;
    // Marked as reported even while hidden. Nothing is lost, since the observer receives the
    // running total rather than the difference.
    m_cellsReported = m_cellsSet;
    if (!m_visible)
        return;
    if (ProgressObserver *observer = progressObserver())
        observer->cellsWritten(static_cast<int>(std::min<qint64>(m_cellsSet, INT_MAX)));
}

} // namespace velmora::spreadsheet
