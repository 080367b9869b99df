#pragma once

// A claim under every variant worth trying: the value and verdict of each,
// the variants that change the verdict first, and the rules that decide.

#include "Claim.h"
#include "VariantSource.h"
#include "platform/concurrent/CancelToken.h"

#include <vector>

namespace velmora::claims {

struct VariantRow
{
    QString variant;
    qint64 value = 0;
    bool holds = false;
    QList<VariantChange> changes; // from the chosen variant
    // For a list of word forms: the forms that occur nowhere in the scope
    // under this variant.
    QStringList absentForms;

    // Holds, fails, or absent (a value of 0 that does not hold).
    Verdict verdict() const { return holds ? Verdict::Holds : value == 0 ? Verdict::Absent : Verdict::Fails; }
};

struct VariantTable
{
    QString chosen;
    qint64 value = 0;
    bool holds = false;
    // The chosen variant first, then those that change the verdict, then
    // the others, each group in the source's order.
    std::vector<VariantRow> rows;
    // The smallest sets of changes that change the verdict, read from
    // `rows`: each row that changes it and none of whose smaller sets of
    // changes does ("basmala=count", "hamza=keep+initials=spelled",
    // "profile=madina+wasla=keep"), fewest changes first.
    QStringList decisive;

    Verdict verdict() const { return rows.empty() ? Verdict::Fails : rows.front().verdict(); }
    // How many rows give a verdict other than the chosen one's on whether
    // the claim holds.
    int changingRows() const;

    // One sentence naming the rules that decide, made from `rows` and
    // `decisive` as the table shows them: in English (files and scripts),
    // and in the interface language.
    QString sentence() const;
    QString sentenceText() const;
};

// Whether the texts `claim` is computed from need their words (a lemma or
// root claim reads the morphology instead).
bool claimNeedsForms(const Claim &claim);

// The text of `variant` that `claim` is computed from: with its words when
// it needs them, with its profile's morphology for a lemma or root.
CountedTextPtr textForClaim(VariantSource &source, const Claim &claim, const QString &variant);

// The variants to try `claim` under beside `chosen`: the source's
// alternatives, for a lemma or root only those whose profile carries a
// morphology table.
QStringList claimAlternatives(VariantSource &source, const Claim &claim, const QString &chosen);

// `chosen` where its profile carries a morphology table, else the
// alternative with the fewest changes from it (its profile, and a switch
// whose default differs there) that carries one.
// Throws Error where no loaded profile does.
QString variantWithMorphology(VariantSource &source, const QString &chosen);

// The control's token is looked at between variants (Cancelled), and its
// progress told how many variants are done of how many.
VariantTable tabulateVariants(VariantSource &source, const Claim &claim, const QString &chosen,
                              const WorkControl &control = {});

// The table of `rows`, the first the chosen variant's: the rows ordered as
// the table shows them and the decisive changes read from them.
VariantTable variantTable(std::vector<VariantRow> rows);

// The decisive changes of `rows` (the first row the chosen variant).
QStringList decisiveChanges(const std::vector<VariantRow> &rows, bool chosenHolds);

} // namespace velmora::claims
