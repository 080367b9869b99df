/*
 * Builds the letter-count window and keeps its layout while the window is resized. The constructor
 * creates the controls, sizes the window and installs a progress window as the spreadsheet
 * observer; the destructor takes it out again. createControls enters each control in m_components,
 * whose order the column sums depend on, and through anchor in m_anchored, from which resizeEvent
 * recomputes its place. Button clicks and mouse releases in the grid go through runGuarded to the
 * handlers, and Escape is turned into a click on Button2.
 */
#include "LetterCountWindow.h"

#include "analysis/ExportProgressWindow.h"
#include "platform/services/Messages.h"
#include "platform/spreadsheet/ProgressObserver.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace velmora {

namespace {

// The designed client area.
constexpr int kDesignedWidth = 1426;
constexpr int kDesignedHeight = 806;

// Left edges of Label1 .. Label29: each stands under grid column k - 1,
// which runs from the right edge leftwards.
constexpr std::array<int, 29> kLabelLefts = {1384, 1335, 1288, 1240, 1188, 1143, 1093, 1045, 1000, 951,
                                             903,  855,  808,  760,  711,  665,  616,  564,  518,  468,
                                             419,  369,  320,  271,  223,  175,  128,  80,   32};
constexpr int kLabelTop = 787;

// Sizes are in pixels, the unit of the designed rectangles, so a caption keeps its proportion to
// its box whatever the screen's dots per inch.
QFont tahoma(int pixels, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPushButton *makeButton(QWidget *parent, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(tahoma(16, true));
    return button;
}

} // namespace

TFormSGridHarf2::TFormSGridHarf2(CorpusStore &store, QWidget *parent)
    : ModalWindow(parent)
    , m_store(store)
{
    setWindowTitle(tr("FormSGridHarf2"));
    // The window lays out left to right; only its grid runs right to left.
    setLayoutDirection(Qt::LeftToRight);
    setFont(tahoma(11, false));
    createControls();
    // The column-sum labels stand under their columns from the right edge:
    // narrower than designed, the leftmost ones would be cut.
    setMinimumSize(kDesignedWidth, 420);
    resize(kDesignedWidth, kDesignedHeight);
    move(0, 0);

    m_progress = new ExportProgressWindow(this);
    // The observer in force before is kept so that the destructor can put it back.
    m_previousObserver = spreadsheet::setProgressObserver(m_progress);

    FormCreate();
}

TFormSGridHarf2::~TFormSGridHarf2()
{
    // This runs before QObject deletes the child m_progress, so the spreadsheet code does not keep
    // a pointer to a deleted window. If another observer has been installed since, it stays:
    // putting the older one back would drop it.
    if (spreadsheet::progressObserver() == m_progress)
        spreadsheet::setProgressObserver(m_previousObserver);
}

void TFormSGridHarf2::createControls()
{
    QPalette green = palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    // Adding a component ahead of this loop would shift each label to the next column's sum.
    for (int k = 0; k < 29; ++k) {
        auto *label = new QLabel(QStringLiteral("Label%1").arg(k + 1), this);
        label->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        label->setFont(tahoma(11, true));
        label->setPalette(green);
        // Sized before anchor is called, because the designed rectangle takes its size from the
        // label.
        label->adjustSize();
        Labels[k] = label;
        m_components.push_back(label);
        anchor(label, QRect(QPoint(kLabelLefts[k], kLabelTop), label->size()), Qt::RightEdge | Qt::BottomEdge);
    }

    StringGrid1 = new StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setLayoutDirection(Qt::RightToLeft);
    StringGrid1->setColCount(29);
    // One title row plus the 114 data rows that Button1Click sums; showCountSheet sets the row and
    // column counts anew from the sheet it loads.
    StringGrid1->setRowCount(115);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultColWidth(47);
    StringGrid1->setDefaultRowHeight(20);
    StringGrid1->setGradientStartColor(QColor(255, 128, 64));
    StringGrid1->setGradientEndColor(QColor(255, 255, 255));
    // Painting goes straight to its handler, unlike the mouse and click handlers, which run inside
    // runGuarded.
    StringGrid1->setDrawCellHook([this](QPainter &painter, int col, int row, const QRect &rect, CellState state) {
        StringGrid1DrawCell(painter, col, row, rect, state);
    });
    connect(StringGrid1, &StringGrid::mouseReleased, this,
            [this](const QPoint &pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                runGuarded([&] { StringGrid1MouseUp(button, modifiers, pos.x(), pos.y()); });
            });
    m_components.push_back(StringGrid1);
    anchor(StringGrid1, QRect(8, 115, 1414, 666), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    Button2 = makeButton(this, tr("تحميل عدد كل حرف في كل سورة"));
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, [this] { runGuarded([this] { Button2Click(); }); });
    m_components.push_back(Button2);
    anchor(Button2, QRect(1144, 8, 274, 42), Qt::TopEdge | Qt::RightEdge);

    Button1 = makeButton(this, tr("Calcul Somme des Colonnes"));
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] { runGuarded([this] { Button1Click(); }); });
    m_components.push_back(Button1);
    anchor(Button1, QRect(856, 8, 267, 42), Qt::TopEdge | Qt::RightEdge);

    Button3 = makeButton(this, tr("IsPrime"));
    Button3->setObjectName(QStringLiteral("Button3"));
    connect(Button3, &QPushButton::clicked, this, [this] { runGuarded([this] { Button3Click(); }); });
    m_components.push_back(Button3);
    anchor(Button3, QRect(744, 8, 91, 42), Qt::TopEdge | Qt::RightEdge);

    eNbreDec = new QLineEdit(QStringLiteral("eNbreDec"), this);
    eNbreDec->setObjectName(QStringLiteral("eNbreDec"));
    m_components.push_back(eNbreDec);
    anchor(eNbreDec, QRect(744, 53, 91, 21), Qt::TopEdge | Qt::RightEdge);

    MemoView = new QPlainTextEdit(this);
    // Without this, Tab pressed in the memo would type a tab character and the focus would not
    // move on to Button4.
    MemoView->setTabChangesFocus(true);
    MemoView->setObjectName(QStringLiteral("MemoView"));
    MemoView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_components.push_back(MemoView);
    anchor(MemoView, QRect(8, 8, 241, 101), Qt::LeftEdge | Qt::TopEdge);

    Button4 = makeButton(this, tr("تصدير الجدول إلى ملف إكسال"));
    Button4->setObjectName(QStringLiteral("Button4"));
    connect(Button4, &QPushButton::clicked, this, [this] { runGuarded([this] { Button4Click(); }); });
    m_components.push_back(Button4);
    anchor(Button4, QRect(1144, 56, 274, 42), Qt::TopEdge | Qt::RightEdge);

    // Each call puts its second widget right after its first, so the pairs must run from the start
    // of the chain to its end.
    setTabOrder(StringGrid1, Button2);
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, eNbreDec);
    setTabOrder(eNbreDec, MemoView);
    setTabOrder(MemoView, Button4);
}

