#include "VerseCounts.h"

#include "TextForms.h"
#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <deque>

namespace velmora::counting {

inline constexpr int kSuras = 114;

// How often each symbol occurs in each verse of one profile, before any
// letter switch, under one rule for the opening letters. The word rule does
// not change which letters a verse holds, only where its words end.
struct LetterBase
{
    int symbols = 0;
    std::vector<quint16> raw; // line x symbol
    std::vector<int> suraRaw; // (kSuras + 1) x symbol, sura 0 unused

    int rawCount(int line, int symbol) const
    {
        return raw[std::size_t(line) * std::size_t(symbols) + std::size_t(symbol)];
    }
};

// The words of one profile's verses, as symbol sequences, under one word
// rule and one rule for the opening letters.
struct WordBase
{
    std::vector<int> wordOffsets;     // per line, into wordIds; one more at the end
    std::vector<int> wordIds;         // index into the distinct words
    // Two distinct words of 2 and 3 symbols give the offsets 0, 2, 5; the last entry lets the
    // final word's range be read like the others.
    std::vector<int> distinctOffsets; // per distinct word, into distinctSymbols; one more at the end
    std::vector<quint8> distinctSymbols;
};

struct WrittenWord
{
    int targets = 0;               // in WordSource::targetSets
    const QString *text = nullptr; // in WordSource::pool
};

// The base's words without those a variant drops whole (a word that keeps
// no letter), line by line. Shared by the variants that drop the same words.
struct KeptWords
{
    std::vector<int> offsets; // per line, into ids; one more at the end
    std::vector<int> ids;
};

// The distinct words of a base as one variant writes them. Shared by the
// variants of one word source that count every symbol alike (those that
// differ only in the basmala rule, say).
struct MappedWords
{
    std::vector<const QString *> words;    // per distinct word of the base, into WordSource::pool
    std::vector<int> emptyIds;             // the distinct words written empty, ascending
    std::shared_ptr<const KeptWords> kept; // null when no word is empty
};

// The words of a profile, made the first time a variant asks for them:
// a letter claim never needs them. Shared by the variants of one word rule
// and one rule for the opening letters.
struct WordSource
{
    std::shared_ptr<const ProfileText> text;
    std::shared_ptr<const LetterRules> rules;
    WordRule words = WordRule::AnySpace;
    Initials initials = Initials::Written;
    std::once_flag once;
    std::shared_ptr<const WordBase> base;
    // The words the profile was loaded with, under their rules, and the
    // index of each distinct word: another rule reads again only the verses
    // it changes. Null for the loaded words themselves.
    std::shared_ptr<WordSource> root;
    std::shared_ptr<const QHash<QString, int>> distinct;
    // For the loaded words: the lines a word rule may split otherwise
    // (those with a space other than the plain one), found once.
    std::once_flag spacedOnce;
    std::vector<bool> spaced;
    const std::vector<bool> &spacedLines();
    // Each distinct word as the variants that asked so far wrote it, with
    // the symbol targets of the variant that wrote it first: a variant that
    // writes each of the word's symbols alike shares that string instead of
    // writing its own.
    std::mutex sharedMutex;
    std::vector<std::vector<int>> targetSets;
    std::vector<std::vector<WrittenWord>> written;
    std::deque<QString> pool;                                              // every writing, never moved once made
    std::map<std::vector<int>, std::shared_ptr<const MappedWords>> mapped; // by symbol targets
    std::map<std::vector<int>, std::shared_ptr<const KeptWords>> kept;     // by MappedWords::emptyIds
    // The first variant's writing, and per symbol the distinct words that
    // hold it: a later variant copies the first one's writing and writes
    // again only the words holding a symbol it counts otherwise.
    std::shared_ptr<const MappedWords> reference;
    std::vector<int> referenceTargets;
    std::vector<int> symbolWordOffsets; // per symbol, into symbolWords; one more at the end
    std::vector<int> symbolWords;

