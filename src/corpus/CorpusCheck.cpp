/*
 * Cross-checks the six tables of a loaded corpus against one another and reports the first
 * disagreement as a sentence. checkCorpus runs a Checker, which first reads the sura table and the
 * verses into figures per sura and per verse, then holds the letter and word tables against those
 * figures. A disagreement travels as an exception from where it is found to checkCorpus, which
 * keeps its text in the result. The two requireConsistent functions turn an inconsistent result
 * into an Error for callers that must not go on with such a corpus.
 */
#include "CorpusCheck.h"

#include "CorpusStore.h"

#include "platform/services/Error.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

// Arrays by sura are one longer than this, so that a sura number is its own index; slot 0 stays
// unused.
constexpr int kSuraCount = 114;

// The texts of the disagreements, in the interface language.
class CheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(CorpusCheck)
};

// These names serve the messages only; the tables themselves come from the store.
const QString kQuranFile = QStringLiteral("Quran.cds");
const QString kLetterFile = QStringLiteral("HarfTZ.cds");
const QString kSoraFile = QStringLiteral("Sora.cds");
const QString kSoraHarfFile = QStringLiteral("SoraHarf.cds");
const QString kSoraHarf2File = QStringLiteral("SoraHarf2.cds");
const QString kWordFile = QStringLiteral("MotsTZ.cds");

// Numbers become strings because the arg() call with several arguments takes strings alone. It
// replaces the markers in one pass, so a table's text that itself contains %1 is left as it is.
QString number(qint64 value)
{
    return QString::number(value);
}

// Thrown inside the check to stop at the first disagreement.
struct Disagreement
{
    QString text;
};

// Never returns, so the code after a failed test may rely on the opposite of its condition:
// integerField, for one, returns an index known to be valid.
[[noreturn]] void disagree(const QString &text)
{
    throw Disagreement{text};
}

// One table with the file it came from, read by position.
struct Source
{
    // Borrowed from the store, which must outlive the check.
    const Table *table;
    QString file;

    int rows() const { return table->recordCount(); }

    // The position of an integer field; a table without it disagrees.
    int integerField(const char *name) const
    {
        const int index = table->fieldIndex(QLatin1String(name));
        // The type is tested along with the presence, because the position returned here is later
        // read through integerAt.
        if (index < 0 || table->fields()[index].type != FieldType::Integer)
            disagree(CheckTexts::tr("%1: لا يوجد فيه حقل «%2» من نوع عدد صحيح").arg(file, QLatin1String(name)));
        return index;
    }
    int integer(int row, int field) const { return table->integerAt(row, field); }

    // A sura number read at `row`, which must lie within 1–114.
    int sura(int row, int field) const
    {
        // Callers use the result as an index into the arrays by sura without a further test, so a
        // number outside the range must not get past this point. Messages count rows from 1, hence
        // row + 1.
        const int sura = integer(row, field);
        if (sura < 1 || sura > kSuraCount) {
            disagree(
                CheckTexts::tr("%1: الصف %2 يذكر السورة %3، وهي خارج 1–114").arg(file, number(row + 1), number(sura)));
        }
        return sura;
    }
};

// What Sora.cds says of one sura, and what Quran.cds adds up for it.
struct Sura
{
    int row = -1; // in Sora.cds; -1 when absent
    qint64 verses = 0, words = 0, letters = 0;
    int quranVerses = 0;
    qint64 quranWords = 0, quranLetters = 0;
};

// One verse of Quran.cds, by line (its row).
struct Verse
{
    int sura = 0;
    int aia = 0;
    qint64 words = 0;
    qint64 letters = 0;
};

using LetterCounts = std::array<qint64, kLetterCount>;

// Holds the figures that the reading steps gather and the comparing steps use. An instance serves
// one run: a second would meet the suras of the first in m_suras and report them as repeated.
class Checker
{
public:
    explicit Checker(const CorpusStore &store)
        : m_store(store)
        , m_quran{store.QuranCDS.get(), kQuranFile}
        , m_letters{store.QuranHarfCDS.get(), kLetterFile}
        , m_sora{store.SoraCDS.get(), kSoraFile}
        , m_soraHarf{store.SoraHarfCDS.get(), kSoraHarfFile}
        , m_soraHarf2{store.SoraHarf2CDS.get(), kSoraHarf2File}
        , m_words{store.MotsCDS.get(), kWordFile}
    { }

