/*
 * Builds the seven corpus tables in memory from the split source suras, then writes them out as
 * files in a separate step. buildCorpus runs a one-shot Builder: it first checks that texts and
 * facts agree, because the later steps index the facts and the shown verses by position without
 * checking again. One pass over the verses then fills the verse, word, letter and sura tables
 * together, and running counters give the numbers that tie their rows to each other. The
 * distinct-word table comes last, since its occurrence counts and column width are final only
 * after the last sura.
 */
#include "CorpusBuilder.h"

#include "counting/TextForms.h"
#include "corpus/Schemas.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QHash>

namespace velmora::corpusbuild {

namespace {

// The declared fields of the table that the loader reads from `fileName`
// (for HarfTZ.cds, the first of its two tables).
FieldDefs fileFields(const QString &fileName)
{
    for (const CorpusTableSchema &schema : corpusSchemas()) {
        if (schema.fileName == fileName)
            return schema.fields;
    }
    throw Error(QStringLiteral("no corpus table is loaded from %1").arg(fileName));
}

// Sets the size of each field with this name; a name that matches nothing changes nothing.
void setFieldSize(FieldDefs &fields, const QString &name, int size)
{
    for (FieldDef &field : fields) {
        if (field.name == name)
            field.size = size;
    }
}

// Letters of a text as written: every character but the space.
int lettersAsWritten(const QString &text)
{
    int count = 0;
    for (QChar ch : text) {
        // A character beyond U+FFFF takes two UTF-16 units, so its low surrogate is skipped and
        // the pair counts once.
        if (ch != QLatin1Char(' ') && !ch.isLowSurrogate())
            ++count;
    }
    return count;
}

// Running numbers over the whole text, not reset per sura or verse. Each is incremented before
// use, so rows number from 1 and the final values double as the totals.
struct Counters
{
    int lineNo = 0;
    int wordNo = 0;
    int letterNo = 0;
};

// Good for a single build(), which moves the result out. It keeps references to the sources and
// rules, so both must outlive it.
class Builder
{
public:
    Builder(const CorpusSources &sources, const LetterRules &rules)
        : m_sources(sources)
        , m_rules(rules)
    {
        // The profile's own rules: the bundled defaults with its word rule.
        m_switches.words = sources.words;
        // Makes each letter's one-character text once, so that the letter rows copy a shared value
        // instead of building a string each time. The length 1 is needed because the array has no
        // terminator.
        for (int i = 0; i < kLetters; ++i) {
            const char32_t code[] = {rules.letters[i].code};
            m_letterTexts[i] = QString::fromUcs4(code, 1);
        }
    }

    BuiltCorpus build()
    {
        // Must come first: buildSura relies on the counts that are compared here.
        checkFacts();
        m_out.quran.fields = fileFields(QStringLiteral("Quran.cds"));
        // The extra field goes last because buildSura appends its value last; the two must stay in
        // step or the values shift against the fields.
        if (ownCountedField())
            m_out.quran.fields.append({m_sources.countedField, FieldType::WideMemo, 0, false});
        m_out.harfTZ.fields = fileFields(QStringLiteral("HarfTZ.cds"));
        m_out.sora.fields = fileFields(QStringLiteral("Sora.cds"));
        m_out.soraHarf.fields = fileFields(QStringLiteral("SoraHarf.cds"));
        m_out.soraHarf2.fields = fileFields(QStringLiteral("SoraHarf2.cds"));
        m_out.dicMots.fields = fileFields(QStringLiteral("DicMotsTZ.cds"));
        m_out.mots.fields = fileFields(QStringLiteral("MotsTZ.cds"));
        m_out.harfTZ.rows.reserve(340000);
        m_out.mots.rows.reserve(80000);

        for (qsizetype i = 0; i < m_sources.suras.size(); ++i)
            buildSura(m_sources.suras[i], m_sources.facts[i]);

        // Distinct words with their occurrences, in order of first occurrence.
        int maxWord = 0;
        // m_distinct and m_occurrences run in parallel: index i holds a word and its count, and
        // the row is numbered i + 1.
        for (qsizetype i = 0; i < m_distinct.size(); ++i) {
            const QString &word = m_distinct[i];
            maxWord = std::max(maxWord, int(word.size()));
            m_out.dicMots.rows.push_back({int(i + 1), word, int(word.size()), m_occurrences[i]});
        }
        // The word fields are declared as wide as the longest word.
        setFieldSize(m_out.dicMots.fields, QStringLiteral("MOT"), maxWord);
        setFieldSize(m_out.mots.fields, QStringLiteral("MOT"), maxWord);
        m_out.about = m_sources.about;

        // Only these totals are set here; letterCounts and the two as-written sums were already
        // added up in buildSura.
        CorpusTotals &totals = m_out.totals;
        totals.suras = int(m_sources.suras.size());
        totals.verses = m_counters.lineNo;
        totals.words = m_counters.wordNo;
        totals.distinctWords = int(m_distinct.size());
        totals.letters = m_counters.letterNo;
        // A member is not moved implicitly on return, so without std::move the whole corpus would
        // be copied.
        return std::move(m_out);
    }

private:
    void checkFacts() const
    {
        int verses = 0;
        for (const SourceSura &sura : m_sources.suras)
            verses += int(sura.verses.size());
        // The shown texts are flat lists without sura borders, so their total length is what can
        // be compared. It must match exactly because buildSura reads them at lineNo - 1.
        const auto checkShown = [&](const QList<QString> &shown, const char *which) {
            if (shown.size() != verses)
                throw Error(QStringLiteral("the %1 text holds %2 verses but %3 holds %4")
                                .arg(QLatin1String(which))
                                .arg(shown.size())
                                .arg(m_sources.textFile)
                                .arg(verses));
        };
        checkShown(m_sources.tanzilVerses, "Tanzil");
        checkShown(m_sources.madinaVerses, "Madina");
        if (m_sources.facts.size() != m_sources.suras.size())
            throw Error(QStringLiteral("%1 gives %2 suras but %3 holds %4")
                            .arg(m_sources.factsFile)
                            .arg(m_sources.facts.size())
                            .arg(m_sources.textFile)
                            .arg(m_sources.suras.size()));
        // Both lists have the same length by now, so facts[i] exists. Facts must also stand in the
        // same order as the suras, since build() pairs them by index.
        for (qsizetype i = 0; i < m_sources.suras.size(); ++i) {
            const SourceSura &sura = m_sources.suras[i];
            const SuraFact &fact = m_sources.facts[i];
            if (fact.sura != sura.number || fact.verses != sura.verses.size())
                throw Error(QStringLiteral("sura %1 has %2 verses in %3 but %4 in %5")
                                .arg(sura.number)
                                .arg(sura.verses.size())
                                .arg(m_sources.textFile)
                                .arg(fact.verses)
                                .arg(m_sources.factsFile));
        }
    }

