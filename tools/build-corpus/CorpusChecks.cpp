/*
 * Cross-checks the finished tables by adding up the same quantities along different routes and
 * comparing them, without changing anything. The row shapes are checked first, because the later
 * steps read cells by column index and convert them without testing. Then the verse, letter and
 * word rows are summed per sura and held against the sura tables, and last the whole-text sums are
 * held against row counts and totals. The first mismatch throws, so each step can build on those
 * before it.
 */
#include "CorpusChecks.h"

#include "platform/services/Error.h"

#include <QSet>

#include <map>

namespace velmora::corpusbuild {

namespace {

// Marked noreturn so that functions such as Columns::index may end in a call to it without
// returning a value.
[[noreturn]] void fail(const QString &what)
{
    throw Error(QStringLiteral("corpus self-check failed: ") + what);
}

// Reads one table's columns by field name.
class Columns
{
public:
    // Keeps a reference to the table, which must outlive this object; only the name is copied.
    Columns(const TableContent &table, const char *tableName)
        : m_table(table)
        , m_name(QLatin1String(tableName))
    { }

    // A linear search that throws on an unknown name. The callers look each column up once before
    // their row loops and then use the number.
    int index(const char *field) const
    {
        for (qsizetype i = 0; i < m_table.fields.size(); ++i) {
            if (m_table.fields[i].name == QLatin1String(field))
                return int(i);
        }
        fail(QStringLiteral("%1 has no field %2").arg(m_name, QLatin1String(field)));
    }

    // Neither row nor column is range-checked, and toInt() turns an unset value into 0.
    // checkWidths has to run before the readers are used.
    int integer(std::size_t row, int column) const { return m_table.rows[row][column].toInt(); }
    QString text(std::size_t row, int column) const { return m_table.rows[row][column].toString(); }
    std::size_t rows() const { return m_table.rows.size(); }
    const QString &name() const { return m_name; }

private:
    const TableContent &m_table;
    QString m_name;
};

// Takes qint64 so that int values, container sizes and large sums can be compared without mixing
// signed and unsigned types.
void expectEqual(qint64 a, qint64 b, const QString &what)
{
    if (a != b)
        fail(QStringLiteral("%1: %2 against %3").arg(what).arg(a).arg(b));
}

// Checks each row for the number of values, and each value for presence, type and width.
void checkWidths(const TableContent &table, const QString &fileName)
{
    const qsizetype fieldCount = table.fields.size();
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<QVariant> &row = table.rows[r];
        // Has to precede the field loop, which indexes the row by field number.
        if (row.size() != std::size_t(fieldCount))
            fail(QStringLiteral("%1 row %2 has %3 values for %4 fields")
                     .arg(fileName)
                     .arg(r + 1)
                     .arg(row.size())
                     .arg(fieldCount));
        for (qsizetype f = 0; f < fieldCount; ++f) {
            const FieldDef &field = table.fields[f];
            const QVariant &value = row[std::size_t(f)];
            const bool isText = field.type != FieldType::Integer;
            // An unset value fails only in a required field. A set one must have exactly the
            // expected type: a qint64 in an integer field is refused although it would convert.
            if (!value.isValid() ? field.required : value.typeId() != (isText ? QMetaType::QString : QMetaType::Int))
                fail(QStringLiteral("%1 row %2 field %3: missing or wrongly typed value")
                         .arg(fileName)
                         .arg(r + 1)
                         .arg(field.name));
            // Width is measured in UTF-16 units. WideMemo fields are exempt because their length
            // is not bounded by the declared size; the builder declares its added one with size 0.
            if (isText && field.type != FieldType::WideMemo && value.toString().size() > field.size)
                fail(QStringLiteral("%1 row %2 field %3: '%4' is wider than %5")
                         .arg(fileName)
                         .arg(r + 1)
                         .arg(field.name, value.toString())
                         .arg(field.size));
        }
    }
}

} // namespace

