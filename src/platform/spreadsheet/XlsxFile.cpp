#include "XlsxFile.h"

#include "Application.h"
#include "SheetModel.h"

#include "platform/services/Error.h"
#include "platform/services/FileErrors.h"
#include "platform/services/Interruption.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace velmora::spreadsheet {

namespace {

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    throw Error(QCoreApplication::translate("XlsxFile", "Cannot save the workbook \"%1\": %2").arg(fileName, reason));
}

QString lxwReason(lxw_error error)
{
    return xlsxFailureReason(error, 0);
}

// Colour numbers have red in the low byte; libxlsxwriter wants 0xRRGGBB,
// and takes 0 to mean "no colour", so black has its own constant.
lxw_color_t toRgb(int color)
{
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t red = value & 0xFFu;
    const std::uint32_t green = (value >> 8) & 0xFFu;
    const std::uint32_t blue = (value >> 16) & 0xFFu;
    const std::uint32_t rgb = (red << 16) | (green << 8) | blue;
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

struct WorkbookCloser
{
    void operator()(lxw_workbook *workbook) const
    {
        // Only reached when the save failed part way: the workbook is
        // dropped unwritten and the temporary file removed by its owner.
        if (workbook)
            lxw_workbook_free(workbook);
    }
};

// The formats of one workbook, one per distinct style.
class FormatCache
{
public:
    explicit FormatCache(lxw_workbook *workbook)
        : m_workbook(workbook)
    { }

    lxw_format *format(const Style &style)
    {
        if (style.isDefault())
            return nullptr;
        const QString key = style.key();
        const auto found = m_formats.constFind(key);
        if (found != m_formats.constEnd())
            return found.value();
        lxw_format *format = workbook_add_format(m_workbook);
        if (style.color)
            format_set_font_color(format, toRgb(*style.color));
        if (style.size)
            format_set_font_size(format, *style.size);
        if (style.fontName) {
            const QByteArray name = style.fontName->toUtf8();
            format_set_font_name(format, name.constData());
        }
        if (style.bold())
            format_set_bold(format);
        if (style.italic())
            format_set_italic(format);
        if (style.horizontalAlignment && *style.horizontalAlignment == kCenter)
            format_set_align(format, LXW_ALIGN_CENTER);
        m_formats.insert(key, format);
        return format;
    }

private:
    lxw_workbook *m_workbook;
    QHash<QString, lxw_format *> m_formats;
};

// Row height in points for a row whose largest font is `size` points.
double rowHeight(int size)
{
    return std::round(size * 15.0 / kDefaultFontSize * 4.0) / 4.0;
}

// The last row a sheet writes: its last cell, or the last whole row given a format.
int lastRowOf(const SheetModel &sheet)
{
    int lastRow = sheet.rowCount();
    for (const FormatCall &call : sheet.formats())
        if (call.target.kind == Target::Kind::EntireRows && call.target.row2 < kMaxRows)
            lastRow = std::max(lastRow, call.target.row2);
    return lastRow;
}

// Rows written over all sheets of one save, told to its progress. A
// signal asking the process to end stops the save at its next row.
struct RowsWritten
{
    const SaveProgress &progress;
    int done = 0;
    int total = 0;

    void next()
    {
        ++done;
        if (interruptionRequested() || (progress && !progress(done, total)))
            throw SaveCancelled();
    }
};

// Writes one sheet of a workbook, step by step; every call of the library
// is checked, a failure naming the file.
class SheetWriter
{
public:
    SheetWriter(lxw_worksheet *worksheet, const SheetModel &sheet, FormatCache &formats, const QString &fileName)
        : m_worksheet(worksheet)
        , m_sheet(sheet)
        , m_formats(formats)
        , m_fileName(fileName)
    { }

    void write(RowsWritten &rows)
    {
        const int lastCol = lastUsedColumn();
        writeUsedColumns(lastCol);
        writeColumnsBeyond(lastCol);
        const int lastRow = lastRowOf(m_sheet);
        for (int row = 1; row <= lastRow; ++row) {
            rows.next();
            writeRowFormat(row);
            if (row <= m_sheet.rowCount())
                writeCells(row);
        }
    }

private:
    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            fail(m_fileName, lxwReason(error));
    }

    // The last column with content or a fitted width.
    int lastUsedColumn() const
    {
        int lastCol = 0;
        for (int row = 1; row <= m_sheet.rowCount(); ++row)
            lastCol = std::max(lastCol, static_cast<int>(m_sheet.row(row).size()));
        if (!m_sheet.columnWidths().empty())
            lastCol = std::max(lastCol, m_sheet.columnWidths().rbegin()->first);
        return lastCol;
    }

    // Columns up to the last one used: the widths fitted so far and the
    // style of whole columns, one entry per column.
    void writeUsedColumns(int lastCol)
    {
        for (int col = 1; col <= lastCol; ++col) {
            const Style style = m_sheet.columnStyle(col);
            const auto width = m_sheet.columnWidths().find(col);
            if (style.isDefault() && width == m_sheet.columnWidths().end())
                continue;
            const double chars = width == m_sheet.columnWidths().end() ? LXW_DEF_COL_WIDTH : width->second;
            check(worksheet_set_column(m_worksheet, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1),
                                       chars, m_formats.format(style)));
        }
    }

    // Columns beyond the last one used take their format in runs of the
    // same style, with no cell written.
    //
    // The library counts a formatted column range in the sheet's dimension
    // (the <dimension> element, which says where the content is), and its
    // public interface offers no way to format columns without that, nor a
    // setter for the dimension (1.1.4: worksheet_set_column widens it
    // whenever a format is given; the dimension is otherwise computed from
    // the cells written). So the two fields it keeps are put back as they
    // were after these calls: the one place this file reaches into the
    // library's structure.
    void writeColumnsBeyond(int lastCol)
    {
        if (m_sheet.formats().empty())
            return;
        const lxw_col_t dimColMin = m_worksheet->dim_colmin;
        const lxw_col_t dimColMax = m_worksheet->dim_colmax;
        for (int first = lastCol + 1; first <= kMaxCols;) {
            const Style style = m_sheet.columnStyle(first);
            const QString key = style.key();
            int last = first;
            while (last < kMaxCols && m_sheet.columnStyle(last + 1).key() == key)
                ++last;
            if (!style.isDefault())
                check(worksheet_set_column(m_worksheet, static_cast<lxw_col_t>(first - 1),
                                           static_cast<lxw_col_t>(last - 1), LXW_DEF_COL_WIDTH,
                                           m_formats.format(style)));
            first = last + 1;
        }
        m_worksheet->dim_colmin = dimColMin;
        m_worksheet->dim_colmax = dimColMax;
    }

    // A row's own format, before its cells (rows go in ascending order, as
    // constant-memory mode requires).
    void writeRowFormat(int row)
    {
        if (m_sheet.formats().empty())
            return;
        const Style style = m_sheet.rowStyle(row);
        if (style.isDefault() || style.key() == cellsDefaultKey())
            return;
        const int size = style.size.value_or(kDefaultFontSize);
        const double height = size > kDefaultFontSize ? rowHeight(size) : LXW_DEF_ROW_HEIGHT;
        check(worksheet_set_row(m_worksheet, static_cast<lxw_row_t>(row - 1), height, m_formats.format(style)));
    }

    // The cells of a row, each with the style every formatting call gave it.
    void writeCells(int row)
    {
        const bool formatted = !m_sheet.formats().empty();
        const std::vector<CellValue> &cells = m_sheet.row(row);
        const auto r = static_cast<lxw_row_t>(row - 1);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const CellValue &cell = cells[c];
            if (cell.kind == CellValue::Kind::Empty)
                continue;
            lxw_format *format = formatted ? m_formats.format(m_sheet.cellStyle(row, static_cast<int>(c) + 1))
                                           : nullptr;
            const auto k = static_cast<lxw_col_t>(c);
            switch (cell.kind) {
            case CellValue::Kind::Integer:
                check(worksheet_write_number(m_worksheet, r, k, cell.integer, format));
                break;
            case CellValue::Kind::Number:
                check(worksheet_write_number(m_worksheet, r, k, QLocale::c().toDouble(m_sheet.texts().text(cell.text)),
                                             format));
                break;
            case CellValue::Kind::Text: {
                const QByteArray &bytes = utf8Of(cell.text);
                if (!bytes.isEmpty()) // an empty text leaves the cell empty
                    check(worksheet_write_string(m_worksheet, r, k, bytes.constData(), format));
                break;
            }
            case CellValue::Kind::Empty: break;
            }
        }
    }

    // Each distinct text is converted to UTF-8 once.
    const QByteArray &utf8Of(std::uint32_t text)
    {
        constexpr std::uint32_t kNone = 0xFFFFFFFFu;
        if (m_utf8Index.size() <= text)
            m_utf8Index.resize(m_sheet.texts().size(), kNone);
        if (m_utf8Index[text] == kNone) {
            m_utf8Index[text] = static_cast<std::uint32_t>(m_utf8.size());
            m_utf8.push_back(m_sheet.texts().text(text).toUtf8());
        }
        return m_utf8[m_utf8Index[text]];
    }

    const QString &cellsDefaultKey()
    {
        if (!m_cellsDefaultKey)
            m_cellsDefaultKey = m_sheet.columnStyle(kMaxCols).key();
        return *m_cellsDefaultKey;
    }

    lxw_worksheet *m_worksheet;
    const SheetModel &m_sheet;
    FormatCache &m_formats;
    const QString &m_fileName;
    std::vector<std::uint32_t> m_utf8Index;
    std::vector<QByteArray> m_utf8;
    std::optional<QString> m_cellsDefaultKey;
};

} // namespace

