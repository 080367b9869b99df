// velmora-query: answers questions about the corpus tables from a script,
// with the program's table engine, filters and writers. See --help.

#include "ClaimCommand.h"
#include "CommandArguments.h"
#include "CompareCommand.h"
#include "FindCommand.h"
#include "QueryCommand.h"

#include "browser/Language.h"
#include "platform/services/Interruption.h"
#include "platform/services/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <memory>
#include <new>

int main(int argc, char **argv)
{
    velmora::query::guardStandardStreams();
    velmora::installInterruptionHandlers();
    using namespace velmora::query;
    const QStringList arguments = argumentsFromNative(argc, argv);
    // A claim's report lays out text and pictures, which takes fonts: a GUI
    // application, on the screenless platform unless another is asked for.
    std::unique_ptr<QCoreApplication> app;
    if (arguments.contains(QLatin1String("claim")) && arguments.contains(QLatin1String("--report"))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Every message in one language, as in the program: that of --lang
    // wherever it stands, else the locale's.
    if (!velmora::applyLanguage(velmora::chooseLanguage(languageAsked(arguments), QLocale::system())))
        CommandReport("velmora-query", stderr).say(QueryTexts::tr("تعذر تحميل ترجمة الرسائل، فتبقى بالعربية."));
    // The global options may come before the command's name; the first
    // other word names a command, or else the line is a table query.
    CommandLine line;
    try {
        line = splitCommandLine(arguments,
                                {QStringLiteral("claim"), QStringLiteral("find"), QStringLiteral("compare")});
    } catch (const UsageError &error) {
        return CommandReport("velmora-query", stderr).fail(2, error.message());
    }
    int status = 0;
    try {
        if (line.command == QLatin1String("claim"))
            status = runClaim(line.arguments, line.global, stdout, stderr);
        else if (line.command == QLatin1String("find"))
            status = runFind(line.arguments, line.global, stdout, stderr);
        else if (line.command == QLatin1String("compare"))
            status = runCompare(line.arguments, line.global, stdout, stderr);
        else
            status = runQuery(line.arguments, line.global, stdout, stderr);
    } catch (const std::bad_alloc &) {
        // Whatever the command held is released by now: there is room to say so.
        CommandReport("velmora-query", stderr).say(velmora::notEnoughMemoryMessage(velmora::MemoryTask::Action));
        status = 1;
    }
    const int closed = closeStandardOutput(stdout, stderr);
    return status != 0 ? status : closed;
}
