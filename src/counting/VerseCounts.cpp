#include "VerseCounts.h"

#include "TextForms.h"
#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace velmora::counting {

inline constexpr int kSuras = 114;

// The counts of one profile's verses under one word rule and one rule for
// the opening letters, before any letter switch: how often each symbol
// occurs in each verse, and the words as symbol sequences.
struct CountBase
{
    int symbols = 0;
    std::vector<quint16> raw;         // line x symbol
    std::vector<int> suraRaw;         // (kSuras + 1) x symbol, sura 0 unused
    std::vector<int> wordOffsets;     // per line, into wordIds; one more at the end
    std::vector<int> wordIds;         // index into the distinct words
    std::vector<int> distinctOffsets; // per distinct word, into distinctSymbols; one more at the end
    std::vector<quint8> distinctSymbols;

    int rawCount(int line, int symbol) const
    {
        return raw[std::size_t(line) * std::size_t(symbols) + std::size_t(symbol)];
    }
};

// The rows of a profile: its verses, and under basmala=count the basmala
// rows, with the first row of each sura.
struct RowTable
{
    std::vector<CountRow> rows;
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
    const qsizetype count = words == 0 ? parts.size() : std::min<qsizetype>(words, parts.size());
    QStringList spelled;
    for (qsizetype w = 0; w < count; ++w) {
        for (char32_t code : parts[w].toUcs4()) {
            const int position = rules.position(code);
            if (position == 0 || rules.letters[std::size_t(position - 1)].spelled.isEmpty())
                throw Error(QStringLiteral("%1: the opening letter %2 '%3' has no spelled name in the letter rules")
                                .arg(where, codePointName(code), codePointText(code)));
            spelled.append(rules.letters[std::size_t(position - 1)].spelled);
        }
    }
    return (spelled + parts.mid(count)).join(QLatin1Char(' '));
}

std::shared_ptr<const CountBase> buildBase(const ProfileText &text, const LetterRules &rules, WordRule words,
                                           Initials initials)
{
    auto base = std::make_shared<CountBase>();
    const int symbols = rules.symbolCount();
    if (symbols > 255)
        throw Error(QStringLiteral("the letter rules give %1 symbols; at most 255 are counted").arg(symbols));
    const auto lines = std::size_t(text.verses.size());
    base->symbols = symbols;
    base->raw.assign(lines * std::size_t(symbols), 0);
    base->suraRaw.assign(std::size_t(kSuras + 1) * std::size_t(symbols), 0);
    base->wordOffsets.reserve(lines + 1);
    QHash<QString, int> distinct;
    QHash<qint64, int> openings; // sura * 1000 + verse -> words
    if (initials == Initials::Spelled) {
        for (const Opening &opening : rules.openings)
            openings.insert(qint64(opening.sura) * 1000 + opening.verse, opening.words);
    }
    for (std::size_t line = 0; line < lines; ++line) {
        const VerseKey key = text.keys[line];
        QString verse = countingText(text.verses[qsizetype(line)], rules, words);
        const auto opening = openings.constFind(qint64(key.sura) * 1000 + key.verse);
        if (opening != openings.cend())
            verse = spellOpening(verse, *opening, rules, verseName(text.name, key));
        base->wordOffsets.push_back(int(base->wordIds.size()));
        quint16 *counts = base->raw.data() + line * std::size_t(symbols);
        int *suraCounts = base->suraRaw.data() + std::size_t(key.sura) * std::size_t(symbols);
        for (const QString &word : verse.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            auto found = distinct.constFind(word);
            if (found == distinct.cend()) {
                base->distinctOffsets.push_back(int(base->distinctSymbols.size()));
                for (char32_t code : word.toUcs4()) {
                    const int symbol = rules.symbolOf(code);
                    if (symbol < 0)
                        throw Error(QStringLiteral("%1: character %2 '%3' is neither one of the 28 letters nor "
                                                   "covered by a letter rule")
                                        .arg(verseName(text.name, key), codePointName(code), codePointText(code)));
                    base->distinctSymbols.push_back(quint8(symbol));
                }
                found = distinct.insert(word, int(distinct.size()));
            }
            const int id = *found;
            base->wordIds.push_back(id);
            const auto first = std::size_t(base->distinctOffsets[std::size_t(id)]);
            const std::size_t last = std::size_t(id) + 1 < base->distinctOffsets.size()
                ? std::size_t(base->distinctOffsets[std::size_t(id) + 1])
                : base->distinctSymbols.size();
            for (std::size_t i = first; i < last; ++i) {
                ++counts[base->distinctSymbols[i]];
                ++suraCounts[base->distinctSymbols[i]];
            }
        }
    }
    base->wordOffsets.push_back(int(base->wordIds.size()));
    base->distinctOffsets.push_back(int(base->distinctSymbols.size()));
    return base;
}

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
        while (sura < key.sura)
            table->suraFirstRow[std::size_t(++sura)] = int(table->rows.size());
        if (basmala == Basmala::Count && key.verse == 1 && key.sura != 1 && key.sura != 9 && table->basmalaLine >= 0) {
            table->rows.push_back({{key.sura, 0}, table->basmalaLine});
            table->basmalaSuras.push_back(key.sura);
        }
        table->rows.push_back({key, int(line)});
    }
    while (sura <= kSuras)
        table->suraFirstRow[std::size_t(++sura)] = int(table->rows.size());
    return table;
}