    void run()
    {
        // The order matters. readSuras fills the suras that requireKnownSura looks up, readVerses
        // adds the verses and the sums that the steps after it compare with, and readSoraHarf
        // supplies the letter counts for compareSoraHarf2 and checkLetterRows. An earlier step
        // also decides which disagreement is reported when there are several.
        checkAbouts();
        readSuras();
        readVerses();
        compareSuraFigures();
        readSoraHarf();
        compareSoraHarf2();
        checkLetterRows();
        checkWordRows();
    }

private:
    void checkAbouts() const;
    void readSuras();
    void readVerses();
    void compareSuraFigures() const;
    void readSoraHarf();
    void compareSoraHarf2() const;
    void checkLetterRows() const;
    void checkWordRows() const;

    // The sura `sura` read at `row` of `source` must be one of Sora.cds.
    void requireKnownSura(const Source &source, int row, int sura) const
    {
        // The number must already have passed Source::sura, since it is used as an index here.
        if (m_suras[static_cast<std::size_t>(sura)].row < 0) {
            disagree(CheckTexts::tr("%1: الصف %2 من السورة %3، و%4 ليس فيه هذه السورة")
                         .arg(source.file, number(row + 1), number(sura), kSoraFile));
        }
    }
    // The verse on line `line` named at `row` of `source` (with its sura and
    // number) must be that line of Quran.cds.
    const Verse &verseOnLine(const Source &source, int row, int line, int sura, int aia) const;

    const CorpusStore &m_store;
    Source m_quran, m_letters, m_sora, m_soraHarf, m_soraHarf2, m_words;
    std::array<Sura, kSuraCount + 1> m_suras{};
    // The highest sura number in Sora.cds. Once readSuras is done, suras 1 up to this one are all
    // present, so a corpus holding just suras 1 to 10 is checked as a whole of ten.
    int m_lastSura = 0;
    // The verse of line n is at n - 1, which holds because readVerses insists that each row's
    // LINENO is its position counted from 1.
    std::vector<Verse> m_verses;
    std::array<LetterCounts, kSuraCount + 1> m_suraLetters{}; // from SoraHarf.cds
};

// The keys of an `about` table that say which build a file belongs to.
bool identifiesBuild(const QString &key)
{
    // Other keys may differ from file to file without counting as a disagreement.
    return key == QLatin1String("profile") || key == QLatin1String("word_rule")
        || key.endsWith(QLatin1String("_sha256"));
}

// Gives an empty string for a key the table lacks, so a key missing on one side differs from a
// filled one on the other, but equals one that is there with an empty value.
QString aboutValue(const TableAbout &about, const QString &key)
{
    for (const auto &[k, v] : about) {
        if (k == key)
            return v;
    }
    return {};
}

