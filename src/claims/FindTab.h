#pragma once

// The claim checker's tab "بحث": every quantity of one of the chance
// estimate's shapes that has a property under the chosen variant, found
// off the interface thread; double-clicking a row fills the claim in.

#include "FindQuantities.h"
#include "VariantSource.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace velmora::claims {

struct Claim;

class FindTab : public QWidget
{
    Q_OBJECT

public:
    // `source` outlives the tab; `variant` reads the claim checker's
    // variant when the search starts (it may throw Error naming its box);
    // `fill` puts a row's claim in the checker.
    FindTab(VariantSource &source, std::function<QString()> variant, std::function<void(const Claim &)> fill,
            QWidget *parent = nullptr);

    // Finds the quantities (off the interface thread, with progress); the
    // rows are shown once done. Waits for the work when `wait` is true
    // (tests); errors go to the error box.
    void findClick(bool wait = false);
    // Fills the claim of row `row` in, as a double click does.
    void rowActivated(int row);

    const FindResult &result() const { return m_result; }

private:
    void showResult(const FindResult &result, const QString &variant);
    ClaimProperty readProperty() const;

    VariantSource &m_source;
    std::function<QString()> m_variant;
    std::function<void(const Claim &)> m_fill;
    FindResult m_result;
    FindShape m_shownShape = FindShape::LetterEachSura;
    ClaimProperty m_shownProperty;
    bool m_shownFold = false;

    QComboBox *m_shape = nullptr;
    QComboBox *m_property = nullptr;
    QSpinBox *m_number = nullptr;
    QCheckBox *m_fold = nullptr;
    QPushButton *m_find = nullptr;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
};

} // namespace velmora::claims
