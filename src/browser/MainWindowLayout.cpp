// The main window's controls, their positions, captions and fonts.

#include "MainWindow.h"
#include "Language.h"

#include "ViewSelection.h"
#include "claims/ToolsMenu.h"
#include "paste/PasteCountWindow.h"
#include "platform/services/Messages.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/CategoryPanelGroup.h"
#include "platform/widgets/DBRichEdit.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/WordWrapButton.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

constexpr int kClientWidth = 1110;
constexpr int kClientHeight = 797;
constexpr int kMinimumClientWidth = 600;
constexpr int kMinimumClientHeight = 330;
// Room for the title bar and borders a window manager adds.
constexpr QSize kFrameAllowance(8, 32);
constexpr int kGroupWidth = 241;
constexpr int kBottomPanelHeight = 150;
constexpr int kStatusBarHeight = 19;

QFont tahoma(int pixels)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

// Gives `object` the name of the member that holds it: the controls are
// private, and tests and the picture tools find them by that name.
template <typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

QMenu *addEntries(QMenu *menu, const QStringList &entries)
{
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(entry);
    }
    return menu;
}

// The window was designed for its Arabic captions. A translated caption
// that wraps onto more lines than its designed box holds gets the height it
// needs, about the box's centre, so no line is cut; the Arabic window keeps
// its designed boxes.
void fitCaption(QWidget &widget)
{
    if (currentLanguage() == Language::Arabic)
        return;
    const QRect designed = widget.geometry();
    const int needed = widget.heightForWidth(designed.width());
    if (needed <= designed.height())
        return;
    QRect box = designed;
    box.setHeight(needed);
    box.moveCenter(QPoint(designed.center().x(), std::max(designed.center().y(), needed / 2)));
    widget.setGeometry(box);
}

} // namespace

QString TFormExport::caption()
{
    // Three texts set apart by runs of spaces, so each stands on its own.
    return tr("بسم الله الرحمن الرحيم") + QString(73, QLatin1Char(' ')) + applicationTitle()
        + QString(42, QLatin1Char(' ')) + tr("الإصدار %1").arg(QStringLiteral("1.10"));
}

void TFormExport::buildLayout()
{
    setWindowTitle(caption());
    setLayoutDirection(interfaceDirection()); // right to left in Arabic
    setFont(tahoma(11));
    buildMenus();

    auto *client = new QWidget(this);
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // Right to left mirrors the row: the grid panel comes first so that
    // the category group stands at the left edge.
    top->addWidget(buildGridPanel(), 1);
    top->addWidget(buildCategoryGroup());
    column->addLayout(top, 1);
    column->addWidget(buildBottomPanel());
    setCentralWidget(client);
    // Measured once the captions have the window's fonts.
    fitCaption(*Label1);
    fitCaption(*Button2);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setFixedHeight(kStatusBarHeight);
    setStatusBar(StatusBar1);
    ProfileLabel = named(new QLabel(StatusBar1), "ProfileLabel");
    StatusBar1->addPermanentWidget(ProfileLabel);

    DataSource1.setDataSet(&store.ClientDataSet1);

    // Small enough for a 1366×768 screen at twice the scale: the category
    // panels scroll and the grid shrinks; the menus stay in reach.
    setMinimumSize(kMinimumClientWidth, kMinimumClientHeight);
    fitToScreen();
}

void TFormExport::fitToScreen()
{
    // The client area excludes the menu bar, as the designed window did.
    const QSize designed(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(designed);
        return;
    }
    // Where the designed size does not fit with the window manager's frame,
    // the window takes the screen's room instead.
    const QRect room = screen->availableGeometry().adjusted(0, 0, -kFrameAllowance.width(), -kFrameAllowance.height());
    resize(designed.boundedTo(room.size()).expandedTo(minimumSize()));
    QRect frame(QPoint(0, 0), size() + kFrameAllowance);
    frame.moveCenter(screen->availableGeometry().center());
    const QPoint screenTop = screen->availableGeometry().topLeft();
    move(std::max(frame.left(), screenTop.x()), std::max(frame.top(), screenTop.y()));
}

void TFormExport::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *file = addEntries(bar->addMenu(tr("ملف")),
                             {tr("فتح"), tr("نسخ"), tr("لصق"), tr("مسح"), {}, tr("غلق"), {}, tr("انهاء")});
    QMenu *help = addEntries(bar->addMenu(tr("إعانة")), {tr("إعانة البرنامج"), {}, tr("عن البرنامج")});
    MenuOpen = named(file->actions().at(0), "MenuOpen");
    MenuCopy = named(file->actions().at(1), "MenuCopy");
    MenuPaste = named(file->actions().at(2), "MenuPaste");
    MenuClear = named(file->actions().at(3), "MenuClear");
    MenuClose = named(file->actions().at(5), "MenuClose");
    MenuQuit = named(file->actions().at(7), "MenuQuit");
    MenuQuit->setShortcut(QKeySequence::Quit);
    MenuQuit->setShortcutContext(Qt::ApplicationShortcut);
    connectPasteCountWindow(MenuPaste, this, [this] { return m_provenance.about; });
    MenuHelp = named(help->actions().at(0), "MenuHelp");
    MenuAbout = named(help->actions().at(2), "MenuAbout");
    ChartsMenuItem = named(bar->addAction(tr("رسوم بيانية")), "ChartsMenuItem");
    claims::addToolsMenu(bar, this,
                         {[this] { return corpusFolder(); },
                          [this](int sura, int verse) { goToVerse(QStringLiteral("%1:%2").arg(sura).arg(verse)); }});

    PopupMenu1 = named(new QMenu(this), "PopupMenu1");
    addEntries(PopupMenu1, viewMenuCaptions());
}