void Checker::checkAbouts() const
{
    const std::pair<QString, TableAbout> *first = nullptr;
    for (const auto &entry : m_store.fileAbouts) {
        if (entry.second.empty())
            continue; // built without one: accepted as it is
        if (!first) {
            // The first file with an about table becomes the measure for the later ones, so
            // agreement with it means that they agree among themselves.
            first = &entry;
            continue;
        }
        // Each key of either table that identifies the build, in the order
        // written.
        for (const TableAbout *about : {&first->second, &entry.second}) {
            // Both tables' keys are walked, because a key that only one of them has would
            // otherwise go unnoticed: if the first file names a word_rule and this one does not,
            // mine is empty and the two differ.
            for (const auto &[key, value] : *about) {
                if (!identifiesBuild(key))
                    continue;
                const QString mine = aboutValue(entry.second, key);
                const QString theirs = aboutValue(first->second, key);
                if (mine != theirs) {
                    disagree(CheckTexts::tr("%1: جدول about فيه %2 = «%3»، و%4 فيه «%5»")
                                 .arg(entry.first, key, mine, first->first, theirs));
                }
            }
        }
    }
    // With no about table in the corpus there is nothing to compare.
    if (!first)
        return;
    // The profiles this program builds count one of the two texts their
    // files carry: the checksum of the counted text says which.
    const QString profile = aboutValue(first->second, QStringLiteral("profile"));
    // Reading the first table is enough here: the loop above has shown that the others give the
    // same profile and checksums.
    const QString counted = aboutValue(first->second, QStringLiteral("counted_text_sha256"));
    for (const auto &[name, textKey] : {std::pair{QStringLiteral("tanzil"), QStringLiteral("tanzil_text_sha256")},
                                        std::pair{QStringLiteral("madina"), QStringLiteral("madina_text_sha256")}}) {
        const QString own = aboutValue(first->second, textKey);
        // A profile named tanzil must have counted the text whose checksum is tanzil_text_sha256,
        // and madina likewise. Other profile names match neither pair, and a missing checksum
        // leaves nothing to compare, so both pass.
        if (profile == name && !counted.isEmpty() && !own.isEmpty() && counted != own) {
            disagree(CheckTexts::tr("%1: جدول about يذكر الملف الشخصي «%2»، لكن counted_text_sha256 يخالف %3")
                         .arg(first->first, profile, textKey));
        }
    }
}

void Checker::readSuras()
{
    const int soraNo = m_sora.integerField("SoraNo");
    const int verses = m_sora.integerField("AiaCount");
    const int words = m_sora.integerField("KalimaCount");
    const int letters = m_sora.integerField("HarfCount");
    for (int row = 0; row < m_sora.rows(); ++row) {
        const int suraNumber = m_sora.sura(row, soraNo);
        Sura &sura = m_suras[static_cast<std::size_t>(suraNumber)];
        // row doubles as the mark of presence: it is -1 until the sura's first row is read, so any
        // other value here means a repeat.
        if (sura.row >= 0) {
            disagree(CheckTexts::tr("%1: السورة %2 مكررة (الصفان %3 و%4)")
                         .arg(kSoraFile, number(suraNumber), number(sura.row + 1), number(row + 1)));
        }
        sura.row = row;
        sura.verses = m_sora.integer(row, verses);
        sura.words = m_sora.integer(row, words);
        sura.letters = m_sora.integer(row, letters);
        // The rows may come in any order, so the highest number is tracked instead of taken from
        // the last row.
        m_lastSura = std::max(m_lastSura, suraNumber);
    }
    // Looks for gaps below the highest sura, which is itself known to be present: with suras 1, 2
    // and 4 read, sura 3 is reported.
    for (int sura = 1; sura < m_lastSura; ++sura) {
        if (m_suras[static_cast<std::size_t>(sura)].row < 0) {
            disagree(CheckTexts::tr("%1: السورة %2 غير موجودة مع أن السورة %3 موجودة")
                         .arg(kSoraFile, number(sura), number(m_lastSura)));
        }
    }
}