void checkCorpus(const BuiltCorpus &corpus, const QList<SuraFact> &facts, const LetterRules &rules, int expectedSuras)
{
    for (const auto &[fileName, content] : corpus.files())
        checkWidths(*content, fileName);

    // Suras and their verses.
    const Columns sora(corpus.sora, "Sora.cds");
    // These two counts must match before the loop below, which reads facts by the row index of
    // Sora.cds.
    expectEqual(qint64(sora.rows()), expectedSuras, QStringLiteral("suras in Sora.cds"));
    expectEqual(facts.size(), expectedSuras, QStringLiteral("suras in the sura facts"));
    const int soraNo = sora.index("SoraNo"), aiaCount = sora.index("AiaCount");
    const int kalimaCount = sora.index("KalimaCount"), harfCount = sora.index("HarfCount");
    for (std::size_t s = 0; s < sora.rows(); ++s) {
        // Proves that sura numbers run from 1 without gaps or repeats, so the later loops can take
        // s + 1 as the sura's key.
        expectEqual(sora.integer(s, soraNo), qint64(s + 1), QStringLiteral("Sora.cds row %1 sura number").arg(s + 1));
        expectEqual(sora.integer(s, aiaCount), facts[qsizetype(s)].verses,
                    QStringLiteral("verses of sura %1 in Sora.cds and in the facts").arg(s + 1));
    }

    // Per-sura sums of the verse, letter and word tables.
    std::map<int, qint64> versesOf, lettersFromVerses, wordsFromVerses, lettersFromHarf, wordsFromMots;
    // The per-sura maps start empty, and operator[] creates an entry of 0 on first use. A sura
    // without rows in a table thus compares as 0 instead of needing a special case.
    const Columns quran(corpus.quran, "Quran.cds");
    const int qSura = quran.index("SORANO"), qLine = quran.index("LINENO");
    const int qWords = quran.index("NBKALIMATZ"), qLetters = quran.index("NBHARFTZ");
    for (std::size_t r = 0; r < quran.rows(); ++r) {
        expectEqual(quran.integer(r, qLine), qint64(r + 1), QStringLiteral("Quran.cds LINENO of row %1").arg(r + 1));
        const int s = quran.integer(r, qSura);
        ++versesOf[s];
        lettersFromVerses[s] += quran.integer(r, qLetters);
        wordsFromVerses[s] += quran.integer(r, qWords);
    }
    const Columns harf(corpus.harfTZ, "HarfTZ.cds");
    const int hSura = harf.index("SORANO"), hNum = harf.index("NumHarf"), hHarf = harf.index("HARF");
    const int hCode = harf.index("cHarf"), hPhq = harf.index("PHQ"), hAbjad = harf.index("H10");
    std::map<std::pair<int, int>, qint64> letterOfSura; // (sura, letter position) -> count
    for (std::size_t r = 0; r < harf.rows(); ++r) {
        const int s = harf.integer(r, hSura), position = harf.integer(r, hNum);
        // The order of the conditions matters: the range test guards the index into rules.letters,
        // and the length test guards reading the first character.
        if (position < 1 || position > kLetters || harf.text(r, hHarf).size() != 1
            || harf.text(r, hHarf)[0].unicode() != rules.letters[position - 1].code
            || harf.integer(r, hCode) != int(rules.letters[position - 1].code)
            || harf.integer(r, hAbjad) != rules.letters[position - 1].abjad)
            fail(QStringLiteral("HarfTZ.cds row %1: letter, NumHarf, cHarf and H10 disagree").arg(r + 1));
        // PHQ must equal the row number, so a lost, repeated or swapped letter row shows up here.
        expectEqual(harf.integer(r, hPhq), qint64(r + 1), QStringLiteral("HarfTZ.cds PHQ of row %1").arg(r + 1));
        ++lettersFromHarf[s];
        ++letterOfSura[{s, position}];
    }
    const Columns mots(corpus.mots, "MotsTZ.cds");
    const int mSura = mots.index("SORANO");
    for (std::size_t r = 0; r < mots.rows(); ++r)
        ++wordsFromMots[mots.integer(r, mSura)];

    const Columns soraHarf(corpus.soraHarf, "SoraHarf.cds");
    const int shSura = soraHarf.index("SORANO"), shHarf = soraHarf.index("HARF"), shCount = soraHarf.index("NBREOCC");
    const Columns soraHarf2(corpus.soraHarf2, "SoraHarf2.cds");
    // With exactly 28 rows per sura guaranteed, the row index computed in the loop below stays
    // within the table.
    expectEqual(qint64(soraHarf.rows()), qint64(sora.rows()) * kLetters, QStringLiteral("rows of SoraHarf.cds"));
    expectEqual(qint64(soraHarf2.rows()), qint64(sora.rows()), QStringLiteral("rows of SoraHarf2.cds"));
    qint64 allLetters = 0, allWords = 0, allVerses = 0;
    for (std::size_t s = 0; s < sora.rows(); ++s) {
        const int number = int(s + 1);
        const QString ofSura = QStringLiteral(" of sura %1").arg(number);
        const qint64 letters = sora.integer(s, harfCount);
        const qint64 words = sora.integer(s, kalimaCount);
        allLetters += letters;
        allWords += words;
        allVerses += sora.integer(s, aiaCount);
        // From here on the sums gathered from the detail tables are held against the Sora.cds row
        // of the same sura.
        expectEqual(versesOf[number], sora.integer(s, aiaCount),
                    QStringLiteral("verses in Quran.cds and Sora.cds") + ofSura);
        expectEqual(lettersFromVerses[number], letters, QStringLiteral("letters in Quran.cds and Sora.cds") + ofSura);
        expectEqual(lettersFromHarf[number], letters, QStringLiteral("letters in HarfTZ.cds and Sora.cds") + ofSura);
        expectEqual(wordsFromVerses[number], words, QStringLiteral("words in Quran.cds and Sora.cds") + ofSura);
        expectEqual(wordsFromMots[number], words, QStringLiteral("words in MotsTZ.cds and Sora.cds") + ofSura);
        // Column 0 is A00, the sura number, which is why letter i is read from column i + 1
        // further down.
        expectEqual(soraHarf2.integer(s, 0), number, QStringLiteral("A00 of SoraHarf2.cds row %1").arg(number));
        qint64 sum = 0;
        for (int i = 0; i < kLetters; ++i) {
            // SoraHarf.cds is read by computed position, not by search. For sura 2 and the third
            // letter, s = 1 and i = 2 give index 28 + 2 = 30, reported as row 31.
            const std::size_t row = s * kLetters + std::size_t(i);
            const QString letter = QStringLiteral(" letter %1").arg(i + 1) + ofSura;
            expectEqual(soraHarf.integer(row, shSura), number, QStringLiteral("SORANO in SoraHarf.cds for") + letter);
            // The letter must be confirmed before its count is used, or counts would be compared
            // under the wrong letter.
            if (soraHarf.text(row, shHarf) != QString(QChar(char16_t(rules.letters[i].code))))
                fail(QStringLiteral("SoraHarf.cds row %1 is not in the letter order").arg(row + 1));
            const qint64 count = soraHarf.integer(row, shCount);
            // A letter that does not occur in the sura has no entry in the map and reads as 0, so
            // its SoraHarf.cds row must exist and hold 0.
            expectEqual(count, letterOfSura[{number, i + 1}],
                        QStringLiteral("SoraHarf.cds and HarfTZ.cds for") + letter);
            expectEqual(soraHarf2.integer(s, i + 1), count,
                        QStringLiteral("SoraHarf2.cds and SoraHarf.cds for") + letter);
            sum += count;
        }
        // Closes the circle: the 28 counts must add up to the sura's own letter total.
        expectEqual(sum, letters, QStringLiteral("the 28 counts and HarfCount") + ofSura);
    }

    // Whole-text totals.
    const Columns dic(corpus.dicMots, "DicMotsTZ.cds");
    const int dOcc = dic.index("NBOCC"), dMot = dic.index("MOT");
    qint64 occurrences = 0;
    QSet<QString> distinct;
    for (std::size_t r = 0; r < dic.rows(); ++r) {
        occurrences += dic.integer(r, dOcc);
        // The set drops repeats, so its size equals the row count only if no word is listed twice.
        // Rows a, b, a would give 2 against 3.
        distinct.insert(dic.text(r, dMot));
    }
    expectEqual(distinct.size(), qint64(dic.rows()), QStringLiteral("distinct words in DicMotsTZ.cds"));
    expectEqual(occurrences, qint64(mots.rows()), QStringLiteral("NBOCC of DicMotsTZ.cds and rows of MotsTZ.cds"));
    // The loop above visits only the suras listed in Sora.cds. A detail row with any other sura
    // number would slip past it, but makes the row count here larger than the sum over the suras.
    expectEqual(allLetters, qint64(harf.rows()), QStringLiteral("HarfCount of all suras and rows of HarfTZ.cds"));
    expectEqual(allWords, qint64(mots.rows()), QStringLiteral("KalimaCount of all suras and rows of MotsTZ.cds"));
    expectEqual(allVerses, qint64(quran.rows()), QStringLiteral("AiaCount of all suras and rows of Quran.cds"));
    // The builder took these totals from its running counters, so this compares them with the rows
    // that were really stored.
    expectEqual(qint64(harf.rows()), corpus.totals.letters, QStringLiteral("letters in HarfTZ.cds and the totals"));
    expectEqual(qint64(mots.rows()), corpus.totals.words, QStringLiteral("words in MotsTZ.cds and the totals"));
    expectEqual(qint64(quran.rows()), corpus.totals.verses, QStringLiteral("verses in Quran.cds and the totals"));
}

} // namespace velmora::corpusbuild
