// A tool for looking at the program: starts it on a program folder, shows
// views 3 (the start), 0 and 1 and the verse window, and writes a picture
// of each to a folder; then opens the madina profile through File › "فتح"
// and shows the About window on it. Prints how long start-up, the view
// changes and the opening took.
// Usage: browser_grab PROGRAM_FOLDER OUT_FOLDER

#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "browser/VerseTextWindow.h"
#include "platform/services/Services.h"
#include "platform/widgets/CategoryButtons.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QMouseEvent>
#include <QTest>

#include <cstdio>

namespace {

void chooseView(velmora::CategoryButtons &list, int view)
{
    const QPointF pos = list.categoryRect(view).center();
    QMouseEvent press(QEvent::MouseButtonPress, pos, list.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, list.mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    QApplication::sendEvent(&list, &release);
}

void save(QWidget &window, const QString &path)
{
    QApplication::processEvents();
    if (!window.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("wrote %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: browser_grab PROGRAM_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    QApplication::setApplicationName(velmora::kApplicationTitle);
    velmora::MessageBoxHandler boxes;
    velmora::setMessageHandler(&boxes);
    velmora::setProgramFolder(QString::fromLocal8Bit(argv[1]));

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

    clock.restart();
    chooseView(*form.CategoryButtons1, 0);
    QApplication::processEvents();
    std::printf("view 0 shown after %lld ms\n", clock.elapsed());
    save(form, out + QStringLiteral("view0.png"));
    form.DBGrid1->grab(QRect(form.DBGrid1->width() - 420, 0, 420, 160))
        .scaled(840, 320)
        .save(out + QStringLiteral("view0-grid-zoom.png"));

    clock.restart();
    chooseView(*form.CategoryButtons1, 1);
    QApplication::processEvents();
    std::printf("view 1 shown after %lld ms\n", clock.elapsed());
    save(form, out + QStringLiteral("view1.png"));

    velmora::TFormQuranText &verses = *windows.formQuranText;
    verses.show();
    if (!QTest::qWaitForWindowExposed(&verses))
        std::fprintf(stderr, "verse window not exposed\n");
    save(verses, out + QStringLiteral("verse-window.png"));
    verses.hide();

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
    form.MenuAbout->trigger();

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
    form.MenuOpen->trigger();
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
    form.MenuAbout->trigger();
    QTimer::singleShot(300, [&] {
        if (QWidget *help = QApplication::activeModalWidget()) {
            save(*help, out + QStringLiteral("help.png"));
            help->close();
        }
    });
    form.MenuHelp->trigger();

    velmora::setMessageHandler(nullptr);
    return 0;
}
