#include "ChartsWindow.h"

#include "ChartBuilders.h"
#include "HeatMapPainting.h"
#include "HeatMapView.h"
#include "SuraPicker.h"

#include "platform/services/ExportFolder.h"
#include "platform/services/Messages.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr QSize kDefaultSize(1100, 760);
constexpr QSize kDefaultExportSize(1600, 1000);

const char *const kChartNames[] = {"Chart_Letters", "Chart_HeatMap", "Chart_SuraSizes"};

QSettings programSettings()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
}

SuraOrdering orderingOf(const QComboBox *box)
{
    return box->currentIndex() == 1 ? SuraOrdering::Revelation : SuraOrdering::Mushaf;
}

QComboBox *comboBox(const QStringList &items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

QStringList suraOrderItems()
{
    return {TFormCharts::tr("ترتيب المصحف"), TFormCharts::tr("ترتيب النزول")};
}

// Shows a new chart filled by `fill` in `view`, in place of the one shown:
// a fresh chart carries no axis or series of the one before.
void showNewChart(QChartView *view, const std::function<void(QChart &)> &fill)
{
    auto *chart = new QChart;
    fill(*chart);
    QChart *previous = view->chart();
    view->setChart(chart); // the view owns the new chart, not the old one
    delete previous;
}

QChartView *chartView(QWidget *parent)
{
    auto *view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

const QString TFormCharts::kSizeKey = QStringLiteral("ChartsWindow/size");

TFormCharts::TFormCharts(const CorpusStore &store, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
{
    setWindowTitle(tr("رسوم بيانية"));
    // The window opened from the main window runs in its direction (right
    // to left in Arabic, left to right in English and French); on its own,
    // right to left.
    setLayoutDirection(parent ? parent->layoutDirection() : Qt::RightToLeft);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    pages->addTab(buildLettersPage(), tr("الحروف"));
    pages->addTab(buildHeatMapPage(), tr("خريطة حرارية"));
    pages->addTab(buildSizesPage(), tr("أحجام السور"));
    layout->addWidget(pages, 1);
    layout->addWidget(buildExportBar());

    resize(programSettings().value(kSizeKey, kDefaultSize).toSize().expandedTo(QSize(400, 300)));
    reloadFromCorpus();
}

TFormCharts::~TFormCharts()
{
    if (isVisible())
        saveSize();
}

QWidget *TFormCharts::buildLettersPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    auto *side = new QVBoxLayout;
    firstSelection = new SuraPicker(tr("السور المختارة (لا شيء: النص كله)"), page);
    compareBox = new QCheckBox(tr("مقارنة بتحديد ثان (بالنسب)"), page);
    secondSelection = new SuraPicker(tr("التحديد الثاني (لا شيء: النص كله)"), page);
    secondSelection->setEnabled(false);
    letterOrderBox = comboBox({tr("بترتيب الحروف"), tr("حسب العدد")}, page);
    side->addWidget(firstSelection, 1);
    side->addWidget(compareBox);
    side->addWidget(secondSelection, 1);
    side->addWidget(new QLabel(tr("ترتيب الأعمدة:"), page));
    side->addWidget(letterOrderBox);
    // The choices come first: at the right in Arabic, at the left otherwise.
    row->addLayout(side);
    letterChart = chartView(page);
    row->addWidget(letterChart, 1);

    connect(firstSelection, &SuraPicker::selectionChanged, this, &TFormCharts::redrawLetters);
    connect(secondSelection, &SuraPicker::selectionChanged, this, [this] {
        if (compareBox->isChecked())
            redrawLetters();
    });
    connect(compareBox, &QCheckBox::toggled, this, [this](bool on) {
        secondSelection->setEnabled(on);
        redrawLetters();
    });
    connect(letterOrderBox, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawLetters);
    return page;
}

QWidget *TFormCharts::buildHeatMapPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *choices = new QHBoxLayout;
    heatOrderBox = comboBox(suraOrderItems(), page);
    heatValueBox = comboBox({tr("العدد"), tr("نسبة الحرف من حروف السورة")}, page);
    choices->addWidget(new QLabel(tr("الصفوف:"), page));
    choices->addWidget(heatOrderBox);
    choices->addWidget(new QLabel(tr("اللون:"), page));
    choices->addWidget(heatValueBox);
    choices->addStretch(1);
    column->addLayout(choices);
    heatScroll = new QScrollArea(page);
    heatScroll->setWidgetResizable(true);
    heatMap = new HeatMapView;
    heatScroll->setWidget(heatMap);
    column->addWidget(heatScroll, 1);

    connect(heatOrderBox, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawHeatMap);
    connect(heatValueBox, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawHeatMap);
    connect(heatMap, &HeatMapView::cellClicked, this, &TFormCharts::drillDownRequested);
    return page;
}

QWidget *TFormCharts::buildSizesPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *choices = new QHBoxLayout;
    sizeMeasureBox = comboBox({tr("الحروف"), tr("الكلمات"), tr("الآيات")}, page);
    sizeStyleBox = comboBox({tr("أعمدة"), tr("خط")}, page);
    sizeOrderBox = comboBox(suraOrderItems(), page);
    choices->addWidget(new QLabel(tr("المقياس:"), page));
    choices->addWidget(sizeMeasureBox);
    choices->addWidget(new QLabel(tr("الشكل:"), page));
    choices->addWidget(sizeStyleBox);
    choices->addWidget(new QLabel(tr("الترتيب:"), page));
    choices->addWidget(sizeOrderBox);
    choices->addStretch(1);
    column->addLayout(choices);
    sizeChart = chartView(page);
    column->addWidget(sizeChart, 1);

    for (QComboBox *box : {sizeMeasureBox, sizeStyleBox, sizeOrderBox})
        connect(box, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawSizes);
    return page;
}

