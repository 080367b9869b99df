/*
 * Copies the sura facts and the letter counts from two database tables into plain values, and
 * answers lookups and selections on them. readChartCorpus first builds the suras sorted by number,
 * then walks the letter rows and adds each count to its sura through ChartCorpus::find. The
 * sorting must come first, since find is a binary search. Missing fields, unknown letters and
 * unknown suras end the reading with an exception, so a caller gets either a complete corpus or
 * none.
 */
#include "ChartCorpus.h"

#include "platform/services/Error.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

namespace {

// Turns a negative index into an exception, so the readers below can use the result without
// checking it.
int requiredField(const Table &table, const QString &name)
{
    const int index = table.fieldIndex(name);
    if (index < 0)
        throw FieldNotFoundError(
            QCoreApplication::translate("Charts", "Field '%1' not found in table %2").arg(name, table.name()));
    return index;
}

// Covers both a table that was never created and one that exists but is closed.
bool loaded(const std::unique_ptr<Table> &table)
{
    return table && table->isActive();
}

// Gives the zero-based place in letterOrder(), which is also the index into SuraFigures::counts,
// or -1 for any other text.
int letterPosition(const QString &letter)
{
    const auto &letters = letterOrder();
    const auto found = std::find(letters.begin(), letters.end(), letter);
    return found == letters.end() ? -1 : int(found - letters.begin());
}

std::vector<SuraFigures> readSuras(const Table &sora)
{
    // The field indexes are looked up once, before the rows, so a missing field is reported even
    // when the table is empty.
    const int number = requiredField(sora, QStringLiteral("SORANO"));
    const int name = requiredField(sora, QStringLiteral("NAME"));
    const int place = requiredField(sora, QStringLiteral("LIEUNOUZOUL"));
    const int revelation = requiredField(sora, QStringLiteral("ORDRENOUZOUL"));
    const int mushaf = requiredField(sora, QStringLiteral("ORDREMUSHAF"));
    const int verses = requiredField(sora, QStringLiteral("AIACOUNT"));
    const int words = requiredField(sora, QStringLiteral("KALIMACOUNT"));
    const int letters = requiredField(sora, QStringLiteral("HARFCOUNT"));

    std::vector<SuraFigures> suras(size_t(sora.recordCount()));
    for (int row = 0; row < sora.recordCount(); ++row) {
        SuraFigures &sura = suras[size_t(row)];
        sura.number = sora.integerAt(row, number);
        sura.name = sora.textAt(row, name);
        // An exact match: an empty or differently written value leaves the sura Meccan.
        sura.medinan = sora.textAt(row, place) == QStringLiteral("د");
        sura.revelationOrder = sora.integerAt(row, revelation);
        sura.mushafOrder = sora.integerAt(row, mushaf);
        sura.verses = sora.integerAt(row, verses);
        sura.words = sora.integerAt(row, words);
        sura.letters = sora.integerAt(row, letters);
    }
    // The table may be ordered by any column the user clicked.
    std::stable_sort(suras.begin(), suras.end(),
                     [](const SuraFigures &a, const SuraFigures &b) { return a.number < b.number; });
    return suras;
}

} // namespace

// Adds up the counts per letter and not the `letters` field, which comes from a column of its own;
// the shares of a heat map row rest on this sum.
qint64 SuraFigures::letterSum() const
{
    qint64 sum = 0;
    for (qint64 count : counts)
        sum += count;
    return sum;
}

// Needs `suras` ascending by number. With suras 1, 2 and 4, a search for 3 stops at 4 and gives
// nullptr because the numbers differ; a search for 5 reaches the end and gives nullptr too.
SuraFigures *ChartCorpus::find(int number)
{
    const auto found = std::lower_bound(suras.begin(), suras.end(), number,
                                        [](const SuraFigures &sura, int n) { return sura.number < n; });
    return found != suras.end() && found->number == number ? &*found : nullptr;
}

const SuraFigures *ChartCorpus::find(int number) const
{
    // Casting const away is only for sharing the search, which changes nothing; the result is
    // const again for the caller.
    return const_cast<ChartCorpus *>(this)->find(number);
}

ChartCorpus readChartCorpus(const CorpusStore &store)
{
    ChartCorpus corpus;
    if (!loaded(store.SoraCDS) || !loaded(store.SoraHarfCDS))
        return corpus;
    corpus.suras = readSuras(*store.SoraCDS);

    const Table &soraHarf = *store.SoraHarfCDS;
    const int suraField = requiredField(soraHarf, QStringLiteral("SORANO"));
    const int letterField = requiredField(soraHarf, QStringLiteral("HARF"));
    const int countField = requiredField(soraHarf, QStringLiteral("NBREOCC"));
    // Remembers the sura of the previous row, so a run of rows for one sura needs a single search.
    // Rows in mixed order still work, at the price of more searches. The pointer stays valid
    // because `suras` no longer grows or moves.
    SuraFigures *sura = nullptr;
    for (int row = 0; row < soraHarf.recordCount(); ++row) {
        const int number = soraHarf.integerAt(row, suraField);
        if (!sura || sura->number != number) {
            sura = corpus.find(number);
            if (!sura)
                throw Error(QCoreApplication::translate("Charts", "Table %1, record %2: sura %3 is not in table %4")
                                .arg(soraHarf.name())
                                .arg(row + 1)
                                .arg(number)
                                .arg(store.SoraCDS->name()));
        }
        const QString letter = soraHarf.textAt(row, letterField);
        const int position = letterPosition(letter);
        if (position < 0)
            throw Error(QCoreApplication::translate(
                            "Charts", "Table %1, record %2: '%3' in field HARF is not one of the 28 letters")
                            .arg(soraHarf.name())
                            .arg(row + 1)
                            .arg(letter));
        // Adds instead of assigning, so several rows for the same sura and letter are summed.
        sura->counts[size_t(position)] += soraHarf.integerAt(row, countField);
    }
    return corpus;
}

namespace {

// Keeps the order of corpus.suras, so the numbers come out ascending.
std::vector<int> surasWhere(const ChartCorpus &corpus, auto keep)
{
    std::vector<int> numbers;
    for (const SuraFigures &sura : corpus.suras) {
        if (keep(sura))
            numbers.push_back(sura.number);
    }
    return numbers;
}

} // namespace

// Together with medinanSuras this splits the corpus: a sura is in exactly one of the two lists.
std::vector<int> meccanSuras(const ChartCorpus &corpus)
{
    return surasWhere(corpus, [](const SuraFigures &sura) { return !sura.medinan; });
}

std::vector<int> medinanSuras(const ChartCorpus &corpus)
{
    return surasWhere(corpus, [](const SuraFigures &sura) { return sura.medinan; });
}

std::vector<int> allSuras(const ChartCorpus &corpus)
{
    return surasWhere(corpus, [](const SuraFigures &) { return true; });
}

} // namespace velmora
