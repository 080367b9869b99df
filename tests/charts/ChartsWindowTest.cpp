// The charts window on the small corpus: what each tab draws, the
// selections, the heat map's click, export and the remembered size.

#include "charts/ChartBuilders.h"
#include "charts/ChartsWindow.h"
#include "charts/HeatMapPainting.h"
#include "charts/HeatMapView.h"
#include "charts/SuraPicker.h"
#include "charts/ChartsWindowParts.h"
#include "common/CorpusFixture.h"
#include "common/RecordingMessages.h"
#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Clock.h"
#include "platform/services/ProgramFolder.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace velmora::test {
namespace {

// Drives a real TFormCharts over a small corpus and checks what its controls, chart series and
// exported files hold. The fixture points the settings and the program folder into a temporary
// folder, loads the store, shows the window and collects its controls in ui. Tests then act as a
// user would, by choosing items, clicking and switching pages, and compare the result with the
// window's data or with figures worked out from its corpus. Message and error boxes are recorded
// in boxes, so a test can count them and read their text.
constexpr int kSuras = 5;
// Leaves suras 1, 3 and 5 as Meccan. Several expected values below, such as the 3 and 2 points of
// the line chart, follow from this split.
const std::vector<int> kMedinan = {2, 4};

// Counts the colours on a grid of every third pixel each way, to keep it quick: a 640 by 480
// picture gives 214 × 160 = 34,240 samples. A blank picture gives 1.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

class ChartsWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The remembered size goes to a settings file of this test alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
        writeSmallCorpus(dir.path(), {kSuras}, kMedinan);
        // Exports are expected in Data/Out below this folder, the place that outFile names. The
        // trailing slash is part of the value.
        setProgramFolder(dir.path() + QLatin1Char('/'));
        store.loadTables(dir.path() + QStringLiteral("/Data/Dat/"));
        // The window works on this store by reference, so the tables are loaded first. The
        // settings path is also set by now, before the window can look for a remembered size.
        window = std::make_unique<TFormCharts>(store);
        // Throws if a control is not found by its name, which fails the test at once.
        ui.emplace(*window);
        window->resize(1000, 700);
        window->show();
        // Clicks and cell geometry need a window that is laid out and on screen, so the tests wait
        // for it here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // ui holds plain pointers to controls that the window owns, so it goes first, then the
        // window.
        ui.reset();
        window.reset();
        // The program folder, the documents folder and the clock are set for the whole process;
        // left as they are, they would carry over into the next test.
        setProgramFolder({});
        setDocumentsFolder({});
        setClockForTests({});
    }

    // Gives null unless the chart holds exactly one series and it is a QBarSeries, so callers
    // assert on the result before using it.
    QBarSeries *letterSeries() const
    {
        const auto series = ui->letterChart->chart()->series();
        return series.size() == 1 ? qobject_cast<QBarSeries *>(series.first()) : nullptr;
    }

    QString outFile(const QString &name) const { return dir.path() + QStringLiteral("/Data/Out/") + name; }

    QTemporaryDir dir;
    RecordingMessages boxes;
    CorpusStore store;
    // Declared after store and therefore destroyed before it, even when TearDown has not reset it.
    std::unique_ptr<TFormCharts> window;
    std::optional<ChartsWindowParts> ui;
};

TEST_F(ChartsWindowTest, OpensNonModalWithThreeTabsOnTheWholeText)
{
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("رسوم بيانية"));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    ASSERT_EQ(ui->pages->count(), 3);
    EXPECT_EQ(ui->pages->tabText(0), QStringLiteral("الحروف"));
    EXPECT_EQ(ui->pages->tabText(1), QStringLiteral("خريطة حرارية"));
    EXPECT_EQ(ui->pages->tabText(2), QStringLiteral("أحجام السور"));
    EXPECT_EQ(ui->firstSelection->list()->count(), kSuras);

    // Nothing chosen: the whole text, its 28 counts drawn as one set.
    const LetterFrequencies whole = letterFrequencies(window->corpus(), allSuras(window->corpus()),
                                                      LetterOrdering::Alphabet);
    QBarSeries *series = letterSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 1);
    QBarSet *set = series->barSets().first();
    ASSERT_EQ(set->count(), kLetterCount);
    // The sets hold the bars from the last letter to the first, which
    // puts the first letter at the right.
    for (int i = 0; i < kLetterCount; ++i) {
        // Set index i holds bar 27 - i: index 0 is the last letter and index 27 the first.
        // letterBarOfSetIndex has to undo the same reversal, or a bar would be described as
        // another letter.
        EXPECT_EQ(set->at(i), double(whole.bars[size_t(kLetterCount - 1 - i)].count));
        EXPECT_EQ(letterBarOfSetIndex(whole, i), kLetterCount - 1 - i);
    }
    auto *letters = qobject_cast<QBarCategoryAxis *>(ui->letterChart->chart()->axes(Qt::Horizontal).first());
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->categories().first(), letterOrder()[kLetterCount - 1]);
    EXPECT_EQ(letters->categories().last(), letterOrder()[0]);
    EXPECT_TRUE(ui->letterChart->chart()->title().contains(QStringLiteral("النص كله")));

    EXPECT_EQ(ui->heatMap->matrix().rowCount(), kSuras);
    EXPECT_EQ(window->sizeData().size(), size_t(kSuras));
}

