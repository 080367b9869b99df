#include "CommandLine.h"
#include "Fonts.h"
#include "Language.h"
#include "Startup.h"
#include "WindowIcon.h"
#include "platform/services/Error.h"
#include "platform/services/ExportFolder.h"
#include "platform/services/Interruption.h"
#include "platform/services/Messages.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char **argv)
{
    // An export cut short by a signal removes its partial file; what a
    // killed process left is removed here.
    velmora::installInterruptionHandlers();
    QApplication app(argc, argv);
    QApplication::setApplicationName(velmora::kApplicationTitle);
    QApplication::setWindowIcon(velmora::windowIcon());
    velmora::installFontSubstitutions();

    // The locale's language first, so that a wrong option is told in it.
    const QLocale locale = QLocale::system();
    velmora::applyLanguage(velmora::chooseLanguage(std::nullopt, locale));
    velmora::ProgramOptions options;
    try {
        options = velmora::readCommandLine(QApplication::arguments());
    } catch (const velmora::Error &error) {
        std::fprintf(stderr, "velmora: %s\n", error.what());
        return 2;
    }
    if (!velmora::applyLanguage(velmora::chooseLanguage(options.language, locale)))
        std::fprintf(
            stderr, "velmora: %s\n",
            QCoreApplication::translate("main", "تعذر تحميل ترجمة الواجهة، فتبقى بالعربية.").toLocal8Bit().constData());
    if (options.showHelp) {
        std::fputs(velmora::commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    }
    velmora::removeInterruptedExports();
    return velmora::runProgram(options);
}