int packedValues(const SwitchValues &values)
{
    int packed = 0;
    for (int i = kSwitchCount - 1; i >= 0; --i)
        packed = packed * 3 + values.value(i);
    return packed;
}

} // namespace

// --- VariantCounts

VariantCounts::VariantCounts(Variant variant, std::shared_ptr<const CountBase> base,
                             std::shared_ptr<const RowTable> rows, std::shared_ptr<const LetterRules> rules)
    : m_variant(std::move(variant))
    , m_base(std::move(base))
    , m_rowTable(std::move(rows))
    , m_rules(std::move(rules))
{
    const int symbols = m_rules->symbolCount();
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
    const int row = first + verse - m_rowTable->rows[std::size_t(first)].key.verse;
    return row >= first && row < last && m_rowTable->rows[std::size_t(row)].key.verse == verse ? row : -1;
}

std::pair<int, int> VariantCounts::suraRows(int sura) const
{
    if (sura < 1 || sura > kSuras)
        return {0, 0};
    return {m_rowTable->suraFirstRow[std::size_t(sura)], m_rowTable->suraFirstRow[std::size_t(sura) + 1]};
}

int VariantCounts::count(int row, int symbol) const
{
    if (symbol < 0 || symbol >= symbolCount())
        return 0;
    const int line = m_rowTable->rows.at(std::size_t(row)).line;
    int sum = 0;
    for (int s : m_sources[std::size_t(symbol)])
        sum += m_base->rawCount(line, s);
    return sum;
}

int VariantCounts::letters(int row) const
{
    const int line = m_rowTable->rows.at(std::size_t(row)).line;
    int sum = 0;
    for (int s = 0; s < symbolCount(); ++s) {
        if (m_targets[std::size_t(s)] >= 0)
            sum += m_base->rawCount(line, s);
    }
    return sum;
}

void VariantCounts::makeWords() const
{
    std::call_once(m_wordsOnce, [this] {
        const std::size_t distinct = m_base->distinctOffsets.size() - 1;
        m_mappedWords.resize(distinct);
        for (std::size_t w = 0; w < distinct; ++w) {
            QString &word = m_mappedWords[w];
            for (int i = m_base->distinctOffsets[w]; i < m_base->distinctOffsets[w + 1]; ++i) {
                const int target = m_targets[m_base->distinctSymbols[std::size_t(i)]];
                if (target >= 0)
                    word += m_rules->symbolText(target);
            }
        }
        const std::size_t lines = m_base->wordOffsets.size() - 1;
        m_lineWords.assign(lines, 0);
        for (std::size_t line = 0; line < lines; ++line) {
            for (int i = m_base->wordOffsets[line]; i < m_base->wordOffsets[line + 1]; ++i)
                m_lineWords[line] += m_mappedWords[std::size_t(m_base->wordIds[std::size_t(i)])].isEmpty() ? 0 : 1;
        }
        m_suraWords.assign(kSuras + 1, 0);
        for (const Row &row : m_rowTable->rows)
            m_suraWords[std::size_t(row.key.sura)] += m_lineWords[std::size_t(row.line)];
        for (int sura = 1; sura <= kSuras; ++sura)
            m_totalWords += m_suraWords[std::size_t(sura)];
    });
}

