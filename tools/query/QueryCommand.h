#pragma once

// velmora-query: the table engine and its filters on the command line.

#include "CommandArguments.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace velmora {
class Table;
}

namespace velmora::query {

enum class OutputMode { None, Count, Csv, Tsv, Xlsx };

struct QueryOptions
{
    bool help = false;
    QString corpus; // folder of the table files; empty: Data/Dat beside the program
    QString table;
    QString where;
    QStringList order;
    QStringList fields;
    OutputMode mode = OutputMode::None;
    QString output;         // file name, or "-" for standard output
    bool noClobber = false; // an existing output file is left alone
};

// Reads the arguments of a table query, with `global` the options given
// before them; UsageError on a fault.
QueryOptions parseQueryArguments(const QStringList &arguments, GlobalOptions global = {});

QString queryHelpText();

// Runs the query: the answer goes to `out`, errors to `err`. Returns the
// exit status: 0 done, 1 a data error (a table that cannot be read, a bad
// filter, a field not found, a file that cannot be written), 2 a usage
// error. An output file appears only whole, by the placement rule that
// --help states.
int runQuery(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err);

// Writes `table` in `mode` (CSV, TSV or a workbook) by the tool's output
// rule: "-" is standard output (`out`; never a workbook); a name is
// replaced atomically, or left alone and refused when `noClobber` is set;
// links, devices, FIFOs and folders are refused. For every command that
// writes a table.
void writeTableAnswer(Table &table, OutputMode mode, const QString &output, bool noClobber, std::FILE *out);
// What a command says when a signal stopped it before its output was whole.
QString interruptedText();

// Refuses an output name that may not be written, before any work: the
// rule of writeTableAnswer; nothing for standard output.
void checkOutputTarget(const QString &output, bool noClobber);

// The arguments of main() as the tool reads them: file names byte for byte
// (fileNameFromNative), whatever the locale.
QStringList argumentsFromNative(int argc, char **argv);

// Makes sure that standard output is open: when the caller closed it, a
// descriptor that cannot be written takes its place, so that no file the
// tool opens later becomes its standard output and a write there fails.
void guardStandardStreams();

// Flushes and closes standard output at the end: 0, or 1 after saying on
// `err` why the last bytes could not be written.
int closeStandardOutput(std::FILE *out, std::FILE *err);

} // namespace velmora::query