void Checker::readVerses()
{
    const int line = m_quran.integerField("LINENO");
    const int soraNo = m_quran.integerField("SORANO");
    const int aiaNo = m_quran.integerField("AIANO");
    const int words = m_quran.integerField("NBKALIMATZ");
    const int letters = m_quran.integerField("NBHARFTZ");
    // The row of each verse, by sura and number, to find repeats.
    std::array<std::vector<int>, kSuraCount + 1> rowOfVerse;
    m_verses.reserve(static_cast<std::size_t>(m_quran.rows()));
    for (int row = 0; row < m_quran.rows(); ++row) {
        const int sura = m_quran.sura(row, soraNo);
        requireKnownSura(m_quran, row, sura);
        const int aia = m_quran.integer(row, aiaNo);
        if (aia < 1) {
            disagree(CheckTexts::tr("%1: الصف %2 يذكر الآية %3:%4، وترقيم الآيات يبدأ من 1")
                         .arg(kQuranFile, number(row + 1), number(sura), number(aia)));
        }
        std::vector<int> &rows = rowOfVerse[static_cast<std::size_t>(sura)];
        // A verse number far beyond the sura's count is caught below by the
        // count; only numbers within reach are looked up for repeats.
        if (aia <= m_quran.rows()) {
            // The vector grows to the verse number, and the bound above keeps that within the
            // table's row count, so a wild number cannot ask for a huge allocation.
            if (rows.size() < static_cast<std::size_t>(aia))
                rows.resize(static_cast<std::size_t>(aia), -1);
            // Verse 1 sits at index 0. The slot holds a row counted from 0, which is why -1 and
            // not 0 stands for a verse not met yet.
            int &first = rows[static_cast<std::size_t>(aia - 1)];
            if (first >= 0) {
                disagree(CheckTexts::tr("%1: الآية %2:%3 مكررة (الصفان %4 و%5)")
                             .arg(kQuranFile, number(sura), number(aia), number(first + 1), number(row + 1)));
            }
            first = row;
        }
        // This equality is what lets verseOnLine find a verse by its line number without a search.
        if (m_quran.integer(row, line) != row + 1) {
            disagree(CheckTexts::tr("%1: الصف %2 رقم سطره %3 بدل %2")
                         .arg(kQuranFile, number(row + 1), number(m_quran.integer(row, line))));
        }
        const Verse verse{sura, aia, m_quran.integer(row, words), m_quran.integer(row, letters)};
        m_verses.push_back(verse);
        // Summed over the sura's rows wherever they stand in the table, for the comparisons with
        // Sora.cds and the letter tables.
        Sura &figures = m_suras[static_cast<std::size_t>(sura)];
        ++figures.quranVerses;
        figures.quranWords += verse.words;
        figures.quranLetters += verse.letters;
    }
    for (int sura = 1; sura <= m_lastSura; ++sura) {
        const Sura &figures = m_suras[static_cast<std::size_t>(sura)];
        if (figures.quranVerses != figures.verses) {
            disagree(
                CheckTexts::tr("%1: في السورة %2 من الآيات %3، و%4 يذكر %5")
                    .arg(kQuranFile, number(sura), number(figures.quranVerses), kSoraFile, number(figures.verses)));
        }
        // As many verses as the sura has, none repeated: a number left
        // out means another lies beyond the count.
        const std::vector<int> &rows = rowOfVerse[static_cast<std::size_t>(sura)];
        for (int aia = 1; aia <= figures.quranVerses; ++aia) {
            // With verses 1, 2 and 4 the slot of verse 3 is still -1. The size test covers stray
            // numbers that were never stored: in a table of 3 rows holding 1, 2 and 9, the vector
            // ends at 2 and verse 3 lies beyond it.
            if (static_cast<std::size_t>(aia) > rows.size() || rows[static_cast<std::size_t>(aia - 1)] < 0) {
                disagree(CheckTexts::tr("%1: السورة %2 ليس فيها الآية %3، وعدد آياتها %4")
                             .arg(kQuranFile, number(sura), number(aia), number(figures.quranVerses)));
            }
        }
    }
}

void Checker::compareSuraFigures() const
{
    // The verse counts are not compared here because readVerses has already done so.
    for (int sura = 1; sura <= m_lastSura; ++sura) {
        const Sura &figures = m_suras[static_cast<std::size_t>(sura)];
        if (figures.letters != figures.quranLetters) {
            disagree(
                CheckTexts::tr("%1: في السورة %2 من الحروف %3، و%4 يذكر %5")
                    .arg(kSoraFile, number(sura), number(figures.letters), kQuranFile, number(figures.quranLetters)));
        }
        if (figures.words != figures.quranWords) {
            disagree(CheckTexts::tr("%1: في السورة %2 من الكلمات %3، و%4 يذكر %5")
                         .arg(kSoraFile, number(sura), number(figures.words), kQuranFile, number(figures.quranWords)));
        }
    }
}