    const WordBase &get();
};

// The rows of a profile: its verses, and under basmala=count the basmala
// rows, with the first row of each sura.
struct RowTable
{
    std::vector<CountRow> rows;
    // A sura without rows has the same start as the next one, which makes its range empty.
    std::vector<int> suraFirstRow; // kSuras + 2 entries: [sura] .. [sura + 1]
    std::vector<int> basmalaSuras; // suras whose rows begin with a basmala row
    int basmalaLine = -1;          // the line of 1:1
};

namespace {

QString verseName(const QString &profile, const VerseKey &key)
{
    return QStringLiteral("%1, %2:%3").arg(profile).arg(key.sura).arg(key.verse);
}

// The opening letters of a verse spelled out: each letter of its first
// `words` words (all when 0) replaced by its name, one name a word.
QString spellOpening(const QString &text, int words, const LetterRules &rules, const QString &where)
{
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A count larger than the verse is cut to the words it has.
    const qsizetype count = words == 0 ? parts.size() : std::min<qsizetype>(words, parts.size());
    QStringList spelled;
    for (qsizetype w = 0; w < count; ++w) {
        for (char32_t code : parts[w].toUcs4()) {
            // Positions start at 1, with 0 for a character that has none, hence the - 1 when
            // indexing `letters`.
            const int position = rules.position(code);
            if (position == 0 || rules.letters[std::size_t(position - 1)].spelled.isEmpty())
                throw Error(QStringLiteral("%1: the opening letter %2 '%3' has no spelled name in the letter rules")
                                .arg(where, codePointName(code), codePointText(code)));
            spelled.append(rules.letters[std::size_t(position - 1)].spelled);
        }
    }
    // Each name becomes a word of its own: an opening word of three letters followed by four other
    // words gives seven words.
    return (spelled + parts.mid(count)).join(QLatin1Char(' '));
}

// One key for each verse number, whatever its size (a packing such as
// sura * 1000 + verse would read 1:6001 as 7:1).
qint64 verseKey(int sura, int verse)
{
    return (qint64(sura) << 32) | qint64(quint32(verse));
}

QHash<qint64, int> openingWords(const LetterRules &rules)
{
    QHash<qint64, int> openings; // verseKey -> words
    for (const Opening &opening : rules.openings)
        openings.insert(verseKey(opening.sura, opening.verse), opening.words);
    return openings;
}

// The text of a verse as it is counted: under initials=spelled, with its
// opening letters spelled out.
QString lineText(const ProfileText &text, std::size_t line, const LetterRules &rules, WordRule words,
                 const QHash<qint64, int> &openings)
{
    const VerseKey key = text.keys[line];
    QString verse = countingText(text.verses[qsizetype(line)], rules, words);
    const auto opening = openings.constFind(verseKey(key.sura, key.verse));
    if (opening != openings.cend())
        verse = spellOpening(verse, *opening, rules, verseName(text.name, key));
    return verse;
}

Error unknownCharacter(const ProfileText &text, std::size_t line, char32_t code)
{
    return Error(QStringLiteral("%1: character %2 '%3' is neither one of the 28 letters nor covered by a letter rule")
                     .arg(verseName(text.name, text.keys[line]), codePointName(code), codePointText(code)));
}

struct BuiltBase
{
    std::shared_ptr<const LetterBase> letters;
    std::shared_ptr<const WordBase> words;
    std::shared_ptr<const QHash<QString, int>> distinct; // each distinct word's index
};

// Appends the words of `verse` (line `line`) to `base`, each distinct word
// once in `distinct`; returns the range of their symbols for each word
// through `visit`. Throws Error for a character the rules do not cover.
// `known`, when given, holds words already in `base` (by their index)
// that `distinct` does not; `distinct` numbers the words it adds after
// those of `base`.
template <typename Visit>
void addWords(WordBase &base, QHash<QString, int> &distinct, const QString &verse, const ProfileText &text,
              std::size_t line, const LetterRules &rules, Visit visit, const QHash<QString, int> *known = nullptr)
{
    for (const QString &word : verse.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (known) {
            const auto old = known->constFind(word);
            if (old != known->cend()) {
                const int id = *old;
                base.wordIds.push_back(id);
                const auto first = std::size_t(base.distinctOffsets[std::size_t(id)]);
                const std::size_t last = std::size_t(id) + 1 < base.distinctOffsets.size()
                    ? std::size_t(base.distinctOffsets[std::size_t(id) + 1])
                    : base.distinctSymbols.size();
                visit(first, last);
                continue;
            }
        }
        auto found = distinct.constFind(word);
        if (found == distinct.cend()) {
            const int id = int(base.distinctOffsets.size());
            base.distinctOffsets.push_back(int(base.distinctSymbols.size()));
            for (char32_t code : word.toUcs4()) {
                const int symbol = rules.symbolOf(code);
                if (symbol < 0)
                    throw unknownCharacter(text, line, code);
                base.distinctSymbols.push_back(quint8(symbol));
            }
            found = distinct.insert(word, id);
        }
        const int id = *found;
        base.wordIds.push_back(id);
        const auto first = std::size_t(base.distinctOffsets[std::size_t(id)]);
        const std::size_t last = std::size_t(id) + 1 < base.distinctOffsets.size()
            ? std::size_t(base.distinctOffsets[std::size_t(id) + 1])
            : base.distinctSymbols.size();
        visit(first, last);
    }
}

// Reads every verse once: its letters and its words. Throws Error naming
// the verse and the character when one is not covered by the rules.
BuiltBase buildBase(const ProfileText &text, const LetterRules &rules, WordRule words, Initials initials)
{
    auto letters = std::make_shared<LetterBase>();
    auto wordBase = std::make_shared<WordBase>();
    const int symbols = rules.symbolCount();
    if (symbols > 255)
        throw Error(QStringLiteral("the letter rules give %1 symbols; at most 255 are counted").arg(symbols));
    const auto lines = std::size_t(text.verses.size());
    letters->symbols = symbols;
    letters->raw.assign(lines * std::size_t(symbols), 0);
    letters->suraRaw.assign(std::size_t(kSuras + 1) * std::size_t(symbols), 0);
    wordBase->wordOffsets.reserve(lines + 1);
    QHash<QString, int> distinct;
    const QHash<qint64, int> openings = initials == Initials::Spelled ? openingWords(rules) : QHash<qint64, int>{};
    for (std::size_t line = 0; line < lines; ++line) {
        const QString verse = lineText(text, line, rules, words, openings);
        wordBase->wordOffsets.push_back(int(wordBase->wordIds.size()));
        quint16 *counts = letters->raw.data() + line * std::size_t(symbols);
        int *suraCounts = letters->suraRaw.data() + std::size_t(text.keys[line].sura) * std::size_t(symbols);
        addWords(*wordBase, distinct, verse, text, line, rules, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i) {
                ++counts[wordBase->distinctSymbols[i]];
                ++suraCounts[wordBase->distinctSymbols[i]];
            }
        });
    }
    wordBase->wordOffsets.push_back(int(wordBase->wordIds.size()));
    wordBase->distinctOffsets.push_back(int(wordBase->distinctSymbols.size()));
    return {std::move(letters), std::move(wordBase), std::make_shared<const QHash<QString, int>>(std::move(distinct))};
}

