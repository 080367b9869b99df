// velmora-query: answers questions about the corpus tables from a script,
// with the program's table engine, filters and writers. See --help.

#include "QueryCommand.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    return velmora::query::runQuery(arguments, stdout, stderr);
}