int VariantCounts::words(int row) const
{
    makeWords();
    return m_lineWords[std::size_t(m_rowTable->rows.at(std::size_t(row)).line)];
}

QStringList VariantCounts::wordsOf(int row) const
{
    makeWords();
    const auto line = std::size_t(m_rowTable->rows.at(std::size_t(row)).line);
    QStringList list;
    for (int i = m_base->wordOffsets[line]; i < m_base->wordOffsets[line + 1]; ++i) {
        const QString &word = m_mappedWords[std::size_t(m_base->wordIds[std::size_t(i)])];
        if (!word.isEmpty())
            list.append(word);
    }
    return list;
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
    : m_text(std::move(text))
    , m_rules(std::move(rules))
{
    for (const VerseKey &key : m_text.keys) {
        if (key.sura < 1 || key.sura > kSuras || key.verse < 1)
            throw Error(QStringLiteral("%1: there is no verse %2:%3").arg(m_text.name).arg(key.sura).arg(key.verse));
    }
    // The written form under the profile's word rule is checked at once, so
    // a text the rules do not cover fails when it is loaded.
    base(m_text.defaults.words, Initials::Written);
}

ProfileCounter::~ProfileCounter() = default;

std::shared_ptr<const CountBase> ProfileCounter::base(WordRule words, Initials initials)
{
    const int key = int(words) * 2 + int(initials);
    auto &slot = m_bases[key];
    if (!slot)
        slot = buildBase(m_text, *m_rules, words, initials);
    return slot;
}

std::shared_ptr<const VariantCounts> ProfileCounter::counts(const SwitchValues &values)
{
    const std::lock_guard lock(m_mutex);
    auto &slot = m_variants[packedValues(values)];
    if (!slot) {
        auto &rows = m_rows[int(values.basmala)];
        if (!rows)
            rows = buildRows(m_text, values.basmala);
        slot.reset(new VariantCounts(variant(values), base(values.words, values.initials), rows, m_rules));
    }
    return slot;
}

// --- CountingProfiles

ProfileCounter &CountingProfiles::add(ProfileText text, std::shared_ptr<const LetterRules> rules)
{
    auto counter = std::make_unique<ProfileCounter>(std::move(text), std::move(rules));
    for (auto &existing : m_profiles) {
        if (existing->name() == counter->name()) {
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
    const VariantSpec spec = parseVariantSpec(text);
    const ProfileCounter *profile = find(spec.profile);
    if (!profile)
        throw Error(QCoreApplication::translate("Variant", "الملف الشخصي «%1» غير محمّل؛ المحمّلة: %2")
                        .arg(spec.profile, names().join(QLatin1String(", "))));
    return resolveVariant(spec, profile->defaults());
}

std::shared_ptr<const VariantCounts> CountingProfiles::counts(const Variant &variant) const
{
    ProfileCounter *profile = find(variant.profile);
    if (!profile)
        throw Error(QCoreApplication::translate("Variant", "الملف الشخصي «%1» غير محمّل؛ المحمّلة: %2")
                        .arg(variant.profile, names().join(QLatin1String(", "))));
    return profile->counts(variant.values);
}

std::shared_ptr<const VariantCounts> CountingProfiles::counts(const QString &variantText) const
{
    return counts(variant(variantText));
}

} // namespace velmora::counting