// Whether the word rule can split line `line` otherwise than `rule` does:
// the rules differ only on white space other than the plain space.
bool hasOtherSpace(const QString &verse)
{
    return std::any_of(verse.cbegin(), verse.cend(), [](QChar c) { return c != QLatin1Char(' ') && c.isSpace(); });
}

// The words under `words` and `initials`, from those of `root` (made under
// `rootWords` and `rootInitials`): a verse is read again only where one of
// the two rules changes it (a verse that opens with letters, a verse with
// a space other than the plain one), the others keep the root's words.
// The same words as buildBase would give, under other indexes.
std::shared_ptr<const WordBase> derivedBase(const WordBase &root, const QHash<QString, int> &rootDistinct,
                                            const std::vector<bool> &spaced, WordRule rootWords, Initials rootInitials,
                                            const ProfileText &text, const LetterRules &rules, WordRule words,
                                            Initials initials)
{
    auto base = std::make_shared<WordBase>();
    base->distinctOffsets.assign(root.distinctOffsets.begin(), root.distinctOffsets.end() - 1);
    base->distinctSymbols = root.distinctSymbols;
    base->wordOffsets.reserve(root.wordOffsets.size());
    base->wordIds.reserve(root.wordIds.size());
    QHash<QString, int> added; // the words the root does not hold
    const QHash<qint64, int> allOpenings = openingWords(rules);
    const QHash<qint64, int> openings = initials == Initials::Spelled ? allOpenings : QHash<qint64, int>{};
    const auto lines = std::size_t(text.verses.size());
    for (std::size_t line = 0; line < lines; ++line) {
        base->wordOffsets.push_back(int(base->wordIds.size()));
        const VerseKey key = text.keys[line];
        const bool changed = (initials != rootInitials && allOpenings.contains(verseKey(key.sura, key.verse)))
            || (words != rootWords && spaced[line]);
        if (!changed) {
            base->wordIds.insert(base->wordIds.end(), root.wordIds.begin() + root.wordOffsets[line],
                                 root.wordIds.begin() + root.wordOffsets[line + 1]);
            continue;
        }
        addWords(
            *base, added, lineText(text, line, rules, words, openings), text, line, rules,
            [](std::size_t, std::size_t) {}, &rootDistinct);
    }
    base->wordOffsets.push_back(int(base->wordIds.size()));
    base->distinctOffsets.push_back(int(base->distinctSymbols.size()));
    return base;
}

