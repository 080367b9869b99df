#include "ComparisonWindow.h"

#include "about/ManualChapters.h"
#include "about/ManualWindow.h"

#include "DifferenceModel.h"
#include "platform/services/Error.h"
#include "BackgroundWork.h"
#include "platform/services/Messages.h"
#include "platform/widgets/ScreenFit.h"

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
#include <QtConcurrent/QtConcurrentRun>

namespace velmora::claims {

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

ComparisonWindow::ComparisonWindow(VariantSource &source, const QStringList &variants,
                                   std::function<void(int, int)> showVerse, QWidget *parent)
    : QDialog(parent)
    , m_source(source)
    , m_showVerse(std::move(showVerse))
{
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(tr("مقارنة"));
    addManualShortcut(this, kComparisonChapter);
    setLayoutDirection(Qt::RightToLeft);
    build();
    setVariants(variants);
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::build()
{
    auto *top = new QHBoxLayout;
    m_variantA = new QComboBox;
    m_variantA->setObjectName(QStringLiteral("VariantA"));
    m_variantB = new QComboBox;
    m_variantB->setObjectName(QStringLiteral("VariantB"));
    for (QComboBox *box : {m_variantA, m_variantB}) {
        box->setEditable(true);
        box->setLayoutDirection(Qt::LeftToRight);
        box->setMinimumWidth(200);
    }
    m_compare = new QPushButton(tr("قارن"));
    m_compare->setObjectName(QStringLiteral("CompareButton"));
    top->addWidget(new QLabel(tr("أ:")));
    top->addWidget(m_variantA, 1);
    top->addWidget(new QLabel(tr("ب:")));
    top->addWidget(m_variantB, 1);
    top->addWidget(m_compare);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("SummaryLabel"));
    m_summary->setTextFormat(Qt::PlainText);

    m_model = new DifferenceModel(this);
    m_map = new QTableView;
    m_map->setObjectName(QStringLiteral("DifferenceMap"));
    m_map->setModel(m_model);
    m_map->horizontalHeader()->setDefaultSectionSize(40);
    m_map->verticalHeader()->setDefaultSectionSize(20);

    m_verses = new QTableWidget(0, 6);
    m_verses->setObjectName(QStringLiteral("VerseTable"));
    m_verses->setHorizontalHeaderLabels(
        {tr("السورة"), tr("الآية"), tr("حروف أ"), tr("حروف ب"), tr("كلمات أ"), tr("كلمات ب")});
    m_verses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_verses->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_verses->setSelectionMode(QAbstractItemView::SingleSelection);
    m_verses->horizontalHeader()->setDefaultSectionSize(62);
    m_textA = new QTextBrowser;
    m_textA->setObjectName(QStringLiteral("TextA"));
    m_textB = new QTextBrowser;
    m_textB->setObjectName(QStringLiteral("TextB"));

    auto *sides = new QSplitter(Qt::Horizontal);
    sides->addWidget(m_textA);
    sides->addWidget(m_textB);
    auto *lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(m_verses);
    lower->addWidget(sides);
    // The verse list gets the width of its six columns; the two texts share the rest.
    lower->setStretchFactor(1, 1);
    lower->setSizes({460, 640});
    auto *main = new QSplitter(Qt::Vertical);
    main->addWidget(m_map);
    main->addWidget(lower);

    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(m_summary);
    column->addWidget(main, 1);
    resizeWithinScreen(*this, QSize(1100, 800));

    connect(m_compare, &QPushButton::clicked, this, [this] { runGuarded([this] { compareClick(); }); });
    connect(m_verses, &QTableWidget::currentCellChanged, this,
            [this](int row) { runGuarded([this, row] { showVerseRow(row); }); });
    connect(m_verses, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        runGuarded([this, row] {
            if (!m_comparison || !m_showVerse || row < 0 || row >= static_cast<int>(m_comparison->verses.size()))
                return;
            const VerseDifference &v = m_comparison->verses[static_cast<std::size_t>(row)];
            m_showVerse(v.sura, std::max(1, v.aya));
        });
    });
}

void ComparisonWindow::setVariants(const QStringList &variants)
{
    m_variantA->clear();
    m_variantB->clear();
    m_variantA->addItems(variants);
    m_variantB->addItems(variants);
    if (variants.size() > 1)
        m_variantB->setCurrentIndex(1);
}

void ComparisonWindow::compareClick(bool wait)
{
    const QString a = m_variantA->currentText().trimmed();
    const QString b = m_variantB->currentText().trimmed();
    if (a.isEmpty() || b.isEmpty())
        throw Error(tr("اختر المتغيرين للمقارنة"));
    m_source.setWithForms(true); // the word alignment needs the words
    VariantSource *source = &m_source;
    QFuture<Result> future = QtConcurrent::run([source, a, b] {
        Result result;
        result.a = source->text(a);
        result.b = source->text(b);
        result.comparison = compareTexts(*result.a, *result.b);
        return result;
    });
    // The counts of a variant not made before take a moment: a dialog
    // without steps shows that the work goes on.
    watchWork(
        this, m_compare, future, tr("المقارنة جارية…"), QString(), [this](const Result &result) { showResult(result); },
        wait);
}

void ComparisonWindow::showResult(const Result &result)
{
    m_a = result.a;
    m_b = result.b;
    m_comparison = result.comparison;
    m_model->setComparison(result.comparison);
    const TextComparison &c = *m_comparison;
    m_summary->setText(tr("أ = %1، ب = %2: الفرق الكلي %3 حرفا، %4 آية مختلفة")
                           .arg(c.variantA, c.variantB)
                           .arg(c.totalDifference())
                           .arg(c.verses.size()));
    m_verses->setRowCount(static_cast<int>(c.verses.size()));
    for (int r = 0; r < static_cast<int>(c.verses.size()); ++r) {
        const VerseDifference &v = c.verses[static_cast<std::size_t>(r)];
        const int values[] = {v.sura, v.aya, v.lettersA, v.lettersB, v.wordsA, v.wordsB};
        for (int column = 0; column < 6; ++column)
            m_verses->setItem(r, column, new QTableWidgetItem(QString::number(values[column])));
    }
    m_textA->clear();
    m_textB->clear();
}

void ComparisonWindow::showVerseRow(int row)
{
    if (!m_comparison || row < 0 || row >= static_cast<int>(m_comparison->verses.size()))
        return;
    const VerseDifference &verse = m_comparison->verses[static_cast<std::size_t>(row)];
    const WordAlignment alignment = alignVerse(*m_a, *m_b, verse);
    const QStringList none;
    m_textA->setHtml(markedWordsHtml(
        verse.verseA >= 0 ? m_a->verses[static_cast<std::size_t>(verse.verseA)].forms.toStringList() : none,
        alignment.changedA));
    m_textB->setHtml(markedWordsHtml(
        verse.verseB >= 0 ? m_b->verses[static_cast<std::size_t>(verse.verseB)].forms.toStringList() : none,
        alignment.changedB));
}

QString ComparisonWindow::sideHtml(bool sideA) const
{
    return (sideA ? m_textA : m_textB)->toHtml();
}

} // namespace velmora::claims
