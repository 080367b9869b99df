#include "NineteenLayoutWindow.h"

#include "corpus/CorpusStore.h"
#include "platform/services/Messages.h"
#include "platform/widgets/StringGrid.h"

#include <QPushButton>

#include <cmath>

namespace velmora {

namespace {

constexpr int kColumns = 19;
constexpr int kGridHeight = 408;

} // namespace

int layoutRowCount(int letterCount)
{
    // letterCount / 19 is never half-way between two whole numbers, so
    // rounding to nearest is unambiguous: down when letterCount mod 19 <= 9,
    // up otherwise.
    return static_cast<int>(std::lround(static_cast<double>(letterCount) / kColumns)) + 2;
}

TFormH19::TFormH19(CorpusStore &store, QWidget *parent)
    : ModalWindow(parent)
    , m_store(store)
{
    setWindowTitle(tr("عرض نص القرآن 19 حرف للسطر"));
    setLayoutDirection(Qt::LeftToRight);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    StringGrid1 = new StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setLayoutDirection(Qt::LeftToRight);
    StringGrid1->setDefaultColWidth(20);
    StringGrid1->setDefaultRowHeight(20);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setColCount(5);
    StringGrid1->setRowCount(5);

    // The button keeps its designed width: its own, shorter translation.
    Button22 = new QPushButton(tr("عرض نص القرآن 19 حرف للسطر", "button"), this);
    Button22->setObjectName(QStringLiteral("Button22"));
    Button22->setGeometry(72, 15, 193, 25);
    connect(Button22, &QPushButton::clicked, this, [this] { runGuarded([this] { Button22Click(); }); });

    setTabOrder(StringGrid1, Button22);
    // Room for the button above the grid, which keeps its height.
    setMinimumSize(280, 520);
    resize(778, 520);
    StringGrid1->setGeometry(0, 520 - kGridHeight, 778, kGridHeight);
    move(0, 0);
}

TFormH19::~TFormH19() = default;

void TFormH19::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid fills the bottom edge at full width and keeps its height.
    StringGrid1->setGeometry(0, height() - kGridHeight, width(), kGridHeight);
}

void TFormH19::Button22Click()
{
    // Start-up stopped before the letter table was created: nothing to lay out.
    Table *table = m_store.HarfTZCDS.get();
    if (!table)
        return;
    if (!table->isActive())
        table->open();
    table->first();

    StringGrid1->setRowCount(layoutRowCount(table->recordCount()));
    StringGrid1->setColCount(kColumns);
    for (int c = 0; c < kColumns; ++c)
        StringGrid1->setCell(c, 0, QStringLiteral("H") + QString::number(c));

    // Letters row after row; a row the table runs out in keeps the rest of
    // its cells as they were.
    int j = 1;
    while (!table->eof()) {
        for (int c = 0; c < kColumns && !table->eof(); ++c) {
            StringGrid1->setCell(c, j, table->fieldByName(QStringLiteral("HARF")).asString());
            table->next();
        }
        ++j;
    }
}

} // namespace velmora