QWidget *TFormExport::buildCategoryGroup()
{
    CategoryPanelGroup1 = named(new CategoryPanelGroup, "CategoryPanelGroup1");
    CategoryPanelGroup1->setContentWidth(kGroupWidth);

    CategoryPanel1 = named(CategoryPanelGroup1->addPanel(tr("عروض احصائية لمكونات نص القرآن الكريم"), 177),
                           "CategoryPanel1");
    CategoryPanel2 = named(CategoryPanelGroup1->addPanel(tr("تصدير محتوى البيانات"), 176), "CategoryPanel2");
    CategoryPanel3 = named(CategoryPanelGroup1->addPanel(tr("إختيار عامل الفرز"), 112), "CategoryPanel3");
    CategoryPanel4 = named(CategoryPanelGroup1->addPanel(tr("عرض نص القرآن الكريم"), 158), "CategoryPanel4");

    CategoryButtons1 = named(new CategoryButtons(CategoryPanel1->body()), "CategoryButtons1");
    CategoryButtons1->setCategories(viewCategories());
    // The list fills its panel's width; a caption too long for it (a
    // translation, a large font) wraps, and the panel grows to hold it.
    auto *listLayout = new QVBoxLayout(CategoryPanel1->body());
    listLayout->setContentsMargins(0, 0, 4, 0);
    listLayout->addWidget(CategoryButtons1);
    const int listHeight = std::max(151, CategoryButtons1->heightForWidth(237));
    CategoryPanel1->setExpandedHeight(CategoryPanel::kHeaderHeight + listHeight + 2);
    CategoryButtons1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CategoryButtons1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(CategoryButtons1->mapToGlobal(pos)); });

    RadioGroup1 = named(new RadioGroup(tr("...إختيار شكل التصدير"), {tr("تصدير الى إكسال"), tr("تصدير الى  CSV")},
                                       CategoryPanel2->body()),
                        "RadioGroup1");
    RadioGroup1->setGeometry(0, 0, 237, 97);
    Button1 = named(new QPushButton(tr("تفعيل التصدير"), CategoryPanel2->body()), "Button1");
    Button1->setGeometry(75, 116, 82, 25);

    Label1 = named(new QLabel(tr("انقر بالماوز على عنوان العمود الذي ترغب فرزه"), CategoryPanel3->body()), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(tahoma(13));
    Label1->setGeometry(48, 24, 122, 48);

    Button2 = named(new WordWrapButton(tr("عرض نص القرآن الكريم كاملا حسب الرسم الأول بدون شكل مع دمج الواو"),
                                       CategoryPanel4->body()),
                    "Button2");
    Button2->setGeometry(35, 40, 166, 49);
    return CategoryPanelGroup1;
}

QWidget *TFormExport::buildGridPanel()
{
    Panel1 = named(new QWidget, "Panel1");
    auto *layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(4);

    Label2 = named(new QLabel(tr("عرض البيانات"), Panel1), "Label2");
    Label2->setFixedHeight(28);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(tahoma(19));
    layout->addWidget(Label2);

    Panel3 = named(new QWidget(Panel1), "Panel3");
    auto *gridLayout = new QVBoxLayout(Panel3);
    gridLayout->setContentsMargins(1, 1, 1, 1);
    DBGrid1 = named(new DataGrid(DataSource1, Panel3), "DBGrid1");
    DBGrid1->horizontalHeader()->setFont(tahoma(11));
    gridLayout->addWidget(DBGrid1);
    layout->addWidget(Panel3, 1);
    return Panel1;
}

QWidget *TFormExport::buildBottomPanel()
{
    Panel2 = named(new QWidget, "Panel2");
    Panel2->setFixedHeight(kBottomPanelHeight);
    Panel2->installEventFilter(this);

    DBRichEditAIA = named(new DBRichEdit(DataSource1, Panel2), "DBRichEditAIA");
    DBRichEditAIA->setGeometry(784, 6, 313, 138);
    QFont verseFont(QStringLiteral("KacstBook"));
    verseFont.setPixelSize(21);
    verseFont.setBold(true);
    DBRichEditAIA->setFont(verseFont);
    DBRichEditAIA->setProperty("charset", 0); // ANSI until the verse formatting
    QPalette versePalette = DBRichEditAIA->palette();
    versePalette.setColor(QPalette::Text, QColor(0, 128, 0));
    DBRichEditAIA->setPalette(versePalette);
    DBRichEditAIA->hide();

    MemoText = named(new Memo(Panel2), "MemoText");
    MemoText->setGeometry(1, 1, 777, 145);
    MemoText->setLayoutDirection(Qt::LeftToRight);
    MemoText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoText->raise();
    return Panel2;
}

} // namespace velmora
