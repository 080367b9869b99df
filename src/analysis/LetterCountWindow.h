#pragma once

// The letter-count analysis window: the per-sura letter counts in a string
// grid, with the prime scan, the watched-number counts, the column sums,
// the primality test of a typed number, the column sort and the
// cell-by-cell spreadsheet export.

#include "analysis/GridSort.h"
#include "platform/widgets/StringGrid.h"

#include <QColor>
#include <QRect>
#include "platform/widgets/ModalWindow.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class CorpusStore;
struct CountSheet;
namespace spreadsheet {
class ProgressObserver;
}
class ExportProgressWindow;

// A top-level window, created hidden once and shown modally; closing it
// only hides it, so its controls and sort state stay until it is destroyed.
class TFormSGridHarf2 : public ModalWindow
{
    Q_OBJECT

public:
    explicit TFormSGridHarf2(CorpusStore &store, QWidget *parent = nullptr);
    ~TFormSGridHarf2() override;

    // The controls, in the order the window creates them.
    std::array<QLabel *, 29> Labels{}; // Label1 .. Label29
    StringGrid *StringGrid1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button3 = nullptr;
    QLineEdit *eNbreDec = nullptr;
    QPlainTextEdit *MemoView = nullptr;
    QPushButton *Button4 = nullptr;

    // The window's components in creation order: Label1..Label29 at
    // positions 0 to 28, then the grid, the buttons, the edit and the memo.
    // The column sums pair position k with grid column k.
    const std::vector<QObject *> &components() const { return m_components; }

    // The sort state and its writers; a write that changes it sorts again.
    int SortedCol() const { return FSortedCol; }
    TSortOrder SortOrder() const { return FSortOrder; }
    void SetSortedCol(int value);
    void SetSortOrder(TSortOrder value);
    // Sorts the data rows by FSortedCol in the direction FSortOrder.
    void Sort();

    // Sets the font colour of every label among the components.
    void SetLabelsFontColor(const QColor &newColor);

    // The handlers; the buttons and the grid call them through runGuarded.
    void FormCreate();
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void StringGrid1DrawCell(QPainter &painter, int col, int row, const QRect &rect, CellState state);
    void StringGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A control's designed rectangle and the window edges it keeps its
    // distance to when the window is resized.
    struct Anchored
    {
        QWidget *widget;
        QRect designed;
        Qt::Edges edges;
    };

    void createControls();
    // Writes the sheet's titles and its first `cellsShown` cells, row by
    // row, to the grid, sized to the whole sheet.
    void showCountSheet(const CountSheet &sheet, std::size_t cellsShown);
    void anchor(QWidget *widget, const QRect &designed, Qt::Edges edges);
    void setLabelCaption(QLabel *label, const QString &caption);

    CorpusStore &m_store;
    std::vector<QObject *> m_components;
    std::vector<Anchored> m_anchored;
    ExportProgressWindow *m_progress = nullptr;
    spreadsheet::ProgressObserver *m_previousObserver = nullptr;

    int FSortedCol = 0;
    TSortOrder FSortOrder = TSortOrder::soNone;
};

} // namespace velmora
