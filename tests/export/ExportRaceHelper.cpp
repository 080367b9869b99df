// Exports a small table again and again into the export folder of the
// program folder given, as a second instance of the program would: the
// same date and the same random numbers as its twin, so that both keep
// reaching for the same names at once.
//   export_race_helper FOLDER csv|xlsx|cells COUNT

#include "export/ExportCommand.h"
#include "export/ExportToExcel.h"
#include "platform/services/Services.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

using namespace velmora;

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
