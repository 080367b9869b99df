#include "MainWindow.h"

#include "Fonts.h"
#include "DrillDown.h"
#include "GridPainting.h"
#include "StatusInfo.h"
#include "VerseFormatting.h"
#include "ViewSelection.h"
#include "charts/ChartsWindow.h"
#include "export/ExportCommand.h"
#include "platform/services/Messages.h"
#include "platform/services/Clock.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Random.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/RecordProgressDialog.h"
#include "platform/widgets/WordWrapButton.h"

#include "about/AboutWindow.h"
#include "about/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include <new>

namespace velmora {

TFormExport::TFormExport(QWidget *parent)
    : TFormExport(QString(), parent)
{ }

TFormExport::TFormExport(const QString &corpusFolder, QWidget *parent)
    : QMainWindow(parent)
{
    m_provenance.folder = corpusFolder;
    buildLayout();
    connectHandlers();
    buildFinding();
    FormCreate();
}

TFormExport::~TFormExport()
{
    // The controls go before the data source and the tables they show.
    delete takeCentralWidget();
    delete FormCharts;
}

void TFormExport::connectHandlers()
{
    connect(CategoryButtons1, &CategoryButtons::categoryClicked, this, [this] { CategoryButtons1Click(); });
    connect(DBRichEditAIA, &DBRichEdit::changed, this, &TFormExport::DBRichEditAIAChange);
    DBGrid1->setDrawColumnCell([this](CellDrawing &cell) { DBGrid1DrawColumnCell(cell); });
    connect(DBGrid1, &DataGrid::gridMouseMoved, this, &TFormExport::DBGrid1MouseMove);
    connect(DBGrid1, &DataGrid::titleClicked, this, &TFormExport::DBGrid1TitleClick);
    connect(Button1, &QPushButton::clicked, this, &TFormExport::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormExport::Button2Click);
    connect(MemoText, &Memo::exited, this, &TFormExport::MemoTextExit);
    connect(ChartsMenuItem, &QAction::triggered, this, &TFormExport::ChartsMenuItemClick);
    connect(MenuOpen, &QAction::triggered, this, &TFormExport::MenuOpenClick);
    connect(MenuClear, &QAction::triggered, this, &TFormExport::MenuClearClick);
    connect(MenuClose, &QAction::triggered, this, &TFormExport::MenuCloseClick);
    connect(MenuQuit, &QAction::triggered, this, &TFormExport::MenuQuitClick);
    // The marks follow every change of the shown table's filter.
    connect(&DataSource1, &DataSource::orderChanged, this, &TFormExport::refreshFilterMarks);
    connect(&DataSource1, &DataSource::dataSetChanged, this, &TFormExport::refreshFilterMarks);
    connect(&DataSource1, &DataSource::structureChanged, this, &TFormExport::refreshFilterMarks);
    connect(MenuHelp, &QAction::triggered, this, &TFormExport::MenuHelpClick);
    connect(MenuAbout, &QAction::triggered, this, &TFormExport::MenuAboutClick);
}

void TFormExport::FormCreate()
{
    // A failure ends the handler at that step; the window goes on with
    // what was done before it.
    runGuarded([this] {
        applyDateTimeFormat();
        randomize();
        // The letter totals live inside the per-sura build and start at 0.
        loadCorpus(m_provenance.folder.isEmpty() ? defaultCorpusFolder() : m_provenance.folder);
    });
    MenuClose->setEnabled(m_provenance.folder != defaultCorpusFolder());
}

void TFormExport::loadCorpus(const QString &folder)
{
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    try {
        loadFolder(path);
    } catch (const std::bad_alloc &) {
        // A table may have been left half made: none of them is kept, and
        // the window goes on as after a start-up that found no corpus.
        DataSource1.setDataSet(nullptr);
        store.dropTables();
        DataSource1.setDataSet(&store.ClientDataSet1);
        MemoText->clear();
        showProfile();
        throw Error(notEnoughMemoryMessage(MemoryTask::LoadCorpus, path));
    }
}

void TFormExport::loadFolder(const QString &path)
{
    // Read before the tables so that the status bar names the profile even
    // when loading stops at a failure.
    m_provenance = readCorpusProvenance(path);
    showProfile();
    store.loadTables(path);
    // Checked by the load: an inconsistent corpus is still shown, marked so.
    showProfile();
    setLabel2(perSuraCaption());
    const PerSuraOutcome outcome = buildPerSuraOutcome(store);
    if (outcome.totals)
        appendMemoLines(letterTotalLines(*outcome.totals));
    if (!outcome.error.isEmpty())
        throw Error(outcome.error);
}

void TFormExport::showProfile()
{
    ProfileLabel->setTextFormat(Qt::PlainText); // the profile's name comes from a file
    ProfileLabel->setText(profileStatusText(m_provenance.profileName(), store.consistency));
    ProfileLabel->setToolTip(profileToolTip(m_provenance.folder, store.consistency));
}

void TFormExport::dropCorpus()
{
    // A morphology table still being read belongs to the corpus left.
    m_morphologyLoad.cancelAndWait();
    m_morphologyNote.clear();
    m_morphologyNoteDetails.clear();
    Label2->setToolTip(QString());
    // Everything that shows a table lets go of it before the tables go.
    DBRichEditAIA->setDataField({});
    DBRichEditAIA->hide();
    DataSource1.setDataSet(nullptr);
    store.dropTables();
    m_history.clear(); // the views to go back to showed the old corpus
    PreviousColumnIndex = 0;
    MemoText->clear();
    MemoText->show();
    setLabel2(tr("عرض البيانات"));
    DataSource1.setDataSet(&store.ClientDataSet1);
}

void TFormExport::openCorpus(const QString &folder)
{
    runGuarded([this, folder] {
        dropCorpus();
        try {
            loadCorpus(folder);
        } catch (...) {
            emit corpusOpened();
            throw;
        }
        emit corpusOpened();
    });
    refreshFilterMarks();
    MenuClose->setEnabled(m_provenance.folder != defaultCorpusFolder());
}

void TFormExport::MenuOpenClick()
{
    // The dialog opens at the program's Data folder, where the profiles are.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("فتح", "title of the folder dialog"),
                                                             programFolder() + QStringLiteral("Data"));
    if (!folder.isEmpty())
        openCorpus(folder);
}

