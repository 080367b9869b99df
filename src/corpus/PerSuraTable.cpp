#include "CorpusStore.h"
#include "Schemas.h"

#include "platform/services/Error.h"

#include <QCoreApplication>

namespace velmora {

namespace {

int letterPosition(const QString &letter)
{
    const auto &letters = letterOrder();
    for (int i = 0; i < kLetterCount; ++i) {
        if (letters[i] == letter)
            return i;
    }
    return -1;
}

// Where the letter rows come from, for messages: the table file when the
// tables were loaded from a folder.
QString letterRowsSource(const CorpusStore &store)
{
    if (store.tableFolder.isEmpty())
        return QCoreApplication::translate("PerSuraTable", "Table SoraHarfCDS");
    return QCoreApplication::translate("PerSuraTable", "Table file \"%1SoraHarf.cds\"").arg(store.tableFolder);
}

// The first letter of the letter order that a group has not given yet:
// where rows in the letter order went wrong.
QString firstMissingLetter(const std::array<bool, kLetterCount> &seen)
{
    for (int i = 0; i < kLetterCount; ++i) {
        if (!seen[i])
            return letterOrder()[i];
    }
    return QString();
}

Table &existing(const std::unique_ptr<Table> &table, const char *member)
{
    if (!table)
        throw Error(QCoreApplication::translate("PerSuraTable", "Table %1 was not loaded").arg(QLatin1String(member)));
    return *table;
}

} // namespace

QStringList letterTotalLines(const std::array<qint64, kLetterCount> &totals)
{
    QStringList lines;
    lines << QCoreApplication::translate("PerSuraTable", "مجموع أعداد كل حرف :") << QString();
    const QString letterLine = QCoreApplication::translate("PerSuraTable", "عدد الحرف  ' %1 '  في كل القرآن الكريم : %2");
    qint64 grandTotal = 0;
    for (int i = 0; i < kLetterCount; ++i) {
        lines << letterLine.arg(letterOrder()[i], QString::number(totals[i]));
        grandTotal += totals[i];
    }
    lines << QString()
          << QCoreApplication::translate("PerSuraTable", "العدد الإجمالي لكل الحروف في نص القرآن الكريم : %1")
                 .arg(grandTotal);
    return lines;
}

void buildPerSuraTable(CorpusStore &store, PerSuraSink &sink)
{
    Table &perSura = store.ClientDataSet1;
    perSura.fieldDefs() = perSuraFields();
    perSura.createDataSet();
    sink.setLabel2Caption(QCoreApplication::translate("PerSuraTable", "عرض افقي لحروف سور القرآن الكريم"));

    Table &sora = existing(store.SoraCDS, "SoraCDS");
    Table &soraHarf = existing(store.SoraHarfCDS, "SoraHarfCDS");
    sora.open();
    sora.first();
    soraHarf.open();
    soraHarf.first();

    sora.addIndex(QStringLiteral("SoranoIndex"), QStringLiteral("SORANO"), IndexOption::CaseInsensitive);
    sora.setIndexName(QStringLiteral("SoranoIndex"));

    QString nomSora = sora.fieldByName(QStringLiteral("NAME")).asString();
    std::int32_t nSora = sora.fieldByName(QStringLiteral("SORANO")).asInteger();
    std::array<qint64, kLetterCount> arrayHarf{};
    // Sura numbers SoraCDS lacks: their rows are built without the sura's
    // facts and the build goes on; one error names them all at the end. The
    // name and place fields are required, so such a row holds kUnknownName
    // in both.
    const QString kUnknownName = QStringLiteral("؟");
    QStringList unknownSuras;
    bool known = true;

    // The letter rows come in groups of 28, one group per sura; the sura
    // number of a group is that of its first row.
    while (!soraHarf.eof()) {
        const std::int32_t numSora = soraHarf.fieldByName(QStringLiteral("SORANO")).asInteger();
        if (numSora != nSora) {
            nSora = numSora;
            known = sora.findKey(numSora);
            if (known)
                nomSora = sora.fieldByName(QStringLiteral("NAME")).asString();
            else {
                nomSora = kUnknownName;
                unknownSuras << QString::number(numSora);
            }
        }

        perSura.append();
        perSura.fieldByName(QStringLiteral("رقم")).setAsInteger(numSora);
        perSura.fieldByName(QStringLiteral("السورة")).setAsString(nomSora);
        // The group must give each of the 28 letters once, all for its sura.
        std::array<bool, kLetterCount> seen{};
        for (int i = 0; i < kLetterCount; ++i) {
            if (soraHarf.eof()) {
                throw Error(QCoreApplication::translate(
                                "PerSuraTable", "%1: sura %2 is incomplete: its letter rows end where \"%3\" was expected")
                                .arg(letterRowsSource(store), QString::number(numSora), firstMissingLetter(seen)));
            }
            const std::int32_t rowSora = soraHarf.fieldByName(QStringLiteral("SORANO")).asInteger();
            if (rowSora != numSora) {
                throw Error(QCoreApplication::translate("PerSuraTable",
                                                        "%1: the letter rows of sura %2 are out of step: row %3 "
                                                        "belongs to sura %4 where \"%5\" of sura %2 was expected")
                                .arg(letterRowsSource(store), QString::number(numSora), QString::number(soraHarf.recNo()),
                                     QString::number(rowSora), firstMissingLetter(seen)));
            }
            const QString harf = soraHarf.fieldByName(QStringLiteral("HARF")).asString();
            const std::int32_t count = soraHarf.fieldByName(QStringLiteral("NBREOCC")).asInteger();
            // Each count goes to the column and the total of the letter its
            // own row names, whatever its place within the group.
            const int letter = letterPosition(harf);
            if (letter < 0) {
                throw FieldNotFoundError(
                    QCoreApplication::translate("PerSuraTable", "Field \"%1\" not found in table \"%2\"")
                        .arg(harf, perSura.name()));
            }
            if (seen[letter]) {
                throw Error(QCoreApplication::translate(
                                "PerSuraTable",
                                "%1: sura %2 has the letter \"%3\" twice (row %4) where \"%5\" was expected")
                                .arg(letterRowsSource(store), QString::number(numSora), harf,
                                     QString::number(soraHarf.recNo()), firstMissingLetter(seen)));
            }
            seen[letter] = true;
            perSura.field(2 + letter).setAsInteger(count);
            arrayHarf[letter] += count;
            soraHarf.next();
        }
        const auto soraFigure = [&](const char *field) {
            return known ? sora.fieldByName(QLatin1String(field)).asInteger() : 0;
        };
        perSura.fieldByName(QStringLiteral("حروف")).setAsInteger(soraFigure("HARFCOUNT"));
        perSura.fieldByName(QStringLiteral("كلمات")).setAsInteger(soraFigure("KALIMACOUNT"));
        perSura.fieldByName(QStringLiteral("ايات")).setAsInteger(soraFigure("AIACOUNT"));
        perSura.fieldByName(QStringLiteral("مصحف")).setAsInteger(soraFigure("ORDREMUSHAF"));
        perSura.fieldByName(QStringLiteral("نزول")).setAsInteger(soraFigure("ORDRENOUZOUL"));
        perSura.fieldByName(QStringLiteral("مكي_مدني"))
            .setAsString(known ? sora.fieldByName(QStringLiteral("LIEUNOUZOUL")).asString() : kUnknownName);
        perSura.post();
    }

    sink.appendMemoLines(letterTotalLines(arrayHarf));
    if (!unknownSuras.isEmpty()) {
        throw Error(QCoreApplication::translate("PerSuraTable",
                                                "Sura %1 of table SoraHarfCDS has no row in table SoraCDS: built "
                                                "with an unknown name and zero figures")
                        .arg(unknownSuras.join(QStringLiteral(", "))));
    }
}

} // namespace velmora
