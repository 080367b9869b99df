#pragma once

// The nineteen-letter layout window: the letters of the whole text laid
// out nineteen to a row in a string grid.

#include "platform/widgets/ModalWindow.h"

class QPushButton;

namespace velmora {

class CorpusStore;
class StringGrid;

// A top-level window, created hidden once and shown modally; closing it
// only hides it and the grid keeps its cells.
class TFormH19 : public ModalWindow
{
    Q_OBJECT

public:
    explicit TFormH19(CorpusStore &store, QWidget *parent = nullptr);
    ~TFormH19() override;

    StringGrid *StringGrid1 = nullptr;
    QPushButton *Button22 = nullptr;

    // Lays the letters of HarfTZCDS out in the grid, 19 to a row.
    void Button22Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CorpusStore &m_store;
};

// The grid's row count for `letterCount` letters: the title row, then
// letterCount / 19 rounded to the nearest whole number, plus one.
int layoutRowCount(int letterCount);

} // namespace velmora
