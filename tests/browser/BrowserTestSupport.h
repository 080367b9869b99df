#pragma once

#include "common/RecordingMessages.h"
#include "platform/services/Messages.h"
#include "platform/table/Table.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QWidget;

namespace velmora {
class CategoryButtons;
class CategoryPanel;
class CategoryPanelGroup;
class DataGrid;
class DBRichEdit;
class FilterBar;
class Memo;
class RadioGroup;
class StatusInfo;
class TFormExport;
class WordWrapButton;
}

namespace velmora::test {

// A program folder in a temporary directory, made the program folder for
// the life of the object; with the small corpus written into it unless
// told otherwise.
class ProgramFolder
{
public:
    explicit ProgramFolder(bool withCorpus = true);
    ~ProgramFolder();
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    void removeTableFile(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// A table with an integer field "N" (values given), a text field "T" and
// an optional text field "HARF"; open on its first record.
std::unique_ptr<Table> makeTable(const QString &name, const QList<int> &values, bool withHarf = false);

// A left press and release at `pos` of `widget`, delivered straight to it.
void clickAt(QWidget &widget, const QPoint &pos);
// A press and release on category `index` of the list (or on `pos`).
void clickCategory(CategoryButtons &list, int index);
// A mouse move over `pos` of `widget` with no button held.
void moveMouse(QWidget &widget, const QPoint &pos);

// Waits for the filter that the window computes away from the interface
// thread (the filter bar's, a drill-down's) to be applied or to fail.
bool filterSettled(const TFormExport &form);

// The texts of one column of the grid's model, top to bottom.
QStringList columnTexts(const DataGrid &grid, int column);

// The one child of `parent` of type T whose object name is `name`. The
// windows' controls are private and carry their members' names; a name
// that is missing or taken twice throws, so the test fails naming it.
template <typename T> T *child(const QObject &parent, const QString &name)
{
    const QList<T *> found = parent.findChildren<T *>(name);
    if (found.size() != 1)
        throw std::logic_error(QStringLiteral("%1 children of type %2 are named \"%3\"")
                                   .arg(found.size())
                                   .arg(QLatin1String(T::staticMetaObject.className()), name)
                                   .toStdString());
    return found.first();
}

// The main window's controls, found by their object names, under the names
// of the window's members. The charts window, made on first use, is not
// among them: child<TFormCharts>(form, "FormCharts") finds it once shown.
struct MainWindowControls
{
    explicit MainWindowControls(const TFormExport &form);

    CategoryPanelGroup *CategoryPanelGroup1;
    CategoryPanel *CategoryPanel1;
    CategoryPanel *CategoryPanel2;
    CategoryPanel *CategoryPanel3;
    CategoryPanel *CategoryPanel4;
    CategoryButtons *CategoryButtons1;
    RadioGroup *RadioGroup1;
    QPushButton *Button1;
    QLabel *Label1;
    WordWrapButton *Button2;
    QWidget *Panel1;
    QLabel *Label2;
    QWidget *Panel3;
    DataGrid *DBGrid1;
    QWidget *Panel2;
    DBRichEdit *DBRichEditAIA;
    Memo *MemoText;
    QStatusBar *StatusBar1;
    QLabel *ProfileLabel;
    QMenu *PopupMenu1;
    QAction *ChartsMenuItem;
    QAction *MenuOpen;
    QAction *MenuCopy;
    QAction *MenuPaste;
    QAction *MenuClear;
    QAction *MenuClose;
    QAction *MenuQuit;
    QAction *MenuHelp;
    QAction *MenuAbout;
    FilterBar *FilterBar1;
    StatusInfo *StatusInfo1;
};

} // namespace velmora::test

#include "browser/MainWindow.h"

#include <gmock/gmock.h>

#include <ostream>

namespace velmora {

// A view in a test's failure message: its name.
std::ostream &operator<<(std::ostream &out, View view);

} // namespace velmora

namespace velmora::test {

// The main window on the small corpus, its secondary windows replaced by
// counters of how often each was shown.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::make_unique<ProgramFolder>();
        prepareFolder(*folder);
        form = std::make_unique<TFormExport>();
        form->setSecondaryWindows(
            {[this] { ++quranTextShown; }, [this] { ++sGridHarf2Shown; }, [this] { ++h19Shown; }});
        form->show();
        ui = std::make_unique<MainWindowControls>(*form);
    }

    void TearDown() override
    {
        ui.reset();
        form.reset();
        folder.reset();
    }

    // Runs before the window is created: a test may remove files here.
    virtual void prepareFolder(ProgramFolder &) { }

    void chooseView(View view) { clickCategory(*ui->CategoryButtons1, viewIndex(view)); }

    RecordingMessages boxes;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TFormExport> form;
    std::unique_ptr<MainWindowControls> ui;
    int quranTextShown = 0;
    int sGridHarf2Shown = 0;
    int h19Shown = 0;
};

} // namespace velmora::test
