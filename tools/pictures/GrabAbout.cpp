// A tool for looking at the About window and the manual in one language:
// starts the program's windows on a program folder, opens Help › manual
// and Help › About from the main window, and writes pictures of them (the
// About window also scrolled to its figures and its licences) to a folder.
// Usage: about_grab PROGRAM_FOLDER OUT_FOLDER [ar|en|fr] (Arabic when left out)

#include "browser/Language.h"
#include "browser/MainWindow.h"
#include "browser/Startup.h"
#include "platform/widgets/MessageBoxHandler.h"

#include "GrabPicture.h"
#include "PictureTool.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<QString> started = velmora::pictures::startPictureTool(argc, argv, "about_grab");
    if (!started)
        return 2;
    // The pictures of each language side by side in one folder.
    const QString out = *started + velmora::languageCode(velmora::currentLanguage()) + QLatin1Char('-');
    velmora::MessageBoxHandler boxes;
    velmora::setMessageHandler(&boxes);
    velmora::ProgramWindows windows = velmora::createWindows();
    velmora::TFormExport &form = *windows.formExport;
    form.show();

    QTimer::singleShot(300, [&] {
        if (QWidget *help = QApplication::activeModalWidget()) {
            velmora::pictures::save(*help, out + QStringLiteral("help.png"));
            if (auto *text = help->findChild<QTextBrowser *>()) {
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() / 2);
                velmora::pictures::save(*help, out + QStringLiteral("help-fields.png"));
            }
            help->close();
        }
    });
    velmora::pictures::control<QAction>(form, "MenuHelp")->trigger();

    QTimer::singleShot(300, [&] {
        if (QWidget *about = QApplication::activeModalWidget()) {
            velmora::pictures::save(*about, out + QStringLiteral("about.png"));
            if (auto *text = about->findChild<QTextBrowser *>()) {
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() * 45 / 100);
                velmora::pictures::save(*about, out + QStringLiteral("about-figures.png"));
                text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
                velmora::pictures::save(*about, out + QStringLiteral("about-licences.png"));
            }
            about->close();
        }
    });
    velmora::pictures::control<QAction>(form, "MenuAbout")->trigger();
    velmora::pictures::save(form, out + QStringLiteral("main.png"));

    velmora::setMessageHandler(nullptr);
    return 0;
}
