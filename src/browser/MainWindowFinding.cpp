// The main window's finding tools: the filter bar, the status bar, the
// drill-down from a count to what it counts and back, go to a verse, and
// copying cells.

#include "MainWindow.h"

#include "DrillDown.h"
#include "FilterBar.h"
#include "GridCopy.h"
#include "Language.h"
#include "StatusInfo.h"
#include "ViewSelection.h"
#include "corpus/FieldDescriptions.h"
#include "platform/services/Messages.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputDialog>
#include <QVBoxLayout>

namespace velmora {

namespace {

QAction *addShortcut(QWidget *window, const QKeySequence &keys, std::function<void()> handler)
{
    auto *action = new QAction(window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [handler = std::move(handler)] { runGuarded(handler); });
    window->addAction(action);
    return action;
}

QString describeTitle(const QString &fieldName)
{
    const FieldDescription *description = describeField(fieldName);
    if (!description)
        return QString();
    // The Arabic interface shows the Arabic description with its English;
    // a translated one shows the description in its own language.
    if (currentLanguage() == Language::Arabic)
        return description->arabic + QLatin1Char('\n') + description->english;
    return description->text();
}

} // namespace

void TFormExport::buildFinding()
{
    FilterBar1 = new FilterBar(Panel1);
    FilterBar1->setObjectName(QStringLiteral("FilterBar1"));
    if (auto *layout = qobject_cast<QVBoxLayout *>(Panel1->layout()))
        layout->insertWidget(1, FilterBar1); // between the caption and the grid
    connect(FilterBar1, &FilterBar::applyRequested, this, &TFormExport::applyFilterBar);
    connect(FilterBar1, &FilterBar::clearRequested, this, &TFormExport::clearFilter);
    connect(FilterBar1, &FilterBar::filterApplied, this, [this] { DBGrid1->setFocus(); });
    const auto refreshFields = [this] {
        const Table *table = DataSource1.dataSet();
        FilterBar1->setFields(table && table->isActive() ? table->fields() : FieldDefs());
    };
    connect(&DataSource1, &DataSource::dataSetChanged, this, refreshFields);
    connect(&DataSource1, &DataSource::structureChanged, this, refreshFields);

    StatusInfo1 = new StatusInfo(DataSource1, StatusBar1);
    StatusInfo1->setObjectName(QStringLiteral("StatusInfo1"));

    DBGrid1->tableModel()->setTitleToolTip(describeTitle);
    // Several cells may be selected for copying. A title click orders the
    // table and must not select its column (which would scroll the grid
    // between the press and the release).
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::disconnect(DBGrid1->horizontalHeader(), &QHeaderView::sectionPressed, DBGrid1, nullptr);
    QObject::disconnect(DBGrid1->horizontalHeader(), &QHeaderView::sectionEntered, DBGrid1, nullptr);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { DBGrid1DblClick(index.row(), index.column()); });

    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_F), [this] { openFilterBar(); });
    addShortcut(this, QKeySequence(Qt::ALT | Qt::Key_Left), [this] { goBack(); });
    addShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        if (!viewHasVerses(m_currentView)) {
            showMessage(
                tr("الانتقال إلى آية متاح في عرض الآيات وعرض الحروف وقاموس الكلمات بالتكرار وعرض كلمات القرآن بصرفها"));
            return;
        }
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("الانتقال إلى آية"), tr("السورة:الآية"), QLineEdit::Normal,
                                                   QString(), &ok);
        if (ok)
            goToVerse(text);
    });
    QAction *copy = addShortcut(this, QKeySequence::Copy, [this] { copySelection(); });
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid1->addAction(copy);
    removeAction(copy);
    // File › "نسخ" copies the same cells.
    connect(MenuCopy, &QAction::triggered, this, [this] { runGuarded([this] { copySelection(); }); });
}

void TFormExport::openFilterBar()
{
    const Table *table = DataSource1.dataSet();
    FilterBar1->setFields(table && table->isActive() ? table->fields() : FieldDefs());
    FilterBar1->open();
}

void TFormExport::applyFilterBar()
{
    runGuarded([this] {
        Table *table = DataSource1.dataSet();
        if (!table || !table->isActive())
            return;
        const QString expression = FilterBar1->expression();
        if (expression.trimmed().isEmpty()) {
            clearFilter();
            return;
        }
        // Read and checked against the fields at once: a faulty expression
        // leaves the table as it was. The rows are then computed away from
        // the interface thread; the bar applies them when they are done.
        FilterBar1->runFilter(*table, table->planFilter(expression, FilterBar1->folding()));
    });
}

void TFormExport::clearFilter()
{
    runGuarded([this] {
        FilterBar1->cancelFilter();
        FilterBar1->clearInputs();
        if (Table *table = DataSource1.dataSet(); table && table->isActive()) {
            table->setFiltered(false);
            table->setFilter(QString());
        }
    });
}

void TFormExport::showDrillTarget(View view, const QString &filter)
{
    Table *target = viewTable(store, view);
    if (!target || !target->isActive())
        return;
    FilterBar1->cancelFilter(); // a filter still being computed would replace this one
    // Counts are of exact texts: the drill-down matches them exactly. Read
    // and checked first, so a faulty target changes nothing.
    const FilterPlan plan = target->planFilter(filter, ArabicFolding::none());
    m_history.push_back(captureView(m_currentView, DataSource1.dataSet()));
    applyView(view);
    // The rows are computed away from the interface thread, as the bar's
    // are (with its progress and Escape). Meanwhile the view shows its whole
    // table from the first record, which the filter keeps first when it
    // matches; otherwise the filter goes to the first record it keeps.
    target->setFiltered(false);
    target->first();
    FilterBar1->runFilter(*target, plan);
}

void TFormExport::DBGrid1DblClick(int position, int column)
{
    runGuarded([this, position, column] {
        if (const auto target = drillTarget(store, m_currentView, position, column))
            showDrillTarget(target->view, target->filter);
    });
}

void TFormExport::drillDownSuraLetter(int sura, int letterPosition)
{
    runGuarded([this, sura, letterPosition] {
        if (const auto target = suraLetterTarget(sura, letterPosition))
            showDrillTarget(target->view, target->filter);
    });
}

bool TFormExport::goBack()
{
    if (m_history.empty())
        return false;
    const ViewState state = m_history.back();
    m_history.pop_back();
    // A drill-down's filter still being computed belongs to the view left.
    FilterBar1->cancelFilter();
    runGuarded([&] {
        applyView(state.view);
        restoreTable(state);
    });
    return true;
}

void TFormExport::goToVerse(const QString &suraVerse)
{
    runGuarded([this, suraVerse] {
        Table *table = DataSource1.dataSet();
        if (!table || !table->isActive() || !viewHasVerses(m_currentView))
            return;
        const auto verse = parseSuraVerse(suraVerse);
        if (!verse) {
            showMessage(tr("اكتب رقم السورة ورقم الآية على الصورة سورة:آية، مثل 50:3"));
            return;
        }
        const int position = findVerse(*table, verse->first, verse->second);
        if (position < 0) {
            showMessage(table->filterActive()
                            ? tr("الآية %1:%2 ليست بين السجلات المرشحة").arg(verse->first).arg(verse->second)
                            : tr("الآية %1:%2 غير موجودة").arg(verse->first).arg(verse->second));
            return;
        }
        table->setRecNo(position + 1);
    });
}

void TFormExport::copySelection()
{
    const Table *table = DataSource1.dataSet();
    if (!table || !table->isActive())
        return;
    const QString text = selectionAsTsv(*table, DBGrid1->selectionModel()->selectedIndexes());
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

} // namespace velmora
