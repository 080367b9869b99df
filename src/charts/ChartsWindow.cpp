/*
 * Shows three charts on tabs, redraws them when a choice changes, and exports the one on display.
 * reloadFromCorpus reads the tables into m_corpus; each redraw function derives its chart data
 * from that and from the choice boxes, keeps the data, and shows a new chart. Tooltips and export
 * work from the kept data, so they agree with what is on screen. The constructor must build all
 * the pages before the first reload, since the reload uses the widgets of each of them. The window
 * size is saved when the window is hidden and restored when it is next created.
 */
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

#include <vector>

namespace velmora {

namespace {

// Used when no size has been saved yet.
constexpr QSize kDefaultSize(1100, 760);
// The start values of the export boxes; they must lie between kMinPictureSide and kMaxPictureSide,
// or the boxes would change them.
constexpr QSize kDefaultExportSize(1600, 1000);

// Indexed by the current tab in exportShownChart, so the order must follow the addTab calls in the
// constructor, and a new tab needs a name here.
const char *const kChartNames[] = {"Chart_Letters", "Chart_HeatMap", "Chart_SuraSizes"};

// QSettings can be neither copied nor moved; returning it works because the object is built
// directly in the caller's place. Being short-lived, it writes its changes when it is destroyed.
QSettings programSettings()
{
    return QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
}

// A choice shown by its caption and meant by its value, kept as item data.
template <class T> struct Choice
{
    QString caption;
    T value;
};

// The value travels with the item, so captions can be translated and items reordered without
// changing what a choice means. Adding the first item already makes it current and signals a
// change, so the pages connect their handlers only after filling the boxes.
template <class T> QComboBox *comboBox(const QString &name, const std::vector<Choice<T>> &choices, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    for (const Choice<T> &choice : choices)
        box->addItem(choice.caption, QVariant::fromValue(choice.value));
    return box;
}

// The value of the chosen item; the first value when nothing is chosen.
template <class T> T choiceOf(const QComboBox *box)
{
    // currentData() is invalid when no item is current; item 0 then stands in.
    const QVariant data = box->currentData();
    return data.isValid() ? data.value<T>() : box->itemData(0).value<T>();
}

// Shared by the heat map and the sizes page, so both offer the same orders under the same
// captions.
std::vector<Choice<SuraOrdering>> suraOrderChoices()
{
    return {{TFormCharts::tr("ترتيب المصحف"), SuraOrdering::Mushaf},
            {TFormCharts::tr("ترتيب النزول"), SuraOrdering::Revelation}};
}

// Shows a new chart filled by `fill` in `view`, in place of the one shown:
// a fresh chart carries no axis or series of the one before.
void showNewChart(QChartView *view, const std::function<void(QChart &)> &fill)
{
    // The chart is filled before the view gets it. The old one is deleted only after the view has
    // let go of it, and its series go with it, which also ends the hover connections made for
    // them.
    auto *chart = new QChart;
    fill(*chart);
    QChart *previous = view->chart();
    view->setChart(chart); // the view owns the new chart, not the old one
    delete previous;
}

QChartView *chartView(QWidget *parent)
{
    // Starts with an empty chart, which the first redraw replaces.
    auto *view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

const QString TFormCharts::kSizeKey = QStringLiteral("ChartsWindow/size");

// Qt::Window makes this a window of its own even when it has a parent.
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
    // The order of the tabs gives the page index that paintChart and kChartNames depend on.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(buildLettersPage(), tr("الحروف"));
    m_pages->addTab(buildHeatMapPage(), tr("خريطة حرارية"));
    m_pages->addTab(buildSizesPage(), tr("أحجام السور"));
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildExportBar());