void Checker::readSoraHarf()
{
    const int soraNo = m_soraHarf.integerField("SORANO");
    const int count = m_soraHarf.integerField("NBREOCC");
    const int harf = m_soraHarf.table->fieldIndex(QStringLiteral("HARF"));
    // HARF is a text field, so integerField cannot look it up and only its presence is tested.
    if (harf < 0)
        disagree(CheckTexts::tr("%1: لا يوجد فيه حقل «%2»").arg(kSoraHarfFile, QStringLiteral("HARF")));
    std::array<std::array<int, kLetterCount>, kSuraCount + 1> rowOf;
    // Row 0 is a real row, so the slots must start at -1 for an absent letter to be told from one
    // on the first row.
    for (auto &rows : rowOf)
        rows.fill(-1);
    for (int row = 0; row < m_soraHarf.rows(); ++row) {
        const int sura = m_soraHarf.sura(row, soraNo);
        requireKnownSura(m_soraHarf, row, sura);
        const QString text = m_soraHarf.table->textAt(row, harf);
        const auto &letters = letterOrder();
        const auto found = std::find(letters.begin(), letters.end(), text);
        if (found == letters.end()) {
            disagree(CheckTexts::tr("%1: الصف %2 يذكر «%3»، وليس من الحروف الثمانية والعشرين")
                         .arg(kSoraHarfFile, number(row + 1), text));
        }
        // A letter's place in letterOrder is its index from here on; column A01 of SoraHarf2.cds
        // and NumHarf 1 in HarfTZ.cds both stand for index 0.
        const auto letter = static_cast<std::size_t>(found - letters.begin());
        int &first = rowOf[static_cast<std::size_t>(sura)][letter];
        if (first >= 0) {
            disagree(CheckTexts::tr("%1: في السورة %2 الحرف «%3» مرتين (الصفان %4 و%5)")
                         .arg(kSoraHarfFile, number(sura), text, number(first + 1), number(row + 1)));
        }
        first = row;
        m_suraLetters[static_cast<std::size_t>(sura)][letter] = m_soraHarf.integer(row, count);
    }
    for (int sura = 1; sura <= m_lastSura; ++sura) {
        qint64 total = 0;
        for (int letter = 0; letter < kLetterCount; ++letter) {
            // A letter that does not occur in a sura still needs its row with a count of 0; a
            // missing row is not read as zero.
            if (rowOf[static_cast<std::size_t>(sura)][static_cast<std::size_t>(letter)] < 0) {
                disagree(CheckTexts::tr("%1: ليس للسورة %2 صف للحرف «%3»")
                             .arg(kSoraHarfFile, number(sura), letterOrder()[static_cast<std::size_t>(letter)]));
            }
            total += m_suraLetters[static_cast<std::size_t>(sura)][static_cast<std::size_t>(letter)];
        }
        const qint64 expected = m_suras[static_cast<std::size_t>(sura)].quranLetters;
        // The total alone would not notice two letters with their counts exchanged;
        // checkLetterRows settles that by counting the rows of each letter.
        if (total != expected) {
            disagree(CheckTexts::tr("%1: في السورة %2 من الحروف %3، و%4 يذكر %5")
                         .arg(kSoraHarfFile, number(sura), number(total), kQuranFile, number(expected)));
        }
    }
}

void Checker::compareSoraHarf2() const
{
    const int soraNo = m_soraHarf2.integerField("A00");
    std::array<int, kLetterCount> columns{};
    for (int letter = 0; letter < kLetterCount; ++letter) {
        // The number is padded to two digits, so index 0 gives A01 and index 27 gives A28. The
        // byte array has to stay alive while integerField reads its characters.
        const QByteArray name = QStringLiteral("A%1").arg(letter + 1, 2, 10, QLatin1Char('0')).toLatin1();
        columns[static_cast<std::size_t>(letter)] = m_soraHarf2.integerField(name.constData());
    }
    std::array<bool, kSuraCount + 1> seen{};
    for (int row = 0; row < m_soraHarf2.rows(); ++row) {
        const int sura = m_soraHarf2.sura(row, soraNo);
        requireKnownSura(m_soraHarf2, row, sura);
        seen[static_cast<std::size_t>(sura)] = true;
        for (int letter = 0; letter < kLetterCount; ++letter) {
            const int count = m_soraHarf2.integer(row, columns[static_cast<std::size_t>(letter)]);
            const qint64 expected = m_suraLetters[static_cast<std::size_t>(sura)][static_cast<std::size_t>(letter)];
            if (count != expected) {
                disagree(CheckTexts::tr("%1: في السورة %2 من الحرف «%3» %4، و%5 يذكر %6")
                             .arg(kSoraHarf2File, number(sura), letterOrder()[static_cast<std::size_t>(letter)],
                                  number(count), kSoraHarfFile, number(expected)));
            }
        }
    }
    // The loop above sees only the rows that exist, so a sura without one has to be looked for
    // separately.
    for (int sura = 1; sura <= m_lastSura; ++sura) {
        if (!seen[static_cast<std::size_t>(sura)])
            disagree(CheckTexts::tr("%1: ليس فيه صف للسورة %2").arg(kSoraHarf2File, number(sura)));
    }
}

