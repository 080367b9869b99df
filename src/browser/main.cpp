#include "MainWindow.h"
#include "Startup.h"
#include "WindowIcon.h"
#include "platform/services/Messages.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::kApplicationTitle);
    QApplication::setWindowIcon(velmora::windowIcon());

    // velmora [--corpus DIR]: open the table files of DIR instead of Data/Dat.
    QCommandLineParser parser;
    const QCommandLineOption corpus(QStringLiteral("corpus"),
                                    QStringLiteral("Open the table files of DIR instead of Data/Dat."),
                                    QStringLiteral("DIR"));
    parser.addOption(corpus);
    parser.addHelpOption();
    parser.process(app);

    velmora::MessageBoxHandler messageBoxes;
    velmora::setMessageHandler(&messageBoxes);

    velmora::ProgramWindows windows = velmora::createWindows(parser.value(corpus));
    windows.formExport->show();
    const int result = QApplication::exec();

    velmora::setMessageHandler(nullptr);
    return result;
}
