#pragma once

// The claim checker "فحص ادعاء": reads the claim from its controls, checks
// it off the interface thread with a progress dialog, shows the value and
// verdict, the variant table, the deciding rules and the chance estimate,
// and saves the report.
//
// Thread contract: interface thread only. The check runs on the window's
// WorkRunner and holds its own share of the source and copies of the
// choices; the window's destructor cancels it and waits for it.

#include "ClaimAnswer.h"
#include "VariantSource.h"
#include "platform/concurrent/WorkRunner.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace velmora::claims {

class CatalogueTab;
class FindTab;
class RemainderChart;

class ClaimWindow : public QDialog
{
    Q_OBJECT

public:
    // `variants` of `source` fill the variant box, the first chosen; a null
    // `source` is one still being loaded. The window and its work share it.
    ClaimWindow(std::shared_ptr<VariantSource> source, const QStringList &variants, QWidget *parent = nullptr);
    ~ClaimWindow() override; // cancels the check under way and waits for it

    // The texts are being loaded: the check under way is cancelled and
    // waited for, the source let go, and the window shows that it waits.
    void showLoading();
    // The loaded texts (null when loading failed), and their variants.
    void setSource(std::shared_ptr<VariantSource> source, const QStringList &variants);
    void setVariants(const QStringList &variants);
    bool checkRunning() const { return m_work.isRunning(); }

    // The claim the controls describe; throws Error naming the faulty box.
    Claim readClaim() const;
    // Checks the claim (off the interface thread, with progress); the
    // answer is shown once done. Waits for the work when `wait` is true
    // (tests); errors go to the error box.
    void checkClick(bool wait = false);
    // Asks where to save the report of the shown answer (the dialog offers
    // the export folder's next name; HTML or PDF by the name's extension)
    // and saves it; returns the name, empty when the user cancels.
    QString exportClick();
    // Saves the report of the shown answer as `fileName` (.pdf or .html),
    // replacing a file of that name; returns the name.
    QString saveReport(const QString &fileName);

    const std::optional<ClaimAnswer> &answer() const { return m_answer; }
    // Whether the shown answer is that of the claim the form describes: an
    // edit of any box after the check makes it stale until checked again.
    bool answerIsCurrent() const { return m_answerCurrent; }

    // Puts `claim` in the controls and shows the claim's tab (a row of the
    // find tab double-clicked).
    void fillClaim(const Claim &claim);

private:
    void build();
    // The answer's controls: value, sentence, variant table, chances, chart.
    void buildAnswer();
    void addQuantityBox(); // m_quantity, with what a claim can count
    void addChanceArea(QVBoxLayout &column);
    void buildTabs(QWidget *claimPage);
    void showAnswer(const ClaimAnswer &answer);
    void updateControls();
    void updateWorkControls();
    void connectStaleAnswer();
    void setAnswerCurrent(bool current);

    std::shared_ptr<VariantSource> m_source;
    std::optional<ClaimAnswer> m_answer;
    bool m_answerCurrent = false;

    QComboBox *m_quantity = nullptr;
    QLineEdit *m_letters = nullptr;
    QLineEdit *m_word = nullptr;
    QCheckBox *m_fold = nullptr;
    // A lemma or root claim's narrowing: the number, and no affixes.
    QComboBox *m_stemNumber = nullptr;
    QCheckBox *m_noAffixes = nullptr;
    QComboBox *m_scope = nullptr;
    QLineEdit *m_scopeText = nullptr;
    QLineEdit *m_except = nullptr;
    QComboBox *m_property = nullptr;
    QSpinBox *m_number = nullptr;
    QComboBox *m_variant = nullptr;
    QLineEdit *m_seed = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_export = nullptr;
    QLabel *m_value = nullptr;
    QLabel *m_sentence = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_chance = nullptr;
    QLabel *m_anyChance = nullptr; // with the rules chosen afterwards
    QTabWidget *m_tabs = nullptr;
    CatalogueTab *m_catalogueTab = nullptr;
    FindTab *m_findTab = nullptr;
    RemainderChart *m_chart = nullptr;
    QWidget *m_loading = nullptr; // shown while the texts are loaded

    WorkRunner m_work; // last: stopped before anything it reports to goes
};

} // namespace velmora::claims