    // A saved size is raised to at least 400 by 300, each side on its own: 200 by 500 becomes 400
    // by 500. An unreadable value gives an invalid size, which ends up as 400 by 300.
    resize(programSettings().value(kSizeKey, kDefaultSize).toSize().expandedTo(QSize(400, 300)));
    // Comes last because it reads the pickers and boxes built above and draws all three charts.
    reloadFromCorpus();
}

TFormCharts::~TFormCharts()
{
    // A window destroyed while visible must save here: once this destructor has finished, a hide
    // event from the base class no longer reaches this class's hideEvent. A hidden window has
    // saved its size already.
    if (isVisible())
        saveSize();
}

// Puts the two sura pickers, the compare box and the order box beside the letter chart. Handlers
// are connected at the end, so building the page triggers no redraw.
QWidget *TFormCharts::buildLettersPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    auto *side = new QVBoxLayout;
    m_firstSelection = new SuraPicker(tr("السور المختارة (لا شيء: النص كله)"), page);
    m_firstSelection->setObjectName(QStringLiteral("firstSelection"));
    m_compareBox = new QCheckBox(tr("مقارنة بتحديد ثان (بالنسب)"), page);
    m_compareBox->setObjectName(QStringLiteral("compareBox"));
    m_secondSelection = new SuraPicker(tr("التحديد الثاني (لا شيء: النص كله)"), page);
    m_secondSelection->setObjectName(QStringLiteral("secondSelection"));
    // Matches the unchecked compare box; the toggled handler keeps the two in step from here on.
    m_secondSelection->setEnabled(false);
    // The value type is spelled out because it cannot be deduced from a braced list.
    m_letterOrderBox = comboBox<LetterOrdering>(
        QStringLiteral("letterOrderBox"),
        {{tr("بترتيب الحروف"), LetterOrdering::Alphabet}, {tr("حسب العدد"), LetterOrdering::ByCount}}, page);
    side->addWidget(m_firstSelection, 1);
    side->addWidget(m_compareBox);
    side->addWidget(m_secondSelection, 1);
    side->addWidget(new QLabel(tr("ترتيب الأعمدة:"), page));
    side->addWidget(m_letterOrderBox);
    // The choices come first: at the right in Arabic, at the left otherwise.
    row->addLayout(side);
    m_letterChart = chartView(page);
    m_letterChart->setObjectName(QStringLiteral("letterChart"));
    row->addWidget(m_letterChart, 1);

    connect(m_firstSelection, &SuraPicker::selectionChanged, this, &TFormCharts::redrawLetters);
    // Without a comparison the second selection has no part in the chart, so a change to it needs
    // no redraw.
    connect(m_secondSelection, &SuraPicker::selectionChanged, this, [this] {
        if (m_compareBox->isChecked())
            redrawLetters();
    });
    // Redraws in both directions, since the bars switch between counts and shares.
    connect(m_compareBox, &QCheckBox::toggled, this, [this](bool on) {
        m_secondSelection->setEnabled(on);
        redrawLetters();
    });
    connect(m_letterOrderBox, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawLetters);
    return page;
}

QWidget *TFormCharts::buildHeatMapPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *choices = new QHBoxLayout;
    m_heatOrderBox = comboBox(QStringLiteral("heatOrderBox"), suraOrderChoices(), page);
    m_heatValueBox = comboBox<HeatValue>(
        QStringLiteral("heatValueBox"),
        {{tr("العدد"), HeatValue::Count}, {tr("نسبة الحرف من حروف السورة"), HeatValue::Share}}, page);
    choices->addWidget(new QLabel(tr("الصفوف:"), page));
    choices->addWidget(m_heatOrderBox);
    choices->addWidget(new QLabel(tr("اللون:"), page));
    choices->addWidget(m_heatValueBox);
    choices->addStretch(1);
    column->addLayout(choices);
    m_heatScroll = new QScrollArea(page);
    m_heatScroll->setObjectName(QStringLiteral("heatScroll"));
    // Lets the map grow with the scroll area when there is room to spare.
    m_heatScroll->setWidgetResizable(true);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_heatMap = new HeatMapView;
    m_heatMap->setObjectName(QStringLiteral("heatMap"));
    m_heatScroll->setWidget(m_heatMap);
    column->addWidget(m_heatScroll, 1);

    connect(m_heatOrderBox, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawHeatMap);
    connect(m_heatValueBox, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawHeatMap);
    // A click on a cell is passed on as it is, through drillDownRequested.
    connect(m_heatMap, &HeatMapView::cellClicked, this, &TFormCharts::drillDownRequested);
    return page;
}

