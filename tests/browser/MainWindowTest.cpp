/*
 * Drives the main window through its own controls and checks what it then shows, writes or
 * reports. The fixture, declared in the support header, supplies the form, its controls as `ui`,
 * the program folder and a recorder of message boxes, so an error is found in `boxes` rather than
 * on the screen. The StartupTest cases build the whole set of windows with createWindows()
 * instead, and the last test runs the real message box handler. Steps that block in an event loop,
 * such as an export or a modal box, are answered by a zero timer queued before the call.
 */
#include "BrowserTestSupport.h"

#include "browser/Startup.h"
#include "browser/VerseTextWindow.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/CategoryPanelGroup.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TableModel.h"
#include "platform/widgets/WordWrapButton.h"
#include "analysis/LetterCountWindow.h"
#include "charts/ChartsWindow.h"
#include "charts/HeatMapView.h"
#include "layout19/NineteenLayoutWindow.h"

#include "export/ExportCommand.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTextEdit>

namespace velmora::test {
namespace {

// The caption above the grid at start-up. MenuEntriesChangeNothing compares with it again to tell
// that the view has not moved.
const QString kPerSuraCaption = QStringLiteral("عرض افقي لحروف سور القرآن الكريم");

// Writes a separator as "-", so one list comparison covers the texts, their order and the grouping
// of a menu.
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Pins the state that several later tests start from: the per-sura table in the grid, the memo
// visible, and no export format chosen.
TEST_F(MainWindowTest, StartsOnTheLastRowOfThePerSuraTableWithTheTotalsInTheMemo)
{
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(ui->Label2->text(), kPerSuraCaption);
    EXPECT_EQ(form->DataSource1.dataSet(), &form->store.ClientDataSet1);
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 3);
    EXPECT_EQ(ui->DBGrid1->tableModel()->columnCount(), 36);
    // currentRow() counts from 1 and the model index from 0, so the last of the three rows is 3
    // here and 2 below. The index is read after pending events have run.
    EXPECT_EQ(ui->DBGrid1->currentRow(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->DBGrid1->currentIndex().row(), 2);

    const QStringList memo = ui->MemoText->toPlainText().split(QLatin1Char('\n'));
    // One heading, thirty lines and the grand total make 32. split() keeps empty parts, so a line
    // break after the total would give 33 and fail.
    ASSERT_EQ(memo.size(), 32);
    EXPECT_EQ(memo.first(), QStringLiteral("مجموع أعداد كل حرف :"));
    EXPECT_TRUE(memo.last().startsWith(QStringLiteral("العدد الإجمالي لكل الحروف في نص القرآن الكريم : ")));
    EXPECT_TRUE(ui->MemoText->isVisible());
    EXPECT_FALSE(ui->DBRichEditAIA->isVisible());
    // The field editor is hidden and also bound to no field, so it has nothing to show over this
    // table.
    EXPECT_TRUE(ui->DBRichEditAIA->dataField().isEmpty());
    // -1 means that neither format is chosen; Button1 then writes nothing, as the export test
    // shows.
    EXPECT_EQ(ui->RadioGroup1->itemIndex(), -1);
}

TEST_F(MainWindowTest, LayoutCaptionsAndMenus)
{
    // The window title is one string padded with runs of 73 and 42 spaces. The comparison is
    // exact, so a changed run fails like a changed word.
    const QString spaces73(73, QLatin1Char(' '));
    const QString spaces42(42, QLatin1Char(' '));
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("بسم الله الرحمن الرحيم") + spaces73
                  + QStringLiteral("برنامج عرض إحصائيات حول مكونات نص القرآن الكريم") + spaces42
                  + QStringLiteral("الإصدار 1.10"));
    EXPECT_EQ(form->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(form->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form->font().pixelSize(), 11);
    // The designed size where the screen has room for it (FileMenuAndMarksTest
    // covers the smaller screens).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The size is checked when the screen has 8 pixels to spare in width and 32 in height. With a
    // menu bar of 22 pixels that asks for 1118 by 851; on a smaller screen both checks are
    // skipped.
    if (screen.width() >= 1110 + 8 && screen.height() >= 797 + form->menuBar()->height() + 32) {
        EXPECT_EQ(form->width(), 1110);
        // The form's height includes the menu bar, whose height depends on style and font, so it
        // is taken off before comparing with the designed 797.
        EXPECT_EQ(form->height() - form->menuBar()->height(), 797);
    }
    EXPECT_EQ(ui->Panel2->height(), 150);
    EXPECT_EQ(ui->StatusBar1->height(), 19);
    // The designed 241 pixels for the panels, and the scroll bar's room beside them.
    const int groupWidth = 241 + ui->CategoryPanelGroup1->verticalScrollBar()->sizeHint().width();
    // The scroll bar's width comes from the style, so the sum is worked out here: a bar of 14
    // pixels gives 255. The grid panel must begin exactly where the group ends.
    EXPECT_EQ(ui->CategoryPanelGroup1->width(), groupWidth);
    // The category group stands at the left edge, the grid panel right of it.
    EXPECT_EQ(ui->CategoryPanelGroup1->mapTo(form.get(), QPoint(0, 0)).x(), 0);
    EXPECT_EQ(ui->Panel1->mapTo(form.get(), QPoint(0, 0)).x(), groupWidth);
    // The memo keeps left-to-right although the window around it is right-to-left.
    EXPECT_EQ(ui->MemoText->layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(ui->MemoText->isReadOnly());

    QStringList headers;
    for (const CategoryPanel *panel : ui->CategoryPanelGroup1->panels()) {
        headers << panel->caption();
        EXPECT_FALSE(panel->isCollapsed());
    }
    EXPECT_EQ(headers,
              QStringList({"عروض احصائية لمكونات نص القرآن الكريم", "تصدير محتوى البيانات", "إختيار عامل الفرز",
                           "عرض نص القرآن الكريم"}));
    ASSERT_EQ(ui->CategoryButtons1->categories().size(), kViewCount);
    EXPECT_EQ(ui->CategoryButtons1->categories().at(8).caption, QStringLiteral("عرض نص القرآن 19 حرف للسطر"));
    EXPECT_EQ(ui->CategoryButtons1->categories().at(9).caption, QStringLiteral("كلمات القرآن بصرفها"));
    EXPECT_EQ(ui->CategoryButtons1->categories().at(3).colour, QColor(255, 235, 234));
    EXPECT_EQ(ui->RadioGroup1->title(), QStringLiteral("...إختيار شكل التصدير"));
    EXPECT_EQ(ui->RadioGroup1->items(), QStringList({"تصدير الى إكسال", "تصدير الى  CSV"}));
    EXPECT_EQ(ui->Button1->text(), QStringLiteral("تفعيل التصدير"));
    EXPECT_EQ(ui->Label1->text(), QStringLiteral("انقر بالماوز على عنوان العمود الذي ترغب فرزه"));
    EXPECT_EQ(ui->Button2->caption(),
              QStringLiteral("عرض نص القرآن الكريم كاملا حسب الرسم الأول بدون شكل مع دمج الواو"));
    EXPECT_EQ(ui->Label2->font().pixelSize(), 19);
    EXPECT_TRUE(ui->Label2->alignment().testFlag(Qt::AlignHCenter));

    const QList<QAction *> menus = form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ملف"));
    EXPECT_EQ(actionTexts(menus[0]->menu()->actions()),
              QStringList({"فتح", "نسخ", "لصق", "مسح", "-", "غلق", "-", "انهاء"}));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("إعانة"));
    EXPECT_EQ(actionTexts(menus[1]->menu()->actions()), QStringList({"إعانة البرنامج", "-", "عن البرنامج"}));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("رسوم بيانية"));
    // Compares the action itself, not its text: the charts test triggers this pointer and relies
    // on it being the entry in the menu bar.
    EXPECT_EQ(menus[2], ui->ChartsMenuItem);
    EXPECT_EQ(menus[3]->text(), QStringLiteral("أدوات"));
    EXPECT_EQ(actionTexts(menus[3]->menu()->actions()), QStringList({"فحص ادعاء", "مقارنة"}));
    EXPECT_EQ(ui->PopupMenu1->actions().size(), 8);
    EXPECT_EQ(ui->PopupMenu1->actions().at(6)->text(), QStringLiteral("عرض عمودي لحروف سور القرآن الكريم"));
    EXPECT_EQ(ui->PopupMenu1->actions().at(7)->text(), QStringLiteral("كلمات القرآن بصرفها"));
}

// Gathers the entries of the popup and of the menus, takes out those that open windows or have
// tests of their own, and triggers the rest. View, data set and message lists must stay as they
// were at start-up.
TEST_F(MainWindowTest, MenuEntriesChangeNothing)
{
    QList<QAction *> entries = ui->PopupMenu1->actions();
    // The charts entry opens its window: its own tests cover it.
    for (QAction *menu : form->menuBar()->actions()) {
        // A top-level entry without a submenu, like the charts one, has no menu to read, so it
        // adds nothing to the list.
        if (menu->menu())
            entries += menu->menu()->actions();
    }
    // "فتح", "لصق", "إعانة البرنامج" and "عن البرنامج" open windows of their own;
    // "مسح", "غلق" and "انهاء" have their own tests (FileMenuAndMarksTest); the
    // tools menu opens the claim and comparison windows (tests/claims).
    for (QAction *command :
         {ui->MenuOpen, ui->MenuPaste, ui->MenuHelp, ui->MenuAbout, ui->MenuClear, ui->MenuClose, ui->MenuQuit})
        entries.removeOne(command);
    // The tools entries have no named pointers here, so they are found through the text of their
    // parent menu. Renaming that menu would leave them in the list, and the count below would
    // fail.
    for (QAction *menu : form->menuBar()->actions()) {
        if (menu->menu() && menu->text() == QStringLiteral("أدوات")) {
            for (QAction *tool : menu->menu()->actions())
                entries.removeOne(tool);
        }
    }
    // Eight popup entries, eight of the file menu and three of the help menu, less the seven
    // commands, leave 12, separators included. Checking this before the loop stops a newly added
    // entry from being triggered unnoticed.
    ASSERT_EQ(entries.size(), 8 + 8 + 3 - 7);
    for (QAction *entry : entries)
        entry->trigger();
    EXPECT_EQ(ui->Label2->text(), kPerSuraCaption);
    EXPECT_EQ(form->DataSource1.dataSet(), &form->store.ClientDataSet1);
    EXPECT_TRUE(boxes.errors.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, TheChartsEntryOpensOneChartsWindowBesideTheMainWindow)
{
    // The window's remembered size goes to a settings file of this test.
    QTemporaryDir settings;
    // Has to come before the charts window is made, since setPath() does not affect QSettings
    // objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    EXPECT_TRUE(form->findChildren<TFormCharts *>().isEmpty()) << "made on first use";
    ui->ChartsMenuItem->trigger();
    TFormCharts *charts = child<TFormCharts>(*form, QStringLiteral("FormCharts"));
    EXPECT_TRUE(charts->isVisible());
    // Non-modal, so the main window stays usable beside it.
    EXPECT_EQ(charts->windowModality(), Qt::NonModal);
    const auto *heatMap = charts->findChild<HeatMapView *>(QStringLiteral("heatMap"));
    ASSERT_NE(heatMap, nullptr);
    EXPECT_EQ(heatMap->matrix().rowCount(), 3) << "drawn from the loaded tables";

    // Closing must hide the window and not delete it: the second trigger has to bring back the
    // same object, and `charts` is used again afterwards.
    charts->close();
    ui->ChartsMenuItem->trigger();
    EXPECT_EQ(child<TFormCharts>(*form, QStringLiteral("FormCharts")), charts);
    EXPECT_TRUE(charts->isVisible());
    EXPECT_EQ(form->DataSource1.dataSet(), &form->store.ClientDataSet1);
    EXPECT_TRUE(boxes.errors.isEmpty());
    charts->close();
}

TEST_F(MainWindowTest, TheMemoHidesForGoodWhenTheFocusLeavesIt)
{
    // Focus events reach the widgets of the active window; without this the setFocus() calls below
    // would not make the memo lose its focus.
    QApplication::setActiveWindow(form.get());
    ui->DBGrid1->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ui->MemoText->isVisible()) << "leaving another control hides nothing";

    ui->MemoText->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ui->MemoText->isVisible());
    ui->Button1->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ui->MemoText->isVisible());

    // Leaves the view the memo belongs to and comes back, since rebuilding that view could show
    // the memo again.
    chooseView(View::Verses);
    chooseView(View::PerSuraLetters);
    EXPECT_FALSE(ui->MemoText->isVisible());
}