void TFormSGridHarf2::anchor(QWidget *widget, const QRect &designed, Qt::Edges edges)
{
    widget->setGeometry(designed);
    m_anchored.push_back({widget, designed, edges});
}

void TFormSGridHarf2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Offsets are taken from the designed size, not the previous one, so repeated resizes cannot
    // drift. At the minimum height of 420, dy is -386: the grid shrinks from 666 to 280 and ends
    // at 395, and the labels move from 787 to 401, still 6 pixels below it.
    const int dx = width() - kDesignedWidth;
    const int dy = height() - kDesignedHeight;
    for (const Anchored &a : m_anchored) {
        // Anchored to both edges: the control stretches; to the far edge
        // only: it moves; to the near edge only: it stays.
        int x = a.designed.x();
        // The present width, not the designed one, since setLabelCaption may have resized a label
        // to a new caption.
        int w = a.widget->width();
        // Both edges are tested first, because a stretched control also passes the far-edge test
        // below.
        if (a.edges.testFlags(Qt::LeftEdge | Qt::RightEdge))
            w = std::max(0, a.designed.width() + dx);
        else if (a.edges.testFlag(Qt::RightEdge))
            x += dx;
        int y = a.designed.y();
        int h = a.widget->height();
        if (a.edges.testFlags(Qt::TopEdge | Qt::BottomEdge))
            h = std::max(0, a.designed.height() + dy);
        else if (a.edges.testFlag(Qt::BottomEdge))
            y += dy;
        a.widget->setGeometry(x, y, w, h);
    }
}

void TFormSGridHarf2::setLabelCaption(QLabel *label, const QString &caption)
{
    // Labels are sized to their captions and keep their left edge.
    label->setText(caption);
    label->adjustSize();
}

void TFormSGridHarf2::SetLabelsFontColor(const QColor &newColor)
{
    for (QObject *component : m_components) {
        if (auto *label = qobject_cast<QLabel *>(component)) {
            // A copy of the label's own palette, so its other colours survive the change.
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, newColor);
            label->setPalette(palette);
        }
    }
}

void TFormSGridHarf2::keyPressEvent(QKeyEvent *event)
{
    // Button2 and Button4 are both cancel buttons; Escape presses the first
    // of them in the window's order, Button2, and never closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() runs the button's connected handler before it returns, so Escape loads the
        // counts just as the mouse does.
        Button2->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace velmora
