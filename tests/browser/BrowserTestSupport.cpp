/*
 * Gives the window tests their surroundings: a temporary program folder, small tables, mouse input
 * sent as Qt events, and pointers to the window's controls found by object name. A ProgramFolder
 * has to exist before the window that reads from it, and MainWindowControls can only be built from
 * a finished window. Simulated mouse input has been handled by the time the call returns, whereas
 * a filter is computed away from the interface thread, so a test calls filterSettled before it
 * looks at the rows.
 */
#include "BrowserTestSupport.h"

#include "browser/FilterBar.h"
#include "browser/StatusInfo.h"
#include "common/CorpusFixture.h"
#include "platform/services/ProgramFolder.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/CategoryPanelGroup.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/TableModel.h"
#include "platform/widgets/WordWrapButton.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QStatusBar>

#include <iterator>

namespace velmora {

std::ostream &operator<<(std::ostream &out, View view)
{
    // Indexed by viewIndex, so the names must stand in the order of those indexes.
    static const char *const names[] = {"Verses",        "Letters",        "Suras",    "PerSuraLetters", "Words",
                                        "DistinctWords", "SuraLetterRows", "Analysis", "Layout19",       "Morphology"};
    // Catches a view added without a name; it compares the counts only, so a wrong order still
    // compiles.
    static_assert(std::size(names) == kViewCount);
    return out << "View::" << names[viewIndex(view)];
}

} // namespace velmora

namespace velmora::test {

ProgramFolder::ProgramFolder(bool withCorpus)
{
    if (withCorpus)
        writeSmallCorpus(m_dir.path());
    // Set only after the corpus is written, so whoever reads the program folder finds the files in
    // place.
    setProgramFolder(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    // The destructor body runs before m_dir is destroyed, so the setting is dropped while the
    // directory still exists.
    setProgramFolder({});
}

void ProgramFolder::removeTableFile(const QString &name) const
{
    // path() already ends in a slash. The result of the removal is ignored, so a name that does
    // not exist passes silently.
    QFile::remove(path() + QStringLiteral("Data/Dat/") + name);
}

std::unique_ptr<Table> makeTable(const QString &name, const QList<int> &values, bool withHarf)
{
    auto table = std::make_unique<Table>(name);
    table->addFieldDef(QStringLiteral("N"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("T"), FieldType::WideText, 10);
    if (withHarf)
        table->addFieldDef(QStringLiteral("HARF"), FieldType::WideText, 1);
    // The fields have to be defined before the data set is created from them.
    table->createDataSet();
    for (int value : values) {
        table->append();
        table->fieldByName(QStringLiteral("N")).setAsInteger(value);
        // The text follows from the number, so a row can be recognised by either: 7 gives "t7".
        table->fieldByName(QStringLiteral("T")).setAsString(QStringLiteral("t%1").arg(value));
        if (withHarf)
            table->fieldByName(QStringLiteral("HARF")).setAsString(QStringLiteral("ب"));
        table->post();
    }
    // Appending leaves the cursor on the last row added, so it is moved back to the start.
    table->first();
    return table;
}

namespace {

void sendMouse(QWidget &widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Qt wants the position twice, relative to the widget and on the screen; both are derived from
    // the same point so that they agree.
    QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void clickAt(QWidget &widget, const QPoint &pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    // The button state of a mouse event is the one after it: the press includes the left button,
    // the release no longer does.
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void clickCategory(CategoryButtons &list, int index)
{
    // The rectangle comes from the list itself, so the click follows its current layout.
    clickAt(list, list.categoryRect(index).center());
}

void moveMouse(QWidget &widget, const QPoint &pos)
{
    // With no button held, Qt passes a move on only to a widget that has mouse tracking switched
    // on.
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

bool filterSettled(const TFormExport &form)
{
    const FilterBar *bar = child<FilterBar>(form, QStringLiteral("FilterBar1"));
    // Turns the event loop while waiting, for at most 60 seconds. False means a timeout; true says
    // only that nothing is running, not that the filter was accepted.
    return QTest::qWaitFor([bar] { return !bar->filterRunning(); }, 60000);
}

QStringList columnTexts(const DataGrid &grid, int column)
{
    QStringList texts;
    const TableModel *model = grid.tableModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// The first name that child cannot resolve throws and ends the construction. The pointers remain
// owned by the form, so this object must not be used after the form is gone.
MainWindowControls::MainWindowControls(const TFormExport &form)
    : CategoryPanelGroup1(child<CategoryPanelGroup>(form, QStringLiteral("CategoryPanelGroup1")))
    , CategoryPanel1(child<CategoryPanel>(form, QStringLiteral("CategoryPanel1")))
    , CategoryPanel2(child<CategoryPanel>(form, QStringLiteral("CategoryPanel2")))
    , CategoryPanel3(child<CategoryPanel>(form, QStringLiteral("CategoryPanel3")))
    , CategoryPanel4(child<CategoryPanel>(form, QStringLiteral("CategoryPanel4")))
    , CategoryButtons1(child<CategoryButtons>(form, QStringLiteral("CategoryButtons1")))
    , RadioGroup1(child<RadioGroup>(form, QStringLiteral("RadioGroup1")))
    , Button1(child<QPushButton>(form, QStringLiteral("Button1")))
    , Label1(child<QLabel>(form, QStringLiteral("Label1")))
    , Button2(child<WordWrapButton>(form, QStringLiteral("Button2")))
    , Panel1(child<QWidget>(form, QStringLiteral("Panel1")))
    , Label2(child<QLabel>(form, QStringLiteral("Label2")))
    , Panel3(child<QWidget>(form, QStringLiteral("Panel3")))
    , DBGrid1(child<DataGrid>(form, QStringLiteral("DBGrid1")))
    , Panel2(child<QWidget>(form, QStringLiteral("Panel2")))
    , DBRichEditAIA(child<DBRichEdit>(form, QStringLiteral("DBRichEditAIA")))
    , MemoText(child<Memo>(form, QStringLiteral("MemoText")))
    , StatusBar1(child<QStatusBar>(form, QStringLiteral("StatusBar1")))
    , ProfileLabel(child<QLabel>(form, QStringLiteral("ProfileLabel")))
    , PopupMenu1(child<QMenu>(form, QStringLiteral("PopupMenu1")))
    , ChartsMenuItem(child<QAction>(form, QStringLiteral("ChartsMenuItem")))
    , MenuOpen(child<QAction>(form, QStringLiteral("MenuOpen")))
    , MenuCopy(child<QAction>(form, QStringLiteral("MenuCopy")))
    , MenuPaste(child<QAction>(form, QStringLiteral("MenuPaste")))
    , MenuClear(child<QAction>(form, QStringLiteral("MenuClear")))
    , MenuClose(child<QAction>(form, QStringLiteral("MenuClose")))
    , MenuQuit(child<QAction>(form, QStringLiteral("MenuQuit")))
    , MenuHelp(child<QAction>(form, QStringLiteral("MenuHelp")))
    , MenuAbout(child<QAction>(form, QStringLiteral("MenuAbout")))
    , FilterBar1(child<FilterBar>(form, QStringLiteral("FilterBar1")))
    , StatusInfo1(child<StatusInfo>(form, QStringLiteral("StatusInfo1")))
{ }

} // namespace velmora::test
