#pragma once

// The nineteen-letter layout window: the letters of the whole text laid
// out nineteen to a row in a string grid.

#include <QWidget>

class QEventLoop;
class QPushButton;

namespace velmora {

class CorpusStore;
class StringGrid;

// A top-level window, created hidden once and shown modally; closing it
// only hides it and the grid keeps its cells.
class TFormH19 : public QWidget
{
    Q_OBJECT

public:
    explicit TFormH19(CorpusStore &store, QWidget *parent = nullptr);
    ~TFormH19() override;

    // Shows the window application-modal and returns once it is hidden.
    void ShowModal();

    StringGrid *StringGrid1 = nullptr;
    QPushButton *Button22 = nullptr;

    // Lays the letters of HarfTZCDS out in the grid, 19 to a row.
    void Button22Click();

protected:
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CorpusStore &m_store;
    QEventLoop *m_modalLoop = nullptr;
};

// The grid's row count for `letterCount` letters: the title row, then
// letterCount / 19 rounded to the nearest whole number, plus one.
int layoutRowCount(int letterCount);

} // namespace velmora
