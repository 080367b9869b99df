#include "ClaimWindow.h"

#include "about/ManualChapters.h"
#include "about/ManualWindow.h"

#include "ClaimParsing.h"
#include "ClaimReport.h"
#include "ClaimReportFiles.h"
#include "browser/Language.h"
#include "RemainderChart.h"
#include "BackgroundWork.h"
#include "CatalogueTab.h"
#include "FindTab.h"
#include "LoadingIndicator.h"
#include "VariantTooltips.h"
#include "platform/services/Error.h"
#include "platform/services/Messages.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/ScrollingContent.h"
#include "platform/widgets/WindowDirection.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::claims {

namespace {

// The role of the quantity box's items that tells a word's shape (WordMatch).
constexpr int kWordMatchRole = Qt::UserRole + 1;

// Takes a share of one, not a percentage: 0.0526 becomes "5.26%".
QString percent(double share)
{
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

} // namespace

ClaimWindow::ClaimWindow(std::shared_ptr<VariantSource> source, const QStringList &variants, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ClaimWindow"));
    setWindowTitle(tr("فحص ادعاء"));
    addManualShortcut(this, kClaimsChapter);
    setLayoutDirection(directionFromParent(parent));
    build();
    connect(&m_work, &WorkRunner::ended, this, &ClaimWindow::updateWorkControls);
    updateControls();
    connectStaleAnswer();
    if (source)
        setSource(std::move(source), variants);
    else
        showLoading();
}

void ClaimWindow::showLoading()
{
    m_work.cancelAndWait();
    m_catalogueTab->cancelWork();
    m_findTab->cancelWork();
    m_source.reset();
    m_loading->show();
    updateWorkControls();
}

void ClaimWindow::setSource(std::shared_ptr<VariantSource> source, const QStringList &variants)
{
    m_work.cancelAndWait();
    m_catalogueTab->cancelWork();
    m_findTab->cancelWork();
    m_source = std::move(source);
    m_loading->hide();
    setVariants(variants);
    updateWorkControls();
}

void ClaimWindow::updateWorkControls()
{
    m_check->setEnabled(m_source && !m_work.isRunning());
}

ClaimWindow::~ClaimWindow() = default;

void ClaimWindow::addQuantityBox()
{
    m_quantity = new QComboBox;
    m_quantity->setObjectName(QStringLiteral("QuantityBox"));
    const std::pair<QString, QuantityKind> quantities[] = {
        {tr("عدد الحروف"), QuantityKind::Letters},
        {tr("عدد كلمة"), QuantityKind::Word},
        {tr("عدد كل الحروف"), QuantityKind::TotalLetters},
        {tr("عدد الكلمات"), QuantityKind::TotalWords},
        {tr("عدد الآيات"), QuantityKind::TotalVerses},
        {tr("عدد السور"), QuantityKind::TotalSuras},
        {tr("عدد البسملات غير المرقمة"), QuantityKind::TotalBasmalas},
        {tr("مجموع أرقام الآيات التي فيها الحروف أو الكلمة"), QuantityKind::SumVerseNumbers},
        {tr("مجموع أرقام السور التي فيها الحروف أو الكلمة"), QuantityKind::SumSuraNumbers},
        {tr("مجموع الجمل"), QuantityKind::Abjad},
    };
    for (const auto &[caption, kind] : quantities)
        m_quantity->addItem(caption, static_cast<int>(kind));
    // A word family and a phrase count words too; the next role says how.
    const std::pair<QString, WordMatch> wordShapes[] = {{tr("عدد عائلة كلمة (مع السوابق)"), WordMatch::Family},
                                                        {tr("عدد عبارة"), WordMatch::Phrase},
                                                        {tr("عدد كلمات مدخل معجمي (من جدول الصرف)"), WordMatch::Lemma},
                                                        {tr("عدد كلمات جذر (من جدول الصرف)"), WordMatch::Root}};
    int at = m_quantity->findData(static_cast<int>(QuantityKind::Word));
    for (const auto &[caption, match] : wordShapes) {
        m_quantity->insertItem(++at, caption, static_cast<int>(QuantityKind::Word));
        m_quantity->setItemData(at, static_cast<int>(match), kWordMatchRole);
    }
}

void ClaimWindow::build()
{
    auto *form = new QFormLayout;
    addQuantityBox();
    form->addRow(tr("الكمية"), m_quantity);

    m_letters = new QLineEdit(QStringLiteral("ق"));
    m_letters->setObjectName(QStringLiteral("LettersEdit"));
    m_letters->setLayoutDirection(Qt::RightToLeft);
    form->addRow(tr("الحروف"), m_letters);
    auto *wordRow = new QHBoxLayout;
    m_word = new QLineEdit;
    m_word->setObjectName(QStringLiteral("WordEdit"));
    m_word->setLayoutDirection(Qt::RightToLeft);
    m_fold = new QCheckBox(tr("مع توحيد الرسم"));
    m_fold->setObjectName(QStringLiteral("FoldBox"));
    m_stemNumber = new QComboBox;
    m_stemNumber->setObjectName(QStringLiteral("StemNumberBox"));
    m_stemNumber->addItem(tr("كل الأعداد"), QString());
    m_stemNumber->addItem(tr("المفرد"), QStringLiteral("singular"));
    m_stemNumber->addItem(tr("المثنى"), QStringLiteral("dual"));
    m_stemNumber->addItem(tr("الجمع"), QStringLiteral("plural"));
    m_noAffixes = new QCheckBox(tr("دون سوابق ولواحق"));
    m_noAffixes->setObjectName(QStringLiteral("NoAffixesBox"));
    m_noAffixes->setToolTip(tr("الكلمات التي ليس فيها سابقة ولا لاحقة غير أداة التعريف"));
    wordRow->addWidget(m_word, 1);
    wordRow->addWidget(m_fold);
    wordRow->addWidget(m_stemNumber);
    wordRow->addWidget(m_noAffixes);
    form->addRow(tr("الكلمة"), wordRow);

    auto *scopeRow = new QHBoxLayout;
    m_scope = new QComboBox;
    m_scope->setObjectName(QStringLiteral("ScopeBox"));
    m_scope->addItem(tr("النص كله"), static_cast<int>(ScopeKind::Whole));
    m_scope->addItem(tr("سور"), static_cast<int>(ScopeKind::Suras));
    m_scope->addItem(tr("السور المفتتحة بالحروف"), static_cast<int>(ScopeKind::Initials));
    m_scope->addItem(tr("آيات"), static_cast<int>(ScopeKind::Verses));
    m_scope->setCurrentIndex(1);
    m_scopeText = new QLineEdit(QStringLiteral("42,50"));
    m_scopeText->setObjectName(QStringLiteral("ScopeEdit"));
    m_scopeText->setLayoutDirection(Qt::RightToLeft);
    m_scopeText->setPlaceholderText(tr("42,50 أو 1-10 أو حم أو 2:1-2:20,10:1-114:6"));
    scopeRow->addWidget(m_scope);
    scopeRow->addWidget(m_scopeText, 1);
    form->addRow(tr("النطاق"), scopeRow);
    m_except = new QLineEdit;
    m_except->setObjectName(QStringLiteral("ExceptEdit"));
    m_except->setPlaceholderText(tr("9:128-129"));
    form->addRow(tr("عدا الآيات"), m_except);

    auto *propertyRow = new QHBoxLayout;
    m_property = new QComboBox;
    m_property->setObjectName(QStringLiteral("PropertyBox"));
    m_property->addItem(tr("يقبل القسمة على"), static_cast<int>(PropertyKind::DivisibleBy));
    m_property->addItem(tr("يساوي"), static_cast<int>(PropertyKind::Equals));
    m_property->addItem(tr("عدد أولي"), static_cast<int>(PropertyKind::Prime));
    m_number = new QSpinBox;
    m_number->setObjectName(QStringLiteral("NumberBox"));
    m_number->setRange(0, 999999999);
    m_number->setValue(19);
    propertyRow->addWidget(m_property);
    propertyRow->addWidget(m_number, 1);
    form->addRow(tr("الخاصية"), propertyRow);

    m_variant = new QComboBox;
    m_variant->setObjectName(QStringLiteral("VariantBox"));
    m_variant->setEditable(true);
    m_variant->setLayoutDirection(Qt::LeftToRight);
    connect(m_variant, &QComboBox::currentTextChanged, this, [this](const QString &variant) {
        m_variant->setToolTip(m_source ? variantTooltip(*m_source, variant) : QString());
    });
    form->addRow(tr("المتغير"), m_variant);
    m_seed = new QLineEdit(QString::number(freshSeed()));
    m_seed->setObjectName(QStringLiteral("SeedEdit"));
    form->addRow(tr("البذرة"), m_seed);

    auto *buttons = new QHBoxLayout;
    m_check = new QPushButton(tr("تحقق"));
    m_check->setObjectName(QStringLiteral("CheckButton"));
    m_export = new QPushButton(tr("حفظ التقرير"));
    m_export->setObjectName(QStringLiteral("ExportButton"));
    m_export->setEnabled(false);
    buttons->addWidget(m_check);
    buttons->addWidget(m_export);
    buttons->addStretch();

    buildAnswer();

    // The claim on its tab; the catalogue of published claims and the
    // search for quantities on others, under the same variant and seed.
    auto *claimPage = new QWidget;
    auto *column = new QVBoxLayout(claimPage);
    column->addLayout(form);
    column->addLayout(buttons);
    column->addWidget(m_value);
    column->addWidget(m_sentence);
    column->addWidget(m_table, 1);
    addChanceArea(*column);
    buildTabs(claimPage);
    resizeWithinScreen(*this, QSize(720, 760));

    connect(m_quantity, &QComboBox::currentIndexChanged, this, [this] { updateControls(); });
    connect(m_scope, &QComboBox::currentIndexChanged, this, [this] { updateControls(); });
    connect(m_property, &QComboBox::currentIndexChanged, this, [this] { updateControls(); });
    connect(m_check, &QPushButton::clicked, this, [this] { runGuarded([this] { checkClick(); }); });
    connect(m_export, &QPushButton::clicked, this, [this] { runGuarded([this] { exportClick(); }); });
}

void ClaimWindow::buildAnswer()
{
    m_value = new QLabel;
    m_value->setObjectName(QStringLiteral("ValueLabel"));
    QFont bold = m_value->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_value->setFont(bold);
    m_sentence = new QLabel;
    m_sentence->setObjectName(QStringLiteral("SentenceLabel"));
    m_sentence->setWordWrap(true);
    m_sentence->setTextFormat(Qt::PlainText);
    m_table = new QTableWidget(0, 3);
    m_table->setObjectName(QStringLiteral("VariantTable"));
    m_table->setHorizontalHeaderLabels({tr("المتغير"), tr("القيمة"), tr("الحكم")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ClaimWindow::addChanceArea(QVBoxLayout &column)
{
    // The two chance figures side by side, then the histogram of the draws.
    m_chance = new QLabel;
    m_chance->setObjectName(QStringLiteral("ChanceLabel"));
    m_anyChance = new QLabel;
    m_anyChance->setObjectName(QStringLiteral("AnyVariantChanceLabel"));
    auto *chances = new QHBoxLayout;
    for (QLabel *label : {m_chance, m_anyChance}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        chances->addWidget(label, 1);
    }
    column.addLayout(chances);
    m_chart = new RemainderChart;
    column.addWidget(m_chart);
}

void ClaimWindow::buildTabs(QWidget *claimPage)
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("ClaimTabs"));
    m_tabs->addTab(claimPage, tr("ادعاء"));
    const auto variant = [this] { return m_variant->currentText().trimmed(); };
    const auto seed = [this] {
        bool ok = false;
        const quint64 value = m_seed->text().trimmed().toULongLong(&ok);
        if (!ok || value >= (1ULL << 53))
            throw Error(tr("البذرة «%1» ليست عددا صحيحا موجبا").arg(m_seed->text()));
        return value;
    };
    const auto source = [this] { return m_source; };
    m_catalogueTab = new CatalogueTab(source, variant, seed);
    m_tabs->addTab(m_catalogueTab, tr("الفهرس"));
    m_findTab = new FindTab(source, variant, [this](const Claim &claim) { fillClaim(claim); });
    m_tabs->addTab(m_findTab, tr("بحث"));
    m_loading = makeLoadingIndicator();
    auto *page = new QVBoxLayout(scrollingContent(*this));
    page->addWidget(m_loading);
    page->addWidget(m_tabs);
}

void ClaimWindow::fillClaim(const Claim &claim)
{
    const ClaimQuantity &q = claim.quantity;
    // A word's entries are told apart by their shape (a family, a phrase).
    int place = m_quantity->findData(static_cast<int>(q.kind));
    for (int i = 0; i < m_quantity->count() && q.kind == QuantityKind::Word; ++i) {
        if (m_quantity->itemData(i).toInt() == static_cast<int>(q.kind)
            && m_quantity->itemData(i, kWordMatchRole).toInt() == static_cast<int>(q.match))
            place = i;
    }
    m_quantity->setCurrentIndex(place);
    m_letters->setText(q.letters.join(QLatin1Char(',')));
    m_word->setText(q.word);
    m_fold->setChecked(q.foldWord);
    m_stemNumber->setCurrentIndex(std::max(0, m_stemNumber->findData(q.number)));
    m_noAffixes->setChecked(q.noAffixes);
    m_scope->setCurrentIndex(m_scope->findData(static_cast<int>(claim.scope.kind)));
    QStringList suras;
    for (int sura : claim.scope.suras)
        suras.append(QString::number(sura));
    m_scopeText->setText(suras.join(QLatin1Char(',')));
    m_except->clear();
    m_property->setCurrentIndex(m_property->findData(static_cast<int>(claim.property.kind)));
    if (claim.property.kind != PropertyKind::Prime)
        m_number->setValue(static_cast<int>(claim.property.number));
    m_tabs->setCurrentIndex(0);
}

void ClaimWindow::setVariants(const QStringList &variants)
{
    // Read before clear, which also empties the edit field. A name absent from the new list is
    // dropped and the first entry becomes current.
    const QString current = m_variant->currentText();
    m_variant->clear();
    m_variant->addItems(variants);
    // In an editable box setCurrentText changes the text but not the current index, which stays on
    // the first entry. The class reads this box through currentText for that reason.
    if (!current.isEmpty() && variants.contains(current))
        m_variant->setCurrentText(current);
}

void ClaimWindow::updateControls()
{
    const auto kind = static_cast<QuantityKind>(m_quantity->currentData().toInt());
    const bool totals = kind == QuantityKind::TotalLetters || kind == QuantityKind::TotalWords
        || kind == QuantityKind::TotalVerses || kind == QuantityKind::TotalSuras || kind == QuantityKind::TotalBasmalas;
    m_letters->setEnabled(!totals && kind != QuantityKind::Word);
    m_word->setEnabled(kind == QuantityKind::Word || kind == QuantityKind::SumVerseNumbers
                       || kind == QuantityKind::SumSuraNumbers);
    const auto match = static_cast<WordMatch>(m_quantity->currentData(kWordMatchRole).toInt());
    const bool stem = kind == QuantityKind::Word && (match == WordMatch::Lemma || match == WordMatch::Root);
    m_fold->setEnabled(m_word->isEnabled() && !stem);
    m_stemNumber->setEnabled(stem);
    m_noAffixes->setEnabled(stem);
    m_scopeText->setEnabled(static_cast<ScopeKind>(m_scope->currentData().toInt()) != ScopeKind::Whole);
    m_number->setEnabled(static_cast<PropertyKind>(m_property->currentData().toInt()) != PropertyKind::Prime);
}

Claim ClaimWindow::readClaim() const
{
    Claim claim;
    ClaimQuantity &q = claim.quantity;
    q.kind = static_cast<QuantityKind>(m_quantity->currentData().toInt());
    const bool wantsWord = q.kind == QuantityKind::Word
        || ((q.kind == QuantityKind::SumVerseNumbers || q.kind == QuantityKind::SumSuraNumbers)
            && !m_word->text().trimmed().isEmpty());
    if (wantsWord) {
        q.match = static_cast<WordMatch>(m_quantity->currentData(kWordMatchRole).toInt());
        const bool stem = q.match == WordMatch::Lemma || q.match == WordMatch::Root;
        q.foldWord = m_fold->isChecked() && !stem;
        if (stem) {
            q.number = m_stemNumber->currentData().toString();
            q.noAffixes = m_noAffixes->isChecked();
        }
        const TypedReading words = stem ? readStemText(m_word->text(), q.match) : readWordText(m_word->text(), q.match);
        if (!words.ok())
            throw Error(tr("خانة الكلمة: %1").arg(words.fault));
        q.word = words.items.join(q.match == WordMatch::Phrase ? QLatin1Char(' ') : QLatin1Char(','));
        q.readings = words.readings;
    } else if (m_letters->isEnabled() && !(q.kind == QuantityKind::Abjad && m_letters->text().trimmed().isEmpty())) {
        const TypedReading letters = readLetterList(m_letters->text());
        if (!letters.ok())
            throw Error(tr("خانة الحروف: %1").arg(letters.fault));
        q.letters = letters.items;
        q.readings = letters.readings;
    }
    ClaimScope &scope = claim.scope;
    scope.kind = static_cast<ScopeKind>(m_scope->currentData().toInt());
    const QString scopeText = m_scopeText->text();
    switch (scope.kind) {
    case ScopeKind::Whole: break;
    case ScopeKind::Suras: {
        const auto suras = parseSuraList(scopeText);
        if (!suras)
            throw Error(tr("خانة النطاق: «%1» ليست قائمة سور من 1 إلى 114").arg(scopeText));
        scope.suras = *suras;
        break;
    }
    case ScopeKind::Initials:
        scope.initials = parseInitialsList(scopeText);
        if (scope.initials.isEmpty())
            throw Error(tr("خانة النطاق: اكتب حروف الفواتح، مثل ق أو حم"));
        break;
    case ScopeKind::Verses: {
        const auto ranges = parseVerseList(scopeText);
        if (!ranges)
            throw Error(tr("خانة النطاق: «%1» ليست مدى آيات مثل 2:1-2:20").arg(scopeText));
        scope.verses = *ranges;
        break;
    }
    }
    if (!m_except->text().trimmed().isEmpty()) {
        const auto except = parseVerseList(m_except->text());
        if (!except)
            throw Error(tr("خانة الاستثناء: «%1» ليست آيات مثل 9:128-129").arg(m_except->text()));
        scope.except = *except;
    }
    claim.property.kind = static_cast<PropertyKind>(m_property->currentData().toInt());
    claim.property.number = m_number->value();
    if (claim.property.kind == PropertyKind::DivisibleBy && claim.property.number < 2)
        throw Error(tr("القاسم يجب أن يكون 2 أو أكثر"));
    return claim;
}

void ClaimWindow::checkClick(bool wait)
{
    const Claim claim = readClaim();
    bool ok = false;
    const quint64 seed = m_seed->text().trimmed().toULongLong(&ok);
    if (!ok)
        throw Error(tr("البذرة «%1» ليست عددا صحيحا موجبا").arg(m_seed->text()));
    const QString variant = m_variant->currentText().trimmed();
    if (!m_source)
        throw Error(tr("لم تحمّل النصوص بعد"));
    runWithProgress(
        m_work, this,
        [source = m_source, claim, variant, seed](const WorkControl &control) {
            return checkClaim(*source, claim, variant, seed, kDefaultDraws, control);
        },
        tr("فحص الادعاء في كل المتغيرات…"), tr("إلغاء"), [this](const ClaimAnswer &answer) { showAnswer(answer); },
        wait);
    updateWorkControls();
}

void ClaimWindow::showAnswer(const ClaimAnswer &answer)
{
    m_answer = answer;
    const VariantTable &table = answer.variants;
    m_value->setText(tr("%1 — %2 (%3)").arg(table.value).arg(verdictText(table.verdict()), table.chosen));
    QStringList said{verdictSentence(table)};
    for (const Reading &reading : answer.claim.quantity.readings)
        said.append(readingText(reading));
    QStringList forms;
    for (const FormCount &form : answer.forms)
        forms.append(tr("%1: %2").arg(form.form).arg(form.count));
    if (!forms.isEmpty())
        said.append(tr("الصيغ المعدودة: %1").arg(forms.join(QStringLiteral("، "))));
    m_sentence->setText(said.join(QLatin1Char('\n')));
    m_table->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const VariantRow &row = table.rows[static_cast<std::size_t>(r)];
        auto *variant = new QTableWidgetItem(row.variant);
        auto *value = new QTableWidgetItem(QString::number(row.value));
        auto *verdict = new QTableWidgetItem(
            row.absentForms.isEmpty()
                ? verdictText(row.verdict())
                : tr("%1 (لا توجد: %2)").arg(verdictText(row.verdict()), row.absentForms.join(QStringLiteral("، "))));
        if (row.holds != table.holds) {
            for (QTableWidgetItem *item : {variant, value, verdict})
                item->setBackground(QColor(0xfd, 0xe2, 0xe1));
        }
        const QString tip = r == 0 && m_source ? variantTooltip(*m_source, row.variant) : changesTooltip(row.changes);
        for (QTableWidgetItem *item : {variant, value, verdict})
            item->setToolTip(tip);
        m_table->setItem(r, 0, variant);
        m_table->setItem(r, 1, value);
        m_table->setItem(r, 2, verdict);
    }
    const ChanceResult &chance = answer.chance;
    QString text;
    if (chance.estimable) {
        text = tr("الصدفة (%1): %2 سحبة بالبذرة %3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6، التقدير الساذج %7.")
                   .arg(chance.shapeText)
                   .arg(chance.draws)
                   .arg(chance.seed)
                   .arg(percent(chance.fraction), percent(chance.interval.low), percent(chance.interval.high),
                        percent(chance.naive));
        text += QLatin1Char(' ') + tr("%1 سحبة كانت قيمتها 0 (غير موجود: لا تحسب محققة للخاصية).").arg(chance.zeros);
        if (chance.exactFraction >= 0)
            text += QLatin1Char(' ') + tr("النسبة الدقيقة بالعد الكامل: %1.").arg(percent(chance.exactFraction));
    } else {
        text = tr("الصدفة (%1): لا تقدير، %2.").arg(chance.shapeText, chance.why.reasonText);
    }
    text += QLatin1Char('\n') + tr("أي: كم مرة تحقق كمية من هذا الشكل الخاصية بقواعد العد المختارة.");
    text += QLatin1Char('\n')
        + (chance.offeredExact ? tr("يعرض النص %1 كمية من هذا الشكل (%2)، منها %3 تحقق الخاصية (عد دقيق).")
                               : tr("يعرض النص %1 كمية من هذا الشكل (%2)، منها نحو %3 تحقق الخاصية (تقدير)."))
              .arg(QString::number(chance.offered, 'f', 0), chance.offeredShapeText,
                   QString::number(chance.offeredHolding, 'f', 0));
    m_chance->setText(text);
    const AnyVariantChance &any = chance.anyVariant;
    m_anyChance->setText(
        (any.estimable
             ? tr("الصدفة مع اختيار القواعد بعد النظر: %1 من %2 سحبة تحقق الخاصية في واحد على الأقل من المتغيرات "
                  "الـ%3، النسبة %4، مجال الثقة 95٪ من %5 إلى %6.")
                   .arg(any.hits)
                   .arg(any.draws)
                   .arg(any.variants)
                   .arg(percent(any.fraction), percent(any.interval.low), percent(any.interval.high))
             : tr("الصدفة مع اختيار القواعد بعد النظر (%1 متغيرا): لا تقدير، %2.")
                   .arg(any.variants)
                   .arg(any.why.reasonText))
        + QLatin1Char('\n')
        + tr("أي: كم مرة يعطيها أحد المتغيرات المجربة الخاصية، وهو الرقم المنصف إذا اختيرت القواعد بعد رؤية الأعداد."));
    m_chart->setHistogram(chance.histogram);
    m_seed->setText(QString::number(chance.seed));
    setAnswerCurrent(true);
}

QString ClaimWindow::exportClick()
{
    if (!m_answer)
        throw Error(tr("افحص ادعاء قبل حفظ التقرير"));
    if (!m_answerCurrent)
        throw Error(tr("تغيّر الادعاء بعد فحصه: افحصه من جديد قبل حفظ التقرير"));
    QFileDialog dialog(this, tr("حفظ التقرير"));
    dialog.setObjectName(QStringLiteral("ReportSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{tr("تقرير PDF (*.pdf)"), tr("صفحة HTML (*.html *.htm)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(defaultReportName(ReportFormat::Pdf));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString &filter) {
        dialog.setDefaultSuffix(filter == filters[0] ? QStringLiteral("pdf") : QStringLiteral("html"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString saved = saveReport(dialog.selectedFiles().constFirst());
    showFileMessage(tr("حُفظ التقرير في %1").arg(saved), saved);
    return saved;
}

QString ClaimWindow::saveReport(const QString &fileName)
{
    if (!m_answer)
        throw Error(tr("افحص ادعاء قبل حفظ التقرير"));
    if (!m_answerCurrent)
        throw Error(tr("تغيّر الادعاء بعد فحصه: افحصه من جديد قبل حفظ التقرير"));
    const std::optional<ReportFormat> format = reportFormatOf(fileName);
    if (!format)
        throw Error(tr("اسم التقرير ينتهي بـ .pdf أو .html: %1").arg(fileName));
    // The dialog has asked before a file is replaced. The report runs in the
    // direction of the interface's language.
    return saveClaimReport(*m_answer, reportFactsFor(*m_answer, interfaceDirection()), *format,
                           OutputPlacement::explicitName(fileName, false));
}

void ClaimWindow::connectStaleAnswer()
{
    const auto stale = [this] { setAnswerCurrent(false); };
    for (QComboBox *box : {m_quantity, m_scope, m_property})
        connect(box, &QComboBox::currentIndexChanged, this, stale);
    connect(m_variant, &QComboBox::currentTextChanged, this, stale);
    for (QLineEdit *edit : {m_letters, m_word, m_scopeText, m_except, m_seed})
        connect(edit, &QLineEdit::textChanged, this, stale);
    connect(m_fold, &QCheckBox::toggled, this, stale);
    connect(m_number, &QSpinBox::valueChanged, this, stale);
}

void ClaimWindow::setAnswerCurrent(bool current)
{
    m_answerCurrent = current && m_answer.has_value();
    // A shown answer that no longer matches the form is greyed, and cannot
    // be saved as the form's claim.
    for (QWidget *part : std::initializer_list<QWidget *>{m_value, m_sentence, m_table, m_chance, m_anyChance, m_chart})
        part->setEnabled(m_answerCurrent);
    m_export->setEnabled(m_answerCurrent);
}

} // namespace velmora::claims