// The letters under initials=spelled, from those as written: only the
// verses that open with letters are read again.
std::shared_ptr<const LetterBase> spelledLetters(const LetterBase &written, const ProfileText &text,
                                                 const LetterRules &rules, WordRule words)
{
    auto letters = std::make_shared<LetterBase>(written);
    const auto symbols = std::size_t(letters->symbols);
    const QHash<qint64, int> openings = openingWords(rules);
    for (std::size_t line = 0; line < text.keys.size(); ++line) {
        const VerseKey key = text.keys[line];
        if (!openings.contains(verseKey(key.sura, key.verse)))
            continue;
        quint16 *counts = letters->raw.data() + line * symbols;
        int *suraCounts = letters->suraRaw.data() + std::size_t(key.sura) * symbols;
        for (std::size_t s = 0; s < symbols; ++s) {
            suraCounts[s] -= counts[s];
            counts[s] = 0;
        }
        for (char32_t code : lineText(text, line, rules, words, openings).toUcs4()) {
            if (code == U' ')
                continue;
            const int symbol = rules.symbolOf(code);
            if (symbol < 0)
                throw unknownCharacter(text, line, code);
            ++counts[symbol];
            ++suraCounts[symbol];
        }
    }
    return letters;
}

// Lays out the rows in the order of the keys. The suras must come in ascending order, because
// suraFirstRow is filled by stepping forward and is not corrected later.
std::shared_ptr<const RowTable> buildRows(const ProfileText &text, Basmala basmala)
{
    auto table = std::make_shared<RowTable>();
    for (std::size_t line = 0; line < text.keys.size(); ++line) {
        if (text.keys[line] == VerseKey{1, 1})
            table->basmalaLine = int(line);
    }
    table->suraFirstRow.assign(kSuras + 2, 0);
    int sura = 0;
    for (std::size_t line = 0; line < text.keys.size(); ++line) {
        const VerseKey key = text.keys[line];
        // Suras the text leaves out are passed here too and get an empty range. The start is set
        // before a basmala row is added, so that row belongs to its sura: after the 7 verses of
        // sura 1, sura 2 starts at row 7 with 2:0, and 2:1 is row 8.
        while (sura < key.sura)
            table->suraFirstRow[std::size_t(++sura)] = int(table->rows.size());
        // A text without 1:1 has no line to take the basmala from, so it gets no basmala rows even
        // under basmala=count.
        if (basmala == Basmala::Count && key.verse == 1 && key.sura != 1 && key.sura != 9 && table->basmalaLine >= 0) {
            // Verse 0 marks the row as a basmala. It points to the line of 1:1, so its letters and
            // words are read from there with no copy.
            table->rows.push_back({{key.sura, 0}, table->basmalaLine});
            table->basmalaSuras.push_back(key.sura);
        }
        table->rows.push_back({key, int(line)});
    }
    // The remaining suras and the entry after 114 get the end of the table, so suraRows(114) can
    // read its end like that of other suras.
    while (sura <= kSuras)
        table->suraFirstRow[std::size_t(++sura)] = int(table->rows.size());
    return table;
}

// Numbers the four pairs 0 to 3: ascii-space with spelled initials is 1 * 2 + 1 = 3. A third value
// in Initials would need a larger factor.
int ruleKey(WordRule words, Initials initials)
{
    return int(words) * 2 + int(initials);
}

} // namespace

// --- VariantCounts

const WordBase &WordSource::get()
{
    std::call_once(once, [this] {
        if (root) {
            const WordBase &from = root->get();
            base = derivedBase(from, *root->distinct, root->spacedLines(), root->words, root->initials, *text, *rules,
                               words, initials);
        } else {
            base = buildBase(*text, *rules, words, initials).words;
        }
    });
    return *base;
}

const std::vector<bool> &WordSource::spacedLines()
{
    std::call_once(spacedOnce, [this] {
        spaced.reserve(std::size_t(text->verses.size()));
        for (const QString &verse : text->verses)
            spaced.push_back(hasOtherSpace(verse));
    });
    return spaced;
}

