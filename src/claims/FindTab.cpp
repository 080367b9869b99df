/*
 * Lets the user choose a shape and a property, runs the search on a worker and lists what it
 * finds. findClick reads every input on the interface thread and hands copies to the work; the
 * result comes back through a callback that records the shape, property and fold it was made with,
 * then calls showResult. A double click goes through rowActivated, which builds the claim from
 * those recorded values and passes it to m_fill. Table rows and m_result.found share their order,
 * and the code relies on that.
 */
#include "FindTab.h"

#include "BackgroundWork.h"
#include "Claim.h"
#include "platform/services/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::claims {

FindTab::FindTab(std::function<std::shared_ptr<VariantSource>()> source, std::function<QString()> variant,
                 std::function<void(const Claim &)> fill, QWidget *parent)
    : QWidget(parent)
    , m_source(std::move(source))
    , m_variant(std::move(variant))
    , m_fill(std::move(fill))
{
    setObjectName(QStringLiteral("FindTab"));
    m_shape = new QComboBox;
    m_shape->setObjectName(QStringLiteral("FindShapeBox"));
    // The enum value travels as item data, so findClick does not depend on the order or wording of
    // the entries.
    m_shape->addItem(tr("كل حرف في كل سورة"), static_cast<int>(FindShape::LetterEachSura));
    m_shape->addItem(tr("كل حرف في كل سورتين"), static_cast<int>(FindShape::LetterSuraPairs));
    m_shape->addItem(tr("كل صيغة كلمة في النص كله"), static_cast<int>(FindShape::WordForms));
    m_shape->addItem(tr("كل عائلة كلمة في النص كله"), static_cast<int>(FindShape::WordFamilies));
    m_shape->addItem(tr("كل مدخل معجمي في النص كله (من جدول الصرف)"), static_cast<int>(FindShape::Lemmas));
    m_shape->addItem(tr("كل جذر في النص كله (من جدول الصرف)"), static_cast<int>(FindShape::Roots));
    m_property = new QComboBox;
    m_property->setObjectName(QStringLiteral("FindPropertyBox"));
    m_property->addItem(tr("يقبل القسمة على"), static_cast<int>(PropertyKind::DivisibleBy));
    m_property->addItem(tr("يساوي"), static_cast<int>(PropertyKind::Equals));
    m_property->addItem(tr("عدد أولي"), static_cast<int>(PropertyKind::Prime));
    m_number = new QSpinBox;
    m_number->setObjectName(QStringLiteral("FindNumberBox"));
    // 1 is allowed here because a quantity may equal 1; readProperty refuses it as a divisor.
    m_number->setRange(1, 999999999);
    m_number->setValue(19);
    m_fold = new QCheckBox(tr("مع توحيد الرسم"));
    m_fold->setObjectName(QStringLiteral("FindFoldBox"));
    m_find = new QPushButton(tr("ابحث"));
    m_find->setObjectName(QStringLiteral("FindButton"));
    m_summary = new QLabel(tr("كل كمية من شكل تقدير الصدفة تحقق الخاصية بقواعد المتغير المختار؛ الكمية 0 غير "
                              "موجودة ولا تذكر. انقر صفا مرتين لفحص ادعائه."));
    m_summary->setObjectName(QStringLiteral("FindSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_table = new QTableWidget(0, 3);
    m_table->setObjectName(QStringLiteral("FindTable"));
    m_table->setHorizontalHeaderLabels({tr("الحرف أو الكلمة"), tr("السور"), tr("القيمة")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_shape);
    controls->addWidget(m_property);
    controls->addWidget(m_number);
    controls->addWidget(m_fold);
    controls->addWidget(m_find);
    controls->addStretch();
    // The controls were made without a parent; putting them in the layout of this widget makes the
    // tab their owner.
    auto *column = new QVBoxLayout(this);
    column->addLayout(controls);
    column->addWidget(m_summary);
    column->addWidget(m_table, 1);

    // Connected after the entries are added, so it does not run for the first one; that is
    // divisibility, which needs the number box enabled as it already is.
    connect(m_property, &QComboBox::currentIndexChanged, this, [this] {
        m_number->setEnabled(static_cast<PropertyKind>(m_property->currentData().toInt()) != PropertyKind::Prime);
    });
    // The inner lambda takes no argument, so the checked flag of the clicked signal cannot end up
    // as findClick's `wait`.
    connect(m_find, &QPushButton::clicked, this, [this] { runGuarded([this] { findClick(); }); });
    // The button comes back when the runner reports the end, not in the result callback, so it
    // does not depend on a result being delivered.
    connect(&m_work, &WorkRunner::ended, this, [this] { m_find->setEnabled(true); });
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { runGuarded([this, row] { rowActivated(row); }); });
}

ClaimProperty FindTab::readProperty() const
{
    ClaimProperty property;
    property.kind = static_cast<PropertyKind>(m_property->currentData().toInt());
    // A prime has no number of its own, so the disabled box's value is replaced by 0 and does not
    // reach the claim.
    property.number = property.kind == PropertyKind::Prime ? 0 : m_number->value();
    if (property.kind == PropertyKind::DivisibleBy && property.number < 2)
        throw Error(tr("القاسم يجب أن يكون 2 أو أكثر"));
    return property;
}

void FindTab::findClick(bool wait)
{
    // Everything that can throw while the inputs are read comes before the button is disabled; an
    // error raised later than that, but before the work starts, would leave it disabled.
    const QString variant = m_variant();
    const auto shape = static_cast<FindShape>(m_shape->currentData().toInt());
    const ClaimProperty property = readProperty();
    const bool fold = m_fold->isChecked();
    // The shared pointer is copied into the work, which keeps the source alive until the search is
    // over even if the owner replaces it meanwhile.
    const std::shared_ptr<VariantSource> source = m_source();
    if (!source)
        throw Error(tr("لم تحمّل النصوص بعد"));
    m_find->setEnabled(false);
    runWithProgress(
        m_work, this,
        [source, variant, shape, property, fold](const WorkControl &control) {
            const CountedTextPtr text = findText(*source, variant, shape);
            // The last point where a cancel takes effect: findQuantities is given no control and
            // runs to its end.
            control.cancel.check();
            return findQuantities(*text, shape, property, fold);
        },
        tr("البحث عن الكميات…"), tr("إلغاء"),
        [this, variant, shape, property, fold](const FindResult &result) {
            // Taken from the captured copies, because the boxes may have been changed during the
            // search. They are set before showResult, which reads m_shownProperty for the summary.
            m_shownShape = shape;
            m_shownProperty = property;
            m_shownFold = fold;
            showResult(result, variant);
        },
        wait);
}

void FindTab::showResult(const FindResult &result, const QString &variant)
{
    m_result = result;
    QString summary = tr("حسب %1: جُرّبت %2 كمية، منها %3 قيمتها 0 (غير موجودة)، وتحقق الخاصية %4.")
                          .arg(variant)
                          .arg(result.tried)
                          .arg(result.absent)
                          .arg(result.found.size());
    // A property without a naive rate gets no second sentence, as there is no 1/m to print.
    if (m_shownProperty.naive() > 0)
        summary += QLatin1Char(' ')
            + tr("المعدل الساذج 1/%1 يتوقع %2 منها.")
                  .arg(m_shownProperty.number)
                  .arg(QString::number(result.naiveExpected, 'f', 1));
    m_summary->setText(summary);
    // Drops surplus rows of an earlier result; in the remaining ones setItem replaces and deletes
    // the old items. Turning on sorting in the table would break the match between row numbers and
    // m_result.found.
    m_table->setRowCount(static_cast<int>(result.found.size()));
    for (int r = 0; r < static_cast<int>(result.found.size()); ++r) {
        const FoundQuantity &q = result.found[static_cast<std::size_t>(r)];
        QString suras;
        // Words have sura 0 and leave the cell blank; a single sura shows as "2", a pair as "2,3".
        if (q.sura > 0)
            suras = q.other > 0 ? QStringLiteral("%1,%2").arg(q.sura).arg(q.other) : QString::number(q.sura);
        m_table->setItem(r, 0, new QTableWidgetItem(q.what));
        m_table->setItem(r, 1, new QTableWidgetItem(suras));
        m_table->setItem(r, 2, new QTableWidgetItem(QString::number(q.value)));
    }
}

void FindTab::rowActivated(int row)
{
    if (row < 0 || row >= static_cast<int>(m_result.found.size()))
        return;
    m_fill(claimOf(m_result.found[static_cast<std::size_t>(row)], m_shownShape, m_shownProperty, m_shownFold));
}

} // namespace velmora::claims
