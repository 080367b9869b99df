// velmora-query: answers questions about the corpus tables from a script,
// with the program's table engine, filters and writers. See --help.

#include "QueryCommand.h"

#include "platform/services/Interruption.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    velmora::query::guardStandardStreams();
    velmora::installInterruptionHandlers();
    QCoreApplication app(argc, argv);
    const int status = velmora::query::runQuery(velmora::query::argumentsFromNative(argc, argv), stdout, stderr);
    const int closed = velmora::query::closeStandardOutput(stdout, stderr);
    return status != 0 ? status : closed;
}
