#pragma once

// The claim checker "فحص ادعاء": reads the claim from its controls, checks
// it off the interface thread with a progress dialog, shows the value and
// verdict, the variant table, the deciding rules and the chance estimate,
// and saves the report.

#include "ClaimAnswer.h"
#include "VariantSource.h"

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

namespace velmora::claims {

class RemainderChart;

class ClaimWindow : public QDialog
{
    Q_OBJECT

public:
    // `source` outlives the window; `variants` fill the variant box, the
    // first chosen.
    ClaimWindow(VariantSource &source, const QStringList &variants, QWidget *parent = nullptr);
    ~ClaimWindow() override;

    void setVariants(const QStringList &variants);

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

    // Puts `claim` in the controls and shows the claim's tab (a row of the
    // find tab double-clicked).
    void fillClaim(const Claim &claim);

private:
    void build();
    void addQuantityBox(); // m_quantity, with what a claim can count
    void addChanceArea(QVBoxLayout &column);
    void buildTabs(QWidget *claimPage);
    void showAnswer(const ClaimAnswer &answer);
    void updateControls();

    VariantSource &m_source;
    std::optional<ClaimAnswer> m_answer;

    QComboBox *m_quantity = nullptr;
    QLineEdit *m_letters = nullptr;
    QLineEdit *m_word = nullptr;
    QCheckBox *m_fold = nullptr;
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
    RemainderChart *m_chart = nullptr;
};

} // namespace velmora::claims
