#include "BrowserTestSupport.h"

#include "common/CorpusFixture.h"
#include "platform/services/ProgramFolder.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TableModel.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

namespace velmora::test {

ProgramFolder::ProgramFolder(bool withCorpus)
{
    if (withCorpus)
        writeSmallCorpus(m_dir.path());
    setProgramFolder(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    setProgramFolder({});
}

void ProgramFolder::removeTableFile(const QString &name) const
{
    QFile::remove(path() + QStringLiteral("Data/Dat/") + name);
}

std::unique_ptr<Table> makeTable(const QString &name, const QList<int> &values, bool withHarf)
{
    auto table = std::make_unique<Table>(name);
    table->addFieldDef(QStringLiteral("N"), FieldType::Integer);
    table->addFieldDef(QStringLiteral("T"), FieldType::WideText, 10);
    if (withHarf)
        table->addFieldDef(QStringLiteral("HARF"), FieldType::WideText, 1);
    table->createDataSet();
    for (int value : values) {
        table->append();
        table->fieldByName(QStringLiteral("N")).setAsInteger(value);
        table->fieldByName(QStringLiteral("T")).setAsString(QStringLiteral("t%1").arg(value));
        if (withHarf)
            table->fieldByName(QStringLiteral("HARF")).setAsString(QStringLiteral("ب"));
        table->post();
    }
    table->first();
    return table;
}

namespace {

void sendMouse(QWidget &widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

void clickAt(QWidget &widget, const QPoint &pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void clickCategory(CategoryButtons &list, int index)
{
    clickAt(list, list.categoryRect(index).center());
}

void moveMouse(QWidget &widget, const QPoint &pos)
{
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
}

QStringList columnTexts(const DataGrid &grid, int column)
{
    QStringList texts;
    const TableModel *model = grid.tableModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace velmora::test
