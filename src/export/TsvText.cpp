/*
 * Turns table records into tab-separated text, either as one string or as UTF-8 written to a
 * device in blocks. Both routes put the field names first and build each line through tsvLine, so
 * separators are cleaned the same way in both.
 */
#include "TsvText.h"

#include "ExportProgress.h"

#include "platform/services/NewFile.h"
#include "platform/table/RowView.h"

namespace velmora {

QString tsvLine(const QStringList &values)
{
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += QLatin1Char('\t');
        // Works on a copy because the list is const. Each character is replaced one for one, so
        // "a\r\nb" becomes "a", two spaces, "b".
        QString value = values[i];
        for (QChar &c : value) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
        }
        line += value;
    }
    line += QLatin1Char('\n');
    return line;
}

QString tableAsTsv(const Table &table)
{
    QStringList names;
    for (const FieldDef &field : table.fields())
        names.append(field.name);
    QString text = tsvLine(names);
    for (int position = 0; position < table.recordCount(); ++position) {
        QStringList values;
        for (int field = 0; field < table.fieldCount(); ++field)
            values.append(table.textAt(position, field));
        text += tsvLine(values);
    }
    return text;
}

void writeTsv(const Table &table, QIODevice &out)
{
    // Written in blocks of about this many bytes.
    constexpr qsizetype kBlock = 1 << 16;
    QStringList names;
    for (const FieldDef &field : table.fields())
        names.append(field.name);
    QByteArray block = tsvLine(names).toUtf8();
    const TableRows rows(table);
    QStringList values;
    for (const RowView row : rows) {
        values.clear();
        for (int field = 0; field < table.fieldCount(); ++field)
            values.append(row.text(field));
        block += tsvLine(values).toUtf8();
        // Checked after a whole line is added, so a block may run past the limit but never splits
        // a record.
        if (block.size() >= kBlock) {
            writeAll(out, block.constData(), block.size());
            block.clear();
        }
        // When this throws, the lines still held in block are lost, while earlier blocks stay in
        // the output.
        reportRecord({}, row.position() + 1, rows.size());
    }
    // Writes the remainder; for a table without records that is just the line of names.
    writeAll(out, block.constData(), block.size());
}

} // namespace velmora
