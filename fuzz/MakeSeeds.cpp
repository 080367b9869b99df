// Writes a few small, valid table files into the folder given: the start
// of the fuzzer's corpus.

#include "platform/table/TableFile.h"

#include <QDir>

#include <cstdio>

using namespace velmora;

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    TableContent letters;
    letters.fields = {{QStringLiteral("NUM"), FieldType::Integer, 0, true},
                      {QStringLiteral("SORANO"), FieldType::Integer, 0, true},
                      {QStringLiteral("HARF"), FieldType::WideText, 1, true}};
    const QString text = QStringLiteral("بسماللهالرحمنالرحيم");
    for (int i = 0; i < text.size(); ++i)
        letters.rows.push_back({i + 1, 1 + i / 7, QString(text[i])});

    TableContent suras;
    suras.fields = {{QStringLiteral("SoraNo"), FieldType::Integer, 0, true},
                    {QStringLiteral("Name"), FieldType::WideText, 25, true},
                    {QStringLiteral("LieuNouzoul"), FieldType::NarrowText, 1, true},
                    {QStringLiteral("Text"), FieldType::WideMemo, 0, false}};
    suras.rows = {{1, QStringLiteral("الفاتحة"), QStringLiteral("M"), QStringLiteral("بسم الله")},
                  {2, QStringLiteral("البقرة"), QStringLiteral("D"), QVariant()},
                  {-2147483647 - 1, QVariant(), QVariant(), QStringLiteral("x")}};

    TableContent empty;
    empty.fields = {{QStringLiteral("A00"), FieldType::Integer, 0, true}};

    try {
        writeTableFile(folder.filePath(QStringLiteral("letters.cds")), letters);
        writeTableFile(folder.filePath(QStringLiteral("suras.cds")), suras);
        writeTableFile(folder.filePath(QStringLiteral("empty.cds")), empty);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
