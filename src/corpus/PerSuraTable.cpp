#include "CorpusStore.h"
#include "Schemas.h"

#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QHash>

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
    const QString letterLine = QCoreApplication::translate("PerSuraTable",
                                                           "عدد الحرف  ' %1 '  في كل القرآن الكريم : %2");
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

namespace {

// The positions of the fields the build reads, looked up once by name (the
// engine's field-not-found error for a missing one).
struct SoraHarfFields
{
    explicit SoraHarfFields(Table &soraHarf)
        : sura(soraHarf.fieldByName(QStringLiteral("SORANO")).index())
        , harf(soraHarf.fieldByName(QStringLiteral("HARF")).index())
        , count(soraHarf.fieldByName(QStringLiteral("NBREOCC")).index())
    { }
    int sura, harf, count;
};

struct SoraFields
{
    explicit SoraFields(Table &sora)
        : sura(sora.fieldByName(QStringLiteral("SORANO")).index())
        , name(sora.fieldByName(QStringLiteral("NAME")).index())
        , figures{sora.fieldByName(QStringLiteral("HARFCOUNT")).index(),
                  sora.fieldByName(QStringLiteral("KALIMACOUNT")).index(),
                  sora.fieldByName(QStringLiteral("AIACOUNT")).index(),
                  sora.fieldByName(QStringLiteral("ORDREMUSHAF")).index(),
                  sora.fieldByName(QStringLiteral("ORDRENOUZOUL")).index()}
        , place(sora.fieldByName(QStringLiteral("LIEUNOUZOUL")).index())
    { }
    int sura, name;
    // In the order of the per-sura columns "حروف", "كلمات", "ايات", "مصحف", "نزول".
    std::array<int, 5> figures;
    int place;
};

// Where the letter rows and the sura rows come from, for messages: their
// files when the tables were loaded from a folder.
QString letterRowsSource(const CorpusStore &store)
{
    if (store.tableFolder.isEmpty())
        return QCoreApplication::translate("PerSuraTable", "Table SoraHarfCDS");
    return QCoreApplication::translate("PerSuraTable", "Table file \"%1SoraHarf.cds\"").arg(store.tableFolder);
}

QString suraRowsSource(const CorpusStore &store)
{
    if (store.tableFolder.isEmpty())
        return QCoreApplication::translate("PerSuraTable", "الجدول SoraCDS");
    return QCoreApplication::translate("PerSuraTable", "ملف الجدول \"%1Sora.cds\"").arg(store.tableFolder);
}

// Every value the per-sura table takes must be there: all its fields are
// required. Throws naming the source, the row (from 1) and the field.
void requireValue(const Table &table, int position, int field, const QString &source)
{
    if (table.isNullAt(position, field)) {
        throw RequiredFieldError(
            QCoreApplication::translate("PerSuraTable",
                                        "%1، الصف %2، الحقل \"%3\": لا قيمة فيه، وجدول السور والحروف يحتاجها")
                .arg(source, QString::number(position + 1), table.fields()[field].name));
    }
}

// The 28 letter rows of one sura, as counts in the letter order.
struct LetterGroup
{
    std::int32_t sura = 0;
    std::array<std::int32_t, kLetterCount> counts{};
};

// Reads the group of 28 rows that starts at `first`: all of one sura (that
// of its first row), each letter once, in any order within the group.
LetterGroup readLetterGroup(const Table &soraHarf, const SoraHarfFields &f, int first, const QString &source,
                            const QString &perSuraName)
{
    LetterGroup group;
    requireValue(soraHarf, first, f.sura, source);
    group.sura = soraHarf.integerAt(first, f.sura);
    const QString numSora = QString::number(group.sura);
    std::array<bool, kLetterCount> seen{};
    for (int i = 0; i < kLetterCount; ++i) {
        const int position = first + i;
        if (position >= soraHarf.recordCount()) {
            throw Error(QCoreApplication::translate(
                            "PerSuraTable", "%1: sura %2 is incomplete: its letter rows end where \"%3\" was expected")
                            .arg(source, numSora, firstMissingLetter(seen)));
        }
        requireValue(soraHarf, position, f.sura, source);
        const std::int32_t rowSora = soraHarf.integerAt(position, f.sura);
        if (rowSora != group.sura) {
            throw Error(QCoreApplication::translate("PerSuraTable",
                                                    "%1: the letter rows of sura %2 are out of step: row %3 "
                                                    "belongs to sura %4 where \"%5\" of sura %2 was expected")
                            .arg(source, numSora, QString::number(position + 1), QString::number(rowSora),
                                 firstMissingLetter(seen)));
        }
        requireValue(soraHarf, position, f.harf, source);
        const QString harf = soraHarf.textAt(position, f.harf);
        // Each count goes to the column and the total of the letter its
        // own row names, whatever its place within the group.
        const int letter = letterPosition(harf);
        if (letter < 0) {
            throw FieldNotFoundError(
                QCoreApplication::translate("PerSuraTable", "Field \"%1\" not found in table \"%2\"")
                    .arg(harf, perSuraName));
        }
        if (seen[static_cast<std::size_t>(letter)]) {
            throw Error(
                QCoreApplication::translate(
                    "PerSuraTable", "%1: sura %2 has the letter \"%3\" twice (row %4) where \"%5\" was expected")
                    .arg(source, numSora, harf, QString::number(position + 1), firstMissingLetter(seen)));
        }
        seen[static_cast<std::size_t>(letter)] = true;
        requireValue(soraHarf, position, f.count, source);
        group.counts[static_cast<std::size_t>(letter)] = soraHarf.integerAt(position, f.count);
    }
    return group;
}

// Appends and posts the per-sura row of `group`, with the name and figures
// of the sura at `soraPosition` in SoraCDS, or the unknown mark and zero
// figures when it is -1. The name and place fields are required, so an
// unknown sura's row holds "؟" in both.
void appendSuraRow(Table &perSura, const LetterGroup &group, const Table &sora, const SoraFields &f, int soraPosition,
                   const QString &soraSource)
{
    const QString kUnknown = QStringLiteral("؟");
    const bool known = soraPosition >= 0;
    perSura.append();
    perSura.field(0).setAsInteger(group.sura);
    if (known)
        requireValue(sora, soraPosition, f.name, soraSource);
    perSura.field(1).setAsString(known ? sora.textAt(soraPosition, f.name) : kUnknown);
    for (int letter = 0; letter < kLetterCount; ++letter)
        perSura.field(2 + letter).setAsInteger(group.counts[static_cast<std::size_t>(letter)]);
    for (std::size_t i = 0; i < f.figures.size(); ++i) {
        if (known)
            requireValue(sora, soraPosition, f.figures[i], soraSource);
        perSura.field(2 + kLetterCount + static_cast<int>(i))
            .setAsInteger(known ? sora.integerAt(soraPosition, f.figures[i]) : 0);
    }
    if (known)
        requireValue(sora, soraPosition, f.place, soraSource);
    perSura.field(2 + kLetterCount + 5).setAsString(known ? sora.textAt(soraPosition, f.place) : kUnknown);
    perSura.post();
}

void addToTotals(LetterTotals &totals, const LetterGroup &group)
{
    for (std::size_t letter = 0; letter < totals.size(); ++letter)
        totals[letter] += group.counts[letter];
}

} // namespace