QWidget *TFormCharts::buildExportBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto sideBox = [bar](int value) {
        auto *box = new QSpinBox(bar);
        box->setRange(kMinPictureSide, kMaxPictureSide);
        box->setValue(value);
        box->setSuffix(QStringLiteral(" px"));
        return box;
    };
    exportWidth = sideBox(kDefaultExportSize.width());
    exportHeight = sideBox(kDefaultExportSize.height());
    exportPngButton = new QPushButton(tr("تصدير PNG"), bar);
    exportSvgButton = new QPushButton(tr("تصدير SVG"), bar);
    // The folder the pictures really go to: Data/Out, or the documents folder
    // when the program's folder cannot be written.
    const QString folder = QDir::toNativeSeparators(exportFolder(QStringLiteral("Data/Out/")));
    row->addWidget(new QLabel(tr("تصدير الرسم المعروض إلى %1 بعرض").arg(folder), bar));
    row->addWidget(exportWidth);
    row->addWidget(new QLabel(tr("وارتفاع"), bar));
    row->addWidget(exportHeight);
    row->addWidget(exportPngButton);
    row->addWidget(exportSvgButton);
    row->addStretch(1);
    connect(exportPngButton, &QPushButton::clicked, this, [this] {
        runGuarded([this] { exportShownChart(PictureFormat::Png); });
    });
    connect(exportSvgButton, &QPushButton::clicked, this, [this] {
        runGuarded([this] { exportShownChart(PictureFormat::Svg); });
    });
    return bar;
}

void TFormCharts::reloadFromCorpus()
{
    m_corpus = {};
    runGuarded([this] { m_corpus = readChartCorpus(m_store); });
    {
        // One redraw below, not one per list.
        const QSignalBlocker first(firstSelection);
        const QSignalBlocker second(secondSelection);
        firstSelection->setCorpus(m_corpus);
        secondSelection->setCorpus(m_corpus);
    }
    redrawLetters();
    redrawHeatMap();
    redrawSizes();
}

QString TFormCharts::letterTitle() const
{
    const auto described = [](const std::vector<int> &selection) {
        return selection.empty() ? tr("النص كله") : tr("%n سورة", nullptr, int(selection.size()));
    };
    const QString first = described(firstSelection->selection());
    if (!m_letters.compared)
        return tr("عدد كل حرف: %1 (%2 حرفا)").arg(first).arg(m_letters.total);
    return tr("نسبة كل حرف: %1 مقابل %2").arg(first, described(secondSelection->selection()));
}

