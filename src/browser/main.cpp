#include "Fonts.h"
#include "MainWindow.h"
#include "Startup.h"
#include "WindowIcon.h"
#include "platform/services/Messages.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::kApplicationTitle);
    QApplication::setWindowIcon(velmora::windowIcon());
    velmora::installFontSubstitutions();

    velmora::MessageBoxHandler messageBoxes;
    velmora::setMessageHandler(&messageBoxes);

    velmora::ProgramWindows windows = velmora::createWindows();
    windows.formExport->show();
    const int result = QApplication::exec();

    velmora::setMessageHandler(nullptr);
    return result;
}