TEST_F(MainWindowTest, Button2ShowsTheVerseWindow)
{
    // A mouse click at the centre of the button; the fixture's counter must then stand at exactly
    // one request.
    clickAt(*ui->Button2, ui->Button2->rect().center());
    EXPECT_EQ(quranTextShown, 1);
}

// Runs the fixture without the verse table. The file has to go before the form loads its tables,
// hence the hook rather than a line in the test body.
class MissingVerseFileTest : public MainWindowTest
{
protected:
    void prepareFolder(ProgramFolder &target) override { target.removeTableFile(QStringLiteral("Quran.cds")); }
};

TEST_F(MissingVerseFileTest, OneErrorBoxAndAnEmptyGrid)
{
    // A fatal check, because first() on an empty list is not allowed. One missing file must give
    // one box, not one for each view that depends on it.
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().contains(QStringLiteral("Quran.cds"))) << boxes.errors.first().toStdString();
    EXPECT_EQ(ui->Label2->text(), QStringLiteral("عرض البيانات"));
    EXPECT_TRUE(ui->MemoText->toPlainText().isEmpty());
    EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 0);
    // No columns at all here, while the verse view chosen last in the loop sets up its 9 columns
    // even without rows. The check after the loop therefore depends on View::Verses staying last.
    EXPECT_EQ(ui->DBGrid1->tableModel()->columnCount(), 0);

    // Every view of a table that is missing, empty or closed shows an
    // empty grid and reports nothing.
    for (const View view : {View::Letters, View::Suras, View::PerSuraLetters, View::Words, View::DistinctWords,
                            View::SuraLetterRows, View::Verses}) {
        chooseView(view);
        EXPECT_EQ(ui->DBGrid1->tableModel()->rowCount(), 0) << view;
        // Painting to a pixmap runs the drawing code with no rows, where a cell looked up without
        // a bounds check would show itself.
        ui->DBGrid1->grab();
    }
    EXPECT_EQ(ui->DBGrid1->tableModel()->columnCount(), 9);
    EXPECT_TRUE(ui->DBRichEditAIA->toPlainText().isEmpty());
    // Mouse tracking over an empty grid must find no cell and report nothing; the one box counted
    // below is still that of start-up.
    moveMouse(*ui->DBGrid1->viewport(), QPoint(5, 5));
    EXPECT_EQ(boxes.errors.size(), 1);
}

