/*
 * Turns rows into plain text and supplies a small sample table, so tests can compare a whole table
 * in one check. Both forms of rowsText() must render values alike, because tests compare one with
 * the other.
 */
#include "TableTestSupport.h"

#include <QDir>

namespace velmora::test {

// Hidden files are listed too, so a leftover with a leading dot would show up; sorting by name
// makes the result fixed.
QStringList TableFileFixture::filesInFolder() const
{
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Reads by position, so an active filter or order shows in the text.
QString rowsText(const Table &table)
{
    QStringList lines;
    for (int position = 0; position < table.recordCount(); ++position) {
        QStringList values;
        for (int field = 0; field < table.fieldCount(); ++field)
            values.append(table.isNullAt(position, field) ? QStringLiteral("-") : table.textAt(position, field));
        lines.append(values.join(QLatin1Char('|')));
    }
    return lines.join(QLatin1Char('\n'));
}

// The second sample row, for example, gives -7|اب|-|-.
QString rowsText(const TableContent &content)
{
    QStringList lines;
    for (const auto &row : content.rows) {
        QStringList values;
        for (const QVariant &value : row)
            values.append(value.isNull() ? QStringLiteral("-") : value.toString());
        lines.append(values.join(QLatin1Char('|')));
    }
    return lines.join(QLatin1Char('\n'));
}

// Other tests change these rows by number and field name, so their order and gaps matter. The
// values touch limits: the largest 32-bit integer, a text filling its width of 2, and a memo with
// quotes and a line break.
TableContent sampleContent()
{
    TableContent content;
    content.fields = {
        {QStringLiteral("A"), FieldType::Integer, 0, true},
        {QStringLiteral("T"), FieldType::WideText, 2, false},
        {QStringLiteral("N"), FieldType::NarrowText, 1, false},
        {QStringLiteral("M"), FieldType::WideMemo, 0, false},
    };
    content.rows = {
        {3, QStringLiteral("ب"), QStringLiteral("M"), QStringLiteral("بسم الله")},
        {-7, QStringLiteral("اب"), QVariant(), QVariant()},
        {2147483647, QVariant(), QStringLiteral("ك"), QStringLiteral("a,\"b\"\nc")},
    };
    return content;
}

} // namespace velmora::test