const Verse &Checker::verseOnLine(const Source &source, int row, int line, int sura, int aia) const
{
    // The range is tested before the line is used as an index. After a normal return, line - 1 is
    // also a valid index into the callers' own counts, which are as long as m_verses.
    if (line < 1 || line > static_cast<int>(m_verses.size())) {
        disagree(CheckTexts::tr("%1: الصف %2 يذكر السطر %3، و%4 فيه %5 آية")
                     .arg(source.file, number(row + 1), number(line), kQuranFile, number(qint64(m_verses.size()))));
    }
    const Verse &verse = m_verses[static_cast<std::size_t>(line - 1)];
    if (verse.sura != sura || verse.aia != aia) {
        disagree(CheckTexts::tr("%1: الصف %2 يذكر الآية %3:%4 في السطر %5، و%6 فيه الآية %7:%8")
                     .arg(source.file, number(row + 1), number(sura), number(aia), number(line), kQuranFile,
                          number(verse.sura), number(verse.aia)));
    }
    return verse;
}

void Checker::checkLetterRows() const
{
    const int soraNo = m_letters.integerField("SORANO");
    const int aiaNo = m_letters.integerField("AIANO");
    const int line = m_letters.integerField("LINENO");
    const int numHarf = m_letters.integerField("NumHarf");
    std::vector<qint64> perVerse(m_verses.size());
    std::array<qint64, kSuraCount + 1> perSura{};
    std::array<LetterCounts, kSuraCount + 1> perLetter{};
    for (int row = 0; row < m_letters.rows(); ++row) {
        const int sura = m_letters.sura(row, soraNo);
        const int letter = m_letters.integer(row, numHarf);
        if (letter < 1 || letter > kLetterCount) {
            disagree(CheckTexts::tr("%1: الصف %2 رقم حرفه %3، وهو خارج 1–28")
                         .arg(kLetterFile, number(row + 1), number(letter)));
        }
        const int lineNo = m_letters.integer(row, line);
        // No call of requireKnownSura is needed: the row must name the same sura as a verse
        // already read, and readVerses has checked that one. The returned verse is not used, only
        // the test.
        verseOnLine(m_letters, row, lineNo, sura, m_letters.integer(row, aiaNo));
        ++perVerse[static_cast<std::size_t>(lineNo - 1)];
        ++perSura[static_cast<std::size_t>(sura)];
        ++perLetter[static_cast<std::size_t>(sura)][static_cast<std::size_t>(letter - 1)];
    }
    // The totals are compared from the widest to the narrowest, by sura, by letter within the sura
    // and by verse, so the message names the largest unit that is off.
    for (int sura = 1; sura <= m_lastSura; ++sura) {
        const qint64 expected = m_suras[static_cast<std::size_t>(sura)].quranLetters;
        if (perSura[static_cast<std::size_t>(sura)] != expected) {
            disagree(CheckTexts::tr("%1: في السورة %2 من صفوف الحروف %3، و%4 يذكر %5 حرفا")
                         .arg(kLetterFile, number(sura), number(perSura[static_cast<std::size_t>(sura)]), kQuranFile,
                              number(expected)));
        }
    }
    for (int sura = 1; sura <= m_lastSura; ++sura) {
        for (int letter = 0; letter < kLetterCount; ++letter) {
            const qint64 rows = perLetter[static_cast<std::size_t>(sura)][static_cast<std::size_t>(letter)];
            const qint64 expected = m_suraLetters[static_cast<std::size_t>(sura)][static_cast<std::size_t>(letter)];
            // Catches a row filed under the wrong letter, which leaves the sura's total as it was.
            if (rows != expected) {
                disagree(CheckTexts::tr("%1: في السورة %2 من صفوف الحرف «%3» %4، و%5 يذكر %6")
                             .arg(kLetterFile, number(sura), letterOrder()[static_cast<std::size_t>(letter)],
                                  number(rows), kSoraHarfFile, number(expected)));
            }
        }
    }
    // Catches a row placed in the wrong verse of its sura: if one row moves from verse 1 to verse
    // 2, the counts by sura and by letter still agree, but verse 1 is one short.
    for (std::size_t i = 0; i < m_verses.size(); ++i) {
        if (perVerse[i] != m_verses[i].letters) {
            disagree(CheckTexts::tr("%1: في الآية %2:%3 من صفوف الحروف %4، و%5 يذكر %6 حرفا")
                         .arg(kLetterFile, number(m_verses[i].sura), number(m_verses[i].aia), number(perVerse[i]),
                              kQuranFile, number(m_verses[i].letters)));
        }
    }
}

