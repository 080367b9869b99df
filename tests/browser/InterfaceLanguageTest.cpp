#include "BrowserTestSupport.h"

#include "browser/FilterBar.h"
#include "browser/Language.h"
#include "browser/StatusInfo.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/CategoryPanelGroup.h"
#include "platform/widgets/MessageBoxHandler.h"
#include "platform/widgets/WordWrapButton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace velmora::test {
namespace {

// What the main window shows in one interface language.
struct Interface
{
    Language language;
    Qt::LayoutDirection direction;
    const char *titleStart; // the window caption opens with it
    const char *fileMenu;
    const char *helpMenu;
    const char *chartsMenu;
    const char *toolsMenu;
    const char *fileEntries[8]; // "-" for a separator
    const char *panels[4];
    const char *firstCategory;
    const char *exportButton;
    const char *suraViewCaption; // above the grid once the suras are shown
    const char *profileStart;    // the status bar's profile label
    const char *noFilter;
    const char *openFolder;     // the button of the box that ends an export
    const char *filterError;    // "SORANO = " applied from the filter bar
    const char *loadErrorStart; // a table file missing at start-up
    const char *qtCancel;       // Qt's own Cancel button, when the system has Qt's translation
};

const Interface kInterfaces[] = {
    {Language::Arabic,
     Qt::RightToLeft,
     "بسم الله الرحمن الرحيم",
     "ملف",
     "إعانة",
     "رسوم بيانية",
     "أدوات",
     {"فتح", "نسخ", "لصق", "مسح", "-", "غلق", "-", "انهاء"},
     {"عروض احصائية لمكونات نص القرآن الكريم", "تصدير محتوى البيانات", "إختيار عامل الفرز", "عرض نص القرآن الكريم"},
     "ايات القرآن الكريم",
     "تفعيل التصدير",
     "عرض سور القرآن الكريم",
     "المدونة: ",
     "بدون ترشيح",
     "فتح المجلد",
     "Filter expression, position 10: expected a number or a quoted text, found the end of the expression",
     "Cannot open table file \"",
     "Cancel"},
    {Language::English,
     Qt::LeftToRight,
     "In the name of God",
     "&File",
     "&Help",
     "&Charts",
     "&Tools",
     {"&Open…", "&Copy", "&Paste", "C&lear", "-", "Clo&se", "-", "E&xit"},
     {"Statistics of the text of the Quran", "Export the data", "Choose the sort key", "Text of the Quran"},
     "Verses of the Quran",
     "Export",
     "The suras of the Quran",
     "Corpus: ",
     "No filter",
     "Open the folder",
     "Filter expression, position 10: expected a number or a quoted text, found the end of the expression",
     "Cannot open table file \"",
     "Cancel"},
    {Language::French,
     Qt::LeftToRight,
     "Au nom de Dieu",
     "&Fichier",
     "&Aide",
     "&Graphiques",
     "&Outils",
     {"&Ouvrir…", "&Copier", "Co&ller", "&Effacer", "-", "&Fermer", "-", "&Quitter"},
     {"Statistiques du texte du Coran", "Exporter les données", "Choisir la clé de tri", "Texte du Coran"},
     "Versets du Coran",
     "Exporter",
     "Les sourates du Coran",
     "Corpus : ",
     "Aucun filtre",
     "Ouvrir le dossier",
     "Expression de filtre, position 10 : attendu : un nombre ou un texte entre guillemets ; trouvé : la fin de "
     "l’expression",
     "Impossible d’ouvrir le fichier de table « ",
     "Annuler"},
};

QStringList entryTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QStringList utf8List(const char *const *texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromUtf8(texts[i]);
    return list;
}

// The main window made after a language was applied; Arabic again after.
class InterfaceLanguageTest : public testing::TestWithParam<Interface>
{
protected:
    void SetUp() override { ASSERT_TRUE(applyLanguage(GetParam().language)); }
    void TearDown() override { applyLanguage(Language::Arabic); }

