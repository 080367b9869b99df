#include "CsvWriter.h"

#include "platform/services/Error.h"
#include "platform/table/RowView.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <cstdint>
#ifdef __linux__
#include <sys/mman.h>
#endif
#include <iterator>
#include <vector>

namespace velmora {

namespace {

// Writes the UTF-16 code units of `text`, low byte first, without a
// byte-order mark.
void writeUtf16LittleEndian(QIODevice &out, const QString &text)
{
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        writeAll(out, reinterpret_cast<const char *>(text.utf16()), text.size() * qint64(2));
    } else {
        QByteArray bytes(text.size() * 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text.at(i).unicode();
            bytes[2 * i] = static_cast<char>(unit & 0xFF);
            bytes[2 * i + 1] = static_cast<char>(unit >> 8);
        }
        writeAll(out, bytes.constData(), bytes.size());
    }
}

// The decimal text of `value` ("-" first when negative), written into
// `buffer` from its end.
QStringView decimalDigits(std::int32_t value, char16_t (&buffer)[12])
{
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    std::size_t start = std::size(buffer);
    do {
        buffer[--start] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        buffer[--start] = u'-';
    return QStringView(buffer + start, buffer + std::size(buffer));
}

// A large export text is tens of megabytes: where the system offers huge
// pages, filling it then faults once per 2 MB instead of once per 4 KB.
void adviseHugePages(QString &text)
{
#ifdef __linux__
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    const auto end = begin + std::uintptr_t(text.capacity()) * sizeof(QChar);
    const std::uintptr_t alignedBegin = (begin + kHugePage - 1) & ~(kHugePage - 1);
    if (end > alignedBegin + kHugePage)
        madvise(reinterpret_cast<void *>(alignedBegin), (end - alignedBegin) & ~(kHugePage - 1), MADV_HUGEPAGE);
#else
    Q_UNUSED(text);
#endif
}

} // namespace

void requireOpenForExport(const Table &table)
{
    if (!table.isActive())
        throw Error(QCoreApplication::translate("Export", "The table %1 is not open: there is nothing to export")
                        .arg(table.name()));
}

QString csvText(const Table &qDataSet, const ExportProgress &progress)
{
    requireOpenForExport(qDataSet);

    // Appends the value between double quotes, unchanged.
    const auto DblQuotedStr = [](QString &target, QStringView Value) {
        target += QLatin1Char('"');
        target += Value;
        target += QLatin1Char('"');
    };
    // Joins a quoted value to the row that starts at `rowStart` in `text`;
    // a quoted value is never empty, so only the first value of a row goes
    // without a leading comma. Rows are built in place in the file's text.
    const auto AddToString = [&](QString &text, qsizetype rowStart, QStringView AFieldValue) {
        if (text.size() > rowStart)
            text += QLatin1Char(',');
        DblQuotedStr(text, AFieldValue);
    };
    static const QString kRowEnd = QStringLiteral("\r\n");

    const int dataCols = qDataSet.fieldCount();
    const TableRows rows(qDataSet);
    QString text; // the whole file, built in memory and saved at the end
    // Room for rows of short values, so the text rarely has to move.
    text.reserve(qsizetype(rows.size() + 1) * (dataCols * 6 + 2));
    adviseHugePages(text);

    const auto addRow = [&](const auto &valueOf) {
        const qsizetype rowStart = text.size();
        for (int i = 0; i < dataCols; ++i)
            AddToString(text, rowStart, valueOf(i));
        text += kRowEnd;
    };

    addRow([&](int i) { return qDataSet.fields()[i].name; });

    // The field types, looked up once for the whole walk.
    std::vector<bool> isInteger;
    for (int i = 0; i < dataCols; ++i)
        isInteger.push_back(qDataSet.fields()[i].type == FieldType::Integer);
    char16_t digits[12];
    QString value;
    for (const RowView row : rows) {
        addRow([&](int i) -> QStringView {
            std::int32_t integer = 0;
            value.clear();
            if (!row.read(i, &integer, &value))
                return QStringView(); // no value: two adjacent quotes
            // Integers are written straight from their digits: no text
            // is made for each of the millions of cells.
            if (isInteger[static_cast<std::size_t>(i)])
                return decimalDigits(integer, digits);
            return value;
        });
        reportRecord(progress, row.position() + 1, rows.size());
    }
    return text;
}

void writeCsv(const Table &qDataSet, QIODevice &out, const ExportProgress &progress)
{
    writeUtf16LittleEndian(out, csvText(qDataSet, progress));
}

QString saveCsvFile(const OutputPlacement &placement, const Table &qDataSet, const ExportProgress &progress)
{
    const QString text = csvText(qDataSet, progress);
    // Written beside the destination and given its name only once complete.
    NewFile file(placement);
    writeUtf16LittleEndian(file.device(), text);
    return file.place();
}

QString SaveToCSVFile(const FileNaming &AFileName, Table &qDataSet, const ExportProgress &progress)
{
    const QString text = csvText(qDataSet, progress);
    // The window shows the end of the exported table afterwards, as the
    // old walk over its cursor left it; the walk itself moved nothing.
    leaveCursorOnLastRecord(qDataSet);
    NewFile file(AFileName);
    writeUtf16LittleEndian(file.device(), text);
    return file.place();
}

void leaveCursorOnLastRecord(Table &table)
{
    if (table.isActive() && table.recordCount() > 0)
        table.setRecNo(table.recordCount());
}

} // namespace velmora