// The whole start-up with the real secondary windows.
TEST(StartupTest, CreatesEveryWindowAndFillsTheVerseWindow)
{
    // Locals are destroyed in reverse order, so the windows go first, while the folder and the
    // message recorder still exist.
    RecordingMessages boxes;
    ProgramFolder folder;
    ProgramWindows windows = createWindows();
    ASSERT_TRUE(windows.formExport && windows.formQuranText && windows.formSGridHarf2 && windows.formH19);
    EXPECT_TRUE(boxes.errors.isEmpty());
    const QStringList lines = windows.formQuranText->RichEditQuranText->toPlainText().split(QLatin1Char('\n'));
    // A line break after the last line would count as a seventh, empty one.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), QStringLiteral("1  1  1  بسم الله الرحمن الرحيم"));
    // The secondary windows are created and filled at start-up but stay hidden until they are
    // asked for.
    EXPECT_FALSE(windows.formQuranText->isVisible());
    EXPECT_FALSE(windows.formSGridHarf2->isVisible());
    EXPECT_FALSE(windows.formH19->isVisible());
}

// The verse window reads the missing table too, yet it must be created empty and add no second
// box.
TEST(StartupTest, WithTheVerseFileMissingEveryWindowIsStillCreated)
{
    RecordingMessages boxes;
    ProgramFolder folder;
    folder.removeTableFile(QStringLiteral("Quran.cds"));
    ProgramWindows windows = createWindows();
    ASSERT_TRUE(windows.formExport && windows.formQuranText && windows.formSGridHarf2 && windows.formH19);
    EXPECT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(windows.formQuranText->RichEditQuranText->toPlainText().isEmpty());
    EXPECT_EQ(MainWindowControls(*windows.formExport).DBGrid1->tableModel()->rowCount(), 0);
}

} // namespace
} // namespace velmora::test