QWidget *TFormCharts::buildSizesPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *choices = new QHBoxLayout;
    m_sizeMeasureBox = comboBox<SuraMeasure>(QStringLiteral("sizeMeasureBox"),
                                             {{tr("الحروف"), SuraMeasure::Letters},
                                              {tr("الكلمات"), SuraMeasure::Words},
                                              {tr("الآيات"), SuraMeasure::Verses}},
                                             page);
    m_sizeStyleBox = comboBox<SizeStyle>(QStringLiteral("sizeStyleBox"),
                                         {{tr("أعمدة"), SizeStyle::Bars}, {tr("خط"), SizeStyle::Line}}, page);
    m_sizeOrderBox = comboBox(QStringLiteral("sizeOrderBox"), suraOrderChoices(), page);
    choices->addWidget(new QLabel(tr("المقياس:"), page));
    choices->addWidget(m_sizeMeasureBox);
    choices->addWidget(new QLabel(tr("الشكل:"), page));
    choices->addWidget(m_sizeStyleBox);
    choices->addWidget(new QLabel(tr("الترتيب:"), page));
    choices->addWidget(m_sizeOrderBox);
    choices->addStretch(1);
    column->addLayout(choices);
    m_sizeChart = chartView(page);
    m_sizeChart->setObjectName(QStringLiteral("sizeChart"));
    column->addWidget(m_sizeChart, 1);

    // One handler serves the three boxes, because redrawSizes reads all of them afresh.
    for (QComboBox *box : {m_sizeMeasureBox, m_sizeStyleBox, m_sizeOrderBox})
        connect(box, &QComboBox::currentIndexChanged, this, &TFormCharts::redrawSizes);
    return page;
}

QWidget *TFormCharts::buildExportBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto sideBox = [bar](const QString &name, int value) {
        auto *box = new QSpinBox(bar);
        box->setObjectName(name);
        // The same limits that exportChart checks, so a size chosen here is not refused there.
        box->setRange(kMinPictureSide, kMaxPictureSide);
        box->setValue(value);
        box->setSuffix(QStringLiteral(" px"));
        return box;
    };
    m_exportWidth = sideBox(QStringLiteral("exportWidth"), kDefaultExportSize.width());
    m_exportHeight = sideBox(QStringLiteral("exportHeight"), kDefaultExportSize.height());
    m_exportPngButton = new QPushButton(tr("تصدير PNG"), bar);
    m_exportPngButton->setObjectName(QStringLiteral("exportPngButton"));
    m_exportSvgButton = new QPushButton(tr("تصدير SVG"), bar);
    m_exportSvgButton->setObjectName(QStringLiteral("exportSvgButton"));
    // The folder the pictures really go to: Data/Out, or the documents folder
    // when the program's folder cannot be written.
    const QString folder = QDir::toNativeSeparators(exportFolder(QStringLiteral("Data/Out/")));
    auto *folderLabel = new QLabel(tr("تصدير الرسم المعروض إلى %1 بعرض").arg(folder), bar);
    // Shows the path literally; otherwise the label could take text that looks like markup for
    // rich text.
    folderLabel->setTextFormat(Qt::PlainText);
    folderLabel->setToolTip(folder);
    // A long folder path must not widen the window past the screen: the
    // label gives up its width first and the whole path stays in the tooltip.
    folderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(folderLabel, 1);
    row->addWidget(m_exportWidth);
    row->addWidget(new QLabel(tr("وارتفاع"), bar));
    row->addWidget(m_exportHeight);
    row->addWidget(m_exportPngButton);
    row->addWidget(m_exportSvgButton);
    row->addStretch(1);
    // Exporting throws on a failed write. Qt does not support exceptions leaving a slot, so the
    // call runs inside runGuarded.
    connect(m_exportPngButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { exportShownChart(PictureFormat::Png); }); });
    connect(m_exportSvgButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { exportShownChart(PictureFormat::Svg); }); });
    return bar;
}

