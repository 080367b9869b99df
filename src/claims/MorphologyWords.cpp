/*
 * Turns the rows of a morphology table into an index of stems that can be looked up by verse or by
 * name. fromTable and read differ only in where the values come from: both find their columns by
 * name, reduce each row with segmentRow and hand the list to fromRows. There each lemma, root and
 * form is stored once and words refer to it by index, with -1 for a missing lemma or root. verse
 * and verseWordCount then answer by place, while matching, nearest and filter compare folded
 * names.
 */
#include "MorphologyWords.h"

#include "corpus/MorphologyFile.h"
#include "platform/services/Error.h"
#include "platform/table/ArabicFolding.h"
#include "platform/table/TableFileReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <numeric>

namespace velmora::claims {

namespace {

// The columns of the fields read, by name.
struct Columns
{
    int sura = -1, aya = -1, word = -1, part = -1, segment = -1, role = -1, lemma = -1, root = -1, pos = -1,
        number = -1;
};

// Takes the first field whose name matches, whatever its case, and throws when there is none, so
// no -1 is left for the row readers to index with. The values returned fill Columns by position,
// so their order must be that of its members.
Columns columnsOf(const FieldDefs &fields)
{
    const auto find = [&fields](const char *name) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        }
        throw Error(QCoreApplication::translate("Claims", "ليس في جدول الصرف الحقل %1").arg(QLatin1String(name)));
    };
    return {find("SORANO"), find("AIANO"), find("WORDNO"), find("PARTNO"), find("SEGMENT"),
            find("ROLE"),   find("LEMMA"), find("ROOT"),   find("POS"),    find("NUMBER")};
}

QString marksLeftOut(const QString &text)
{
    // Starts from no folding and turns on the marks alone, so forms that differ in anything else
    // stay apart. The lookup keys use foldArabic without these settings instead.
    ArabicFolding folding = ArabicFolding::none();
    folding.marks = true;
    return foldArabic(text, folding);
}

// The index of `name` in `names`, added when new; -1 for no name.
int intern(const QString &name, QStringList &names, QHash<QString, int> &index)
{
    if (name.isEmpty())
        return -1;
    const auto found = index.constFind(name);
    if (found != index.constEnd())
        return *found;
    // The size before the append is the position the name is about to get; taken afterwards it
    // would be one too high.
    const int i = static_cast<int>(names.size());
    names.append(name);
    index.insert(name, i);
    return i;
}