VariantCounts::VariantCounts(Variant variant, std::shared_ptr<const LetterBase> letters,
                             std::shared_ptr<WordSource> words, std::shared_ptr<const RowTable> rows,
                             std::shared_ptr<const LetterRules> rules)
    : m_variant(std::move(variant))
    , m_base(std::move(letters))
    , m_words(std::move(words))
    , m_rowTable(std::move(rows))
    , m_rules(std::move(rules))
{
    const int symbols = m_rules->symbolCount();
    // Under hamza=fold the target of أ is ا. m_sources is the reverse of m_targets: for each
    // target, the raw symbols that add to it.
    m_targets = m_rules->symbolTargets(m_variant.values);
    m_sources.assign(std::size_t(symbols), {});
    for (int s = 0; s < symbols; ++s) {
        if (m_targets[std::size_t(s)] >= 0)
            m_sources[std::size_t(m_targets[std::size_t(s)])].push_back(s);
    }
    m_suraCounts.assign(std::size_t(kSuras + 1) * std::size_t(symbols), 0);
    m_totals.assign(std::size_t(symbols), 0);
    std::vector<bool> basmala(kSuras + 1, false);
    for (int sura : m_rowTable->basmalaSuras)
        basmala[std::size_t(sura)] = true;
    for (int sura = 1; sura <= kSuras; ++sura) {
        const int *raw = m_base->suraRaw.data() + std::size_t(sura) * std::size_t(symbols);
        int *out = m_suraCounts.data() + std::size_t(sura) * std::size_t(symbols);
        for (int s = 0; s < symbols; ++s) {
            const int target = m_targets[std::size_t(s)];
            if (target < 0)
                continue;
            out[target] += raw[s];
            // suraRaw covers the verses alone, so the letters of the basmala row are added here;
            // otherwise the sura would differ from the sum of its rows.
            if (basmala[std::size_t(sura)])
                out[target] += m_base->rawCount(m_rowTable->basmalaLine, s);
        }
        for (int s = 0; s < symbols; ++s)
            m_totals[std::size_t(s)] += out[s];
    }
}

VariantCounts::~VariantCounts() = default;

const LetterRules &VariantCounts::rules() const
{
    return *m_rules;
}

int VariantCounts::symbolCount() const
{
    return m_rules->symbolCount();
}

// True only for a symbol that counts as itself. One that is dropped or folded into another gives
// false, although its letters may be counted under its target.
bool VariantCounts::counts(int symbol) const
{
    return symbol >= 0 && symbol < symbolCount() && m_targets[std::size_t(symbol)] == symbol;
}

int VariantCounts::rowCount() const
{
    return int(m_rowTable->rows.size());
}

VerseKey VariantCounts::key(int row) const
{
    return m_rowTable->rows.at(std::size_t(row)).key;
}

int VariantCounts::rowOf(int sura, int verse) const
{
    if (sura < 1 || sura > kSuras)
        return -1;
    const auto [first, last] = suraRows(sura);
    if (first == last)
        return -1;
    // Steps from the verse number of the sura's first row, which is 0 with a basmala row. If the
    // sura starts at row 7, verse 3 is row 7 + 3 - 0 = 10 with that row and 7 + 3 - 1 = 9 without
    // it. The test that follows turns a verse outside the sura, or one displaced by a gap, into
    // -1.
    const int row = first + verse - m_rowTable->rows[std::size_t(first)].key.verse;
    return row >= first && row < last && m_rowTable->rows[std::size_t(row)].key.verse == verse ? row : -1;
}

std::pair<int, int> VariantCounts::suraRows(int sura) const
{
    if (sura < 1 || sura > kSuras)
        return {0, 0};
    // The range is half open: the second number is the first row after the sura.
    return {m_rowTable->suraFirstRow[std::size_t(sura)], m_rowTable->suraFirstRow[std::size_t(sura) + 1]};
}

int VariantCounts::count(int row, int symbol) const
{
    // A symbol out of range gives 0 before the row is looked at, whereas a bad row makes at()
    // throw std::out_of_range.
    if (symbol < 0 || symbol >= symbolCount())
        return 0;
    const int line = m_rowTable->rows.at(std::size_t(row)).line;
    int sum = 0;
    // A symbol folded into another has no sources, so its own count is 0 and nothing appears
    // twice.
    for (int s : m_sources[std::size_t(symbol)])
        sum += m_base->rawCount(line, s);
    return sum;
}

int VariantCounts::letters(int row) const
{
    const int line = m_rowTable->rows.at(std::size_t(row)).line;
    int sum = 0;
    // Each raw symbol with a target is added once, which gives the sum of count() over the row
    // without going through m_sources.
    for (int s = 0; s < symbolCount(); ++s) {
        if (m_targets[std::size_t(s)] >= 0)
            sum += m_base->rawCount(line, s);
    }
    return sum;
}

