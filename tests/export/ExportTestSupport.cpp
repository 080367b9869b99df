/*
 * Builds tables for the export tests and reads exported files back for comparison. For a workbook,
 * readXlsx runs the unzip tool once per entry and hands the XML to two parsers that fill the same
 * XlsxBook. The shared strings are collected before the sheet is parsed, because a cell of type
 * "s" holds only an index into them. A failed unzip or broken sheet XML marks the test as failed
 * but does not stop it, so the caller may get a partly filled book.
 */
#include "ExportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace velmora::test {

std::unique_ptr<Table> makeTable(const QString &name, const std::vector<FieldSpec> &fields,
                                 const std::vector<std::vector<QVariant>> &rows)
{
    auto table = std::make_unique<Table>(name);
    for (const FieldSpec &field : fields)
        table->addFieldDef(field.name, field.type, field.size, false);
    table->createDataSet();
    for (const auto &row : rows) {
        table->append();
        // Values go to fields by position. A row shorter than the field list leaves its last
        // fields unset.
        for (std::size_t i = 0; i < row.size(); ++i)
            table->field(static_cast<int>(i)).setValue(row[i]);
        table->post();
    }
    // Posting the rows leaves the cursor away from the start, so go back for tests that read from
    // the first record.
    table->first();
    return table;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList filesIn(const QString &folder)
{
    // Sorting by name lets tests compare with a fixed list, and hidden files are listed so that a
    // leftover temporary file shows up.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

namespace {

QByteArray unzipEntry(const QString &path, const QString &entry)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, entry});
    if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0) {
        ADD_FAILURE() << "unzip could not read " << entry.toStdString() << " from " << path.toStdString();
        return {};
    }
    return unzip.readAllStandardOutput();
}

// The current cell is kept in ref and cell from the start of its element to the end, and only then
// stored.
void readSheet(const QByteArray &xml, const std::vector<QString> &shared, XlsxBook &book)
{
    QXmlStreamReader reader(xml);
    QString ref;
    XlsxCell cell;
    bool inCell = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            const auto attrs = reader.attributes();
            if (name == QLatin1String("dimension")) {
                book.dimension = attrs.value(QLatin1String("ref")).toString();
            } else if (name == QLatin1String("col")) {
                const int min = attrs.value(QLatin1String("min")).toInt();
                const int max = attrs.value(QLatin1String("max")).toInt();
                book.columnRanges.push_back({min, max, attrs.value(QLatin1String("style")).toInt()});
                // One element may span columns up to the sheet's last. A range of 3 to 16384
                // stores widths for 3 to 100 only, while columnRanges keeps the full span.
                for (int c = min; c <= max && c <= 100; ++c)
                    book.columnWidths[c] = attrs.value(QLatin1String("width")).toDouble();
            } else if (name == QLatin1String("row")) {
                if (attrs.value(QLatin1String("customFormat")) == QLatin1String("1"))
                    book.rowStyles[attrs.value(QLatin1String("r")).toInt()] = attrs.value(QLatin1String("s")).toInt();
            } else if (name == QLatin1String("c")) {
                inCell = true;
                ref = attrs.value(QLatin1String("r")).toString();
                // A fresh cell keeps the previous one's text from leaking in, since values are
                // appended below.
                cell = XlsxCell();
                cell.type = attrs.value(QLatin1String("t")).toString();
                cell.style = attrs.value(QLatin1String("s")).toInt();
            } else if (inCell && (name == QLatin1String("v") || name == QLatin1String("t"))) {
                // readElementText stops at the end tag of v or t, so the end of the cell itself is
                // still seen by the loop.
                cell.value += reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c")) {
            inCell = false;
            // The text read so far is an index from 0: "2" means the third shared string. An index
            // outside the list throws.
            if (cell.type == QLatin1String("s"))
                cell.value = shared.at(static_cast<std::size_t>(cell.value.toInt()));
            book.cells[ref] = cell;
        }
    }
    if (reader.hasError())
        ADD_FAILURE() << "sheet XML: " << reader.errorString().toStdString();
}

// Style numbers are positions, so fonts and cell formats are appended strictly in file order.
void readStyles(const QByteArray &xml, XlsxBook &book)
{
    QXmlStreamReader reader(xml);
    bool inFonts = false;
    bool inCellXfs = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isEndElement()) {
            // The flags confine font and xf to their own lists. The same element names also occur
            // elsewhere in a style sheet and would shift the indexes.
            if (name == QLatin1String("fonts"))
                inFonts = false;
            if (name == QLatin1String("cellXfs"))
                inCellXfs = false;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const auto attrs = reader.attributes();
        if (name == QLatin1String("fonts")) {
            inFonts = true;
        } else if (name == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inFonts && name == QLatin1String("font")) {
            book.fonts.emplace_back();
        } else if (inFonts && !book.fonts.empty()) {
            XlsxFont &font = book.fonts.back();
            if (name == QLatin1String("color"))
                font.rgb = attrs.value(QLatin1String("rgb")).toString();
            else if (name == QLatin1String("sz"))
                font.size = attrs.value(QLatin1String("val")).toString();
            else if (name == QLatin1String("name"))
                font.name = attrs.value(QLatin1String("val")).toString();
            else if (name == QLatin1String("b"))
                font.bold = true;
            else if (name == QLatin1String("i"))
                font.italic = true;
        } else if (inCellXfs && name == QLatin1String("xf")) {
            book.xfFonts.push_back(attrs.value(QLatin1String("fontId")).toInt());
            // Each format gets an empty alignment at once, which keeps both vectors the same
            // length. A nested alignment element then overwrites it.
            book.xfAlignments.emplace_back();
        } else if (inCellXfs && name == QLatin1String("alignment") && !book.xfAlignments.empty()) {
            book.xfAlignments.back() = attrs.value(QLatin1String("horizontal")).toString();
        }
    }
}

} // namespace

XlsxBook readXlsx(const QString &path)
{
    XlsxBook book;
    QXmlStreamReader workbook(unzipEntry(path, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd()) {
        workbook.readNext();
        if (workbook.isStartElement() && workbook.name() == QLatin1String("sheet"))
            book.sheetNames << workbook.attributes().value(QLatin1String("name")).toString();
    }

    std::vector<QString> shared;
    QProcess list;
    list.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    list.waitForFinished(60000);
    // A workbook without shared strings is valid, so the listing is checked first; asking
    // unzipEntry for a missing entry would fail the test.
    if (list.readAllStandardOutput().contains("xl/sharedStrings.xml")) {
        QXmlStreamReader strings(unzipEntry(path, QStringLiteral("xl/sharedStrings.xml")));
        while (!strings.atEnd()) {
            strings.readNext();
            if (strings.isStartElement() && strings.name() == QLatin1String("t"))
                shared.push_back(strings.readElementText());
        }
    }
    readSheet(unzipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")), shared, book);
    readStyles(unzipEntry(path, QStringLiteral("xl/styles.xml")), book);
    return book;
}

} // namespace velmora::test