namespace velmora::test {
namespace {

TEST_F(MainWindowTest, Button1ExportsTheShownTableInTheChosenFormat)
{
    const QDir out(folder->path() + QStringLiteral("Data/Out"));
    // No format is chosen yet, so this click must neither write a file nor show a message.
    ui->Button1->click();
    EXPECT_TRUE(out.entryList(QDir::Files).isEmpty()) << "no format chosen: nothing written";
    EXPECT_TRUE(boxes.messages.isEmpty());

    chooseView(View::Suras);
    // Index 1 is the CSV entry and 0 the Excel one, in the order of the radio group's items.
    ui->RadioGroup1->setItemIndex(1);
    ui->Button1->click();
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    const QStringList files = out.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(boxes.messages, QStringList({QStringLiteral("تم التصدير بنجاح")}));
    EXPECT_EQ(boxes.files, QStringList({out.filePath(files.first())}));
    EXPECT_TRUE(files.first().endsWith(QStringLiteral(".csv")));
    QFile file(out.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is UTF-16, so the length is half the number of bytes. fromUtf16() uses up a byte
    // order mark if there is one, which lets the text be compared from its first quotation mark.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"SoraNo\",\"Name\""))) << text.left(40).toStdString();
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 4); // the titles and three suras
}

TEST_F(MainWindowTest, AnExportThroughTheWindowMovesTheGridABoundedNumberOfTimes)
{
    // Given the letter view, with the grid's current cell watched.
    chooseView(View::Letters);
    QCoreApplication::processEvents();
    Table &letters = *form->store.QuranHarfCDS;
    // The bound of 4 moves means something only on a longer table: with 21 records, stepping the
    // grid through each would give about 40 moves over the two exports.
    ASSERT_GT(letters.recordCount(), 20);
    // Watched from here, after the view change has settled, so that its own moves are not counted.
    QSignalSpy moves(ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged);

    // When both formats are exported through the button.
    for (const int format : {0, 1}) {
        ui->RadioGroup1->setItemIndex(format);
        ui->Button1->click();
    }

    // Then the grid moved at most a few times, not once per record, and
    // ends on the record where the writers left the cursor.
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_LE(moves.count(), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->DBGrid1->currentIndex().row(), letters.recordCount() - 1);
}

TEST_F(MainWindowTest, CancellingTheProgressDialogStopsTheExportAndSaysSo)
{
    chooseView(View::Letters);
    ui->RadioGroup1->setItemIndex(1);
    const QDir out(folder->path() + QStringLiteral("Data/Out"));
    // The dialog is cancelled from the event loop that the export lets run.
    bool cancelled = false;
    // Queued before the click because click() returns only when the export has ended. The timer
    // fires inside the export's event loop, where the progress dialog is already a child of the
    // form.
    QTimer::singleShot(0, form.get(), [&] {
        if (auto *dialog = form->findChild<QProgressDialog *>()) {
            dialog->cancel();
            cancelled = true;
        }
    });
    ui->Button1->click();
    // Tells that the timer did find a dialog; otherwise the export would simply have run to its
    // end.
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(boxes.messages, QStringList{kExportCancelledMessage});
    EXPECT_TRUE(boxes.errors.isEmpty());
    // Hidden files are listed too, so a partly written file under a dot name would also be
    // noticed.
    EXPECT_TRUE(out.entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(form->findChild<QProgressDialog *>(), nullptr) << "the dialog goes with the export";
}

TEST_F(MainWindowTest, TheCategoryListWorksFromTheKeyboard)
{
    CategoryButtons &list = *ui->CategoryButtons1;
    // Sends the key straight to the list, so the test does not depend on which widget has the
    // focus.
    const auto press = [&list](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &event);
    };
    EXPECT_EQ(list.focusPolicy(), Qt::StrongFocus);

    // The arrows move the selection without applying it.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_EQ(form->DataSource1.dataSet(), &form->store.ClientDataSet1);

    // Enter applies the selected view; Space too.
    press(Qt::Key_Return);
    EXPECT_EQ(form->DataSource1.dataSet(), form->store.QuranHarfCDS.get());
    // From entry 1 the keys go to 2, back to 1 and then to 0, so Space applies the verse view.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(list.selectedIndex(), 0);
    press(Qt::Key_Space);
    EXPECT_EQ(form->DataSource1.dataSet(), form->store.QuranCDS.get());

    // Home and End reach the ends; the selection stops there.
    press(Qt::Key_End);
    press(Qt::Key_Down);
    EXPECT_EQ(list.selectedIndex(), kViewCount - 1);
    press(Qt::Key_Home);
    press(Qt::Key_Up);
    EXPECT_EQ(list.selectedIndex(), 0);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(MainWindowTest, TheCategoryListShowsItsTenEntriesToAccessibilityTools)
{
    CategoryButtons &list = *ui->CategoryButtons1;
    // Selects an entry that is neither first nor last, so the selected state below must be true
    // for index 2 and false for the others.
    clickCategory(list, 2);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::List);
    ASSERT_EQ(access->childCount(), kViewCount);
    for (int i = 0; i < kViewCount; ++i) {
        QAccessibleInterface *item = access->child(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), list.categories().at(i).caption) << i;
        EXPECT_EQ(item->state().selected, i == 2) << i;
        // child(), indexOfChild() and parent() must agree, since a screen reader walks the list in
        // both directions.
        EXPECT_EQ(access->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), access);
    }
}

