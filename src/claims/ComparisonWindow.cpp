/*
 * Lets the user pick two variant strings, compares their texts in the background and shows the
 * outcome as a heat map, a list of differing verses and two marked texts. A click goes through
 * compareClick, whose work builds a Result away from the interface thread, and showResult then
 * stores it and fills the widgets. Choosing a row of the verse list leads to showVerseRow, which
 * aligns the words of that one verse. The compare button is enabled only with a source present and
 * no work running, so updateWorkControls follows each change of either.
 */
#include "ComparisonWindow.h"

#include "about/ManualChapters.h"
#include "about/ManualWindow.h"

#include "BackgroundWork.h"
#include "DifferenceModel.h"
#include "LoadingIndicator.h"
#include "VariantTooltips.h"
#include "counting/SwitchDescriptions.h"
#include "platform/services/Error.h"
#include "platform/services/Messages.h"
#include "platform/widgets/ScreenFit.h"
#include "platform/widgets/ScrollingContent.h"
#include "platform/widgets/WindowDirection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora::claims {

// Only a negative value is wrapped: -5 comes back inside the isolate, while 0 and 5 come back as
// bare digits.
QString signedNumber(qint64 value)
{
    // Inside a left-to-right isolate, so that a right-to-left sentence
    // keeps the minus in front of the number.
    return value < 0 ? counting::leftToRightRun(QString::number(value)) : QString::number(value);
}

// Flags are matched to words by position, and `changed` may be shorter than `words`: a word
// without a flag stays unmarked. Three words with the flags {false, true} give one marked word,
// the second. Each word is escaped before its span is put around it, so that a character such as <
// in a text can't become markup.
QString markedWordsHtml(const QStringList &words, const std::vector<bool> &changed)
{
    QStringList parts;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i].toHtmlEscaped();
        const bool marked = static_cast<std::size_t>(i) < changed.size() && changed[static_cast<std::size_t>(i)];
        parts.append(marked ? QStringLiteral("<span style=\"background-color:#ffd54f\">%1</span>").arg(word) : word);
    }
    return QStringLiteral("<p dir=\"rtl\" style=\"font-size:16pt\">%1</p>").arg(parts.join(QLatin1Char(' ')));
}

// build() comes first because setSource and showLoading both use the widgets it makes. With a null
// source the `variants` are not put in the boxes; they come with a later setSource.
ComparisonWindow::ComparisonWindow(std::shared_ptr<VariantSource> source, const QStringList &variants,
                                   std::function<void(int, int)> showVerse, QWidget *parent)
    : QDialog(parent)
    , m_showVerse(std::move(showVerse))
{
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(tr("مقارنة"));
    addManualShortcut(this, kComparisonChapter);
    setLayoutDirection(directionFromParent(parent));
    build();
    connect(&m_work, &WorkRunner::ended, this, &ComparisonWindow::updateWorkControls);
    if (source)
        setSource(std::move(source), variants);
    else
        showLoading();
}

// The work is stopped before the source is let go, so no result of the old texts arrives while the
// window waits. A comparison already shown can still be browsed, since its rows are read from m_a
// and m_b and not from the source.
void ComparisonWindow::showLoading()
{
    m_work.cancelAndWait();
    m_source.reset();
    m_loading->show();
    updateWorkControls();
}

// The source must be in place before setVariants: filling the boxes changes their current text,
// and the handler for that reads m_source to make the tooltip. A null source hides the loading
// indicator too, but the compare button then stays disabled.
void ComparisonWindow::setSource(std::shared_ptr<VariantSource> source, const QStringList &variants)
{
    m_work.cancelAndWait();
    m_source = std::move(source);
    m_loading->hide();
    setVariants(variants);
    updateWorkControls();
}