void TFormCharts::reloadFromCorpus()
{
    // Emptied first: if the reading throws, the assignment below never happens and the charts show
    // an empty corpus instead of outdated figures.
    m_corpus = {};
    runGuarded([this] { m_corpus = readChartCorpus(m_store); });
    {
        // One redraw below, not one per list.
        const QSignalBlocker first(m_firstSelection);
        const QSignalBlocker second(m_secondSelection);
        // The pickers must know the new suras before redrawLetters asks them for their selections.
        m_firstSelection->setCorpus(m_corpus);
        m_secondSelection->setCorpus(m_corpus);
    }
    redrawLetters();
    redrawHeatMap();
    redrawSizes();
}

// Relies on m_letters being up to date, as both the wording and the total come from it. An empty
// selection is named as the whole text, matching how redrawLetters treats it.
QString TFormCharts::letterTitle() const
{
    const auto described = [](const std::vector<int> &selection) {
        return selection.empty() ? tr("النص كله") : tr("%n سورة", nullptr, int(selection.size()));
    };
    const QString first = described(m_firstSelection->selection());
    if (!m_letters.compared)
        return tr("عدد كل حرف: %1 (%2 حرفا)").arg(first).arg(m_letters.total);
    return tr("نسبة كل حرف: %1 مقابل %2").arg(first, described(m_secondSelection->selection()));
}

// Computes m_letters, then the title from it, then the chart from both; the order matters because
// letterTitle reads m_letters.
void TFormCharts::redrawLetters()
{
    // No sura chosen means the whole text.
    const auto chosen = [this](const SuraPicker *picker) {
        std::vector<int> selection = picker->selection();
        return selection.empty() ? allSuras(m_corpus) : selection;
    };
    const std::vector<int> first = chosen(m_firstSelection);
    const std::vector<int> second = chosen(m_secondSelection);
    const auto ordering = choiceOf<LetterOrdering>(m_letterOrderBox);
    // A null pointer means no comparison. The pointer to `second` is used only during the call.
    m_letters = letterFrequencies(m_corpus, first, ordering, m_compareBox->isChecked() ? &second : nullptr);
    const QString title = letterTitle();
    showNewChart(m_letterChart, [&](QChart &chart) { fillLetterChart(chart, m_letters, title, layoutDirection()); });
    for (QAbstractSeries *series : m_letterChart->chart()->series()) {
        if (auto *bars = qobject_cast<QBarSeries *>(series)) {
            // The connections are made anew on each redraw because the series are new. The handler
            // reads m_letters when the hover happens, which fits the chart shown, as both are
            // replaced together. setIndex counts the bars as drawn and is turned back into an
            // index of the data before use.
            connect(bars, &QBarSeries::hovered, this, [this](bool status, int setIndex) {
                const int index = letterBarOfSetIndex(m_letters, setIndex, layoutDirection());
                if (status && index >= 0 && index < int(m_letters.bars.size()))
                    QToolTip::showText(QCursor::pos(), letterBarText(m_letters, index), m_letterChart);
                else
                    QToolTip::hideText();
            });
        }
    }
}

void TFormCharts::redrawHeatMap()
{
    const auto kind = choiceOf<HeatValue>(m_heatValueBox);
    const QString title = tr("السور والحروف: %1، %2").arg(m_heatValueBox->currentText(), m_heatOrderBox->currentText());
    // The view keeps the matrix and the title, and paintChart takes them from there for the
    // export.
    m_heatMap->setMatrix(heatMatrix(m_corpus, choiceOf<SuraOrdering>(m_heatOrderBox), kind), title);
}

// Uses the caption of the box, so title, axis and tooltip follow the interface's language without
// texts of their own.
QString TFormCharts::sizeMeasureName() const
{
    return m_sizeMeasureBox->currentText();
}

