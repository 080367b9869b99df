#pragma once

#include "ViewSelection.h"
#include "corpus/CorpusProvenance.h"
#include "corpus/CorpusStore.h"
#include "platform/concurrent/WorkRunner.h"
#include "platform/table/Table.h"

#include <QMainWindow>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace velmora {

class CategoryButtons;
class CategoryPanel;
class CategoryPanelGroup;
class DataGrid;
class DBRichEdit;
class FilterBar;
class StatusInfo;
struct ViewState;
class Memo;
class RadioGroup;
class TFormCharts;
class WordWrapButton;
struct CellDrawing;

// How the main window shows the three secondary windows modally. Start-up
// wires them to the real windows, which are created after this one.
struct SecondaryWindows
{
    std::function<void()> showQuranText;
    std::function<void()> showSGridHarf2;
    std::function<void()> showH19;
};

// The main window: the category list of views on the left, the data grid
// of the table shown, the verse box and the letter totals below. It owns
// the corpus tables and the data source that the grid and the verse box
// share, and the charts window once it is opened. Its controls are
// private; each carries its member's name as its object name.
class TFormExport : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the layout, then runs FormCreate on the corpus of Data/Dat.
    explicit TFormExport(QWidget *parent = nullptr);
    // The same on the table files of `corpusFolder` ("" for Data/Dat).
    TFormExport(const QString &corpusFolder, QWidget *parent);
    ~TFormExport() override;

    void setSecondaryWindows(SecondaryWindows windows) { m_windows = std::move(windows); }

    // --- the tables and the binding that the grid and the verse box share
    CorpusStore store;
    DataSource DataSource1;

    // The index of the column whose title the last title click made bold.
    int PreviousColumnIndex = 0;

    // --- handlers
    void FormCreate();
    void CategoryButtons1Click();
    void DBRichEditAIAChange();
    void DBGrid1DrawColumnCell(CellDrawing &cell);
    void DBGrid1MouseMove(const QPoint &pos);
    void DBGrid1TitleClick(int column);
    void Button1Click();
    void Button2Click();
    void MemoTextExit();
    void ChartsMenuItemClick();

    // --- finding: filter bar, status bar, drill-down, go to, copy
    void openFilterBar();  // Ctrl+F
    void applyFilterBar(); // Enter in the bar
    void clearFilter();    // Escape in the bar
    void DBGrid1DblClick(int position, int column);
    // The letter view filtered to one sura and one letter (`letterPosition`
    // 1..28 in the letter order), as a double-click on that cell of the
    // per-sura table shows it.
    void drillDownSuraLetter(int sura, int letterPosition);
    bool goBack();                            // Alt+Left; false when there is nowhere to go
    void goToVerse(const QString &suraVerse); // Ctrl+G: "sura:verse"
    void copySelection();                     // Ctrl+C and File › "نسخ"
    View currentView() const { return m_currentView; }
    // True while the morphology table is being read for its view.
    bool morphologyLoading() const { return m_morphologyLoad.isRunning(); }
    void MenuOpenClick();
    void MenuClearClick();
    void MenuCloseClick();
    void MenuQuitClick();
    void MenuHelpClick();
    void MenuAboutClick();

    // Replaces the open corpus by the table files of `folder`, loaded as at
    // start-up: the tables in order (a failure in the error box, the later
    // tables left out), the per-sura letter table, the memo of totals shown
    // again and Label2; the grid shows the per-sura letter table. Emits
    // corpusOpened() once the old tables are gone, whether or not every
    // table loaded.
    void openCorpus(const QString &folder);
    // The folder of the open corpus (ending in '/') and where it comes from.
    const QString &corpusFolder() const { return m_provenance.folder; }
    const CorpusProvenance &provenance() const { return m_provenance; }

    // Appends the lines to the memo of letter totals.
    void appendMemoLines(const QStringList &lines);

    // The window's caption in the interface language.
    static QString caption();
    // `caption` marked as showing a filtered table: "… (مرشح)".
    static QString filterMarked(const QString &caption);
    // The bundled corpus, Data/Dat, as an absolute folder ending in '/'.
    static QString defaultCorpusFolder();