// Fills the word counts of lines, suras and the whole on first use; threads that arrive meanwhile
// wait in call_once. get() runs before any member is changed, so if it throws, a later call can
// start afresh.
void VariantCounts::makeWords() const
{
    std::call_once(m_wordsOnce, [this] {
        const WordBase &base = m_words->get();
        // A word counts while one of its letters does.
        const std::size_t distinct = base.distinctOffsets.size() - 1;
        std::vector<bool> kept(distinct, false);
        for (std::size_t w = 0; w < distinct; ++w) {
            // Settled once for each distinct word and then used for all its occurrences; the loop
            // stops at the first symbol that counts.
            for (int i = base.distinctOffsets[w]; i < base.distinctOffsets[w + 1] && !kept[w]; ++i)
                kept[w] = m_targets[base.distinctSymbols[std::size_t(i)]] >= 0;
        }
        const std::size_t lines = base.wordOffsets.size() - 1;
        m_lineWords.assign(lines, 0);
        for (std::size_t line = 0; line < lines; ++line) {
            for (int i = base.wordOffsets[line]; i < base.wordOffsets[line + 1]; ++i)
                m_lineWords[line] += kept[std::size_t(base.wordIds[std::size_t(i)])] ? 1 : 0;
        }
        m_suraWords.assign(kSuras + 1, 0);
        // Goes by rows and not by lines, so a basmala row adds the words of 1:1 to its own sura.
        for (const Row &row : m_rowTable->rows)
            m_suraWords[std::size_t(row.key.sura)] += m_lineWords[std::size_t(row.line)];
        for (int sura = 1; sura <= kSuras; ++sura)
            m_totalWords += m_suraWords[std::size_t(sura)];
    });
}

void VariantCounts::makeForms() const
{
    std::call_once(m_formsOnce, [this] {
        const WordBase &base = m_words->get();
        const std::lock_guard lock(m_words->sharedMutex);
        std::shared_ptr<const MappedWords> &shared = m_words->mapped[m_targets];
        if (!shared)
            shared = mapWords(base);
        m_mapped = shared;
    });
}

// Called with the word source's lock held.
std::shared_ptr<const MappedWords> VariantCounts::mapWords(const WordBase &base) const
{
    const std::size_t distinct = base.distinctOffsets.size() - 1;
    const auto symbols = std::size_t(symbolCount());
    WordSource &source = *m_words;
    if (source.symbolWordOffsets.empty()) {
        std::vector<std::vector<int>> holding(symbols);
        for (std::size_t w = 0; w < distinct; ++w) {
            for (int i = base.distinctOffsets[w]; i < base.distinctOffsets[w + 1]; ++i) {
                std::vector<int> &list = holding[base.distinctSymbols[std::size_t(i)]];
                if (list.empty() || list.back() != int(w))
                    list.push_back(int(w));
            }
        }
        for (const std::vector<int> &list : holding) {
            source.symbolWordOffsets.push_back(int(source.symbolWords.size()));
            source.symbolWords.insert(source.symbolWords.end(), list.begin(), list.end());
        }
        source.symbolWordOffsets.push_back(int(source.symbolWords.size()));
    }
    std::vector<QString> texts(symbols);
    for (std::size_t symbol = 0; symbol < symbols; ++symbol)
        texts[symbol] = m_rules->symbolText(int(symbol));
    auto mine = std::find(source.targetSets.begin(), source.targetSets.end(), m_targets);
    if (mine == source.targetSets.end())
        mine = source.targetSets.insert(source.targetSets.end(), m_targets);
    const int mineIndex = int(mine - source.targetSets.begin());
    source.written.resize(distinct);
    // A word is written anew only where no variant before wrote each of
    // its symbols as this one does; else it shares that variant's string.
    const auto write = [&](std::size_t w) -> const QString * {
        const int first = base.distinctOffsets[w];
        const int last = base.distinctOffsets[w + 1];
        std::vector<WrittenWord> &earlier = source.written[w];
        const auto same = std::find_if(earlier.cbegin(), earlier.cend(), [&](const WrittenWord &writing) {
            const std::vector<int> &targets = source.targetSets[std::size_t(writing.targets)];
            for (int i = first; i < last; ++i) {
                const quint8 symbol = base.distinctSymbols[std::size_t(i)];
                if (targets[symbol] != m_targets[symbol])
                    return false;
            }
            return true;
        });
        if (same != earlier.cend())
            return same->text;
        QString word;
        word.reserve(last - first);
        for (int i = first; i < last; ++i) {
            const int target = m_targets[base.distinctSymbols[std::size_t(i)]];
            if (target >= 0)
                word += texts[std::size_t(target)];
        }
        source.pool.push_back(std::move(word));
        earlier.push_back({mineIndex, &source.pool.back()});
        return &source.pool.back();
    };
    auto mapped = std::make_shared<MappedWords>();
    std::vector<bool> written(distinct, !source.reference);
    if (!source.reference) {
        mapped->words.resize(distinct);
        for (std::size_t w = 0; w < distinct; ++w)
            mapped->words[w] = write(w);
    } else {
        mapped->words = source.reference->words;
        for (std::size_t symbol = 0; symbol < symbols; ++symbol) {
            if (m_targets[symbol] == source.referenceTargets[symbol])
                continue;
            for (int i = source.symbolWordOffsets[symbol]; i < source.symbolWordOffsets[symbol + 1]; ++i) {
                const auto w = std::size_t(source.symbolWords[std::size_t(i)]);
                if (!written[w]) {
                    written[w] = true;
                    mapped->words[w] = write(w);
                }
            }
        }
    }
    // A word that keeps no letter is no word of this variant: the words
    // not written again are empty as they are in the reference.
    if (source.reference) {
        for (int w : source.reference->emptyIds) {
            if (!written[std::size_t(w)])
                mapped->emptyIds.push_back(w);
        }
    }
    for (std::size_t w = 0; w < distinct; ++w) {
        if (written[w] && mapped->words[w]->isEmpty())
            mapped->emptyIds.push_back(int(w));
    }
    std::sort(mapped->emptyIds.begin(), mapped->emptyIds.end());
    if (!mapped->emptyIds.empty()) {
        std::shared_ptr<const KeptWords> &kept = source.kept[mapped->emptyIds];
        if (!kept) {
            std::vector<bool> empty(distinct, false);
            for (int w : mapped->emptyIds)
                empty[std::size_t(w)] = true;
            auto made = std::make_shared<KeptWords>();
            const std::size_t lines = base.wordOffsets.size() - 1;
            made->offsets.reserve(lines + 1);
            for (std::size_t line = 0; line < lines; ++line) {
                made->offsets.push_back(int(made->ids.size()));
                for (int i = base.wordOffsets[line]; i < base.wordOffsets[line + 1]; ++i) {
                    const int id = base.wordIds[std::size_t(i)];
                    if (!empty[std::size_t(id)])
                        made->ids.push_back(id);
                }
            }
            made->offsets.push_back(int(made->ids.size()));
            kept = std::move(made);
        }
        mapped->kept = kept;
    }
    if (!source.reference) {
        source.reference = mapped;
        source.referenceTargets = m_targets;
    }
    return mapped;
}