    RecordingMessages boxes;
    ProgramFolder folder;
};

TEST_P(InterfaceLanguageTest, TheMainWindowShowsItsCaptionsInTheLanguageAndLaysOutInItsDirection)
{
    const Interface &expected = GetParam();
    TFormExport form;
    form.show();
    const MainWindowControls ui(form);
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();

    EXPECT_TRUE(form.windowTitle().startsWith(QString::fromUtf8(expected.titleStart)))
        << form.windowTitle().toStdString();
    EXPECT_TRUE(form.windowTitle().contains(applicationTitle()));
    const QList<QAction *> menus = form.menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), QString::fromUtf8(expected.fileMenu));
    EXPECT_EQ(entryTexts(*menus[0]->menu()), utf8List(expected.fileEntries, 8));
    EXPECT_EQ(menus[1]->text(), QString::fromUtf8(expected.helpMenu));
    EXPECT_EQ(menus[2]->text(), QString::fromUtf8(expected.chartsMenu));
    EXPECT_EQ(menus[3]->text(), QString::fromUtf8(expected.toolsMenu));

    QStringList panels;
    for (const CategoryPanel *panel : ui.CategoryPanelGroup1->panels())
        panels << panel->caption();
    EXPECT_EQ(panels, utf8List(expected.panels, 4));
    EXPECT_EQ(ui.CategoryButtons1->categories().at(0).caption, QString::fromUtf8(expected.firstCategory));
    EXPECT_EQ(ui.Button1->text(), QString::fromUtf8(expected.exportButton));
    EXPECT_TRUE(ui.ProfileLabel->text().startsWith(QString::fromUtf8(expected.profileStart)))
        << ui.ProfileLabel->text().toStdString();
    EXPECT_EQ(ui.StatusInfo1->filterLabel->text(), QString::fromUtf8(expected.noFilter));
    clickCategory(*ui.CategoryButtons1, viewIndex(View::Suras));
    EXPECT_EQ(ui.Label2->text(), QString::fromUtf8(expected.suraViewCaption));

    // No caption is cut: the Arabic boxes stay as designed, a longer
    // translation gets the lines it needs.
    if (expected.language == Language::Arabic) {
        EXPECT_EQ(ui.Label1->geometry(), QRect(48, 24, 122, 48));
        EXPECT_EQ(ui.Button2->geometry(), QRect(35, 40, 166, 49));
    } else {
        EXPECT_GE(ui.Label1->height(), ui.Label1->heightForWidth(ui.Label1->width()));
        EXPECT_GE(ui.Button2->height(), ui.Button2->heightForWidth(ui.Button2->width()));
        EXPECT_EQ(ui.Label1->width(), 122);
        EXPECT_EQ(ui.Button2->width(), 166);
    }

    // The category group stands at the start edge of the reading direction's
    // mirror: the left in Arabic, the right in English and French; the grid
    // panel takes the rest.
    EXPECT_EQ(form.layoutDirection(), expected.direction);
    EXPECT_EQ(ui.FilterBar1->layoutDirection(), expected.direction);
    const int groupX = ui.CategoryPanelGroup1->mapTo(&form, QPoint(0, 0)).x();
    const int gridX = ui.Panel1->mapTo(&form, QPoint(0, 0)).x();
    if (expected.direction == Qt::RightToLeft) {
        EXPECT_EQ(groupX, 0);
        EXPECT_EQ(gridX, ui.CategoryPanelGroup1->width());
    } else {
        EXPECT_EQ(gridX, 0);
        EXPECT_EQ(groupX + ui.CategoryPanelGroup1->width(), form.width());
    }
}

// A faulty filter is told in the language; the Arabic interface keeps the
// English it has always shown.
TEST_P(InterfaceLanguageTest, AFaultyFilterIsToldInTheLanguage)
{
    TFormExport form;
    form.show();
    const MainWindowControls ui(form);
    form.openFilterBar();
    ui.FilterBar1->expressionEdit->setText(QStringLiteral("SORANO = "));
    form.applyFilterBar();
    EXPECT_EQ(boxes.errors, QStringList{QString::fromUtf8(GetParam().filterError)});
    EXPECT_FALSE(form.DataSource1.dataSet()->filterActive());
}

// A table file that cannot be loaded is told in the language, naming it.
TEST_P(InterfaceLanguageTest, ATableFileThatCannotBeLoadedIsToldInTheLanguage)
{
    folder.removeTableFile(QStringLiteral("Sora.cds"));
    TFormExport form;
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].startsWith(QString::fromUtf8(GetParam().loadErrorStart)))
        << boxes.errors[0].toStdString();
    EXPECT_TRUE(boxes.errors[0].contains(QStringLiteral("/Data/Dat/Sora.cds"))) << boxes.errors[0].toStdString();
}

// Qt's own texts (standard buttons, the folder dialog) follow the language
// when the system has Qt's translations; the Arabic interface keeps Qt's
// English as it always had.
TEST_P(InterfaceLanguageTest, QtsOwnTextsFollowTheLanguage)
{
    const QString qtTranslation = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
        + languageCode(GetParam().language) + QStringLiteral(".qm");
    if (GetParam().language != Language::Arabic && !QFileInfo::exists(qtTranslation))
        GTEST_SKIP() << "Qt's translations are not installed";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(GetParam().qtCancel));
}

// The box that ends an export: its title and button in the language, the
// file's full path kept whole as its detail.
TEST_P(InterfaceLanguageTest, TheFileMessageKeepsTheFullPathAsItsDetail)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ClientDataSet1-01-02-2026.csv"));
    QString title, detail;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        detail = box->informativeText();
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        box->accept();
    });
    MessageBoxHandler handler;
    handler.showFileMessage(QStringLiteral("done"), file);

    EXPECT_EQ(title, applicationTitle());
    EXPECT_EQ(detail, file);
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().openFolder)))
        << buttons.join(QLatin1Char('|')).toStdString();
    if (GetParam().language == Language::Arabic)
        EXPECT_EQ(title, QString::fromUtf8(kApplicationTitle));
    else
        EXPECT_NE(title, QString::fromUtf8(kApplicationTitle));
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceLanguageTest, testing::ValuesIn(kInterfaces),
                         [](const testing::TestParamInfo<Interface> &param) {
                             return languageCode(param.param.language).toStdString();
                         });

} // namespace
} // namespace velmora::test
