#pragma once

// The words of a profile as its morphology table (Morphology.cds) analyses
// them, reduced to what a claim by lemma or root reads: one entry per
// occurrence of a stem, verse by verse, with its lemma, root and number and
// whether the word carries a prefix or suffix other than the article.
// Immutable once made, so that threads may share it.

#include "morphology/MorphologyRows.h"
#include "platform/table/TableFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora::claims {

struct SegmentRow;

// One stem of the text (its first part, where a segment is split over two
// words): one occurrence of its lemma and root.
struct MorphologyWord
{
    int word = 0;   // in the profile's words of the verse, from 1
    int lemma = -1; // index into MorphologyWords::lemmas(), -1 where the stem has none
    int root = -1;  // index into roots(), -1 where it has none
    GrammaticalNumber number = GrammaticalNumber::None;
    bool affixed = false; // the word holds a prefix or suffix segment other than the article
    int form = 0;         // index into forms(): the word's segments, marks left out
};

// What a claim by lemma or root counts: the stems of a lemma (or of a
// root's lemmas), narrowed by number and to words without affixes.
struct StemFilter
{
    std::vector<bool> accepted; // by lemma index (Lemma) or root index (Root)
    bool byRoot = false;
    GrammaticalNumber number = GrammaticalNumber::None; // None: any number
    bool noAffixes = false;

    bool matches(const MorphologyWord &w) const
    {
        const int key = byRoot ? w.root : w.lemma;
        return key >= 0 && accepted[static_cast<std::size_t>(key)]
            && (number == GrammaticalNumber::None || w.number == number) && (!noAffixes || !w.affixed);
    }
};

class MorphologyWords
{
public:
    // The rows of a morphology table (the fields of morphologyFields();
    // SORANO, AIANO, WORDNO, PARTNO, SEGMENT, ROLE, LEMMA, ROOT, POS and
    // NUMBER are read). Throws Error naming a field the table lacks or a
    // row out of the text's order.
    static MorphologyWords fromTable(const TableContent &table);
    // The morphology table of a profile folder (ending in '/'); throws
    // LoadError / Error naming the file.
    static std::shared_ptr<const MorphologyWords> read(const QString &path);

    // The stems of verse sura:aya in the text's order; none for a verse
    // the table does not analyse.
    std::span<const MorphologyWord> verse(int sura, int aya) const;
    // How many of the profile's words verse sura:aya has, as far as the
    // table reaches (its last analysed word's number).
    int verseWordCount(int sura, int aya) const;

    // The distinct lemmas and roots as the table writes them, and the
    // words' texts.
    const QStringList &lemmas() const { return m_lemmas; }
    const QStringList &roots() const { return m_roots; }
    const QString &form(int index) const { return m_forms[static_cast<qsizetype>(index)]; }

    // The lemmas (or roots) whose text folds (the filter's Arabic folding)
    // to the same as `name`: several where homonyms or spellings fold alike.
    std::vector<int> matching(const QString &name, bool byRoot) const;
    // Up to `count` lemmas (or roots) nearest to `name` in spelling, the
    // most frequent first among equally near ones: what to suggest for a
    // name the table does not hold.
    QStringList nearest(const QString &name, bool byRoot, int count = 5) const;
    // How many stems each lemma (or root) has over the whole table.
    const std::vector<qint64> &totals(bool byRoot) const { return byRoot ? m_rootTotals : m_lemmaTotals; }

    // The filter of a claim naming `name` (`number` "", singular, dual or
    // plural); its `accepted` is empty of matches for a name not held.
    StemFilter filter(const QString &name, bool byRoot, const QString &number, bool noAffixes) const;

private:
    static MorphologyWords fromRows(const std::vector<SegmentRow> &rows);
    std::vector<MorphologyWord> m_words;
    // m_verseStart[sura][aya]: the first stem of verse aya; one entry past
    // the last verse.
    std::array<std::vector<int>, 115> m_verseStart;
    std::array<std::vector<int>, 115> m_verseWords;
    QStringList m_lemmas;
    QStringList m_roots;
    QStringList m_forms;
    QHash<QString, std::vector<int>> m_lemmaKeys; // folded lemma → indexes
    QHash<QString, std::vector<int>> m_rootKeys;
    std::vector<qint64> m_lemmaTotals;
    std::vector<qint64> m_rootTotals;
};

using MorphologyWordsPtr = std::shared_ptr<const MorphologyWords>;

// The number a user names ("singular", "dual", "plural"), or None for an
// empty text; nothing for any other.
std::optional<GrammaticalNumber> numberFromName(const QString &name);

// "لا جدول صرف (Morphology.cds) للنص %1": in the interface language.
QString noMorphologyMessage(const QString &profile);

} // namespace velmora::claims
