#pragma once

#include "PasteProfiles.h"
#include "counting/Switches.h"
#include "counting/TextForms.h"
#include "platform/table/TableFile.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QTableWidget;

namespace velmora {

class PasteEdit;

// File › "لصق": counts the letters and words of a pasted text under a
// variant (a profile and its switches; the open profile's rules at first),
// with the 28-letter table, the total and its remainder by 19. The text box
// starts with the clipboard's text. The count runs away from the interface
// thread, once typing has paused (250 ms), so a text of megabytes leaves
// the window free; a count made stale by newer typing is not shown.
// Interface thread only.
class PasteCountWindow : public QDialog
{
    Q_OBJECT

public:
    // `profiles`: those a variant may name, the first chosen at opening.
    explicit PasteCountWindow(QList<PasteProfile> profiles, QWidget *parent = nullptr);
    // The profile that `about` (the open corpus's `about` table) names, alone.
    explicit PasteCountWindow(const TableAbout &about, QWidget *parent = nullptr);
    // Waits for a count still running.
    ~PasteCountWindow() override;

    // Replaces the text and counts it at once.
    void setText(const QString &text);
    // Counts by `variant` ("tanzil+basmala=count"), as if typed in the
    // variant box.
    void setVariant(const QString &variant);
    // The counts shown, of the text and variant they were made for.
    const counting::TextCounts &counts() const { return m_counts; }

signals:
    // The counts shown are now those of the box's text under the variant.
    void counted();

private:
    void build();
    void applyVariant(const QString &variant);
    void startCount();
    void showCounts(const counting::TextCounts &counts);

    QList<PasteProfile> m_profiles;
    counting::SwitchValues m_values;
    counting::TextCounts m_counts;
    bool m_variantValid = true;
    QTimer m_pause;                               // restarted on each change of the text
    QFutureWatcher<counting::TextCounts> m_count; // the count running, if any
    bool m_counting = false;                      // from the start of a count to its finished()
    bool m_countAgain = false;                    // the text changed while it ran

    QComboBox *m_variant = nullptr;  // "VariantBox"
    QLabel *m_rules = nullptr;       // "RulesLabel"
    PasteEdit *m_edit = nullptr;     // "PasteEdit"
    QTableWidget *m_table = nullptr; // "LetterTable": letter, count
    QLabel *m_totals = nullptr;      // "TotalsLabel"
};

// Opens the window, modal, each time `action` is triggered, for the corpus
// whose `about` table `about()` gives at that moment (its profile chosen),
// the bundled profiles offered beside it.
void connectPasteCountWindow(QAction *action, QWidget *parent, std::function<TableAbout()> about);

} // namespace velmora
