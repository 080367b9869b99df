// The charts window in each interface language: opened from the main
// window, it takes its direction, its texts come from the translation, and
// an English or French interface names the suras by their transliterated
// names while Arabic keeps the names of the table files.

#include "browser/Language.h"
#include "browser/MainWindow.h"
#include "charts/ChartBuilders.h"
#include "charts/ChartsWindow.h"
#include "charts/HeatMapPainting.h"
#include "charts/HeatMapView.h"
#include "charts/SuraNames.h"
#include "charts/SuraPicker.h"
#include "charts/ChartsWindowParts.h"
#include "common/CorpusFixture.h"
#include "common/RecordingMessages.h"
#include "platform/services/ProgramFolder.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

struct LanguageCase
{
    Language language;
    Qt::LayoutDirection direction;
    const char *title;
    QStringList tabs;
    const char *placeShortcut; // the Medinan shortcut of the sura picker
    const char *firstSura;     // sura 1 as the picker and the heat map name it
    const char *oneSura;       // the letter chart's title with one sura chosen
    const char *twoSuras;      // … with two
    const char *exported;      // the message after a picture export, before the file
};

const LanguageCase kCases[] = {
    {Language::Arabic,
     Qt::RightToLeft,
     "رسوم بيانية",
     {"الحروف", "خريطة حرارية", "أحجام السور"},
     "مدنية",
     "1 سورة رقم 1",
     "عدد كل حرف: 1 سورة (",
     "عدد كل حرف: 2 سورة (",
     "تم تصدير الرسم إلى الملف:\n"},
    {Language::English,
     Qt::LeftToRight,
     "Charts",
     {"Letters", "Heat map", "Sura sizes"},
     "Medinan",
     "1 Al-Faatiha",
     "Count of each letter: 1 sura (",
     "Count of each letter: 2 suras (",
     "The chart was exported to the file:\n"},
    {Language::French,
     Qt::LeftToRight,
     "Graphiques",
     {"Lettres", "Carte de chaleur", "Taille des sourates"},
     "Médinoises",
     "1 Al-Faatiha",
     "Nombre de chaque lettre : 1 sourate (",
     "Nombre de chaque lettre : 2 sourates (",
     "Le graphique a été exporté dans le fichier :\n"},
};

class ChartsLanguageTest : public testing::TestWithParam<LanguageCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + QStringLiteral("/settings"));
        writeSmallCorpus(dir.path(), {3}, {2});
        setProgramFolder(dir.path() + QLatin1Char('/'));
        ASSERT_TRUE(applyLanguage(GetParam().language));
    }

    void TearDown() override
    {
        applyLanguage(Language::Arabic);
        setProgramFolder({});
    }

    QTemporaryDir dir;
    RecordingMessages boxes;
};

