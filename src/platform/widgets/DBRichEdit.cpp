/*
 * Shows one field of the current record as plain text. Setting the field, or a signal from the
 * data source about its data, structure, order or cursor, runs reload, which reads the value again
 * and emits changed.
 */
#include "DBRichEdit.h"

#include "platform/table/Table.h"

namespace velmora {

DBRichEdit::DBRichEdit(DataSource &source, QWidget *parent)
    : QTextEdit(parent)
    , m_source(source)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(&m_source, &DataSource::dataSetChanged, this, &DBRichEdit::reload);
    connect(&m_source, &DataSource::structureChanged, this, &DBRichEdit::reload);
    connect(&m_source, &DataSource::orderChanged, this, &DBRichEdit::reload);
    connect(&m_source, &DataSource::cursorMoved, this, &DBRichEdit::reload);
}

void DBRichEdit::setDataField(const QString &field)
{
    m_field = field;
    reload();
}

QString DBRichEdit::fieldText() const
{
    const Table *table = m_source.dataSet();
    if (m_field.isEmpty() || !table || !table->isActive() || table->recNo() < 1)
        return {};
    const int index = table->fieldIndex(m_field);
    if (index < 0)
        return {};
    // Record numbers start at 1 and rows at 0; a number below 1 was turned away above.
    return table->textAt(table->recNo() - 1, index);
}

void DBRichEdit::reload()
{
    // Bound to no field the box stays empty and quiet.
    if (m_field.isEmpty() && document()->isEmpty())
        return;
    // With no field bound, this is reached only while old text remains, and clears it.
    setPlainText(fieldText());
    emit changed();
}

} // namespace velmora
