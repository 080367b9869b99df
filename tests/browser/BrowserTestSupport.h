#pragma once

#include "common/RecordingMessages.h"
#include "platform/services/Messages.h"
#include "platform/table/Table.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QWidget;

namespace velmora {
class CategoryButtons;
class DataGrid;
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

// The texts of one column of the grid's model, top to bottom.
QStringList columnTexts(const DataGrid &grid, int column);

} // namespace velmora::test

#include "browser/MainWindow.h"

#include <gmock/gmock.h>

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
    }

    void TearDown() override
    {
        form.reset();
        folder.reset();
    }

    // Runs before the window is created: a test may remove files here.
    virtual void prepareFolder(ProgramFolder &) { }

    void chooseView(int view) { clickCategory(*form->CategoryButtons1, view); }

    RecordingMessages boxes;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TFormExport> form;
    int quranTextShown = 0;
    int sGridHarf2Shown = 0;
    int h19Shown = 0;
};

} // namespace velmora::test
