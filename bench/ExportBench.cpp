// Exporting the letter table (about 322,000 rows of 15 fields) to CSV and to
// a spreadsheet file, beside sqlite3 writing the same rows as CSV.

#include "BenchCommon.h"

#include "export/CsvWriter.h"
#include "export/ExcelWriter.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace velmora;

Table &letterTable()
{
    static Table table(QStringLiteral("QuranHarfCDS"));
    if (!table.isActive())
        table.loadFromFile(bench::datFolder() + QStringLiteral("HarfTZ.cds"));
    return table;
}

void BM_CsvExportLetterTable(benchmark::State &state)
{
    QTemporaryDir dir;
    Table &table = letterTable();
    const QString file = dir.filePath(QStringLiteral("letters.csv"));
    double bytes = 0;
    for (auto _ : state) {
        const QString written = SaveToCSVFile(file, table);
        // An export never replaces a file: the name is freed for the next one.
        state.PauseTiming();
        bytes = double(QFile(written).size());
        QFile::remove(written);
        state.ResumeTiming();
    }
    state.counters["rows"] = table.recordCount();
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_CsvExportLetterTable)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The peer: sqlite3 writing the same rows, with a header, as CSV.
void BM_Sqlite3CsvExportLetterTable(benchmark::State &state)
{
    QTemporaryDir dir;
    const std::string command = "sqlite3 -csv -header '" + bench::datFolder().toStdString()
        + "HarfTZ.cds' 'select * from rows' > '" + dir.filePath(QStringLiteral("letters.csv")).toStdString() + "'";
    for (auto _ : state) {
        if (!bench::runCommand(state, command))
            break;
    }
}
BENCHMARK(BM_Sqlite3CsvExportLetterTable)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SpreadsheetExportLetterTable(benchmark::State &state)
{
    QTemporaryDir dir;
    Table &table = letterTable();
    const QString file = dir.filePath(QStringLiteral("letters.xlsx"));
    QString written;
    for (auto _ : state)
        written = SaveToExcelFile(file, table);
    state.counters["peak_resident_MB"] = bench::peakResidentMB();
    state.counters["bytes"] = double(QFile(written).size());
}
BENCHMARK(BM_SpreadsheetExportLetterTable)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