QString TFormCharts::sizeOrderName() const
{
    return m_sizeOrderBox->currentText();
}

QString TFormCharts::sizeTitle() const
{
    return tr("عدد %1 في كل سورة، %2").arg(sizeMeasureName(), sizeOrderName());
}

void TFormCharts::redrawSizes()
{
    // Kept as a member because the hover handlers and a later export need it after this function
    // has returned.
    m_sizes = suraSizes(m_corpus, choiceOf<SuraMeasure>(m_sizeMeasureBox), choiceOf<SuraOrdering>(m_sizeOrderBox));
    const bool line = choiceOf<SizeStyle>(m_sizeStyleBox) == SizeStyle::Line;
    // Capturing by reference is fine here: showNewChart calls the function before it returns and
    // does not keep it.
    showNewChart(m_sizeChart, [&](QChart &chart) {
        fillSuraSizeChart(chart, m_sizes, sizeTitle(), sizeMeasureName(), sizeOrderName(), line, layoutDirection());
    });

    // Captures only `this`, and the handlers below hold their own copy, so it can outlive this
    // function.
    const auto showSize = [this](int index) {
        if (index >= 0 && index < int(m_sizes.size()))
            QToolTip::showText(QCursor::pos(), suraSizeText(m_sizes[size_t(index)], sizeMeasureName()), m_sizeChart);
    };
    for (QAbstractSeries *series : m_sizeChart->chart()->series()) {
        // A bar's index is the index in m_sizes whichever set was hit, because both sets hold an
        // entry for each sura.
        if (auto *bars = qobject_cast<QStackedBarSeries *>(series)) {
            connect(bars, &QStackedBarSeries::hovered, this, [showSize](bool status, int index) {
                if (status)
                    showSize(index);
                else
                    QToolTip::hideText();
            });
        } else if (auto *points = qobject_cast<QScatterSeries *>(series)) {
            // The line series fails both casts, so only the points react. A point's x is its
            // index: x = 41 is the sura of rank 42. Rounding absorbs any small error in the
            // floating-point value.
            connect(points, &QScatterSeries::hovered, this, [showSize](const QPointF &point, bool state) {
                if (state)
                    showSize(qRound(point.x()));
                else
                    QToolTip::hideText();
            });
        }
    }
}

// Builds the chart again from the kept data at the target's size, without reading the tables, so
// the picture has the figures seen on screen but its own layout. An unknown page paints nothing.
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
        // The heat map is not a QChart, so it is painted directly and does not pass through
        // renderChart.
        paintHeatMap(painter, QRectF(target), m_heatMap->matrix(), m_heatMap->title(), layoutDirection());
        break;
    case SizesPage: {
        const bool line = choiceOf<SizeStyle>(m_sizeStyleBox) == SizeStyle::Line;
        renderChart(painter, target, [&](QChart &chart) {
            fillSuraSizeChart(chart, m_sizes, sizeTitle(), sizeMeasureName(), sizeOrderName(), line, layoutDirection());
        });
        break;
    }
    default: break;
    }
}

QString TFormCharts::exportShownChart(PictureFormat format)
{
    // Read once, so the file name and the painted page cannot differ.
    const int page = m_pages->currentIndex();
    const QSize size(m_exportWidth->value(), m_exportHeight->value());
    QString file = exportChart(
        QString::fromLatin1(kChartNames[page]), format, size,
        [this, page](QPainter &painter, const QRect &target) { paintChart(page, painter, target); });
    // Reached only after the file has been written; a failed export throws before this message.
    showMessage(tr("تم تصدير الرسم إلى الملف:\n%1").arg(file));
    return file;
}

void TFormCharts::saveSize() const
{
    // Stores the size under the key the constructor reads.
    programSettings().setValue(kSizeKey, size());
}

// Closing the window hides it, so this also covers a window that is closed but not destroyed.
void TFormCharts::hideEvent(QHideEvent *event)
{
    saveSize();
    QWidget::hideEvent(event);
}

} // namespace velmora