TEST_F(ChartsWindowTest, ShortcutsChooseThePlacesAndASecondSelectionComparesShares)
{
    // Presses the picker's button with this text. If there is none, nothing is clicked and the
    // check of the selection that follows fails.
    const auto shortcut = [](SuraPicker *picker, const QString &text) {
        for (QPushButton *button : picker->findChildren<QPushButton *>()) {
            if (button->text() == text)
                button->click();
        }
    };
    shortcut(ui->firstSelection, QStringLiteral("مدنية"));
    EXPECT_EQ(ui->firstSelection->selection(), kMedinan);
    // The expected total is added up from the corpus, suras 2 and 4, and not taken from the
    // chart's data.
    qint64 medinanLetters = 0;
    for (int number : kMedinan)
        medinanLetters += window->corpus().find(number)->letterSum();
    EXPECT_EQ(window->letterData().total, medinanLetters);
    EXPECT_FALSE(window->letterData().compared);

    ui->compareBox->setChecked(true);
    shortcut(ui->secondSelection, QStringLiteral("مكية"));
    // Only the second picker is changed by this shortcut; the first keeps the Medinan suras, which
    // gives the chart its two sets.
    EXPECT_EQ(ui->secondSelection->selection(), (std::vector<int>{1, 3, 5}));
    const LetterFrequencies &data = window->letterData();
    ASSERT_TRUE(data.compared);
    QBarSeries *series = letterSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 2);
    double firstSum = 0, secondSum = 0;
    for (int i = 0; i < kLetterCount; ++i) {
        firstSum += series->barSets()[0]->at(i);
        secondSum += series->barSets()[1]->at(i);
    }
    // The sets hold shares times 100, while the shares in the data add to 1. The tolerance is
    // wider here to suit the larger numbers.
    EXPECT_NEAR(firstSum, 100.0, 1e-9) << "shares in per cent";
    EXPECT_NEAR(secondSum, 100.0, 1e-9);

    // Ordered by count, the categories follow the first selection's counts.
    choose(ui->letterOrderBox, LetterOrdering::ByCount);
    for (size_t i = 1; i < window->letterData().bars.size(); ++i)
        EXPECT_GE(window->letterData().bars[i - 1].count, window->letterData().bars[i].count);
    // The index given to letterBarText is the place in bars, which is no longer the letter's place
    // in the alphabet once the bars are ordered by count.
    EXPECT_TRUE(letterBarText(window->letterData(), 0).contains(window->letterData().bars[0].letter));
    EXPECT_EQ(ui->letterChart->chart()->axes().size(), 2) << "no axis of an earlier drawing is left";
}

TEST_F(ChartsWindowTest, EachChoiceCarriesItsMeaningAsItemData)
{
    // The tests choose items by this data through choose and not by their text, so it must hold
    // the exact enum type and value.
    const struct
    {
        const char *box;
        QVariantList values; // in the order shown
    } cases[] = {
        {"letterOrderBox",
         {QVariant::fromValue(LetterOrdering::Alphabet), QVariant::fromValue(LetterOrdering::ByCount)}},
        {"heatOrderBox", {QVariant::fromValue(SuraOrdering::Mushaf), QVariant::fromValue(SuraOrdering::Revelation)}},
        {"heatValueBox", {QVariant::fromValue(HeatValue::Count), QVariant::fromValue(HeatValue::Share)}},
        {"sizeMeasureBox",
         {QVariant::fromValue(SuraMeasure::Letters), QVariant::fromValue(SuraMeasure::Words),
          QVariant::fromValue(SuraMeasure::Verses)}},
        {"sizeStyleBox",
         {QVariant::fromValue(TFormCharts::SizeStyle::Bars), QVariant::fromValue(TFormCharts::SizeStyle::Line)}},
        {"sizeOrderBox", {QVariant::fromValue(SuraOrdering::Mushaf), QVariant::fromValue(SuraOrdering::Revelation)}},
    };
    for (const auto &c : cases) {
        const QComboBox *box = part<QComboBox>(*window, c.box);
        // The count is asserted before the items are compared, since the loop indexes values by
        // the box's own count.
        ASSERT_EQ(box->count(), c.values.size()) << c.box;
        for (int i = 0; i < box->count(); ++i)
            EXPECT_EQ(box->itemData(i), c.values[i]) << c.box << " item " << i;
        // The first item is the one in force when the window opens.
        EXPECT_EQ(box->currentIndex(), 0) << c.box;
    }
}

