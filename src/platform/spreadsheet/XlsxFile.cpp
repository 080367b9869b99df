#include "XlsxFile.h"

#include "Application.h"
#include "SheetModel.h"

#include "platform/services/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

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
    throw Error(QStringLiteral("Cannot save the workbook \"%1\": %2").arg(fileName, reason));
}

QString lxwReason(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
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

void writeSheet(lxw_worksheet *worksheet, const SheetModel &sheet, FormatCache &formats, const QString &fileName)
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
    // Columns beyond the last one used keep the default format: a format on
    // them would make the sheet's dimension reach the last column.

    // Rows in ascending order, as constant-memory mode requires: a row's own
    // format first, then its cells, each with the style every formatting
    // call gave it.
    const bool formatted = !sheet.formats().empty();
    int lastRow = sheet.rowCount();
    for (const FormatCall &call : sheet.formats())
        if (call.target.kind == Target::Kind::EntireRows && call.target.row2 < kMaxRows)
            lastRow = std::max(lastRow, call.target.row2);
    std::vector<std::uint32_t> utf8Index;
    std::vector<QByteArray> utf8;
    for (int row = 1; row <= lastRow; ++row) {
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

void writeXlsxFile(const std::vector<const SheetModel *> &sheets, const QString &fileName)
{
    if (fileName.isEmpty())
        fail(fileName, QStringLiteral("the file name is empty"));
    const QFileInfo target(fileName);
    if (target.isDir())
        fail(fileName, QStringLiteral("a folder has that name"));

    // The temporary file sits beside the destination so the final rename
    // stays within one file system. Creating it also proves the folder exists
    // and can be written.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        fail(fileName, temporary.errorString());
    const QString temporaryName = temporary.fileName();
    // The finished file takes the temporary file's permissions.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther);
    temporary.close();
    const QByteArray temporaryPath = QFile::encodeName(temporaryName);

    lxw_workbook_options options{};
    // Rows are always written in ascending order, so libxlsxwriter can stream
    // them instead of holding the whole sheet a second time.
    options.constant_memory = LXW_TRUE;
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new_opt(temporaryPath.constData(), &options));
    if (!workbook)
        fail(fileName, QStringLiteral("the workbook could not be created"));

    FormatCache formats(workbook.get());
    for (const SheetModel *sheet : sheets) {
        const QByteArray name = sheet->name().toUtf8();
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook.get(), name.constData());
        if (!worksheet)
            fail(fileName, QStringLiteral("the sheet name \"%1\" is refused").arg(sheet->name()));
        writeSheet(worksheet, *sheet, formats, fileName);
    }

    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR)
        fail(fileName, lxwReason(closed));

    if (std::rename(temporaryPath.constData(), QFile::encodeName(fileName).constData()) != 0)
        fail(fileName, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false); // it is the destination now
}

} // namespace velmora::spreadsheet
