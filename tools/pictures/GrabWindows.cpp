// A tool for looking at the program: starts it on a program folder, shows
// the start, every table view, the verse window, the analysis window
// (loaded) and the layout window (laid out), at their default sizes, and
// writes a picture of each to a folder; then shows the About window, opens
// the madina profile through File › "فتح" and shows the About window on it
// and the manual. Prints how long start-up, the view changes and the
// opening took.
// Usage: browser_grab PROGRAM_FOLDER OUT_FOLDER [ar|en|fr] (the interface language,
// Arabic when left out)

#include "analysis/LetterCountWindow.h"
#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "browser/VerseTextWindow.h"
#include "browser/ViewSelection.h"
#include "layout19/NineteenLayoutWindow.h"
#include "platform/services/ProgramFolder.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/DataGrid.h"

#include "platform/table/Table.h"
#include "platform/widgets/MessageBoxHandler.h"

#include "GrabPicture.h"
#include "PictureTool.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

using velmora::pictures::control;
using velmora::pictures::save;

void chooseView(velmora::CategoryButtons &list, velmora::View view)
{
    const QPointF pos = list.categoryRect(velmora::viewIndex(view)).center();
    QMouseEvent press(QEvent::MouseButtonPress, pos, list.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, list.mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    QApplication::sendEvent(&list, &release);
}

// Each table view of the main window in turn, timed, and the Uthmani
// column of the verse view enlarged.
void grabTableViews(velmora::TFormExport &form, const QString &out)
{
    auto *categories = control<velmora::CategoryButtons>(form, "CategoryButtons1");
    auto *grid = control<velmora::DataGrid>(form, "DBGrid1");
    QElapsedTimer clock;
    clock.start();
    chooseView(*categories, velmora::View::Verses);
    QApplication::processEvents();
    std::printf("view 0 shown after %lld ms\n", clock.elapsed());
    save(form, out + QStringLiteral("view0.png"));
    // The Uthmani column, enlarged.
    const int uthmani = form.store.QuranCDS->fieldIndex(velmora::kUthmaniField);
    if (uthmani >= 0) {
        const QModelIndex first = grid->model()->index(0, uthmani);
        grid->scrollTo(first, QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        const QRect cells = grid->visualRect(first).united(grid->visualRect(grid->model()->index(5, uthmani)));
        grid->viewport()->grab(cells).scaled(cells.size() * 2).save(out + QStringLiteral("view0-uthmani-zoom.png"));
    }

    // The other table views, pictured under their places in the list.
    for (const velmora::View view :
         {velmora::View::Letters, velmora::View::Suras, velmora::View::PerSuraLetters, velmora::View::Words,
          velmora::View::DistinctWords, velmora::View::SuraLetterRows}) {
        const int index = velmora::viewIndex(view);
        clock.restart();
        chooseView(*categories, view);
        QApplication::processEvents();
        std::printf("view %d shown after %lld ms\n", index, clock.elapsed());
        save(form, out + QStringLiteral("view%1.png").arg(index));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<QString> started = velmora::pictures::startPictureTool(argc, argv, "browser_grab");
    if (!started)
        return 2;
    const QString &out = *started;
    velmora::MessageBoxHandler boxes;
    velmora::setMessageHandler(&boxes);

    QElapsedTimer clock;
    clock.start();
    {
        // Start-up step by step, for the figures only.
        velmora::TFormExport probe;
        std::printf("  main window created (tables loaded, per-sura table built) in %lld ms\n", clock.restart());
        velmora::TFormQuranText verses(probe.store.QuranCDS.get());
        std::printf("  verse window created in %lld ms\n", clock.restart());
    }
    clock.restart();
    velmora::ProgramWindows windows = velmora::createWindows();
    velmora::TFormExport &form = *windows.formExport;
    form.show();
    const bool exposed = QTest::qWaitForWindowExposed(&form);
    std::printf("main window shown after %lld ms (exposed: %d)\n", clock.elapsed(), exposed);
    save(form, out + QStringLiteral("view3-start.png"));

    grabTableViews(form, out);

    // The main window at the smallest size it allows.
    const QSize normal = form.size();
    form.resize(1, 1);
    save(form, out + QStringLiteral("main-window-minimum.png"));
    std::printf("main window minimum %dx%d\n", form.width(), form.height());
    form.resize(normal);

    velmora::TFormQuranText &verses = *windows.formQuranText;
    verses.show();
    if (!QTest::qWaitForWindowExposed(&verses))
        std::fprintf(stderr, "verse window not exposed\n");
    save(verses, out + QStringLiteral("verse-window.png"));
    verses.hide();

    velmora::TFormSGridHarf2 &analysis = *windows.formSGridHarf2;
    analysis.show();
    if (!QTest::qWaitForWindowExposed(&analysis))
        std::fprintf(stderr, "analysis window not exposed\n");
    analysis.Button2->click();
    save(analysis, out + QStringLiteral("analysis-window.png"));
    analysis.hide();

    velmora::TFormH19 &layout = *windows.formH19;
    layout.show();
    if (!QTest::qWaitForWindowExposed(&layout))
        std::fprintf(stderr, "layout window not exposed\n");
    layout.Button22Click();
    save(layout, out + QStringLiteral("layout-window.png"));
    layout.hide();

    // Help › "عن البرنامج" on the default profile.
    QTimer::singleShot(300, [&] {
        if (QWidget *about = QApplication::activeModalWidget()) {
            save(*about, out + QStringLiteral("about-tanzil.png"));
            if (auto *text = about->findChild<QTextBrowser *>()) {
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() * 45 / 100);
                save(*about, out + QStringLiteral("about-tanzil-figures.png"));
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
                save(*about, out + QStringLiteral("about-tanzil-notice.png"));
            }
            about->close();
        }
    });
    control<QAction>(form, "MenuAbout")->trigger();

    // File › "فتح" on Data/Profiles/madina, chosen in the folder dialog.
    const QString madina = velmora::programFolder() + QStringLiteral("Data/Profiles/madina");
    QTimer::singleShot(200, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            save(*dialog, out + QStringLiteral("open-dialog.png"));
            // With nothing typed, the dialog chooses the folder it shows.
            dialog->setDirectory(madina);
            clock.restart();
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
        }
        // Anything still modal after the choice (a message box) is pictured and closed.
        QTimer::singleShot(3000, [&] {
            if (QWidget *other = QApplication::activeModalWidget()) {
                save(*other, out + QStringLiteral("unexpected.png"));
                other->close();
            }
        });
    });
    control<QAction>(form, "MenuOpen")->trigger();
    std::printf("madina opened through the menu in %lld ms\n", clock.elapsed());
    save(form, out + QStringLiteral("open-madina.png"));

    QTimer::singleShot(300, [&] {
        if (QWidget *about = QApplication::activeModalWidget()) {
            save(*about, out + QStringLiteral("about-madina.png"));
            // Its figures and the published ones, further down.
            if (auto *text = about->findChild<QTextBrowser *>()) {
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() * 45 / 100);
                save(*about, out + QStringLiteral("about-madina-figures.png"));
            }
            about->close();
        }
    });
    control<QAction>(form, "MenuAbout")->trigger();
    QTimer::singleShot(300, [&] {
        if (QWidget *help = QApplication::activeModalWidget()) {
            save(*help, out + QStringLiteral("help.png"));
            help->close();
        }
    });
    control<QAction>(form, "MenuHelp")->trigger();

    velmora::setMessageHandler(nullptr);
    return 0;
}