int VariantCounts::words(int row) const
{
    makeWords();
    return m_lineWords[std::size_t(m_rowTable->rows.at(std::size_t(row)).line)];
}

QStringList VariantCounts::wordsOf(int row) const
{
    makeForms();
    const WordBase &base = m_words->get();
    const auto line = std::size_t(m_rowTable->rows.at(std::size_t(row)).line);
    QStringList list;
    list.reserve(base.wordOffsets[line + 1] - base.wordOffsets[line]);
    for (int i = base.wordOffsets[line]; i < base.wordOffsets[line + 1]; ++i) {
        const QString &word = *m_mapped->words[std::size_t(base.wordIds[std::size_t(i)])];
        if (!word.isEmpty())
            list.append(word);
    }
    return list;
}

VariantCounts::WordIndex VariantCounts::wordIndex() const
{
    makeForms();
    if (m_mapped->kept)
        return {&m_mapped->kept->offsets, &m_mapped->kept->ids};
    const WordBase &base = m_words->get();
    return {&base.wordOffsets, &base.wordIds};
}

const std::vector<const QString *> &VariantCounts::wordForms() const
{
    makeForms();
    return m_mapped->words;
}

int VariantCounts::lineOf(int row) const
{
    return m_rowTable->rows.at(std::size_t(row)).line;
}

int VariantCounts::suraCount(int sura, int symbol) const
{
    if (sura < 1 || sura > kSuras || symbol < 0 || symbol >= symbolCount())
        return 0;
    return m_suraCounts[std::size_t(sura) * std::size_t(symbolCount()) + std::size_t(symbol)];
}

int VariantCounts::suraLetters(int sura) const
{
    int sum = 0;
    // suraCount() gives 0 for a sura out of range, so this sum is then 0 as well.
    for (int s = 0; s < symbolCount(); ++s)
        sum += suraCount(sura, s);
    return sum;
}

int VariantCounts::suraWords(int sura) const
{
    makeWords();
    return sura < 1 || sura > kSuras ? 0 : m_suraWords[std::size_t(sura)];
}

qint64 VariantCounts::totalCount(int symbol) const
{
    return symbol < 0 || symbol >= symbolCount() ? 0 : m_totals[std::size_t(symbol)];
}

qint64 VariantCounts::totalLetters() const
{
    qint64 sum = 0;
    // Totals of dropped and folded symbols are 0, as letters were added under their target only,
    // so no letter is summed twice.
    for (qint64 total : m_totals)
        sum += total;
    return sum;
}

qint64 VariantCounts::totalWords() const
{
    makeWords();
    return m_totalWords;
}

// --- ProfileCounter