TEST_F(ChartsWindowTest, HeatMapSwitchesOrderAndValueAndAClickDrillsDown)
{
    // The page is shown first so that the heat map has its real size when the geometry is worked
    // out from it.
    ui->pages->setCurrentIndex(TFormCharts::HeatMapPage);
    choose(ui->heatOrderBox, SuraOrdering::Revelation);
    EXPECT_EQ(ui->heatMap->matrix().suras, (std::vector<int>{5, 4, 3, 2, 1}));
    choose(ui->heatValueBox, HeatValue::Share);
    EXPECT_EQ(ui->heatMap->matrix().kind, HeatValue::Share);
    EXPECT_LE(ui->heatMap->matrix().maximum, 1.0);

    QSignalSpy drill(window.get(), &TFormCharts::drillDownRequested);
    HeatMapView *view = ui->heatMap;
    // Recomputes the layout from the view's present rectangle and matrix. It must come after the
    // order and the value are chosen, and would be stale after a later change to either the size
    // or the rows.
    const HeatMapGeometry geometry = heatMapGeometry(QRectF(view->rect()), view->matrix());
    struct Case
    {
        // Rows and columns count from 0, letters from 1. By revelation the rows are suras 5, 4, 3,
        // 2, 1, so row 4 with column 27 is sura 1, letter 28.
        int row, column, sura, letter;
    };
    // Row 1 is sura 4 in order of revelation; column 0 is the first letter, at the right.
    for (const Case &c : {Case{1, 0, 4, 1}, Case{4, 27, 1, 28}, Case{0, 20, 5, 21}}) {
        // The centre keeps the click clear of cell borders when the position is rounded to whole
        // pixels.
        const QPoint centre = geometry.cellRect(c.row, c.column).center().toPoint();
        QTest::mouseClick(view, Qt::LeftButton, {}, centre);
        ASSERT_FALSE(drill.isEmpty());
        // Takes the signal off the spy, so each pass sees its own click and the spy is empty again
        // for the click outside the cells.
        const QList<QVariant> arguments = drill.takeFirst();
        EXPECT_EQ(arguments[0].toInt(), c.sura);
        EXPECT_EQ(arguments[1].toInt(), c.letter);
    }
    EXPECT_LT(geometry.cellRect(0, 0).left(), geometry.rowLabels.left()) << "names at the right of the cells";
    EXPECT_GT(geometry.cellRect(0, 0).left(), geometry.cellRect(0, 27).left()) << "first letter at the right";

    // Outside the cells, a click drills into nothing.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(drill.isEmpty());
    int row = -1, column = -1;
    // Row and column come back through the pointers, and the assert makes sure that they were
    // found before cellText uses them.
    ASSERT_TRUE(view->cellAt(geometry.cellRect(2, 3).center(), &row, &column));
    EXPECT_TRUE(view->cellText(row, column).contains(QStringLiteral("الحرف: ") + letterOrder()[3]));
}

