#include "LetterCountWindow.h"

#include "analysis/CellMarks.h"
#include "corpus/CorpusStore.h"
#include "export/MyFuncUtils.h"
#include "platform/services/Messages.h"
#include "platform/services/Services.h"
#include "platform/widgets/RecordProgressDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>

namespace velmora {

namespace {

// Adds without overflow traps: the counters are 32-bit and wrap as such.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The direction a repeated click on the same title gives.
TSortOrder InvertSort(TSortOrder ASortOrder)
{
    return ASortOrder == TSortOrder::soUp ? TSortOrder::soDown : TSortOrder::soUp;
}

// The wait cursor for the length of a scope, restored on every way out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

void TFormSGridHarf2::FormCreate()
{
    applyDateTimeFormat();
}

void TFormSGridHarf2::Button2Click()
{
    // Start-up stopped before the table was created: nothing to load.
    Table *table = m_store.SoraHarf2CDS.get();
    if (!table)
        return;
    if (!table->isActive())
        table->open();
    table->first();

    const int fieldCount = table->fieldCount();
    StringGrid1->setRowCount(table->recordCount() + 1);
    StringGrid1->setColCount(fieldCount);
    for (int c = 0; c < fieldCount; ++c)
        StringGrid1->setCell(c, 0, table->field(c).displayName());

    std::int32_t p = 0, sp = 0;
    std::int32_t i23 = 0, i63 = 0, i28 = 0, i114 = 0, i29 = 0, i139 = 0, i10 = 0, i19 = 0;
    int j = 1;
    while (!table->eof()) {
        for (int c = 0; c < fieldCount; ++c) {
            StringGrid1->setCell(c, j, table->field(c).asString());
            // A conversion failure ends the load here; the cells and memo
            // lines written so far stay.
            const std::int32_t iCase = strToInt(StringGrid1->cell(c, j));
            // The value's 32 bits go to the unsigned test unchanged.
            if (IsPrime(static_cast<std::uint32_t>(iCase))) {
                p = wrappingAdd(p, 1);
                sp = wrappingAdd(sp, iCase);
                MemoView->appendPlainText(QString::number(iCase));
            }
            switch (iCase) {
            case 23: ++i23; break;
            case 63: ++i63; break;
            case 28: ++i28; break;
            case 114: ++i114; break;
            case 29: ++i29; break;
            case 139: ++i139; break;
            case 10: ++i10; break;
            case 19: ++i19; break;
            default: break;
            }
        }
        table->next();
        ++j;
    }

    eNbreDec->setText(QString::number(p));
    MemoView->appendPlainText(tr("Nombres des nombres premiers = %1").arg(p));
    MemoView->appendPlainText(tr("Somme des nombres premiers = %1").arg(sp));
    MemoView->appendPlainText(QString(39, QLatin1Char('-')) + QLatin1Char(' '));
    MemoView->appendPlainText(QStringLiteral("i23  = ") + QString::number(i23));
    MemoView->appendPlainText(QStringLiteral("i63  = ") + QString::number(i63));
    MemoView->appendPlainText(QStringLiteral("i28  = ") + QString::number(i28));
    MemoView->appendPlainText(QStringLiteral("i114 = ") + QString::number(i114));
    MemoView->appendPlainText(QStringLiteral("i29  = ") + QString::number(i29));
    MemoView->appendPlainText(QStringLiteral("i139 = ") + QString::number(i139));
    MemoView->appendPlainText(QStringLiteral("i19 = ") + QString::number(i19));
    MemoView->appendPlainText(QStringLiteral("i10 = ") + QString::number(i10));
}

void TFormSGridHarf2::Button1Click()
{
    // Pending events run before each component in both passes, so the
    // labels visibly fall to "0" and then fill in one by one.
    for (QObject *component : m_components) {
        QCoreApplication::processEvents();
        if (auto *label = qobject_cast<QLabel *>(component))
            setLabelCaption(label, QStringLiteral("0"));
    }
    // Position k in the component list sums grid column k: the labels come
    // first, Label1 over column 0.
    for (std::size_t k = 0; k < m_components.size(); ++k) {
        QCoreApplication::processEvents();
        if (auto *label = qobject_cast<QLabel *>(m_components[k]))
            setLabelCaption(label, QString::number(SomCol(static_cast<int>(k), 114, *StringGrid1)));
    }
    SetLabelsFontColor(QColor(255, 0, 0));
}

void TFormSGridHarf2::Button3Click()
{
    const std::int32_t value = strToInt(eNbreDec->text());
    // A negative entry is answered "not prime": primes are positive, and
    // testing its 32 bits as an unsigned number would call some negative
    // entries prime (-5 is 4294967291, a prime).
    const bool prime = value >= 0 && IsPrime(static_cast<std::uint32_t>(value));
    showMessage(prime ? tr("عدد أولي") : tr("عدد غير أولي"));
}

void TFormSGridHarf2::Button4Click()
{
    // Start-up stopped before the table was created: nothing to export.
    if (!m_store.SoraHarf2CDS)
        return;
    RecordProgressDialog progress(this, Button4->text());
    try {
        ExportToExcel(*m_store.SoraHarf2CDS, soraHarf2ExportFileName(),
                      [&progress](int done, int total) { return progress.recordDone(done, total); },
                      [&progress](int done, int total) { return progress.rowWritten(done, total); });
    } catch (const ExportCancelled &) {
        showMessage(exportCancelledMessage());
    }
}

void TFormSGridHarf2::StringGrid1DrawCell(QPainter &painter, int ACol, int ARow, const QRect &Rect, CellState)
{
    const QString text = StringGrid1->cell(ACol, ARow);
    if (!isCellPaintedRed(text))
        return;
    // The grid has painted the cell and clipped the painter to it; the text
    // goes again over the red fill, 2 pixels in from the top left corner.
    painter.fillRect(Rect, QColor(255, 0, 0));
    const QRect textRect = Rect.adjusted(2, 2, 0, 0);
    painter.drawText(textRect, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TFormSGridHarf2::StringGrid1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    // Any button, any keys: only where the release happens counts.
    const GridCoord at = StringGrid1->cellAt(QPoint(X, Y));
    if (at.row != 0 || at.col < 1)
        return;
    if (at.col == FSortedCol) {
        FSortOrder = InvertSort(FSortOrder);
    } else {
        FSortedCol = at.col;
        FSortOrder = TSortOrder::soUp;
    }
    Sort();
}

void TFormSGridHarf2::Sort()
{
    // A grid with no data row has nothing to sort (the range would be 1 to 0).
    if (StringGrid1->rowCount() < 2)
        return;
    const WaitCursor waitCursor;
    QuickSort(*StringGrid1, FSortOrder, FSortedCol, 1, StringGrid1->rowCount() - 1, CellCompare);
}

void TFormSGridHarf2::SetSortedCol(int Value)
{
    if (Value == FSortedCol)
        return;
    FSortedCol = Value;
    Sort();
}

void TFormSGridHarf2::SetSortOrder(TSortOrder Value)
{
    if (Value == FSortOrder)
        return;
    FSortOrder = Value;
    Sort();
}

} // namespace velmora
