#pragma once

#include "PasteProfiles.h"
#include "counting/Switches.h"
#include "counting/TextForms.h"
#include "platform/concurrent/WorkRunner.h"
#include "platform/table/TableFile.h"

#include <QDialog>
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
// the window free; a newer count replaces (cancels) one still running, so
// a count made stale by newer typing is not shown. Closing the window stops
// its count; deleting it stops the count and waits for its worker.
// Interface thread only.
class PasteCountWindow : public QDialog
{
    Q_OBJECT

public:
    // `profiles`: those a variant may name, the first chosen at opening.
    explicit PasteCountWindow(QList<PasteProfile> profiles, QWidget *parent = nullptr);
    // The profile that `about` (the open corpus's `about` table) names, alone.
    explicit PasteCountWindow(const TableAbout &about, QWidget *parent = nullptr);
    // Cancels a count still running and waits for its worker.
    ~PasteCountWindow() override;

    // Replaces the text and counts it at once.
    void setText(const QString &text);
    // Counts by `variant` ("tanzil+basmala=count"), as if typed in the
    // variant box.
    void setVariant(const QString &variant);
    // The counts shown, of the text and variant they were made for.
    const counting::TextCounts &counts() const { return m_counts; }
    // Whether a count was started whose answer has not been shown yet.
    bool isCounting() const { return m_runner.isRunning(); }

    // Closing stops the count still running: its answer is not shown.
    void done(int result) override;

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
    QTimer m_pause; // restarted on each change of the text

    QComboBox *m_variant = nullptr;  // "VariantBox"
    QLabel *m_rules = nullptr;       // "RulesLabel"
    PasteEdit *m_edit = nullptr;     // "PasteEdit"
    QTableWidget *m_table = nullptr; // "LetterTable": letter, count
    QLabel *m_totals = nullptr;      // "TotalsLabel"

    // The count running, if any. Last, so that it is destroyed (its worker
    // stopped and joined) before anything its answer would be shown in.
    WorkRunner m_runner;
};

// Opens the window, modal, each time `action` is triggered, for the corpus
// whose `about` table `about()` gives at that moment (its profile chosen),
// the bundled profiles offered beside it.
void connectPasteCountWindow(QAction *action, QWidget *parent, std::function<TableAbout()> about);

} // namespace velmora