TEST_F(MainWindowTest, TabLeavesTheGridAndTheMemo)
{
    // With cell navigation off, Tab moves on to the next control instead of being caught in the
    // grid.
    EXPECT_FALSE(ui->DBGrid1->tabKeyNavigation());
    EXPECT_TRUE(ui->MemoText->tabChangesFocus());
    EXPECT_TRUE(ui->DBRichEditAIA->tabChangesFocus());
    // Ctrl+Tab inside the memo puts a tab in its text.
    ui->MemoText->setReadOnly(false);
    // The tab is inserted at the cursor, so the cursor goes to the end, where endsWith() looks.
    // Control is held because plain Tab leaves the memo.
    ui->MemoText->moveCursor(QTextCursor::End);
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::sendEvent(ui->MemoText, &ctrlTab);
    EXPECT_TRUE(ui->MemoText->toPlainText().endsWith(QLatin1Char('\t')));
}

TEST(MessageBoxHandlerTest, ShowsTheErrorWithItsIconOkAndTheApplicationTitle)
{
    // What a box showed, copied while it is open, since it is read again after the handler has
    // returned.
    struct Seen
    {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    QList<Seen> seen;
    // Must be called before each show call, which blocks until its box is closed. The timer fires
    // in the box's own event loop, notes the contents, and accept() lets the handler return.
    const auto readAndClose = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            box->accept();
        });
    };
    MessageBoxHandler handler;
    readAndClose();
    handler.showError(QStringLiteral("Cannot open file 'x.cds'"));
    readAndClose();
    handler.showMessage(QStringLiteral("تم التصدير بنجاح"));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].title, kApplicationTitle);
    EXPECT_EQ(seen[0].text, QStringLiteral("Cannot open file 'x.cds'"));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen[1].title, kApplicationTitle);
    // A plain message differs from an error by having no icon; title and OK button are the same.
    EXPECT_EQ(seen[1].icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

} // namespace
} // namespace velmora::test
