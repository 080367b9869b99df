// velmora-query: answers questions about the corpus tables from a script,
// with the program's table engine, filters and writers. See --help.

#include "ClaimCommand.h"
#include "CompareCommand.h"
#include "QueryCommand.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    // The first word names a subcommand; anything else is a table query.
    const QString command = arguments.value(0);
    if (command == QLatin1String("claim"))
        return velmora::query::runClaim(arguments.mid(1), stdout, stderr);
    if (command == QLatin1String("compare"))
        return velmora::query::runCompare(arguments.mid(1), stdout, stderr);
    return velmora::query::runQuery(arguments, stdout, stderr);
}