void ComparisonWindow::updateWorkControls()
{
    m_compare->setEnabled(m_source && !m_work.isRunning());
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::build()
{
    auto *top = new QHBoxLayout;
    m_variantA = new QComboBox;
    m_variantA->setObjectName(QStringLiteral("VariantA"));
    m_variantB = new QComboBox;
    m_variantB->setObjectName(QStringLiteral("VariantB"));
    // The boxes are editable, so a variant can be typed that is not in the list, and the tooltip
    // follows each change of the text. Variant strings are Latin text such as
    // "tanzil+basmala=count", hence the left-to-right layout in a window that may run the other
    // way.
    for (QComboBox *box : {m_variantA, m_variantB}) {
        box->setEditable(true);
        box->setLayoutDirection(Qt::LeftToRight);
        box->setMinimumWidth(200);
        connect(box, &QComboBox::currentTextChanged, this, [this, box](const QString &variant) {
            box->setToolTip(m_source ? variantTooltip(*m_source, variant) : QString());
        });
    }
    m_compare = new QPushButton(tr("قارن"));
    m_compare->setObjectName(QStringLiteral("CompareButton"));
    auto *labelA = new QLabel(tr("أ:"));
    labelA->setObjectName(QStringLiteral("LabelA"));
    labelA->setBuddy(m_variantA);
    auto *labelB = new QLabel(tr("ب:"));
    labelB->setObjectName(QStringLiteral("LabelB"));
    labelB->setBuddy(m_variantB);
    top->addWidget(labelA);
    top->addWidget(m_variantA, 1);
    top->addWidget(labelB);
    top->addWidget(m_variantB, 1);
    top->addWidget(m_compare);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("SummaryLabel"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    auto *scaleRow = new QHBoxLayout;
    m_scale = new QComboBox;
    m_scale->setObjectName(QStringLiteral("ColourScaleBox"));
    // Each item carries its ColourScale value as data, which the handler of the box casts back, so
    // the items can be reordered without touching that handler.
    m_scale->addItem(tr("سلم الألوان: لكل حرف سلمه (أشد لون لأكبر فرق في عمود الحرف)"),
                     static_cast<int>(ColourScale::PerLetter));
    m_scale->addItem(tr("سلم الألوان: سلم واحد لكل الحروف (أشد لون لأكبر فرق في الجدول)"),
                     static_cast<int>(ColourScale::Shared));
    scaleRow->addWidget(m_scale);
    scaleRow->addStretch();

    // A Qt view owns neither its model nor its delegate. The window is therefore the parent of the
    // one and the table the parent of the other, which deletes them in time.
    m_model = new DifferenceModel(this);
    m_map = new QTableView;
    m_map->setObjectName(QStringLiteral("DifferenceMap"));
    m_map->setModel(m_model);
    m_map->setItemDelegate(new NumberDelegate(m_map));
    // Each column as wide as its widest number or header ("المجموع"
    // included), so that the 28 letters and the total fit a 1366-pixel screen.
    m_map->horizontalHeader()->setMinimumSectionSize(24);
    m_map->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_map->verticalHeader()->setDefaultSectionSize(20);

    // The six columns stand in the order of the `values` array in showResult. Sorting is left off
    // because a row number is used directly as an index into m_comparison->verses.
    m_verses = new QTableWidget(0, 6);
    m_verses->setObjectName(QStringLiteral("VerseTable"));
    m_verses->setHorizontalHeaderLabels(
        {tr("السورة"), tr("الآية"), tr("حروف أ"), tr("حروف ب"), tr("كلمات أ"), tr("كلمات ب")});
    m_verses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_verses->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_verses->setSelectionMode(QAbstractItemView::SingleSelection);
    m_verses->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_textA = new QTextBrowser;
    m_textA->setObjectName(QStringLiteral("TextA"));
    m_textB = new QTextBrowser;
    m_textB->setObjectName(QStringLiteral("TextB"));
    m_paneA = new QLabel;
    m_paneA->setObjectName(QStringLiteral("PaneLabelA"));
    m_paneB = new QLabel;
    m_paneB->setObjectName(QStringLiteral("PaneLabelB"));

    auto *sides = new QSplitter(Qt::Horizontal);
    for (auto [label, text] : {std::pair{m_paneA, m_textA}, std::pair{m_paneB, m_textB}}) {
        // The verse reads right to left in every interface language.
        text->setLayoutDirection(Qt::RightToLeft);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto *pane = new QWidget;
        auto *paneColumn = new QVBoxLayout(pane);
        paneColumn->setContentsMargins(0, 0, 0, 0);
        paneColumn->addWidget(label);
        paneColumn->addWidget(text, 1);
        sides->addWidget(pane);
    }
    auto *lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(m_verses);
    lower->addWidget(sides);
    // The verse list gets the width of its six columns; the two texts share the rest.
    lower->setStretchFactor(1, 1);
    lower->setSizes({460, 640});
    auto *main = new QSplitter(Qt::Vertical);
    main->addWidget(m_map);
    main->addWidget(lower);

    m_loading = makeLoadingIndicator();

    auto *column = new QVBoxLayout(scrollingContent(*this));
    column->addWidget(m_loading);
    column->addLayout(top);
    column->addWidget(m_summary);
    column->addLayout(scaleRow);
    column->addWidget(main, 1);
    resizeWithinScreen(*this, QSize(1100, 800));

    connect(m_scale, &QComboBox::currentIndexChanged, this,
            [this] { m_model->setColourScale(static_cast<ColourScale>(m_scale->currentData().toInt())); });
    // compareClick reports a missing choice by throwing Error, and Qt doesn't support exceptions
    // passing through its event loop, so the slots run their code inside runGuarded.
    connect(m_compare, &QPushButton::clicked, this, [this] { runGuarded([this] { compareClick(); }); });
    // Following the current cell rather than a click makes the arrow keys show verses too. The row
    // is -1 when the table loses its current cell, which showVerseRow ignores.
    connect(m_verses, &QTableWidget::currentCellChanged, this,
            [this](int row) { runGuarded([this, row] { showVerseRow(row); }); });
    connect(m_verses, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        runGuarded([this, row] {
            if (!m_comparison || !m_showVerse || row < 0 || row >= static_cast<int>(m_comparison->verses.size()))
                return;
            const VerseDifference &v = m_comparison->verses[static_cast<std::size_t>(row)];
            // An unnumbered basmala has aya 0, which is no verse to go to, so it opens verse 1 of
            // its sura: max(1, 0) = 1.
            m_showVerse(v.sura, std::max(1, v.aya));
        });
    });
}

// An emptied box selects its first item when it is filled again, so both start at variant 0 and B
// is moved on to variant 1. With a single variant both show the same one. Text typed in a box is
// lost here.
void ComparisonWindow::setVariants(const QStringList &variants)
{
    m_variantA->clear();
    m_variantB->clear();
    m_variantA->addItems(variants);
    m_variantB->addItems(variants);
    if (variants.size() > 1)
        m_variantB->setCurrentIndex(1);
}

// Both checks throw before any work starts, so a failed click leaves the shown comparison as it
// was.
void ComparisonWindow::compareClick(bool wait)
{
    const QString a = m_variantA->currentText().trimmed();
    const QString b = m_variantB->currentText().trimmed();
    if (a.isEmpty() || b.isEmpty())
        throw Error(tr("اختر المتغيرين للمقارنة"));
    if (!m_source)
        throw Error(tr("لم تحمّل النصوص بعد"));
    // The counts of a variant not made before take a moment: the dialog
    // counts the two texts made and the comparison.
    runWithProgress(
        m_work, this,
        [source = m_source, a, b](const WorkControl &control) {
            // This body runs off the interface thread and so uses only its captures, never the
            // window. The captured share of the source keeps the texts' origin alive even if the
            // window lets go of its own.
            Result result;
            control.step(0, 3);
            result.a = source->text(a, true); // the word alignment needs the words
            control.step(1, 3);
            result.b = source->text(b, true);
            control.step(2, 3);
            result.comparison = compareTexts(*result.a, *result.b, control.cancel);
            return result;
        },
        tr("المقارنة جارية…"), tr("إلغاء"), [this](const Result &result) { showResult(result); }, wait);
    // The button goes grey while the work runs; the runner's `ended` signal brings it back through
    // the same method.
    updateWorkControls();
}

// The two texts are kept with the comparison because its verses hold indexes into exactly these
// texts; the three must be replaced together. They are set before the table is touched, since
// shortening it can move the current cell and so call showVerseRow, which reads all three.
void ComparisonWindow::showResult(const Result &result)
{
    m_a = result.a;
    m_b = result.b;
    m_comparison = result.comparison;
    m_model->setComparison(result.comparison);
    const TextComparison &c = *m_comparison;
    m_summary->setText(summaryText(c));
    m_verses->setRowCount(static_cast<int>(c.verses.size()));
    for (int r = 0; r < static_cast<int>(c.verses.size()); ++r) {
        const VerseDifference &v = c.verses[static_cast<std::size_t>(r)];
        const int values[] = {v.sura, v.aya, v.lettersA, v.lettersB, v.wordsA, v.wordsB};
        for (int column = 0; column < 6; ++column)
            m_verses->setItem(r, column, new QTableWidgetItem(QString::number(values[column])));
    }
    // Cleared after the table is filled, so that neither a verse of the last comparison nor one
    // shown while the rows changed stays under the new labels.
    m_textA->clear();
    m_textB->clear();
    m_paneA->setText(tr("أ: %1").arg(counting::leftToRightRun(c.variantA)));
    m_paneB->setText(tr("ب: %1").arg(counting::leftToRightRun(c.variantB)));
}

// If A counts 3 more of one letter in a verse and B counts 2 more of another, the net difference
// is 1 and the absolute sum is 5. Only the net one can be negative, so only it goes through
// signedNumber.
QString ComparisonWindow::summaryText(const TextComparison &c)
{
    // The net difference lets letters that A counts more and letters that B
    // counts more cancel out; the sum of absolute differences does not.
    return tr("أ = %1، ب = %2: الفرق الصافي (أ − ب) %3 حرفا؛ مجموع الفروق المطلقة %4 حرفا؛ %5 آية مختلفة")
        .arg(counting::leftToRightRun(c.variantA), counting::leftToRightRun(c.variantB))
        .arg(signedNumber(c.totalDifference()))
        .arg(c.totalAbsoluteDifference())
        .arg(c.verses.size());
}

// The words are aligned here, for the chosen verse alone, each time a row is shown.
void ComparisonWindow::showVerseRow(int row)
{
    if (!m_comparison || row < 0 || row >= static_cast<int>(m_comparison->verses.size()))
        return;
    const VerseDifference &verse = m_comparison->verses[static_cast<std::size_t>(row)];
    const WordAlignment alignment = alignVerse(*m_a, *m_b, verse);
    const QString reference = QStringLiteral("%1:%2").arg(verse.sura).arg(verse.aya);
    m_paneA->setText(tr("أ: %1، الآية %2").arg(counting::leftToRightRun(m_comparison->variantA), reference));
    m_paneB->setText(tr("ب: %1، الآية %2").arg(counting::leftToRightRun(m_comparison->variantB), reference));
    const QStringList none;
    // A negative verse index means this side has no such verse; its pane then gets an empty
    // paragraph while the other side still shows its words.
    m_textA->setHtml(markedWordsHtml(
        verse.verseA >= 0 ? m_a->verses[static_cast<std::size_t>(verse.verseA)].forms.toStringList() : none,
        alignment.changedA));
    m_textB->setHtml(markedWordsHtml(
        verse.verseB >= 0 ? m_b->verses[static_cast<std::size_t>(verse.verseB)].forms.toStringList() : none,
        alignment.changedB));
}

QString ComparisonWindow::paneLabel(bool sideA) const
{
    return (sideA ? m_paneA : m_paneB)->text();
}

// Qt writes out a whole HTML document from what the pane holds, so this is not the very string
// markedWordsHtml made.
QString ComparisonWindow::sideHtml(bool sideA) const
{
    return (sideA ? m_textA : m_textB)->toHtml();
}

} // namespace velmora::claims
