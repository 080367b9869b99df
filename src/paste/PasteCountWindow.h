#pragma once

#include "counting/Switches.h"
#include "platform/table/TableFile.h"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace velmora {

// File › "لصق": counts the letters and words of a pasted text under the
// open profile's rules (the rules the corpus build counts by), with the
// 28-letter table, the total and its remainder by 19. The text box starts
// with the clipboard's text and is counted again on every change.
class PasteCountWindow : public QDialog
{
    Q_OBJECT

public:
    // `about`: the `about` table of the open corpus, which names its profile
    // and word rule.
    explicit PasteCountWindow(const TableAbout &about, QWidget *parent = nullptr);

    void setText(const QString &text);

private:
    void recount();

    counting::SwitchValues m_values;
    QPlainTextEdit *m_edit = nullptr; // "PasteEdit"
    QTableWidget *m_table = nullptr;  // "LetterTable": letter, count
    QLabel *m_totals = nullptr;       // "TotalsLabel"
};

// Opens the window, modal, each time `action` is triggered, for the corpus
// whose `about` table `about()` gives at that moment.
void connectPasteCountWindow(QAction *action, QWidget *parent, std::function<TableAbout()> about);

} // namespace velmora