TEST_F(ChartsWindowTest, SuraSizesDrawBarsOrALineInTheTwoPlaceColours)
{
    ui->pages->setCurrentIndex(TFormCharts::SizesPage);
    choose(ui->sizeMeasureBox, SuraMeasure::Words);
    auto series = ui->sizeChart->chart()->series();
    ASSERT_EQ(series.size(), 1);
    auto *bars = qobject_cast<QStackedBarSeries *>(series.first());
    ASSERT_NE(bars, nullptr);
    // Both sets have an entry for every sura, and the one that does not apply is 0. Sura 2 is
    // Medinan, so at index 1 the Meccan set holds 0 and the Medinan set its word count; stacking
    // then shows a single bar.
    ASSERT_EQ(bars->count(), 2);
    QBarSet *meccan = bars->barSets()[0];
    QBarSet *medinan = bars->barSets()[1];
    EXPECT_EQ(meccan->color(), meccanColour());
    EXPECT_EQ(medinan->color(), medinanColour());
    for (const SuraSize &size : window->sizeData()) {
        // rank counts from 1, set entries from 0.
        const int i = size.rank - 1;
        EXPECT_EQ(size.value, window->corpus().find(size.sura)->words);
        EXPECT_EQ(meccan->at(i) + medinan->at(i), double(size.value));
        EXPECT_EQ(size.medinan ? meccan->at(i) : medinan->at(i), 0.0) << "one bar per sura, in its colour";
    }

    choose(ui->sizeStyleBox, TFormCharts::SizeStyle::Line);
    choose(ui->sizeOrderBox, SuraOrdering::Revelation);
    // The series are fetched again, since the pointers taken above belong to the earlier drawing.
    series = ui->sizeChart->chart()->series();
    // One line through all 5 suras, plus a set of points for each place to carry the two colours,
    // as a line has only one.
    ASSERT_EQ(series.size(), 3);
    auto *line = qobject_cast<QLineSeries *>(series[0]);
    auto *meccanPoints = qobject_cast<QScatterSeries *>(series[1]);
    auto *medinanPoints = qobject_cast<QScatterSeries *>(series[2]);
    ASSERT_TRUE(line && meccanPoints && medinanPoints);
    EXPECT_EQ(line->count(), kSuras);
    EXPECT_EQ(meccanPoints->count(), 3);
    EXPECT_EQ(medinanPoints->count(), 2);
    EXPECT_EQ(window->sizeData().front().sura, 5) << "the first revealed first";
    EXPECT_EQ(ui->sizeChart->chart()->axes().size(), 2) << "no axis of an earlier drawing is left";
}

TEST_F(ChartsWindowTest, ExportsEachTabAsPngAndSvgAtTheChosenSizeWithoutReplacingAFile)
{
    // File names start with the time of export. A stopped clock makes them predictable, and makes
    // the second PNG of each page ask for a name already in use.
    setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 9)));
    ui->exportWidth->setValue(640);
    ui->exportHeight->setValue(480);
    const char *const names[] = {"Chart_Letters", "Chart_HeatMap", "Chart_SuraSizes"};
    for (int page = 0; page < 3; ++page) {
        // The export buttons write the page that is shown, so the page is changed before they are
        // clicked.
        ui->pages->setCurrentIndex(page);
        const QString base = outFile(QStringLiteral("09-03-2024_14-05-09_%1").arg(QLatin1String(names[page])));

        ui->exportPngButton->click();
        const QImage png(base + QStringLiteral(".png"));
        ASSERT_FALSE(png.isNull()) << base.toStdString();
        EXPECT_EQ(png.size(), QSize(640, 480));
        // Separates a real drawing from a plain background, which would have the right size too.
        EXPECT_GT(distinctColours(png), 8) << "something is drawn";

        ui->exportSvgButton->click();
        QSvgRenderer svg(base + QStringLiteral(".svg"));
        EXPECT_TRUE(svg.isValid());
        // The SVG must carry the chosen size as its view box, with its origin at 0, 0.
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, 640, 480));

        // The same second again: a new name, the first file kept.
        const qint64 before = QFileInfo(base + QStringLiteral(".png")).size();
        ui->exportPngButton->click();
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("_2.png")));
        EXPECT_EQ(QFileInfo(base + QStringLiteral(".png")).size(), before);
    }
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // Three pages with three exports each, every one confirmed by its own message.
    ASSERT_EQ(boxes.messages.size(), 9);
    EXPECT_EQ(boxes.messages.first(),
              QStringLiteral("تم تصدير الرسم إلى الملف:\n")
                  + outFile(QStringLiteral("09-03-2024_14-05-09_Chart_Letters.png")));
}

