// velmora-query: answers questions about the corpus tables from a script,
// with the program's table engine, filters and writers. See --help.

#include "ClaimCommand.h"
#include "CompareCommand.h"
#include "FindCommand.h"
#include "QueryCommand.h"

#include "platform/services/Interruption.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

int main(int argc, char **argv)
{
    velmora::query::guardStandardStreams();
    velmora::installInterruptionHandlers();
    const QStringList arguments = velmora::query::argumentsFromNative(argc, argv);
    // The first word names a subcommand; anything else is a table query.
    const QString command = arguments.value(0);
    // A claim's report lays out text and pictures, which takes fonts: a GUI
    // application, on the screenless platform unless another is asked for.
    std::unique_ptr<QCoreApplication> app;
    if (command == QLatin1String("claim") && arguments.contains(QLatin1String("--report"))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    int status = 0;
    if (command == QLatin1String("claim"))
        status = velmora::query::runClaim(arguments.mid(1), stdout, stderr);
    else if (command == QLatin1String("find"))
        status = velmora::query::runFind(arguments.mid(1), stdout, stderr);
    else if (command == QLatin1String("compare"))
        status = velmora::query::runCompare(arguments.mid(1), stdout, stderr);
    else
        status = velmora::query::runQuery(arguments, stdout, stderr);
    const int closed = velmora::query::closeStandardOutput(stdout, stderr);
    return status != 0 ? status : closed;
}