TEST_P(ChartsLanguageTest, TheWindowSpeaksTheLanguageAndRunsInItsDirection)
{
    const LanguageCase &c = GetParam();
    TFormExport form;
    part<QAction>(form, "ChartsMenuItem")->trigger();
    TFormCharts *charts = part<TFormCharts>(form, "FormCharts");
    const ChartsWindowParts ui(*charts);
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();

    EXPECT_EQ(charts->layoutDirection(), c.direction);
    EXPECT_EQ(charts->windowTitle(), QString::fromUtf8(c.title));
    QStringList tabs;
    for (int page = 0; page < ui.pages->count(); ++page)
        tabs << ui.pages->tabText(page);
    EXPECT_EQ(tabs, c.tabs);

    // Sura names: the picker, the heat map rows and the size tooltips.
    EXPECT_EQ(ui.firstSelection->list()->item(0)->text(), QString::fromUtf8(c.firstSura));
    const HeatMatrix &matrix = ui.heatMap->matrix();
    int suraOneRow = -1;
    for (int row = 0; row < matrix.rowCount(); ++row) {
        if (matrix.suras[size_t(row)] == 1)
            suraOneRow = row;
    }
    ASSERT_GE(suraOneRow, 0);
    EXPECT_EQ(heatRowLabel(matrix, suraOneRow), QString::fromUtf8(c.firstSura));
    EXPECT_TRUE(ui.heatMap->cellText(suraOneRow, 0).startsWith(QString::fromUtf8(c.firstSura)));

    // The Medinan shortcut chooses sura 2 alone; then two suras.
    QPushButton *medinan = nullptr;
    for (QPushButton *button : ui.firstSelection->findChildren<QPushButton *>()) {
        if (button->text() == QString::fromUtf8(c.placeShortcut))
            medinan = button;
    }
    ASSERT_NE(medinan, nullptr) << c.placeShortcut;
    medinan->click();
    EXPECT_EQ(ui.firstSelection->selection(), std::vector<int>{2});
    EXPECT_TRUE(ui.letterChart->chart()->title().startsWith(QString::fromUtf8(c.oneSura)))
        << ui.letterChart->chart()->title().toStdString();
    ui.firstSelection->select({1, 3});
    EXPECT_TRUE(ui.letterChart->chart()->title().startsWith(QString::fromUtf8(c.twoSuras)))
        << ui.letterChart->chart()->title().toStdString();

    // The charts start on the reading side: the first letter, the first
    // rank and the first column of the heat map.
    const bool rightToLeft = c.direction == Qt::RightToLeft;
    auto *letters = qobject_cast<QBarCategoryAxis *>(ui.letterChart->chart()->axes(Qt::Horizontal).first());
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->categories().first(), letterOrder()[rightToLeft ? kLetterCount - 1 : 0]);
    auto *ranks = qobject_cast<QCategoryAxis *>(ui.sizeChart->chart()->axes(Qt::Horizontal).first());
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->isReverse(), rightToLeft);

    ui.pages->setCurrentIndex(TFormCharts::HeatMapPage);
    QApplication::processEvents();
    HeatMapView *view = ui.heatMap;
    const HeatMapGeometry geometry = heatMapGeometry(QRectF(view->rect()), view->matrix(), view->layoutDirection());
    EXPECT_EQ(geometry.cellRect(0, 0).left() > geometry.cellRect(0, kLetterCount - 1).left(), rightToLeft);
    EXPECT_EQ(geometry.rowLabels.left() >= geometry.cells.right(), rightToLeft) << "names on the reading side";
    QSignalSpy drill(charts, &TFormCharts::drillDownRequested);
    QTest::mouseClick(view, Qt::LeftButton, {}, geometry.cellRect(0, 0).center().toPoint());
    ASSERT_EQ(drill.size(), 1);
    EXPECT_EQ(drill.first().at(0).toInt(), view->matrix().suras[0]);
    EXPECT_EQ(drill.first().at(1).toInt(), 1) << "the first letter's column";

    const QString file = charts->exportShownChart(PictureFormat::Png);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.first(), QString::fromUtf8(c.exported) + file);
}

INSTANTIATE_TEST_SUITE_P(Languages, ChartsLanguageTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LanguageCase> &param) {
                             return languageCode(param.param.language).toStdString();
                         });

// The size tooltip and the bar legend name the place in the language; the
// name of the sura follows the interface.
TEST(SuraNames, TheTransliteratedNamesAreShownOnlyWhenTheTranslationAsksForThem)
{
    SuraSize size;
    size.rank = 1;
    size.sura = 114;
    size.name = QStringLiteral("الناس");
    size.value = 6;
    ASSERT_TRUE(applyLanguage(Language::Arabic));
    EXPECT_FALSE(showsTransliteratedSuraNames());
    EXPECT_EQ(suraDisplayName(114, size.name), size.name);
    EXPECT_EQ(suraSizeText(size, QStringLiteral("الآيات")),
              QStringLiteral("سورة 114 الناس (مكية)\nالآيات: 6\nالترتيب: 1"));

    ASSERT_TRUE(applyLanguage(Language::English));
    EXPECT_TRUE(showsTransliteratedSuraNames());
    EXPECT_EQ(suraSizeText(size, QStringLiteral("Verses")),
              QStringLiteral("Sura 114 An-Naas (Meccan)\nVerses: 6\nRank: 1"));
    // A number outside 1..114 keeps the table's name.
    EXPECT_EQ(suraDisplayName(0, size.name), size.name);
    EXPECT_EQ(suraDisplayName(115, size.name), size.name);

    ASSERT_TRUE(applyLanguage(Language::French));
    size.medinan = true;
    EXPECT_EQ(suraSizeText(size, QStringLiteral("Versets")),
              QStringLiteral("Sourate 114 An-Naas (Médinoise)\nVersets : 6\nRang : 1"));
    applyLanguage(Language::Arabic);
}

// Every sura has a name in the built-in list, and each name is its own.
TEST(SuraNames, TheBuiltInListNamesEverySuraOnce)
{
    QSet<QString> names;
    for (int sura = 1; sura <= 114; ++sura) {
        const QString name = transliteratedSuraName(sura);
        EXPECT_FALSE(name.isEmpty()) << sura;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 114);
    EXPECT_EQ(transliteratedSuraName(2), QStringLiteral("Al-Baqara"));
    EXPECT_EQ(transliteratedSuraName(114), QStringLiteral("An-Naas"));
}

} // namespace
} // namespace velmora::test
