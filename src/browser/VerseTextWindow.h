#pragma once

#include <QDialog>
#include <QString>

class QTextEdit;

namespace velmora {

class Table;

// One line of the verse text window: line, sura and verse numbers and the
// verse text of the table's current record, two spaces between them. A
// number with no value reads 0, a text with no value is empty.
QString verseLine(Table &verses);

// The whole text of the window: one line per record of `verses` from its
// first, in its current order; the table's cursor is left past its end.
// nullptr or an empty table gives an empty text.
QString verseWindowText(Table *verses);

// The verse text window: every verse of the verse table, filled once when
// the window is created. Closing it hides it with its text kept.
class TFormQuranText : public QDialog
{
    Q_OBJECT

public:
    // Fills the text from `verses` (which may be nullptr) via FormCreate.
    explicit TFormQuranText(Table *verses, QWidget *parent = nullptr);

    QTextEdit *RichEditQuranText = nullptr;

    void FormCreate();
    void ShowModal();

private:
    Table *m_verses;
};

} // namespace velmora
