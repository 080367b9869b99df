/*
 * Builds a small but consistent set of corpus tables from a short fixed list of verses and writes
 * them as table files. A single pass over suras, verses, words and letters fills the rows of all
 * seven tables, so their numbers and totals agree with each other; the files are written only
 * after the pass. Each row lists its values by position, so a change in the field order of a
 * schema has to be followed here.
 */
#include "CorpusFixture.h"

#include "corpus/CorpusStore.h"
#include "corpus/Schemas.h"
#include "platform/table/TableFile.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <map>

namespace velmora::test {

namespace {

// Verse texts in the 28-letter form; sura s takes verses 2s and 2s+1
// (modulo the list), so every sura has two verses.
const char *const kVerses[] = {
    "بسم الله الرحمن الرحيم",
    "الحمد لله رب العلمين",
    "قل هو الله احد",
    "الله الصمد",
    "لم يلد ولم يولد",
    "ولم يكن له كفوا احد",
    "قل اعوذ برب الفلق",
    "من شر ما خلق",
    "ثم ذكر ضحي ظل غيث خزي صبر طين شجر زرع",
};
constexpr int kVerseCount = sizeof(kVerses) / sizeof(kVerses[0]);

// Takes the fields by value, so the shared schema keeps its own sizes.
FieldDefs widened(FieldDefs fields)
{
    // The files declare their texts wide enough for what they hold.
    for (FieldDef &field : fields) {
        if (field.type == FieldType::WideText && field.name == QLatin1String("MOT"))
            field.size = 20;
    }
    return fields;
}

// Finds a table's fields by its member name. An unknown name gives a static empty list, which
// stays valid after the return.
const FieldDefs &schemaOf(const char *member)
{
    for (const CorpusTableSchema &schema : corpusSchemas()) {
        if (schema.member == QLatin1String(member))
            return schema.fields;
    }
    static const FieldDefs none;
    return none;
}

} // namespace

// Lays out a whole program folder: the tables go to Data/Dat, and Data/Out is made beside it.
void writeSmallCorpus(const QString &programFolder, const SmallCorpus &options, const std::vector<int> &medinanSuras)
{
    QDir().mkpath(programFolder + QStringLiteral("/Data/Out"));
    writeSmallCorpusFiles(programFolder + QStringLiteral("/Data/Dat"), options, {}, medinanSuras);
}

void writeSmallCorpusFiles(const QString &folder, const SmallCorpus &options, const TableAbout &about,
                           const std::vector<int> &medinanSuras)
{
    const QString dat = folder + QLatin1Char('/');
    QDir().mkpath(dat);

    TableContent quran{schemaOf("QuranCDS"), {}};
    TableContent harf{schemaOf("QuranHarfCDS"), {}};
    TableContent sora{schemaOf("SoraCDS"), {}};
    TableContent soraHarf{schemaOf("SoraHarfCDS"), {}};
    TableContent soraHarf2{schemaOf("SoraHarf2CDS"), {}};
    TableContent dicMots{widened(schemaOf("DicMotsCDS")), {}};
    TableContent mots{widened(schemaOf("MotsCDS")), {}};

    std::map<QString, int> wordIndex; // word -> row in dicMots
    // These run through the whole corpus; the counters declared inside the loops restart with each
    // sura, verse or word.
    int lineNo = 0, letterNo = 0, wordNo = 0;
    for (int s = 1; s <= options.suraCount; ++s) {
        std::array<int, kLetterCount> counts{};
        int suraLetters = 0, suraWords = 0, phs = 0;
        for (int v = 1; v <= 2; ++v) {
            // Sura 1 takes entries 0 and 1. With nine entries, sura 5 takes 8 and then wraps to 0.
            const QString text = QString::fromUtf8(kVerses[(2 * s + v - 3) % kVerseCount]);
            const QStringList words = text.split(QLatin1Char(' '));
            ++lineNo;
            int pha = 0, verseLetters = 0;
            for (int w = 0; w < words.size(); ++w) {
                const QString &word = words[w];
                ++wordNo;
                int phm = 0;
                for (QChar c : word) {
                    // Each letter in kVerses must occur in letterOrder(): for a missing one find()
                    // gives the end, and counts would be indexed with a position that belongs to
                    // no letter.
                    const int position = int(std::find(letterOrder().begin(), letterOrder().end(), QString(c))
                                             - letterOrder().begin());
                    // Counted up before the row is built, so numbering starts at 1.
                    ++letterNo, ++phs, ++pha, ++phm;
                    ++counts[position];
                    harf.rows.push_back({letterNo, position + 1, s, v, wordNo, lineNo, QString(c), int(c.unicode()),
                                         letterNo, phs, pha, phm, 1, w + 1, 0});
                }
                verseLetters += int(word.size());
                mots.rows.push_back({wordNo, lineNo, s, v, word, int(word.size())});
                auto found = wordIndex.find(word);
                if (found == wordIndex.end()) {
                    // Stores the row's index before the row is added: the first word gets index 0,
                    // while its own number in the table is 1.
                    wordIndex.emplace(word, int(dicMots.rows.size()));
                    dicMots.rows.push_back({int(dicMots.rows.size()) + 1, word, int(word.size()), 1});
                } else {
                    auto &occurrences = dicMots.rows[found->second][3];
                    occurrences = occurrences.toInt() + 1;
                }
            }
            quran.rows.push_back(
                {lineNo, s, v, int(words.size()), verseLetters, int(words.size()), verseLetters, text, text});
            suraLetters += verseLetters;
            suraWords += int(words.size());
        }
        const bool medinan = std::find(medinanSuras.begin(), medinanSuras.end(), s) != medinanSuras.end();
        // suraCount - s + 1 runs against the sura number: with 10 suras, sura 1 gets 10 and sura
        // 10 gets 1.
        sora.rows.push_back({s, QStringLiteral("سورة رقم %1").arg(s), s,
                             medinan ? QStringLiteral("د") : QStringLiteral("ك"), options.suraCount - s + 1, s, 2,
                             suraWords, suraLetters});
        // The braces make a row with one cell holding s; parentheses would make s empty cells.
        std::vector<QVariant> row2{s};
        // The same counts go out in two shapes: a row for each letter, zeros included, and one row
        // for the whole sura.
        for (int i = 0; i < kLetterCount; ++i) {
            soraHarf.rows.push_back({int(soraHarf.rows.size()) + 1, s, letterOrder()[i], counts[i]});
            row2.push_back(counts[i]);
        }
        soraHarf2.rows.push_back(row2);
    }

    writeTableFile(dat + QStringLiteral("Quran.cds"), quran, about);
    writeTableFile(dat + QStringLiteral("HarfTZ.cds"), harf, about);
    writeTableFile(dat + QStringLiteral("Sora.cds"), sora, about);
    writeTableFile(dat + QStringLiteral("SoraHarf.cds"), soraHarf, about);
    writeTableFile(dat + QStringLiteral("SoraHarf2.cds"), soraHarf2, about);
    writeTableFile(dat + QStringLiteral("DicMotsTZ.cds"), dicMots, about);
    writeTableFile(dat + QStringLiteral("MotsTZ.cds"), mots, about);
}

} // namespace velmora::test
