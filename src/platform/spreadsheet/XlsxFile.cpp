#include "XlsxFile.h"

#include "Application.h"
#include "SheetModel.h"

#include "platform/services/Error.h"
#include "platform/services/FileErrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <xlsxwriter.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmora::spreadsheet {

namespace {

[[noreturn]] void fail(const QString &fileName, const QString &reason)
{
    throw Error(
        QCoreApplication::translate("XlsxFile", "Cannot save the workbook \"%1\": %2").arg(fileName, reason));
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
    explicit FormatCache(lxw_workbook *workbook) : m_workbook(workbook) {}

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

// Rows written over all sheets of one save, told to its progress.
struct RowsWritten
{
    const SaveProgress &progress;
    int done = 0;
    int total = 0;

    void next()
    {
        ++done;
        if (progress && !progress(done, total))
            throw SaveCancelled();
    }
};

void writeSheet(lxw_worksheet *worksheet, const SheetModel &sheet, FormatCache &formats, const QString &fileName,
                RowsWritten &rows)
{
    const auto check = [&](lxw_error error) {
        if (error != LXW_NO_ERROR)
            fail(fileName, lxwReason(error));
    };

    // Columns: widths fitted so far and the style of whole columns, one
    // entry per column up to the last one with content or a width.
    int lastCol = 0;
    for (int row = 1; row <= sheet.rowCount(); ++row)
        lastCol = std::max(lastCol, static_cast<int>(sheet.row(row).size()));
    if (!sheet.columnWidths().empty())
        lastCol = std::max(lastCol, sheet.columnWidths().rbegin()->first);
    for (int col = 1; col <= lastCol; ++col) {
        const Style style = sheet.columnStyle(col);
        const auto width = sheet.columnWidths().find(col);
        if (style.isDefault() && width == sheet.columnWidths().end())
            continue;
        const double chars = width == sheet.columnWidths().end() ? LXW_DEF_COL_WIDTH : width->second;
        check(worksheet_set_column(worksheet, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), chars,
                                   formats.format(style)));
    }
    // Columns beyond the last one used take their format in runs of the
    // same style, with no cell written. The library counts such a range in
    // the sheet's dimension; the dimension says where the content is, so
    // it is put back as it was.
    const lxw_col_t dimColMin = worksheet->dim_colmin;
    const lxw_col_t dimColMax = worksheet->dim_colmax;
    for (int first = lastCol + 1; !sheet.formats().empty() && first <= kMaxCols;) {
        const Style style = sheet.columnStyle(first);
        const QString key = style.key();
        int last = first;
        while (last < kMaxCols && sheet.columnStyle(last + 1).key() == key)
            ++last;
        if (!style.isDefault())
            check(worksheet_set_column(worksheet, static_cast<lxw_col_t>(first - 1), static_cast<lxw_col_t>(last - 1),
                                       LXW_DEF_COL_WIDTH, formats.format(style)));
        first = last + 1;
    }
    worksheet->dim_colmin = dimColMin;
    worksheet->dim_colmax = dimColMax;

    // Rows in ascending order, as constant-memory mode requires: a row's own
    // format first, then its cells, each with the style every formatting
    // call gave it.
    const bool formatted = !sheet.formats().empty();
    const int lastRow = lastRowOf(sheet);
    std::vector<std::uint32_t> utf8Index;
    std::vector<QByteArray> utf8;
    for (int row = 1; row <= lastRow; ++row) {
        rows.next();
        if (formatted) {
            const Style style = sheet.rowStyle(row);
            const Style cellsDefault = sheet.columnStyle(kMaxCols);
            if (!style.isDefault() && style.key() != cellsDefault.key()) {
                const int size = style.size.value_or(kDefaultFontSize);
                const double height = size > kDefaultFontSize ? rowHeight(size) : LXW_DEF_ROW_HEIGHT;
                check(worksheet_set_row(worksheet, static_cast<lxw_row_t>(row - 1), height, formats.format(style)));
            }
        }
        if (row > sheet.rowCount())
            continue;
        const std::vector<CellValue> &cells = sheet.row(row);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const CellValue &cell = cells[c];
            if (cell.kind == CellValue::Kind::Empty)
                continue;
            const int col = static_cast<int>(c) + 1;
            lxw_format *format = formatted ? formats.format(sheet.cellStyle(row, col)) : nullptr;
            const auto r = static_cast<lxw_row_t>(row - 1);
            const auto k = static_cast<lxw_col_t>(c);
            if (cell.kind == CellValue::Kind::Integer) {
                check(worksheet_write_number(worksheet, r, k, cell.integer, format));
                continue;
            }
            // Each distinct text is converted to UTF-8 once.
            if (utf8Index.size() <= cell.text)
                utf8Index.resize(sheet.texts().size(), 0xFFFFFFFFu);
            if (utf8Index[cell.text] == 0xFFFFFFFFu) {
                utf8Index[cell.text] = static_cast<std::uint32_t>(utf8.size());
                utf8.push_back(sheet.texts().text(cell.text).toUtf8());
            }
            const QByteArray &bytes = utf8[utf8Index[cell.text]];
            if (bytes.isEmpty())
                continue; // an empty text leaves the cell empty
            check(worksheet_write_string(worksheet, r, k, bytes.constData(), format));
        }
    }
}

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
        return QCoreApplication::translate("XlsxFile", "%1 (in a temporary file of the spreadsheet library)")
            .arg(io());
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QCoreApplication::translate("XlsxFile", "%1 (while writing the compressed workbook)").arg(io());
    case LXW_ERROR_ZIP_PARAMETER_ERROR:
    case LXW_ERROR_ZIP_BAD_ZIP_FILE:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
        return QCoreApplication::translate("XlsxFile",
                                           "The spreadsheet library failed while compressing the workbook");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return QCoreApplication::translate("XlsxFile", "The sheet name is not valid");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QCoreApplication::translate("XlsxFile",
                                           "A text is longer than the 32,767 characters a cell may hold");
    default:
        return QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(lxwError)));
    }
}

QString writeXlsxFile(const std::vector<const SheetModel *> &sheets, const FileNaming &fileName,
                      const SaveProgress &progress)
{
    if (fileName.wanted().isEmpty())
        fail(fileName.wanted(), QStringLiteral("the file name is empty"));

    // The temporary file sits beside the destination so that it can be
    // linked into place within one file system. Creating it also proves the
    // folder exists and can be written; libxlsxwriter then writes it by name.
    NewFile temporary(fileName.wanted());
    temporary.closeHandle();
    const QByteArray temporaryPath = QFile::encodeName(temporary.temporaryPath());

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
        writeSheet(worksheet, *sheet, formats, fileName.wanted(), rows);
    }

    // The system's error behind a failed close is what the user can act on.
    errno = 0;
    const lxw_error closed = workbook_close(workbook.release());
    const int errorNumber = errno;
    if (closed != LXW_NO_ERROR)
        fail(fileName.wanted(), xlsxFailureReason(closed, errorNumber));

    return temporary.place(fileName);
}

} // namespace velmora::spreadsheet