    // True when the counted text needs a field of its own. Asked once for the field list and once
    // per verse row, so both get the same answer.
    bool ownCountedField() const
    {
        return m_sources.countedField != QLatin1String("AIATANZIL")
            && m_sources.countedField != QLatin1String("AIAMADINA");
    }

    // Adds one sura to all tables except the distinct words, which it only tallies through
    // countWord. Suras must arrive in text order, as the counters carry on from the previous one.
    void buildSura(const SourceSura &sura, const SuraFact &fact)
    {
        std::array<int, kLetters> counts{};
        int suraLetters = 0;
        int suraWords = 0;
        for (qsizetype v = 0; v < sura.verses.size(); ++v) {
            const int verseNo = int(v + 1);
            const QString &source = sura.verses[v];
            // Two forms come from the source: the verse text, used for the as-written counts, and
            // the letter form derived from it, used for words and letters.
            const QString verse = counting::verseText(source, m_rules, m_sources.words);
            QString letters;
            char32_t bad = 0;
            if (!counting::letterForm(verse, m_rules, m_switches, &letters, &bad)) {
                const char32_t code[] = {bad};
                throw Error(QStringLiteral("%1: sura %2, verse %3: character %4 '%5' is neither one of "
                                           "the 28 letters nor covered by a letter rule")
                                .arg(m_sources.textFile)
                                .arg(sura.number)
                                .arg(verseNo)
                                .arg(codePointName(bad), QString::fromUcs4(code, 1)));
            }
            // Empty parts are skipped so that neighbouring spaces do not produce words without
            // letters.
            const QStringList words = letters.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                throw Error(QStringLiteral("%1: sura %2, verse %3: no letters left in the verse")
                                .arg(m_sources.textFile)
                                .arg(sura.number)
                                .arg(verseNo));

            const int lineNo = ++m_counters.lineNo;
            int verseLetters = 0;
            for (qsizetype w = 0; w < words.size(); ++w) {
                const QString &word = words[w];
                const int wordNo = ++m_counters.wordNo;
                m_out.mots.rows.push_back({wordNo, lineNo, sura.number, verseNo, word, int(word.size())});
                countWord(word);
                for (qsizetype l = 0; l < word.size(); ++l) {
                    // Positions start at 1 while the arrays start at 0, hence the - 1 below. This
                    // relies on letterForm having succeeded: a position of 0 would give index -1.
                    const int position = m_rules.position(word[l].unicode());
                    const Letter &letter = m_rules.letters[position - 1];
                    // NUM and PHQ count through the whole text, PHS restarts per sura, PHA per
                    // verse and PHM per word. If sura 1 held 7 letters, the second letter of the
                    // first word of sura 2 gets NUM and PHQ 9, PHS 2, PHA 2, PHM 2 and H21 1.
                    const int letterNo = ++m_counters.letterNo;
                    ++counts[position - 1];
                    ++m_out.totals.letterCounts[position - 1];
                    // NUM, NumHarf, SORANO, AIANO, MOTNO, LINENO, HARF, cHarf,
                    // PHQ, PHS, PHA, PHM, H10, H21, H14
                    m_out.harfTZ.rows.push_back({letterNo, position, sura.number, verseNo, wordNo, lineNo,
                                                 m_letterTexts[position - 1], int(letter.code), letterNo, ++suraLetters,
                                                 ++verseLetters, int(l + 1), letter.abjad, int(w + 1),
                                                 letter.opensSura ? 1 : 0});
                }
            }
            suraWords += int(words.size());
            // Must follow the word loop, which completes verseLetters. The fourth and fifth values
            // count the verse text as written, the next two the letter form, so the pairs can
            // differ.
            m_out.quran.rows.push_back({lineNo, sura.number, verseNo,
                                        int(verse.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()),
                                        lettersAsWritten(verse), int(words.size()), verseLetters,
                                        m_sources.tanzilVerses[lineNo - 1], m_sources.madinaVerses[lineNo - 1]});
            if (ownCountedField())
                m_out.quran.rows.back().push_back(source);
            // Reads NBKALIMA and NBHARF back by position, so indexes 3 and 4 must follow any
            // change to the row's order.
            m_out.totals.wordsAsWritten += m_out.quran.rows.back()[3].toInt();
            m_out.totals.lettersAsWritten += m_out.quran.rows.back()[4].toInt();
        }

        m_out.sora.rows.push_back({sura.number, sura.name, fact.firstPage,
                                   fact.meccan ? QStringLiteral("ك") : QStringLiteral("د"), fact.revelationOrder,
                                   sura.number, int(sura.verses.size()), suraWords, suraLetters});
        // One wide row: the sura number in A00, then the 28 counts in letter order, so letter i
        // lands in column i + 1.
        std::vector<QVariant> perSura{sura.number};
        for (int i = 0; i < kLetters; ++i) {
            // The row number is the table size before the push, plus one. The third letter of sura
            // 2 finds 28 + 2 = 30 rows and becomes row 31.
            m_out.soraHarf.rows.push_back(
                {int(m_out.soraHarf.rows.size() + 1), sura.number, m_letterTexts[i], counts[i]});
            perSura.push_back(counts[i]);
        }
        m_out.soraHarf2.rows.push_back(std::move(perSura));
    }