void TFormCharts::redrawLetters()
{
    // No sura chosen means the whole text.
    const auto chosen = [this](const SuraPicker *picker) {
        std::vector<int> selection = picker->selection();
        return selection.empty() ? allSuras(m_corpus) : selection;
    };
    const std::vector<int> first = chosen(firstSelection);
    const std::vector<int> second = chosen(secondSelection);
    const LetterOrdering ordering = letterOrderBox->currentIndex() == 1 ? LetterOrdering::ByCount
                                                                         : LetterOrdering::Alphabet;
    m_letters = letterFrequencies(m_corpus, first, ordering, compareBox->isChecked() ? &second : nullptr);
    const QString title = letterTitle();
    showNewChart(letterChart, [&](QChart &chart) { fillLetterChart(chart, m_letters, title, layoutDirection()); });
    for (QAbstractSeries *series : letterChart->chart()->series()) {
        if (auto *bars = qobject_cast<QBarSeries *>(series)) {
            connect(bars, &QBarSeries::hovered, this, [this](bool status, int setIndex) {
                const int index = letterBarOfSetIndex(m_letters, setIndex, layoutDirection());
                if (status && index >= 0 && index < int(m_letters.bars.size()))
                    QToolTip::showText(QCursor::pos(), letterBarText(m_letters, index), letterChart);
                else
                    QToolTip::hideText();
            });
        }
    }
}

void TFormCharts::redrawHeatMap()
{
    const HeatValue kind = heatValueBox->currentIndex() == 1 ? HeatValue::Share : HeatValue::Count;
    const QString title = tr("السور والحروف: %1، %2").arg(heatValueBox->currentText(), heatOrderBox->currentText());
    heatMap->setMatrix(heatMatrix(m_corpus, orderingOf(heatOrderBox), kind), title);
}

QString TFormCharts::sizeMeasureName() const
{
    return sizeMeasureBox->currentText();
}

QString TFormCharts::sizeOrderName() const
{
    return sizeOrderBox->currentText();
}

QString TFormCharts::sizeTitle() const
{
    return tr("عدد %1 في كل سورة، %2").arg(sizeMeasureName(), sizeOrderName());
}

void TFormCharts::redrawSizes()
{
    const auto measure = static_cast<SuraMeasure>(std::max(0, sizeMeasureBox->currentIndex()));
    m_sizes = suraSizes(m_corpus, measure, orderingOf(sizeOrderBox));
    const bool line = sizeStyleBox->currentIndex() == 1;
    showNewChart(sizeChart, [&](QChart &chart) {
        fillSuraSizeChart(chart, m_sizes, sizeTitle(), sizeMeasureName(), sizeOrderName(), line, layoutDirection());
    });

    const auto showSize = [this](int index) {
        if (index >= 0 && index < int(m_sizes.size()))
            QToolTip::showText(QCursor::pos(), suraSizeText(m_sizes[size_t(index)], sizeMeasureName()), sizeChart);
    };
    for (QAbstractSeries *series : sizeChart->chart()->series()) {
        if (auto *bars = qobject_cast<QStackedBarSeries *>(series)) {
            connect(bars, &QStackedBarSeries::hovered, this, [showSize](bool status, int index) {
                if (status)
                    showSize(index);
                else
                    QToolTip::hideText();
            });
        } else if (auto *points = qobject_cast<QScatterSeries *>(series)) {
            connect(points, &QScatterSeries::hovered, this, [showSize](const QPointF &point, bool state) {
                if (state)
                    showSize(qRound(point.x()));
                else
                    QToolTip::hideText();
            });
        }
    }
}

void TFormCharts::paintChart(int page, QPainter &painter, const QRect &target) const
{
    switch (page) {
    case LettersPage: {
        const QString title = letterTitle();
        renderChart(painter, target,
                    [&](QChart &chart) { fillLetterChart(chart, m_letters, title, layoutDirection()); });
        break;
    }
    case HeatMapPage:
        paintHeatMap(painter, QRectF(target), heatMap->matrix(), heatMap->title(), layoutDirection());
        break;
    case SizesPage: {
        const bool line = sizeStyleBox->currentIndex() == 1;
        renderChart(painter, target, [&](QChart &chart) {
            fillSuraSizeChart(chart, m_sizes, sizeTitle(), sizeMeasureName(), sizeOrderName(), line, layoutDirection());
        });
        break;
    }
    default:
        break;
    }
}

QString TFormCharts::exportShownChart(PictureFormat format)
{
    const int page = pages->currentIndex();
    const QSize size(exportWidth->value(), exportHeight->value());
    const QString file = exportChart(QString::fromLatin1(kChartNames[page]), format, size,
                                     [this, page](QPainter &painter, const QRect &target) {
                                         paintChart(page, painter, target);
                                     });
    showMessage(tr("تم تصدير الرسم إلى الملف:\n%1").arg(file));
    return file;
}

void TFormCharts::saveSize() const
{
    programSettings().setValue(kSizeKey, size());
}

void TFormCharts::hideEvent(QHideEvent *event)
{
    saveSize();
    QWidget::hideEvent(event);
}

} // namespace velmora