QString TFormExport::defaultCorpusFolder()
{
    QString path = QDir(resolvePathNoCase(programFolder(), QStringLiteral("Data/Dat/"))).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

void TFormExport::MenuClearClick()
{
    clearFilter();
    DBGrid1->clearSelection();
}

void TFormExport::MenuCloseClick()
{
    // Only a corpus opened from elsewhere can be closed; the bundled one stays.
    if (m_provenance.folder != defaultCorpusFolder())
        openCorpus(defaultCorpusFolder());
}

void TFormExport::MenuQuitClick()
{
    close();
    // Every window goes with the main one, the charts window too. (Outside
    // an event loop, as in a test, there is nothing to end.)
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::quit();
}

void TFormExport::MenuHelpClick()
{
    runGuarded([this] {
        QStringList captions;
        for (const CategoryButtons::Category &category : viewCategories())
            captions.append(category.caption);
        TFormHelp help(captions, this);
        help.exec();
    });
}

void TFormExport::MenuAboutClick()
{
    runGuarded([this] {
        TFormAbout about(this);
        about.showCorpus(m_provenance, store);
        about.exec();
    });
}

void TFormExport::setLabel2(const QString &caption, bool namesShownTable)
{
    m_label2Base = caption;
    m_label2NamesShownTable = namesShownTable;
    refreshFilterMarks();
}

QString TFormExport::filterMarked(const QString &caption)
{
    return tr("%1 (مرشح)").arg(caption);
}

void TFormExport::refreshFilterMarks()
{
    if (!CategoryButtons1 || !Label2)
        return;
    const QList<CategoryButtons::Category> categories = viewCategories();
    for (int index = 0; index < categories.size(); ++index) {
        const std::optional<View> view = viewAt(index);
        const Table *table = view ? viewTable(store, *view) : nullptr;
        const bool marked = table && table->isActive() && table->filterActive();
        CategoryButtons1->setCaption(
            index, marked ? filterMarked(categories.at(index).caption) : categories.at(index).caption);
    }
    const Table *shown = DataSource1.dataSet();
    const bool shownFiltered = shown && shown->isActive() && shown->filterActive();
    Label2->setText(shownFiltered && m_label2NamesShownTable ? filterMarked(m_label2Base) : m_label2Base);
}

void TFormExport::appendMemoLines(const QStringList &lines)
{
    for (const QString &line : lines)
        MemoText->appendPlainText(line);
}

void TFormExport::CategoryButtons1Click()
{
    runGuarded([this] {
        // Before any category was selected there is no view to apply.
        if (const std::optional<View> view = viewAt(CategoryButtons1->selectedIndex()))
            applyView(*view);
    });
}

void TFormExport::bindView(Table *table)
{
    DataSource1.setDataSet(table);
    if (table && table->isActive())
        table->first();
}

void TFormExport::applyView(View view)
{
    if (viewBindsTable(view)) {
        m_currentView = view;
        // Chosen from the list, the menu, a drill-down or the way back: the
        // list frames the view shown.
        CategoryButtons1->setSelectedIndex(viewIndex(view));
    }
    if (view != View::Morphology)
        Label2->setToolTip(QString());
    if (view != View::Verses) {
        // Emptied and hidden before the data source shows another table,
        // so the box is never bound to a field the table lacks.
        DBRichEditAIA->setDataField({});
        DBRichEditAIA->hide();
    }
    if (view == View::Verses) {
        setLabel2(viewLabelCaption(view));
        bindView(viewTable(store, view));
        m_richEditFillsPanel = true;
        DBRichEditAIA->setGeometry(Panel2->rect());
        DBRichEditAIA->show();
        MemoText->raise();
        DBRichEditAIA->setDataField(QStringLiteral("AIATANZIL"));
        applyVerseFormatting(*DBRichEditAIA);
    } else if (view == View::Morphology) {
        showMorphology();
    } else if (viewBindsTable(view)) {
        setLabel2(viewLabelCaption(view));
        bindView(viewTable(store, view));
    } else if (view == View::Analysis) {
        setLabel2(viewLabelCaption(view), false);
        if (m_windows.showSGridHarf2)
            m_windows.showSGridHarf2();
    } else if (view == View::Layout19) {
        setLabel2(viewLabelCaption(view), false);
        if (m_windows.showH19)
            m_windows.showH19();
    }
}

void TFormExport::DBRichEditAIAChange()
{
    runGuarded([this] { applyVerseFormatting(*DBRichEditAIA); });
}

void TFormExport::DBGrid1DrawColumnCell(CellDrawing &cell)
{
    Table *table = DataSource1.dataSet();
    const bool letterView = table && table == store.QuranHarfCDS.get();
    const int harfField = letterView ? table->fieldIndex(QStringLiteral("HARF")) : -1;
    const QString harf = harfField >= 0 ? table->textAt(cell.position, harfField) : QString();
    const CellPaint paint = DBGrid1CellRules(cell.currentRow || cell.selected || cell.focused, harfField >= 0,
                                             cell.text, harf, cell.position + 1);
    if (paint.background.isValid())
        cell.background = paint.background;
    if (paint.text.isValid())
        cell.textColour = paint.text;
    if (paint.bold) {
        cell.font.setBold(true);
        cell.font.setItalic(false);
        cell.font.setUnderline(false);
        cell.font.setStrikeOut(false);
    }
    if (paint.pointSize > 0)
        cell.font.setPointSize(paint.pointSize);
    // The Uthmani text needs a face with every Quranic mark.
    if (table && cell.column < table->fieldCount()
        && table->fields().at(cell.column).name.compare(kUthmaniField, Qt::CaseInsensitive) == 0)
        cell.font.setFamily(kUthmaniFace);
}

void TFormExport::DBGrid1MouseMove(const QPoint &pos)
{
    runGuarded([this, pos] {
        const DataGridCoord cell = DBGrid1->cellAt(pos);
        // The first column is left out: a pointer over it moves nothing.
        if (cell.column > 0 && cell.row > 0) {
            if (Table *table = DataSource1.dataSet(); table && table->isActive())
                table->moveBy(cell.row - DBGrid1->currentRow());
        }
        if (DBGrid1->cellAt(pos).row == 0)
            DBGrid1->setCursor(Qt::PointingHandCursor);
        else
            DBGrid1->setCursor(Qt::ArrowCursor);
    });
}

void TFormExport::DBGrid1TitleClick(int column)
{
    runGuarded([this, column] {
        Table *table = DataSource1.dataSet();
        if (!table)
            return;
        try {
            // The remembered column may belong to a table shown before.
            DBGrid1->setTitleBold(PreviousColumnIndex, false);
        } catch (...) { }
        DBGrid1->setTitleBold(column, true);
        PreviousColumnIndex = column;
        table->setIndexFieldNames({DBGrid1->titleCaption(column)});
    });
}

void TFormExport::Button1Click()
{
    runGuarded([this] {
        RecordProgressDialog progress(this, Button1->text());
        exportShownTable(
            DataSource1.dataSet(), RadioGroup1->itemIndex(),
            [&progress](int done, int total) { return progress.recordDone(done, total); },
            [&progress](int done, int total) { return progress.rowWritten(done, total); });
    });
}

void TFormExport::Button2Click()
{
    runGuarded([this] {
        if (m_windows.showQuranText)
            m_windows.showQuranText();
    });
}

void TFormExport::MemoTextExit()
{
    MemoText->hide();
}

void TFormExport::ChartsMenuItemClick()
{
    runGuarded([this] {
        // Made on first use, so start-up does not pay for the charts.
        if (!FormCharts) {
            FormCharts = new TFormCharts(store, this);
            FormCharts->setObjectName(QStringLiteral("FormCharts"));
            // A heat-map cell shows its letters here, as a double-click on
            // the per-sura table does.
            connect(FormCharts, &TFormCharts::drillDownRequested, this, [this](int sura, int letterPosition) {
                drillDownSuraLetter(sura, letterPosition);
                raise();
                activateWindow();
            });
            // The charts follow the open corpus.
            connect(this, &TFormExport::corpusOpened, FormCharts, &TFormCharts::reloadFromCorpus);
        }
        FormCharts->show();
        FormCharts->raise();
        FormCharts->activateWindow();
    });
}

bool TFormExport::eventFilter(QObject *watched, QEvent *event)
{
    // Once the verse view has been applied the verse box fills the bottom panel.
    if (watched == Panel2 && event->type() == QEvent::Resize && m_richEditFillsPanel)
        DBRichEditAIA->setGeometry(Panel2->rect());
    return QMainWindow::eventFilter(watched, event);
}

} // namespace velmora