    // Tallies a word through a hash from word to list index. The sequence a, b, a leaves the words
    // [a, b] with the counts [2, 1].
    void countWord(const QString &word)
    {
        const auto found = m_wordIndex.constFind(word);
        if (found != m_wordIndex.cend()) {
            ++m_occurrences[*found];
            return;
        }
        // The size must be taken before the append, when it equals the index the new word is about
        // to get.
        m_wordIndex.insert(word, int(m_distinct.size()));
        m_distinct.append(word);
        m_occurrences.push_back(1);
    }

    const CorpusSources &m_sources;
    const LetterRules &m_rules;
    counting::SwitchValues m_switches;
    std::array<QVariant, kLetters> m_letterTexts;
    Counters m_counters;
    BuiltCorpus m_out;
    QHash<QString, int> m_wordIndex;
    QList<QString> m_distinct;
    std::vector<int> m_occurrences;
};

} // namespace

// The pointers lead into this object, so the list must not be used after the corpus is gone or
// moved.
std::vector<std::pair<QString, const TableContent *>> BuiltCorpus::files() const
{
    return {{QStringLiteral("Quran.cds"), &quran},         {QStringLiteral("HarfTZ.cds"), &harfTZ},
            {QStringLiteral("Sora.cds"), &sora},           {QStringLiteral("SoraHarf.cds"), &soraHarf},
            {QStringLiteral("SoraHarf2.cds"), &soraHarf2}, {QStringLiteral("DicMotsTZ.cds"), &dicMots},
            {QStringLiteral("MotsTZ.cds"), &mots}};
}

BuiltCorpus buildCorpus(const CorpusSources &sources, const LetterRules &rules)
{
    return Builder(sources, rules).build();
}

void writeCorpus(const BuiltCorpus &corpus, const QString &folder)
{
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("cannot create the folder %1").arg(folder));
    // The files are written one by one: if a write throws, the tables before it have already been
    // written.
    for (const auto &[fileName, content] : corpus.files())
        writeTableFile(QDir(folder).filePath(fileName), *content, corpus.about);
}

} // namespace velmora::corpusbuild
