// Exports a small table again and again into the export folder of the
// program folder given, as a second instance of the program would: the
// same date and the same random numbers as its twin, so that both keep
// reaching for the same names at once.
//   export_race_helper FOLDER csv|xlsx|cells COUNT
// With the mode "interrupted" it makes one slow spreadsheet export of COUNT
// records instead, saying "writing" on its standard output once the file
// is being written, for a test that stops it with a signal.

#include "export/ExportCommand.h"
#include "export/ExportToExcel.h"
#include "platform/services/Interruption.h"
#include "platform/services/Clock.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Random.h"

#include <QThread>

#include <QCoreApplication>

#include <cstdio>
#include <exception>

using namespace velmora;

namespace {

int exportSlowly(int rows)
{
    installInterruptionHandlers();
    Table table(QStringLiteral("T"));
    table.addFieldDef(QStringLiteral("NUM"), FieldType::Integer, 0, false);
    table.addFieldDef(QStringLiteral("TEXT"), FieldType::WideText, 20, false);
    table.createDataSet();
    for (int i = 1; i <= rows; ++i) {
        table.append();
        table.field(0).setAsInteger(i);
        table.field(1).setAsString(QStringLiteral("row %1").arg(i));
        table.post();
    }
    const ExportProgress saving = [](int done, int) {
        if (done == 10) {
            std::puts("writing");
            std::fflush(stdout);
        }
        if (done >= 10)
            QThread::msleep(2);
        return true;
    };
    try {
        exportShownTable(&table, 0, {}, saving);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s folder csv|xlsx|cells count\n", argv[0]);
        return 2;
    }
    setProgramFolder(QString::fromLocal8Bit(argv[1]));
    setClockForTests(QDateTime(QDate(2022, 10, 25), QTime(14, 5, 9)));
    setRandomSeedForTests(1234);
    setExportPause([](int) {});
    const QByteArray mode(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    if (mode == "interrupted")
        return exportSlowly(count);

    Table table(QStringLiteral("T"));
    table.addFieldDef(QStringLiteral("NUM"), FieldType::Integer, 0, false);
    table.createDataSet();
    for (int i = 1; i <= 3; ++i) {
        table.append();
        table.field(0).setAsInteger(i);
        table.post();
    }

    try {
        for (int i = 0; i < count; ++i) {
            if (mode == "cells")
                ExportToExcel(table, soraHarf2ExportFileName());
            else
                exportShownTable(&table, mode == "csv" ? 1 : 0);
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