ProfileCounter::ProfileCounter(ProfileText text, std::shared_ptr<const LetterRules> rules)
    : m_text(std::make_shared<const ProfileText>(std::move(text)))
    , m_rules(std::move(rules))
{
    for (const VerseKey &key : m_text->keys) {
        if (key.sura < 1 || key.sura > kSuras || key.verse < 1)
            throw Error(QStringLiteral("%1: there is no verse %2:%3").arg(m_text->name).arg(key.sura).arg(key.verse));
    }
    // Every verse is read once now, under the profile's word rule, so that a
    // text the rules do not cover fails when it is loaded; the letters as
    // written serve every word rule.
    const WordRule words = m_text->defaults.words;
    BuiltBase built = buildBase(*m_text, *m_rules, words, Initials::Written);
    m_written = std::move(built.letters);
    m_rootWords = wordSource(words, Initials::Written);
    m_rootWords->distinct = std::move(built.distinct);
    std::call_once(m_rootWords->once, [&] { m_rootWords->base = std::move(built.words); });
}

ProfileCounter::~ProfileCounter() = default;

// The letters as written are the same under both word rules, so one base serves. Spelled ones are
// kept by word rule, because an opening is given as a number of words and the rule decides where a
// word ends. No lock is taken here; counts() calls it with m_mutex held.
std::shared_ptr<const LetterBase> ProfileCounter::letters(WordRule words, Initials initials)
{
    if (initials == Initials::Written)
        return m_written;
    auto &slot = m_spelled[int(words)];
    if (!slot)
        slot = spelledLetters(*m_written, *m_text, *m_rules, words);
    return slot;
}

std::shared_ptr<WordSource> ProfileCounter::wordSource(WordRule words, Initials initials)
{
    auto &slot = m_words[ruleKey(words, initials)];
    if (!slot) {
        slot = std::make_shared<WordSource>();
        slot->text = m_text;
        slot->rules = m_rules;
        slot->words = words;
        slot->initials = initials;
        if (m_rootWords && slot != m_rootWords)
            slot->root = m_rootWords;
    }
    return slot;
}

std::shared_ptr<const VariantCounts> ProfileCounter::counts(const SwitchValues &values)
{
    const std::lock_guard lock(m_mutex);
    auto &slot = m_variants[packSwitchValues(values)];
    if (!slot) {
        auto &rows = m_rows[int(values.basmala)];
        if (!rows)
            rows = buildRows(*m_text, values.basmala);
        slot.reset(new VariantCounts(variant(values), letters(values.words, values.initials),
                                     wordSource(values.words, values.initials), rows, m_rules));
    }
    return slot;
}

// --- CountingProfiles

ProfileCounter &CountingProfiles::add(ProfileText text, std::shared_ptr<const LetterRules> rules)
{
    // Built before the list is touched: if the text is refused, this throws and the loaded
    // profiles stay as they were.
    auto counter = std::make_unique<ProfileCounter>(std::move(text), std::move(rules));
    for (auto &existing : m_profiles) {
        if (existing->name() == counter->name()) {
            // Replaces in place, which keeps the order of names(). Pointers to the old counter
            // must not be used after this, while a VariantCounts already handed out holds its own
            // shares of the data.
            existing = std::move(counter);
            return *existing;
        }
    }
    m_profiles.push_back(std::move(counter));
    return *m_profiles.back();
}

ProfileCounter *CountingProfiles::find(const QString &name) const
{
    for (const auto &profile : m_profiles) {
        if (profile->name() == name)
            return profile.get();
    }
    return nullptr;
}

QStringList CountingProfiles::names() const
{
    QStringList list;
    for (const auto &profile : m_profiles)
        list.append(profile->name());
    return list;
}

Variant CountingProfiles::variant(const QString &text) const
{
    const VariantSpec written = parseVariantSpec(text);
    const ProfileCounter *profile = find(written.profile);
    if (!profile)
        throw Error(QCoreApplication::translate("Variant", "الملف الشخصي «%1» غير محمّل؛ المحمّلة: %2")
                        .arg(written.profile, names().join(QLatin1String(", "))));
    // The defaults come from the loaded profile, so the same switches may give different counting
    // under two profiles.
    return resolveVariant(written, profile->defaults());
}

std::shared_ptr<const VariantCounts> CountingProfiles::counts(const Variant &variant) const
{
    ProfileCounter *profile = find(variant.profile);
    if (!profile)
        throw Error(QCoreApplication::translate("Variant", "الملف الشخصي «%1» غير محمّل؛ المحمّلة: %2")
                        .arg(variant.profile, names().join(QLatin1String(", "))));
    // Only the name and the values are used; the variant's `defaults` play no part in the lookup.
    return profile->counts(variant.values);
}

std::shared_ptr<const VariantCounts> CountingProfiles::counts(const QString &variantText) const
{
    return counts(variant(variantText));
}

} // namespace velmora::counting
