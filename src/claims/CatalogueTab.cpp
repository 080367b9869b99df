/*
 * Checks the installed catalogue of claims in one background run and shows one table row per
 * claim. A click goes through runGuarded to checkClick, which reads the entries, the variant, the
 * seed and the text source before the work starts and hands copies of them to it. The work calls
 * checkCatalogue, and its results come back to showResults, which keeps them in m_results, counts
 * them for the summary label and fills and colours the table. The button is off from the start of
 * a run until m_work says it has ended.
 */
#include "CatalogueTab.h"

#include "BackgroundWork.h"
#include "CatalogueCommand.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::claims {

namespace {

// Turns a share between 0 and 1 into a percentage with two decimals: 0.0123 becomes "1.23%".
QString sharePercent(double share)
{
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

// The columns of the tab's table.
enum Column { ClaimColumn, Stated, Value, Verdict, Reproduced, Holding, Chance, ChanceAny, Source, ColumnCount };

} // namespace

// The three callables are only stored here; checkClick calls them, so each run uses the source,
// variant and seed as they stand at the click.
CatalogueTab::CatalogueTab(std::function<std::shared_ptr<VariantSource>()> source, std::function<QString()> variant,
                           std::function<quint64()> seed, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_variant(std::move(variant))
    , m_seed(std::move(seed))
{
    setObjectName(QStringLiteral("CatalogueTab"));
    m_check = new QPushButton(tr("افحص ادعاءات الفهرس"));
    m_check->setObjectName(QStringLiteral("CatalogueCheckButton"));
    m_summary = new QLabel(tr("ادعاءات منشورة، كل منها بالرقم الذي يذكره مصدره، تفحص كلها بقواعد المتغير المختار "
                              "وبكل المتغيرات المجربة."));
    m_summary->setObjectName(QStringLiteral("CatalogueSummary"));
    m_summary->setWordWrap(true);
    // Plain text keeps the label from guessing that a summary is markup, which is its default
    // behaviour.
    m_summary->setTextFormat(Qt::PlainText);
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName(QStringLiteral("CatalogueTable"));
    // These labels are in the order of the Column enum, and so are the cells in showResults; a new
    // column must go into all three at the same place.
    m_table->setHorizontalHeaderLabels({tr("الادعاء"), tr("المنشور"), tr("القيمة"), tr("الحكم"), tr("مطابق للمنشور"),
                                        tr("المتغيرات التي يصح فيها"), tr("الصدفة"),
                                        tr("الصدفة مع اختيار القواعد بعد النظر"), tr("المصدر")});
    m_table->horizontalHeader()->setSectionResizeMode(Source, QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addStretch();
    auto *column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(m_summary);
    column->addWidget(m_table, 1);

    // checkClick throws Error when the texts are not loaded, and Qt does not carry exceptions
    // through signal delivery, hence the guard around the call.
    connect(m_check, &QPushButton::clicked, this, [this] { runGuarded([this] { checkClick(); }); });
    connect(&m_work, &WorkRunner::ended, this, [this] { m_check->setEnabled(true); });
}

void CatalogueTab::checkClick(bool wait)
{
    // Whatever can throw while gathering the input comes before the button is turned off, so an
    // error here leaves the button usable.
    const std::vector<CatalogueEntry> entries = readCatalogue(bundledCataloguePath());
    const QString variant = m_variant();
    const quint64 seed = m_seed();
    const std::shared_ptr<VariantSource> source = m_source();
    if (!source)
        throw Error(tr("لم تحمّل النصوص بعد"));
    m_check->setEnabled(false);
    // The work captures values and a shared pointer, so the source stays alive until the work is
    // done and later changes in the boxes do not reach it. The seed is captured a second time for
    // the summary, which then names the seed of this run.
    runWithProgress(
        m_work, this,
        [source, entries, variant, seed](const WorkControl &control) {
            return checkCatalogue(*source, entries, query::catalogueClaimReader(), variant, seed, kDefaultDraws,
                                  control);
        },
        tr("فحص ادعاءات الفهرس في كل المتغيرات…"), tr("إلغاء"),
        [this, seed](const std::vector<CatalogueResult> &results) { showResults(results, seed); }, wait);
}

void CatalogueTab::showResults(const std::vector<CatalogueResult> &results, quint64 seed)
{
    m_results = results;
    int reproduced = 0;
    int holding = 0;
    int unchecked = 0;
    for (const CatalogueResult &result : results) {
        // An unchecked result counts in neither of the first two sums, since both require
        // checked(). With 10 claims of which 1 is unchecked, each of them is at most 9.
        reproduced += result.reproduced() ? 1 : 0;
        holding += result.checked() && result.holds ? 1 : 0;
        unchecked += result.checked() ? 0 : 1;
    }
    QString summary = tr("%1 ادعاء: يطابق الرقم المنشور في %2، وتصح الخاصية في %3، بالبذرة %4.")
                          .arg(results.size())
                          .arg(reproduced)
                          .arg(holding)
                          .arg(seed);
    if (unchecked > 0)
        summary += QLatin1Char(' ') + tr("لم يفحص %1 منها؛ السبب في تلميح كل صف.").arg(unchecked);
    m_summary->setText(summary);

    // Row r shows m_results[r]. Items are set cell by cell and read back by row below, which
    // relies on the table's sorting staying off.
    m_table->setRowCount(static_cast<int>(results.size()));
    for (int r = 0; r < static_cast<int>(results.size()); ++r) {
        const CatalogueResult &result = results[static_cast<std::size_t>(r)];
        const bool checked = result.checked();
        const QString verdict = checked ? verdictText(result.verdict) : tr("لم يفحص");
        QString chance = QStringLiteral("—");
        QString anyVariant = QStringLiteral("—");
        // A dash means that there is no chance result at all; a result that exists but is not
        // estimable gets its own wording.
        if (result.chance) {
            const ChanceResult &c = *result.chance;
            chance = c.estimable
                ? tr("%1 (من %2 إلى %3)")
                      .arg(sharePercent(c.fraction), sharePercent(c.interval.low), sharePercent(c.interval.high))
                : tr("لا تقدير");
            anyVariant = c.anyVariant.estimable
                ? tr("%1 (من %2 إلى %3؛ %4 متغيرا)")
                      .arg(sharePercent(c.anyVariant.fraction), sharePercent(c.anyVariant.interval.low),
                           sharePercent(c.anyVariant.interval.high))
                      .arg(c.anyVariant.variants)
                : tr("لا تقدير (%1 متغيرا)").arg(c.anyVariant.variants);
        }
        const QString cells[ColumnCount] = {
            result.entry.id,
            QString::number(result.entry.stated),
            checked ? QString::number(result.value) : QStringLiteral("—"),
            verdict,
            checked ? (result.reproduced() ? tr("نعم") : tr("لا")) : QStringLiteral("—"),
            checked ? tr("%1 من %2").arg(result.variantsHolding.size()).arg(result.variantsTried) : QStringLiteral("—"),
            chance,
            anyVariant,
            result.entry.source,
        };
        const QString finding = catalogueFindingText(result);
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setToolTip(finding);
            // Grey marks a claim that was not checked, red one whose value differs from the stated
            // figure. The colour ignores whether the property holds, so a claim can hold and still
            // be red.
            if (!checked)
                item->setBackground(QColor(0xee, 0xee, 0xee));
            else if (!result.reproduced())
                item->setBackground(QColor(0xfd, 0xe2, 0xe1));
            m_table->setItem(r, c, item);
        }
        // The tooltips from here on replace the general finding set in the loop above, so they
        // must come after it.
        m_table->item(r, ClaimColumn)
            ->setToolTip(QStringLiteral("%1\n%2\n%3").arg(result.describe(), result.entry.rules, finding));
        m_table->item(r, Holding)->setToolTip(result.variantsHolding.join(QLatin1Char('\n')));
        // The two figures are judged apart: the chance under the chosen rules may be estimable
        // while the one over all variants is not, each with its own reason.
        if (result.chance) {
            m_table->item(r, Chance)->setToolTip(result.chance->estimable
                                                     ? tr("نسبة الكميات المسحوبة من الشكل نفسه التي لها الخاصية "
                                                          "بقواعد المتغير المختار")
                                                     : tr("لا تقدير: %1").arg(result.chance->why.reasonText));
            m_table->item(r, ChanceAny)
                ->setToolTip(result.chance->anyVariant.estimable
                                 ? tr("نسبة الكميات المسحوبة التي يعطيها أي من المتغيرات المجربة الخاصية، كما لو "
                                      "اختيرت قواعد العد بعد النظر في الأعداد")
                                 : tr("لا تقدير: %1").arg(result.chance->anyVariant.why.reasonText));
        }
        if (!result.chance && checked)
            m_table->item(r, Chance)->setToolTip(tr("لا تقدير: مجموع أجزاء على حروف وسور مختلفة ليس له شكل واحد يسحب"));
    }
}

} // namespace velmora::claims
