#pragma once

#include <QString>
#include <QTextEdit>

namespace velmora {

class DataSource;

// A read-only rich text box showing one field of the current record of the
// table a data source is bound to, or nothing while bound to no field (or
// to a field the table lacks). Each reload of its content raises changed().
class DBRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit DBRichEdit(DataSource &source, QWidget *parent = nullptr);

    const QString &dataField() const { return m_field; }
    void setDataField(const QString &field); // "" binds to no field

    // The value shown, as loaded from the table.
    QString fieldText() const;

signals:
    void changed();

private:
    void reload();

    DataSource &m_source;
    QString m_field;
};

} // namespace velmora
