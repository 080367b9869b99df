#include "LetterCountWindow.h"

#include "analysis/CellMarks.h"
#include "analysis/CountMatrix.h"
#include "analysis/CountSheet.h"
#include "analysis/NumberRoutines.h"
#include "analysis/PrimeScan.h"
#include "corpus/CorpusStore.h"
#include "export/ExportToExcel.h"
#include "platform/services/Messages.h"
#include "platform/services/Clock.h"
#include "platform/services/TextCompare.h"
#include "platform/widgets/RecordProgressDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>
#include <exception>

namespace velmora {

namespace {

// The memo's lines of watched numbers, in the order the window shows them.
struct WatchedLine
{
    const char *caption;
    std::int32_t number;
};
constexpr WatchedLine kWatchedLines[] = {{"i23  = ", 23}, {"i63  = ", 63},  {"i28  = ", 28}, {"i114 = ", 114},
                                         {"i29  = ", 29}, {"i139 = ", 139}, {"i19 = ", 19},  {"i10 = ", 10}};

// The direction a repeated click on the same title gives.
TSortOrder InvertSort(TSortOrder sortOrder)
{
    return sortOrder == TSortOrder::soUp ? TSortOrder::soDown : TSortOrder::soUp;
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

    const CountSheet sheet = readCountSheet(*table);
    const CountConversion conversion = convertCounts(sheet);
    showCountSheet(sheet, conversion.counts.cellCount() + (conversion.failure ? 1 : 0));

    const PrimeScan scan = scanCounts(conversion.counts);
    for (const std::int32_t prime : scan.primes)
        MemoView->appendPlainText(QString::number(prime));
    // A text that is not a whole number ends the load there: the cells up to
    // it and the primes before it stay shown, and the error box names it.
    if (conversion.failure)
        std::rethrow_exception(conversion.failure);

    eNbreDec->setText(QString::number(scan.primeCount));
    MemoView->appendPlainText(tr("Nombres des nombres premiers = %1").arg(scan.primeCount));
    MemoView->appendPlainText(tr("Somme des nombres premiers = %1").arg(scan.primeSum));
    MemoView->appendPlainText(QString(39, QLatin1Char('-')) + QLatin1Char(' '));
    for (const WatchedLine &line : kWatchedLines)
        MemoView->appendPlainText(QLatin1String(line.caption) + QString::number(scan.occurrences(line.number)));
}

void TFormSGridHarf2::showCountSheet(const CountSheet &sheet, std::size_t cellsShown)
{
    StringGrid1->setRowCount(sheet.rowCount() + 1);
    StringGrid1->setColCount(sheet.columnCount());
    for (int column = 0; column < sheet.columnCount(); ++column)
        StringGrid1->setCell(column, 0, sheet.titles[column]);
    std::size_t shown = 0;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        for (int column = 0; column < sheet.columnCount(); ++column) {
            if (shown++ == cellsShown)
                return;
            StringGrid1->setCell(column, row + 1, sheet.rows[static_cast<std::size_t>(row)][column]);
        }
    }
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
        ExportToExcel(
            *m_store.SoraHarf2CDS, soraHarf2ExportFileName(),
            [&progress](int done, int total) { return progress.recordDone(done, total); },
            [&progress](int done, int total) { return progress.rowWritten(done, total); });
    } catch (const ExportCancelled &) {
        showMessage(exportCancelledMessage());
    }
}

void TFormSGridHarf2::StringGrid1DrawCell(QPainter &painter, int col, int row, const QRect &rect, CellState)
{
    const QString text = StringGrid1->cell(col, row);
    if (!isCellPaintedRed(text))
        return;
    // The grid has painted the cell and clipped the painter to it; the text
    // goes again over the red fill, 2 pixels in from the top left corner.
    painter.fillRect(rect, QColor(255, 0, 0));
    const QRect textRect = rect.adjusted(2, 2, 0, 0);
    painter.drawText(textRect, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TFormSGridHarf2::StringGrid1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // Any button, any keys: only where the release happens counts.
    const GridCoord at = StringGrid1->cellAt(QPoint(x, y));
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

void TFormSGridHarf2::SetSortedCol(int value)
{
    if (value == FSortedCol)
        return;
    FSortedCol = value;
    Sort();
}

void TFormSGridHarf2::SetSortOrder(TSortOrder value)
{
    if (value == FSortOrder)
        return;
    FSortOrder = value;
    Sort();
}

} // namespace velmora