// The edit distance between two short texts.
int editDistance(const QString &a, const QString &b)
{
    // Keeps a single row of the usual distance table: after i letters of `a`, row[j] is the
    // distance to the first j letters of `b`. `diagonal` saves the value of the previous row that
    // the last step overwrote. For "ab" and "b" the row goes from 0,1 to 1,1 to 2,1, so the
    // distance is 1. An empty text gives the length of the other.
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<std::size_t>(j)];
            row[static_cast<std::size_t>(j)] = std::min(
                {above + 1, row[static_cast<std::size_t>(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

std::optional<GrammaticalNumber> numberFromName(const QString &name)
{
    // Goes through numberName so that both directions share one spelling; the match is exact, and
    // an unknown name gives no value rather than None, which leaves the choice to the caller.
    for (GrammaticalNumber n :
         {GrammaticalNumber::None, GrammaticalNumber::Singular, GrammaticalNumber::Dual, GrammaticalNumber::Plural}) {
        if (name == numberName(n))
            return n;
    }
    return std::nullopt;
}

QString noMorphologyMessage(const QString &profile)
{
    return QCoreApplication::translate("Claims",
                                       "النص %1 ليس له جدول صرف (Morphology.cds): لا تُعد فيه كلمات مدخل معجمي ولا جذر")
        .arg(profile);
}

// What the index reads of one row of the table.
struct SegmentRow
{
    int sura = 0;
    int aya = 0;
    int word = 0;
    int part = 1;
    QString segment;
    bool stem = false;
    bool affix = false; // a prefix or suffix other than the article
    QString lemma;      // stems only
    QString root;
    GrammaticalNumber number = GrammaticalNumber::None;
};

// Needs the rows in text order, with the rows of a word next to each other. It first groups them
// into words and collects the stems, then derives the verse starts, the totals and the folded keys
// from the finished lists, so these steps cannot be moved ahead of the loop.
MorphologyWords MorphologyWords::fromRows(const std::vector<SegmentRow> &rows)
{
    MorphologyWords m;
    QHash<QString, int> lemmaIndex;
    QHash<QString, int> rootIndex;
    QHash<QString, int> formIndex;
    struct Placed
    {
        int sura;
        int aya;
    };
    std::vector<Placed> places; // beside m_words
    std::size_t r = 0;
    int lastSura = 0;
    int lastAya = 0;
    while (r < rows.size()) {
        // The rows of one word of the text.
        const SegmentRow &first = rows[r];
        const int sura = first.sura;
        const int aya = first.aya;
        const int word = first.word;
        // Verse 0 is let through, for an unnumbered basmala. Verse numbers may only fall when the
        // sura rises: 3:1 after 2:286 passes, 2:5 after 2:7 throws. The verse starts below rely on
        // this order.
        if (sura < 1 || sura > 114 || aya < 0 || word < 1 || sura < lastSura || (sura == lastSura && aya < lastAya))
            throw Error(QCoreApplication::translate("Claims", "جدول الصرف: الصف %1 (%2:%3) خارج ترتيب النص")
                            .arg(r + 1)
                            .arg(sura)
                            .arg(aya));
        lastSura = sura;
        lastAya = aya;
        std::size_t end = r;
        QString letters;
        bool affixed = false;
        // Reads the whole word before any stem is stored, because a suffix stands after its stem
        // and must still mark it as affixed.
        while (end < rows.size() && rows[end].sura == sura && rows[end].aya == aya && rows[end].word == word) {
            letters += rows[end].segment;
            affixed = affixed || rows[end].affix;
            ++end;
        }
        const int form = std::max(0, intern(marksLeftOut(letters), m.m_forms, formIndex));
        for (std::size_t i = r; i < end; ++i) {
            const SegmentRow &row = rows[i];
            // A word can add several entries, one for each stem row with part 1, or none at all;
            // entries of one word share its number, form and affix mark.
            if (!row.stem || row.part != 1)
                continue;
            MorphologyWord w;
            w.word = word;
            w.lemma = intern(row.lemma, m.m_lemmas, lemmaIndex);
            w.root = intern(row.root, m.m_roots, rootIndex);
            w.number = row.number;
            w.affixed = affixed;
            w.form = form;
            m.m_words.push_back(w);
            // Must stay paired with the push above, as places[i] is later read as the place of
            // m_words[i].
            places.push_back({sura, aya});
        }
        std::vector<int> &words = m.m_verseWords[static_cast<std::size_t>(sura)];
        if (words.size() <= static_cast<std::size_t>(aya))
            words.resize(static_cast<std::size_t>(aya) + 1, 0);
        // Keeps the highest word number of the verse, also from words without a stem: if word 4 of
        // 4 has none, the count is still 4. Verses skipped by the resize stay at 0.
        words[static_cast<std::size_t>(aya)] = std::max(words[static_cast<std::size_t>(aya)], word);
        r = end;
    }
    // Where each verse's stems begin: verses without stems begin where the next does.
    for (std::size_t i = 0; i < places.size(); ++i) {
        // start[aya] is the first stem of a verse and start[aya + 1] one past its last, which is
        // why two entries beyond aya are needed in size. The positions run through m_words as a
        // whole and do not restart with each sura.
        std::vector<int> &start = m.m_verseStart[static_cast<std::size_t>(places[i].sura)];
        const auto aya = static_cast<std::size_t>(places[i].aya);
        if (start.size() < aya + 2)
            start.resize(aya + 2, -1);
        if (start[aya] < 0)
            start[aya] = static_cast<int>(i);
        start[aya + 1] = static_cast<int>(i) + 1;
    }
    for (std::vector<int> &start : m.m_verseStart) {
        // The last entry is always set, so filling backwards has a value to begin with. With stems
        // 0 to 2 in verse 1 and 3 to 4 in verse 4, the list -1,0,3,-1,3,5 becomes 0,0,3,3,3,5, and
        // verses 0, 2 and 3 come out empty.
        int next = start.empty() ? 0 : start.back();
        for (std::size_t a = start.size(); a-- > 0;) {
            if (start[a] < 0)
                start[a] = next;
            next = start[a];
        }
    }
    m.m_lemmaTotals.assign(static_cast<std::size_t>(m.m_lemmas.size()), 0);
    m.m_rootTotals.assign(static_cast<std::size_t>(m.m_roots.size()), 0);
    for (const MorphologyWord &w : m.m_words) {
        if (w.lemma >= 0)
            ++m.m_lemmaTotals[static_cast<std::size_t>(w.lemma)];
        if (w.root >= 0)
            ++m.m_rootTotals[static_cast<std::size_t>(w.root)];
    }
    // Several names can fold to one key, so each key holds a list of indexes and a lookup finds
    // them all.
    for (int i = 0; i < m.m_lemmas.size(); ++i)
        m.m_lemmaKeys[foldArabic(m.m_lemmas[i])].push_back(i);
    for (int i = 0; i < m.m_roots.size(); ++i)
        m.m_rootKeys[foldArabic(m.m_roots[i])].push_back(i);
    return m;
}

namespace {

// One row of the table as the claims read it, from any source of field
// values: `integer(field)`, `text(field)`, `number(field)` and
// `is(field, value)`, the last comparing a plain Latin text without making
// a string of it.
template <typename Source> SegmentRow segmentRow(const Columns &c, const Source &source)
{
    SegmentRow row;
    row.sura = source.integer(c.sura);
    row.aya = source.integer(c.aya);
    row.word = source.integer(c.word);
    row.part = source.integer(c.part);
    row.segment = source.text(c.segment);
    row.stem = source.is(c.role, "stem");
    // The article is kept out of the affixes, so a word with only the article in front does not
    // count as affixed.
    row.affix = !row.stem && !source.is(c.pos, "determiner");
    // Other rows leave these fields empty, which also spares making strings for them.
    if (row.stem) {
        row.lemma = source.text(c.lemma);
        row.root = source.text(c.root);
        row.number = source.number(c.number);
    }
    return row;
}

// The values of a row of a table in memory.
struct ContentRow
{
    const std::vector<QVariant> &values;

    const QVariant &at(int field) const { return values[static_cast<std::size_t>(field)]; }
    // A value that is not a number reads as 0, which fromRows rejects for a sura or a word.
    int integer(int field) const { return at(field).toInt(); }
    QString text(int field) const { return at(field).toString(); }
    bool is(int field, std::string_view value) const
    {
        return at(field).toString() == QLatin1String(value.data(), static_cast<qsizetype>(value.size()));
    }
    GrammaticalNumber number(int field) const { return numberFromName(text(field)).value_or(GrammaticalNumber::None); }
};

// The values of the row a file reader stands on.
struct ReaderRow
{
    const TableFileReader &reader;

    int integer(int field) const
    {
        std::int32_t value = 0;
        // A field that cannot be read as an integer gives 0, the same outcome as in ContentRow.
        return reader.integer(field, &value) ? value : 0;
    }
    std::string_view bytes(int field) const
    {
        std::string_view value;
        return reader.text(field, &value) ? value : std::string_view();
    }
    QString text(int field) const
    {
        const std::string_view value = bytes(field);
        return value.empty() ? QString() : reader.checkedText(field, value);
    }
    bool is(int field, std::string_view value) const { return bytes(field) == value; }
    GrammaticalNumber number(int field) const
    {
        const std::string_view n = bytes(field);
        // Compares the raw bytes to avoid a string per row. The names are spelled out here while
        // ContentRow goes through numberFromName, so a changed spelling has to be followed in
        // both.
        return n == "singular" ? GrammaticalNumber::Singular
            : n == "dual"      ? GrammaticalNumber::Dual
            : n == "plural"    ? GrammaticalNumber::Plural
                               : GrammaticalNumber::None;
    }
};

} // namespace

MorphologyWords MorphologyWords::fromTable(const TableContent &table)
{
    const Columns c = columnsOf(table.fields);
    std::vector<SegmentRow> rows;
    rows.reserve(table.rows.size());
    for (const std::vector<QVariant> &values : table.rows)
        rows.push_back(segmentRow(c, ContentRow{values}));
    return fromRows(rows);
}

std::shared_ptr<const MorphologyWords> MorphologyWords::read(const QString &path)
{
    // Row by row, only the fields read: most of the table is not.
    TableFileReader reader(morphologyPath(path));
    const Columns c = columnsOf(reader.fields());
    std::vector<SegmentRow> rows;
    // A negative row count would become a huge size in the cast, hence the floor at 0.
    rows.reserve(static_cast<std::size_t>(std::max(0LL, reader.rowCount())));
    // ReaderRow sees only the row the reader stands on, so segmentRow must have copied its values
    // before the next step.
    while (reader.step())
        rows.push_back(segmentRow(c, ReaderRow{reader}));
    return std::make_shared<const MorphologyWords>(fromRows(rows));
}

// The span points into m_words, so it may be used only as long as this object lives. A verse
// without stems, or past the last one with stems, gives an empty span.
std::span<const MorphologyWord> MorphologyWords::verse(int sura, int aya) const
{
    if (sura < 1 || sura > 114 || aya < 0)
        return {};
    // The fallback below asks for verse 1, not 0, so it cannot call itself a second time.
    const std::vector<int> &start = m_verseStart[static_cast<std::size_t>(sura)];
    // An unnumbered basmala the table does not analyse is read as 1:1's.
    if (aya == 0 && (start.size() < 2 || start[0] == start[1]))
        return verse(1, 1);
    if (static_cast<std::size_t>(aya) + 1 >= start.size())
        return {};
    const auto from = static_cast<std::size_t>(start[static_cast<std::size_t>(aya)]);
    const auto to = static_cast<std::size_t>(start[static_cast<std::size_t>(aya) + 1]);
    return std::span<const MorphologyWord>(m_words).subspan(from, to - from);
}

int MorphologyWords::verseWordCount(int sura, int aya) const
{
    if (sura < 1 || sura > 114 || aya < 0)
        return 0;
    const std::vector<int> &words = m_verseWords[static_cast<std::size_t>(sura)];
    // Follows the same fallback as verse, so that the words and their count come from the same
    // place.
    if (aya == 0 && (words.empty() || words[0] == 0))
        return verseWordCount(1, 1);
    return static_cast<std::size_t>(aya) < words.size() ? words[static_cast<std::size_t>(aya)] : 0;
}

std::vector<int> MorphologyWords::matching(const QString &name, bool byRoot) const
{
    const QHash<QString, std::vector<int>> &keys = byRoot ? m_rootKeys : m_lemmaKeys;
    return keys.value(foldArabic(name));
}

QStringList MorphologyWords::nearest(const QString &name, bool byRoot, int count) const
{
    const QStringList &names = byRoot ? m_roots : m_lemmas;
    const std::vector<qint64> &total = totals(byRoot);
    const QString key = foldArabic(name);
    struct Near
    {
        int distance;
        qint64 total;
        int index;
    };
    std::vector<Near> near;
    for (int i = 0; i < names.size(); ++i) {
        const QString folded = foldArabic(names[i]);
        const int d = editDistance(key, folded);
        // The allowed distance grows with the name: a key of 3 letters accepts 1 edit, one of 6
        // letters accepts 3, and the shortest still accept 1.
        if (d <= std::max<qsizetype>(1, key.size() / 2))
            near.push_back({d, total[static_cast<std::size_t>(i)], i});
    }
    // Closest first; among equally close names the one with more words in the text comes first.
    std::sort(near.begin(), near.end(), [](const Near &a, const Near &b) {
        return a.distance != b.distance ? a.distance < b.distance : a.total > b.total;
    });
    QStringList out;
    for (const Near &n : near) {
        if (out.size() >= count)
            break;
        // Names that look alike without marks are offered once, and a repeated one does not use up
        // a place in `count`.
        const QString shown = marksLeftOut(names[n.index]);
        if (!out.contains(shown))
            out.append(shown);
    }
    return out;
}

StemFilter MorphologyWords::filter(const QString &name, bool byRoot, const QString &number, bool noAffixes) const
{
    StemFilter f;
    f.byRoot = byRoot;
    f.number = numberFromName(number).value_or(GrammaticalNumber::None);
    f.noAffixes = noAffixes;
    // One flag for every lemma or root, so a word's index can be used directly, except -1, which
    // has no flag. A name that matches nothing leaves all flags false.
    f.accepted.assign(static_cast<std::size_t>((byRoot ? m_roots : m_lemmas).size()), false);
    for (int i : matching(name, byRoot))
        f.accepted[static_cast<std::size_t>(i)] = true;
    return f;
}

} // namespace velmora::claims