signals:
    // The tables were replaced by those of another folder: whatever showed
    // the old corpus drops it. Some tables may be missing (nullptr) when the
    // new folder failed to load, as after a failed start-up.
    void corpusOpened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // --- controls
    CategoryPanelGroup *CategoryPanelGroup1 = nullptr;
    CategoryPanel *CategoryPanel1 = nullptr;
    CategoryPanel *CategoryPanel2 = nullptr;
    CategoryPanel *CategoryPanel3 = nullptr;
    CategoryPanel *CategoryPanel4 = nullptr;
    CategoryButtons *CategoryButtons1 = nullptr;
    RadioGroup *RadioGroup1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Label1 = nullptr;
    WordWrapButton *Button2 = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Panel3 = nullptr;
    DataGrid *DBGrid1 = nullptr;
    QWidget *Panel2 = nullptr;
    DBRichEdit *DBRichEditAIA = nullptr;
    Memo *MemoText = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *ProfileLabel = nullptr; // in the status bar: the profile of the open corpus
    QMenu *PopupMenu1 = nullptr;
    QAction *ChartsMenuItem = nullptr;
    QAction *MenuOpen = nullptr;  // "فتح"
    QAction *MenuCopy = nullptr;  // "نسخ"
    QAction *MenuPaste = nullptr; // "لصق"
    QAction *MenuClear = nullptr; // "مسح": the filter and the selection cleared
    QAction *MenuClose = nullptr; // "غلق": back to the bundled corpus
    QAction *MenuQuit = nullptr;  // "انهاء" (Ctrl+Q)
    QAction *MenuHelp = nullptr;  // "إعانة البرنامج"
    QAction *MenuAbout = nullptr; // "عن البرنامج"
    FilterBar *FilterBar1 = nullptr;
    StatusInfo *StatusInfo1 = nullptr;
    // The charts window, made on first use; owned by this window.
    TFormCharts *FormCharts = nullptr;

    void buildLayout();
    void buildMenus();
    QWidget *buildCategoryGroup();
    QWidget *buildGridPanel();
    QWidget *buildBottomPanel();
    void connectHandlers();
    void applyView(View view);
    void bindView(Table *table);
    void buildFinding();
    void showDrillTarget(View view, const QString &filter);
    // The morphology view: its table, read on a worker the first time the
    // view is shown (a progress dialog if it takes long), then bound.
    void showMorphology();
    void morphologyRead(WorkOutcome<std::shared_ptr<const TableFileRows>> outcome);
    // Label2 says `note` (loading, or why the view is empty), its tooltip `details`.
    void showMorphologyNote(const QString &note, const QString &details);
    void loadCorpus(const QString &folder);
    void loadFolder(const QString &path); // loadCorpus's steps, on a folder ending in '/'

    // The profile and, when its tables disagree, that the corpus is
    // inconsistent, in the status bar.
    void showProfile();
    void dropCorpus();
    // The caption above the grid; `namesShownTable` false for the views
    // that show another window, whose caption says nothing of the grid.
    void setLabel2(const QString &caption, bool namesShownTable = true);
    // Marks in the category list and in the caption above the grid every
    // table whose filter is on, so none is exported filtered unnoticed.
    void refreshFilterMarks();
    void fitToScreen();

    SecondaryWindows m_windows;
    CorpusProvenance m_provenance;
    bool m_richEditFillsPanel = false;
    QString m_label2Base; // Label2's caption without the filter mark
    bool m_label2NamesShownTable = true;
    // The view shown: at start the per-sura table, before any category.
    View m_currentView = View::PerSuraLetters;
    std::vector<ViewState> m_history; // where Alt+Left goes back to
    // Why the morphology view shows no table (missing, damaged, cancelled);
    // empty when it is loaded or was never asked for.
    QString m_morphologyNote;
    QString m_morphologyNoteDetails;
    WorkRunner m_morphologyLoad; // last: stopped before the rest goes
};

} // namespace velmora