QString xlsxFailureReason(int lxwError, int errorNumber)
{
    // Failures of the file system: the system's reason says most.
    const auto io = [&] {
        return errorNumber != 0 ? writeFailureReason(errorNumber)
                                : QCoreApplication::translate("XlsxFile", "The file could not be written");
    };
    switch (lxwError) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QCoreApplication::translate("XlsxFile", "Not enough memory to build the workbook");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QCoreApplication::translate("XlsxFile", "%1 (while creating the file)").arg(io());
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QCoreApplication::translate("XlsxFile", "%1 (in a temporary file of the spreadsheet library)").arg(io());
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QCoreApplication::translate("XlsxFile", "%1 (while writing the compressed workbook)").arg(io());
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
        return QCoreApplication::translate("XlsxFile", "The spreadsheet library failed while compressing the workbook");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return QCoreApplication::translate("XlsxFile", "The sheet name is not valid");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QCoreApplication::translate("XlsxFile", "A text is longer than the 32,767 characters a cell may hold");
    default: return QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(lxwError)));
    }
}

QString writeXlsxFile(const std::vector<const SheetModel *> &sheets, const OutputPlacement &fileName,
                      const SaveProgress &progress)
{
    if (fileName.wanted().isEmpty())
        fail(fileName.wanted(), QStringLiteral("the file name is empty"));

    // The temporary file sits beside the destination so that it can be
    // given its name within one file system. Creating it also proves the
    // folder exists and can be written; libxlsxwriter then writes it by name.
    NewFile temporary(fileName);
    temporary.closeHandle();
    const QByteArray &temporaryPath = temporary.nativeTemporaryPath();

    lxw_workbook_options options{};
    // Rows are always written in ascending order, so libxlsxwriter can stream
    // them instead of holding the whole sheet a second time.
    options.constant_memory = LXW_TRUE;
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(temporaryPath.constData(), &options));
    if (!workbook)
        fail(fileName.wanted(), QStringLiteral("the workbook could not be created"));

    FormatCache formats(workbook.get());
    RowsWritten rows{progress};
    for (const SheetModel *sheet : sheets)
        rows.total += lastRowOf(*sheet);
    for (const SheetModel *sheet : sheets) {
        const QByteArray name = sheet->name().toUtf8();
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook.get(), name.constData());
        if (!worksheet)
            fail(fileName.wanted(), QStringLiteral("the sheet name \"%1\" is refused").arg(sheet->name()));
        SheetWriter(worksheet, *sheet, formats, fileName.wanted()).write(rows);
    }

    // The system's error behind a failed close is what the user can act on.
    errno = 0;
    const lxw_error closed = workbook_close(workbook.release());
    const int errorNumber = errno;
    if (closed != LXW_NO_ERROR)
        fail(fileName.wanted(), xlsxFailureReason(closed, errorNumber));

    return temporary.place();
}

} // namespace velmora::spreadsheet