// Without a Data/Out to write in (an installed program), the picture goes
// to the Velmora folder of the documents folder and the message names it;
// when that cannot be made either, the error box names the file.
TEST_F(ChartsWindowTest, WithoutAnOutFolderThePictureGoesToTheDocumentsFolder)
{
    // The corpus writer makes this folder, so it has to be removed to bring on the fallback.
    ASSERT_TRUE(QDir(dir.path() + QStringLiteral("/Data/Out")).removeRecursively());
    const QString documents = dir.path() + QStringLiteral("/Documents");
    setDocumentsFolder(documents);
    ui->exportSvgButton->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    ASSERT_EQ(boxes.messages.size(), 1);
    // The message is a line of text followed by the path; section from 1 keeps everything after
    // the first line break.
    const QString file = boxes.messages.first().section(QLatin1Char('\n'), 1);
    EXPECT_TRUE(file.startsWith(documents + QStringLiteral("/Velmora/"))) << file.toStdString();
    // The clock is not stopped in this test, so only the folder and the end of the name are
    // checked.
    EXPECT_TRUE(file.endsWith(QStringLiteral("_Chart_Letters.svg"))) << file.toStdString();
    EXPECT_TRUE(QFileInfo(file).size() > 0);

    // A file where the documents folder should be: nothing can be made there.
    QFile blocker(dir.path() + QStringLiteral("/NotAFolder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No folder can be made below a plain file, so with Data/Out gone as well, both places fail.
    setDocumentsFolder(blocker.fileName());
    ui->exportSvgButton->click();
    setDocumentsFolder(QString());
    ASSERT_EQ(boxes.errors.size(), 1);
    // One error naming both folders, each with the reason it cannot be used.
    EXPECT_TRUE(boxes.errors.first().contains(dir.path() + QStringLiteral("/Data/Out/")))
        << boxes.errors.first().toStdString();
    EXPECT_TRUE(boxes.errors.first().contains(blocker.fileName() + QStringLiteral("/Velmora/")))
        << boxes.errors.first().toStdString();
    EXPECT_TRUE(boxes.errors.first().contains(QStringLiteral("not a folder"))) << boxes.errors.first().toStdString();
    // Still the one message from the first export: a failed export shows the error box alone.
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(ChartsWindowTest, APictureSizeOutOfRangeIsRefusedBeforeAnyFileIsMade)
{
    const auto paint = [](QPainter &painter, const QRect &target) { painter.fillRect(target, Qt::red); };
    // One side too small by one, one too large by one, and a size with no area.
    for (const QSize size : {QSize(kMinPictureSide - 1, 400), QSize(400, kMaxPictureSide + 1), QSize(0, 0)}) {
        try {
            // Calls exportChart directly, because a QSpinBox holds its value within its own limits
            // and would not let such a size through.
            exportChart(QStringLiteral("Chart_Test"), PictureFormat::Png, size, paint);
            ADD_FAILURE() << "no error for " << size.width() << " x " << size.height();
        } catch (const Error &error) {
            // Only the start of the message is fixed, with the refused width and height filled in.
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Picture size %1 × %2 is out of range").arg(size.width()).arg(size.height())))
                << error.message().toStdString();
        }
    }
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/Data/Out")).isEmpty());
}

TEST_F(ChartsWindowTest, RemembersItsSizeForTheNextWindow)
{
    window->resize(812, 604);
    // The size has to be stored by the time hide returns: the first window still exists when the
    // next one is built, so saving on destruction would come too late. 812 by 604 differs from the
    // size set in SetUp, so the two cannot be confused.
    window->hide();
    TFormCharts next(store);
    EXPECT_EQ(next.size(), QSize(812, 604));
}

TEST_F(ChartsWindowTest, ReloadFollowsAnotherCorpusInTheSameTables)
{
    QTemporaryDir other;
    writeSmallCorpus(other.path(), {8}, {8});
    // Puts eight suras in the same store object. The window keeps the figures it read earlier, so
    // it still shows five rows until it is told to reload.
    store.loadTables(other.path() + QStringLiteral("/Data/Dat/"));
    EXPECT_EQ(ui->heatMap->matrix().rowCount(), kSuras) << "nothing moves before the reload";

    window->reloadFromCorpus();
    // The heat map, the picker and the size data must all follow the reload; one left behind would
    // show suras of the old corpus.
    EXPECT_EQ(ui->heatMap->matrix().rowCount(), 8);
    EXPECT_EQ(ui->firstSelection->list()->count(), 8);
    EXPECT_EQ(window->sizeData().size(), size_t(8));
    EXPECT_EQ(medinanSuras(window->corpus()), std::vector<int>{8});
}

TEST_F(ChartsWindowTest, TablesThatFailedToLoadGiveEmptyChartsAndNoError)
{
    // Declared before the window that refers to it, so it is destroyed after it.
    CorpusStore empty;
    TFormCharts charts(empty);
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_TRUE(charts.corpus().suras.empty());
    const ChartsWindowParts parts(charts);
    EXPECT_EQ(parts.heatMap->matrix().rowCount(), 0);
    EXPECT_EQ(parts.firstSelection->list()->count(), 0);
    // Painting an empty map must not fail either.
    QImage image(300, 200, QImage::Format_ARGB32);
    // paintChart draws straight into an image, so this window is never shown. There is nothing to
    // compare: the test passes if all three pages paint without throwing or crashing. The painter
    // is declared after the image, so it finishes before the image is destroyed.
    QPainter painter(&image);
    for (int page = 0; page < 3; ++page)
        charts.paintChart(page, painter, image.rect());
}

} // namespace
} // namespace velmora::test
