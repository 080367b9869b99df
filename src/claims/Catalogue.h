#pragma once

// The catalogue of published claims: a tab-separated file, one claim a
// line, each written in the options of `velmora-query claim`, with the
// figure its source states, the rules its proponents give and the title of
// that source. checkCatalogue() checks every claim in one run and says,
// for each, what the program computes: the value under the chosen rules,
// whether the property holds, the variants under which it holds and those
// under which the stated figure is reproduced, and the chance figures.

#include "ChanceEstimate.h"
#include "Claim.h"
#include "VariantTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace velmora::claims {

// One line of the catalogue, as written.
struct CatalogueEntry
{
    QString id;
    QString claim; // the options, parts joined by a lone "+"
    qint64 stated = 0;
    QString rules;
    QString source;
    int line = 0; // 1-based, in the file
};

// The columns a catalogue file has, in any order, after its comment lines
// ('#') and before its entries.
inline constexpr const char *kCatalogueColumns[] = {"id", "claim", "stated", "rules", "source"};

// Reads a catalogue's text; `name` names it in errors. Throws Error naming
// the line of a missing column, a stated figure that is not a whole number
// or an id given twice.
std::vector<CatalogueEntry> parseCatalogue(const QByteArray &text, const QString &name);
// The same from a file.
std::vector<CatalogueEntry> readCatalogue(const QString &path);
// The catalogue installed with the program: Data/Claims/catalogue.tsv.
QString bundledCataloguePath();

// Turns the options of one part of a claim into the claim; throws Error
// with the reason when they do not describe one.
using ClaimReader = std::function<Claim(const QStringList &arguments)>;

// The parts of `entry`'s claim, each read by `read`; the property, written
// after the last part only, is that of their sum.
// Throws Error naming what could not be read.
std::vector<Claim> readEntryClaim(const CatalogueEntry &entry, const ClaimReader &read);

// What the program computes for one entry.
struct CatalogueResult
{
    CatalogueEntry entry;
    // Why the entry could not be checked (its claim could not be read, or
    // its scope is not in the text); empty when it was.
    QString error;
    std::vector<Claim> parts;
    QString chosen; // the variant of `value`
    qint64 value = 0;
    bool holds = false;
    Verdict verdict = Verdict::Fails; // of `value`: a value of 0 is absent
    // For a word quantity, each form counted under the chosen variant with
    // its count (a family: the forms that occur).
    std::vector<FormCount> forms;
    int variantsTried = 0;
    QStringList variantsHolding;     // in the order tried, the chosen one first
    QStringList variantsReproducing; // those whose value is the stated figure
    // The chance under the chosen rules, and beside it (its anyVariant)
    // with the rules chosen afterwards; none for a sum of parts (no single
    // shape to draw), with `chanceNote` saying so.
    std::optional<ChanceResult> chance;
    QString chanceNote;

    bool checked() const { return error.isEmpty(); }
    bool reproduced() const { return checked() && value == entry.stated; }
    // The claim in English, its parts joined by " plus ".
    QString describe() const;
};

// Checks every entry under `chosen` and the alternatives of `source`, with
// chance estimates of `draws` draws seeded by `seed`. An entry that cannot
// be read or checked gives a result with its error; the others go on.
// `progress` is told how many entries are done of how many; returning
// false stops the work with Error.
std::vector<CatalogueResult> checkCatalogue(VariantSource &source, const std::vector<CatalogueEntry> &entries,
                                            const ClaimReader &read, const QString &chosen, quint64 seed,
                                            int draws = kDefaultDraws, const Progress &progress = {});

// One sentence in English saying what was found: the value beside the
// stated figure, and whether any variant tried reproduces it.
QString catalogueFinding(const CatalogueResult &result);
// The same in the interface language, for the window.
QString catalogueFindingText(const CatalogueResult &result);

} // namespace velmora::claims