QString perSuraCaption()
{
    return QCoreApplication::translate("PerSuraTable", "عرض افقي لحروف سور القرآن الكريم");
}

LetterTotals buildPerSuraTable(CorpusStore &store)
{
    Table &perSura = store.ClientDataSet1;
    perSura.fieldDefs() = perSuraFields();
    perSura.createDataSet();

    Table &sora = existing(store.SoraCDS, "SoraCDS");
    Table &soraHarf = existing(store.SoraHarfCDS, "SoraHarfCDS");
    sora.open();
    soraHarf.open();
    // The sura table is left ordered by sura number, for the sura view.
    sora.addIndex(QStringLiteral("SoranoIndex"), QStringLiteral("SORANO"), IndexOption::CaseInsensitive);
    sora.setIndexName(QStringLiteral("SoranoIndex"));

    const SoraFields soraFields(sora);
    const SoraHarfFields letterFields(soraHarf);
    const QString soraSource = suraRowsSource(store);
    const QString letterSource = letterRowsSource(store);

    // Each sura's position in SoraCDS; the first of a repeated number wins,
    // as a search on the index finds it.
    QHash<std::int32_t, int> soraPositions;
    for (int position = 0; position < sora.recordCount(); ++position) {
        requireValue(sora, position, soraFields.sura, soraSource);
        const std::int32_t number = sora.integerAt(position, soraFields.sura);
        if (!soraPositions.contains(number))
            soraPositions.insert(number, position);
    }

    LetterTotals totals{};
    QStringList unknownSuras;
    // The letter rows come in groups of 28, one group per sura.
    for (int first = 0; first < soraHarf.recordCount(); first += kLetterCount) {
        const LetterGroup group = readLetterGroup(soraHarf, letterFields, first, letterSource, perSura.name());
        const int soraPosition = soraPositions.value(group.sura, -1);
        if (soraPosition < 0)
            unknownSuras << QString::number(group.sura);
        appendSuraRow(perSura, group, sora, soraFields, soraPosition, soraSource);
        addToTotals(totals, group);
    }

    if (!unknownSuras.isEmpty()) {
        throw UnknownSurasError(QCoreApplication::translate("PerSuraTable",
                                                            "Sura %1 of table SoraHarfCDS has no row in table SoraCDS: "
                                                            "built with an unknown name and zero figures")
                                    .arg(unknownSuras.join(QStringLiteral(", "))),
                                totals);
    }
    return totals;
}

PerSuraOutcome buildPerSuraOutcome(CorpusStore &store)
{
    PerSuraOutcome outcome;
    try {
        outcome.totals = buildPerSuraTable(store);
    } catch (const UnknownSurasError &error) {
        outcome.totals = error.totals();
        outcome.error = error.message();
    } catch (const Error &error) {
        outcome.error = error.message();
    }
    // One error: a failure of the build names its own file and row;
    // otherwise the corpus's first disagreement, if its tables disagree.
    if (outcome.error.isEmpty() && store.consistency.inconsistent())
        outcome.error = store.consistency.message();
    return outcome;
}

} // namespace velmora
