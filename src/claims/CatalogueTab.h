#pragma once

// The claim checker's tab "الفهرس": every claim of the catalogue of
// published claims checked in one run, off the interface thread, one row
// per claim with the stated figure, the value, the verdict, the variants
// under which it holds and the chance figures.

#include "Catalogue.h"
#include "VariantSource.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace velmora::claims {

class CatalogueTab : public QWidget
{
    Q_OBJECT

public:
    // `source` outlives the tab; `variant` and `seed` read the claim
    // checker's variant and seed when the catalogue is checked (each may
    // throw Error naming its box).
    CatalogueTab(VariantSource &source, std::function<QString()> variant, std::function<quint64()> seed,
                 QWidget *parent = nullptr);

    // Checks the catalogue installed with the program (off the interface
    // thread, with progress); the rows are shown once done. Waits for the
    // work when `wait` is true (tests); errors go to the error box.
    void checkClick(bool wait = false);

    const std::vector<CatalogueResult> &results() const { return m_results; }

private:
    void showResults(const std::vector<CatalogueResult> &results, quint64 seed);

    VariantSource &m_source;
    std::function<QString()> m_variant;
    std::function<quint64()> m_seed;
    std::vector<CatalogueResult> m_results;

    QPushButton *m_check = nullptr;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
};

} // namespace velmora::claims