void Checker::checkWordRows() const
{
    const int soraNo = m_words.integerField("SORANO");
    const int aiaNo = m_words.integerField("AIANO");
    const int line = m_words.integerField("LINENO");
    std::vector<qint64> perVerse(m_verses.size());
    for (int row = 0; row < m_words.rows(); ++row) {
        const int sura = m_words.sura(row, soraNo);
        const int lineNo = m_words.integer(row, line);
        verseOnLine(m_words, row, lineNo, sura, m_words.integer(row, aiaNo));
        ++perVerse[static_cast<std::size_t>(lineNo - 1)];
    }
    // Totals by sura need no test of their own: compareSuraFigures has matched the sums of these
    // word counts with Sora.cds. The loop runs over the verses, not the rows, so a verse without
    // any row is compared too, with a count of 0.
    for (std::size_t i = 0; i < m_verses.size(); ++i) {
        if (perVerse[i] != m_verses[i].words) {
            disagree(CheckTexts::tr("%1: في الآية %2:%3 من صفوف الكلمات %4، و%5 يذكر %6 كلمة")
                         .arg(kWordFile, number(m_verses[i].sura), number(m_verses[i].aia), number(perVerse[i]),
                              kQuranFile, number(m_verses[i].words)));
        }
    }
}

} // namespace

QString CorpusCheck::message() const
{
    return CheckTexts::tr("المدونة في \"%1\" غير متسقة، فأرقامها غير موثوقة: %2").arg(folder, disagreement);
}

CorpusCheck checkCorpus(const CorpusStore &store)
{
    CorpusCheck check;
    check.folder = store.tableFolder;
    // Checker follows the pointers of all six tables without testing them, so one that is absent
    // or inactive ends the check here.
    for (const std::unique_ptr<Table> *table : {&store.QuranCDS, &store.QuranHarfCDS, &store.SoraCDS,
                                                &store.SoraHarfCDS, &store.SoraHarf2CDS, &store.MotsCDS}) {
        if (!*table || !(*table)->isActive())
            return check; // not loaded: the load reported why
    }
    // Set before the run, so that a check stopped by a disagreement still counts as carried out,
    // while the early return above leaves the flag untouched.
    check.checked = true;
    try {
        // The two kinds of failure are caught separately below because Disagreement does not
        // derive from Error; both end up as the text of the disagreement.
        Checker(store).run();
    } catch (const Disagreement &found) {
        check.disagreement = found.text;
    } catch (const Error &error) {
        // A value that cannot be read as the check needs it.
        check.disagreement = error.message();
    }
    return check;
}

void requireConsistentCorpus(const CorpusCheck &check)
{
    if (check.inconsistent())
        throw Error(check.message());
}

void requireConsistentCorpusFolder(const QString &folder)
{
    // The store is local, so its tables are released on return as well as when an Error is thrown.
    CorpusStore store;
    // The folder is passed on ending in a slash whichever way it was given: data/corpus becomes
    // data/corpus/. The consistency read next is what the load leaves in the store.
    store.loadTables(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    requireConsistentCorpus(store.consistency);
}

} // namespace velmora
