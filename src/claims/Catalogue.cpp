/*
 * Checks a list of published numeric claims against counts made from the text. parseCatalogue
 * turns tab-separated lines into entries and throws Error at the first malformed line, so a list
 * is read whole or not at all. checkCatalogue then hands each entry's claim to readEntryClaim, and
 * the result to checkOne when it has one part or to checkSum when several are added. Both fill the
 * same CatalogueResult fields: the value under the chosen variant, and which tried variants give
 * the property or the stated number. An Error in one entry is kept in its result, and the next
 * entry goes on. The finding functions put a result into words, in English and in the interface
 * language.
 */
#include "Catalogue.h"

#include "ClaimAnswer.h"
#include "platform/services/Error.h"
#include "platform/services/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>

#include <algorithm>

namespace velmora::claims {

namespace {

// The column indexes of the header line; Error on one missing or repeated.
QHash<QString, int> readHeader(const QStringList &cells, const QString &name, int line)
{
    // Columns are looked up by name, so their order in the file is free and extra columns are
    // accepted. Only a repeated name or a missing required one is refused.
    QHash<QString, int> columns;
    for (int i = 0; i < cells.size(); ++i) {
        const QString column = cells[i].trimmed();
        if (columns.contains(column))
            throw Error(QCoreApplication::translate("Catalogue", "%1، السطر %2: العمود «%3» مكرر")
                            .arg(name)
                            .arg(line)
                            .arg(column));
        columns.insert(column, i);
    }
    for (const char *required : kCatalogueColumns) {
        if (!columns.contains(QLatin1String(required)))
            throw Error(QCoreApplication::translate("Catalogue", "%1، السطر %2: لا عمود «%3» في سطر العناوين")
                            .arg(name)
                            .arg(line)
                            .arg(QLatin1String(required)));
    }
    return columns;
}

// The arguments of a claim's options, read as a shell reads them: words
// apart at white space, a value with spaces between double quotes.
QStringList splitOptions(const QString &options)
{
    return QProcess::splitCommand(options);
}

// A sum of parts under every variant tried: the value of each is the sum
// of the parts' values.
void checkSum(VariantSource &source, CatalogueResult &result, const CancelToken &cancel)
{
    // The parts must not be empty. readEntryClaim gives every part the same property, so the last
    // part speaks for the whole sum.
    const ClaimProperty &property = result.parts.back().property;
    // The chosen variant has to be in the list: value, holds and verdict are set only when the
    // loop meets it. Being first, it also leads the two lists of variants.
    QStringList variants{result.chosen};
    // A part by lemma or root is tried under the profiles with a morphology table.
    const auto stem = std::find_if(result.parts.begin(), result.parts.end(),
                                   [](const Claim &part) { return part.quantity.namesStem(); });
    // claimAlternatives takes a single claim, so one part decides which variants the whole sum is
    // tried under.
    variants += claimAlternatives(source, stem == result.parts.end() ? result.parts.front() : *stem, result.chosen);
    for (const QString &variant : variants) {
        cancel.check();
        // The property is judged on the sum, never on a part. With parts of 50 and 64 and
        // divisibility by 19, neither part passes, but the sum 114 = 6 × 19 does.
        qint64 value = 0;
        for (const Claim &part : result.parts)
            value += evaluateClaim(*textForClaim(source, part, variant), part.quantity, part.scope);
        if (variant == result.chosen) {
            result.value = value;
            result.holds = property.holds(value);
            result.verdict = property.verdict(value);
        }
        if (property.holds(value))
            result.variantsHolding.append(variant);
        // Holding and reproducing are separate questions. For a stated 114 and divisibility by 19,
        // a variant giving 133 = 7 × 19 goes into variantsHolding only, while one giving 114 goes
        // into both lists.
        if (value == result.entry.stated)
            result.variantsReproducing.append(variant);
    }
    // The chosen variant is counted too, as it is in checkOne, so the findings can set the sizes
    // of both lists against this number.
    result.variantsTried = static_cast<int>(variants.size());
    result.chanceNote = QStringLiteral("not estimated: a sum of parts over different letters and suras has no single "
                                       "shape to draw");
}

// Used for a claim of one part, where checkClaim does the counting and also estimates the chance,
// which a sum goes without.
void checkOne(VariantSource &source, CatalogueResult &result, quint64 seed, int draws, const CancelToken &cancel)
{
    const Claim &claim = result.parts.front();
    // Only the cancel token is passed on. The progress part stays empty because checkCatalogue
    // counts whole entries, not the steps inside one.
    const ClaimAnswer answer = checkClaim(source, claim, result.chosen, seed, draws, WorkControl{cancel, {}});
    const VariantTable &table = answer.variants;
    result.value = table.value;
    result.holds = table.holds;
    result.verdict = table.verdict();
    result.forms = answer.forms;
    result.variantsTried = static_cast<int>(table.rows.size());
    // The chosen variant first (the table's order).
    for (const VariantRow &row : table.rows) {
        if (row.holds)
            result.variantsHolding.append(row.variant);
        if (row.value == result.entry.stated)
            result.variantsReproducing.append(row.variant);
    }
    result.chance = answer.chance;
}

// The first few of `variants`, then `more` with how many are left out.
QString firstVariants(const QStringList &variants, const QString &more)
{
    // With five variants the text is the first three names followed by `more` with 2 filled in.
    // With three or fewer, `more` is not used.
    constexpr int kShown = 3;
    QString text = variants.mid(0, kShown).join(QStringLiteral(", "));
    if (variants.size() > kShown)
        text += more.arg(variants.size() - kShown);
    return text;
}

} // namespace

std::vector<CatalogueEntry> parseCatalogue(const QByteArray &text, const QString &name)
{
    std::vector<CatalogueEntry> entries;
    QHash<QString, int> columns;
    QSet<QString> ids;
    const QList<QByteArray> lines = text.split('\n');
    for (int at = 0; at < lines.size(); ++at) {
        // Skipped lines are counted as well, so the number in an error matches the one a text
        // editor shows.
        const int line = at + 1;
        QString content = QString::fromUtf8(lines[at]);
        if (content.endsWith(QLatin1Char('\r')))
            content.chop(1);
        // A row holding nothing but tabs counts as blank. The # must be the very first character;
        // after a space the line is read as data.
        if (content.trimmed().isEmpty() || content.startsWith(QLatin1Char('#')))
            continue;
        // The line is split untrimmed, so empty cells at its end still count towards the number of
        // cells checked below.
        const QStringList cells = content.split(QLatin1Char('\t'));
        // An empty map means the header has not been met yet: the first line that is neither blank
        // nor a comment is taken as the header, whatever it holds.
        if (columns.isEmpty()) {
            columns = readHeader(cells, name, line);
            continue;
        }
        if (cells.size() != columns.size())
            throw Error(QCoreApplication::translate("Catalogue", "%1، السطر %2: %3 خانات والعناوين %4")
                            .arg(name)
                            .arg(line)
                            .arg(cells.size())
                            .arg(columns.size()));
        // Indexing relies on the cell count checked just above. QHash::value gives 0 for an
        // unknown name, so a column read here must also stand in kCatalogueColumns, or the first
        // cell would be read in its place.
        const auto cell = [&](const char *column) { return cells[columns.value(QLatin1String(column))].trimmed(); };
        CatalogueEntry entry;
        entry.line = line;
        entry.id = cell("id");
        entry.claim = cell("claim");
        entry.rules = cell("rules");
        entry.source = cell("source");
        if (entry.id.isEmpty() || entry.claim.isEmpty())
            throw Error(QCoreApplication::translate("Catalogue", "%1، السطر %2: خانة المعرّف أو الادعاء فارغة")
                            .arg(name)
                            .arg(line));
        if (ids.contains(entry.id))
            throw Error(QCoreApplication::translate("Catalogue", "%1، السطر %2: المعرّف «%3» مستعمل من قبل")
                            .arg(name)
                            .arg(line)
                            .arg(entry.id));
        ids.insert(entry.id);
        bool ok = false;
        // Plain digits with an optional sign are needed: 6236 is read, while 6,236 or an empty
        // cell throws.
        entry.stated = cell("stated").toLongLong(&ok);
        if (!ok)
            throw Error(QCoreApplication::translate("Catalogue", "%1، السطر %2: الرقم المنشور «%3» ليس عددا صحيحا")
                            .arg(name)
                            .arg(line)
                            .arg(cell("stated")));
        entries.push_back(std::move(entry));
    }
    // Reached with an empty file or one of comments alone. A file with just a header line is
    // accepted and gives no entries.
    if (columns.isEmpty())
        throw Error(QCoreApplication::translate("Catalogue", "%1: لا سطر عناوين في الملف").arg(name));
    return entries;
}

std::vector<CatalogueEntry> readCatalogue(const QString &path)
{
    // Opened without text mode, so carriage returns arrive as they are and parseCatalogue removes
    // them.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QCoreApplication::translate("Catalogue", "تعذرت قراءة فهرس الادعاءات %1: %2")
                        .arg(path, file.errorString()));
    return parseCatalogue(file.readAll(), path);
}

QString bundledCataloguePath()
{
    return resolvePathNoCase(programFolder(), QStringLiteral("Data/Claims/catalogue.tsv"));
}

std::vector<Claim> readEntryClaim(const CatalogueEntry &entry, const ClaimReader &read)
{
    // Starts with one part, so a claim without a plus gives exactly one. "A + B --prime" gives
    // two: A, then B with --prime. The plus must be a word of its own; "A+B" stays one argument.
    std::vector<QStringList> parts(1);
    for (const QString &argument : splitOptions(entry.claim)) {
        if (argument == QLatin1String("+"))
            parts.emplace_back();
        else
            parts.back().append(argument);
    }
    // The property is written once, after the last part: the parts add up
    // to the one number it is said of.
    static const QStringList propertyOptions = {QStringLiteral("--divisible-by"), QStringLiteral("--equals"),
                                                QStringLiteral("--prime")};
    std::vector<Claim> claims;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Catches a plus at the start or the end, two in a row, and a claim with no words at all.
        if (parts[i].isEmpty())
            throw Error(QCoreApplication::translate("Catalogue", "جزء فارغ بين علامتي + في «%1»").arg(entry.claim));
        const bool last = i + 1 == parts.size();
        for (const QString &option : propertyOptions) {
            if (!last && parts[i].contains(option))
                throw Error(QCoreApplication::translate("Catalogue", "في «%1» تأتي الخاصية (%2) بعد الجزء الأخير وحده")
                                .arg(entry.claim, option));
        }
        // For every part but the last, `read` gets arguments without a property and has to accept
        // them.
        claims.push_back(read(parts[i]));
    }
    // Overwrites whatever property the reader gave the earlier parts, so that each part carries
    // the one written at the end.
    for (Claim &claim : claims)
        claim.property = claims.back().property;
    return claims;
}

// Reads as "X in S plus Y in T is P". A result whose check failed has no parts, and shows the
// claim as it was written in the list.
QString CatalogueResult::describe() const
{
    QStringList described;
    for (const Claim &part : parts)
        described.append(part.quantity.describe() + QStringLiteral(" in ") + part.scope.describe());
    if (parts.empty())
        return entry.claim;
    return described.join(QStringLiteral(" plus ")) + QStringLiteral(" is ") + parts.back().property.describe();
}

// Gives one result per entry, in the order of the entries. Only Error is caught for an entry; any
// other exception leaves the function, and the results gathered so far are lost.
std::vector<CatalogueResult> checkCatalogue(VariantSource &source, const std::vector<CatalogueEntry> &entries,
                                            const ClaimReader &read, const QString &chosen, quint64 seed, int draws,
                                            const WorkControl &control)
{
    std::vector<CatalogueResult> results;
    const int total = static_cast<int>(entries.size());
    for (const CatalogueEntry &entry : entries) {
        CatalogueResult result;
        result.entry = entry;
        result.chosen = chosen;
        try {
            result.parts = readEntryClaim(entry, read);
            // A claim by lemma or root is checked under the first profile
            // with a morphology table where the chosen one has none.
            if (std::any_of(result.parts.begin(), result.parts.end(),
                            [](const Claim &part) { return part.quantity.namesStem(); }))
                result.chosen = variantWithMorphology(source, chosen);
            if (result.parts.size() == 1)
                checkOne(source, result, seed, draws, control.cancel);
            else
                checkSum(source, result, control.cancel);
        } catch (const Error &error) {
            // Starts afresh because the failure may have come after parts or values were filled
            // in. The chosen variant goes back to the one asked for, even if a morphology profile
            // had replaced it.
            result = CatalogueResult{};
            result.entry = entry;
            result.chosen = chosen;
            result.error = error.message();
        }
        results.push_back(std::move(result));
        // Called after the result is stored and for failed entries too, so the count runs from 1
        // up to the total.
        control.step(static_cast<int>(results.size()), total);
    }
    return results;
}

// catalogueFindingText makes the same tests in the same order; a change to the cases here belongs
// there as well.
QString catalogueFinding(const CatalogueResult &result)
{
    if (!result.checked())
        return QStringLiteral("not checked: ") + result.error;
    QString finding =
        QStringLiteral("%1 under %2 (stated %3)").arg(result.value).arg(result.chosen).arg(result.entry.stated);
    // Three cases: the stated figure is matched, matched by no variant, or matched only by some of
    // the others. The variant names are filled in last, so a percent sign in a name is not taken
    // for a place marker.
    if (result.reproduced())
        finding += QStringLiteral("; the stated figure is reproduced");
    else if (result.variantsReproducing.isEmpty())
        finding += QStringLiteral("; the stated figure is reproduced under none of the %1 variants tried")
                       .arg(result.variantsTried);
    else
        finding += QStringLiteral("; the stated figure is reproduced only under %1 of the %2 variants tried: %3")
                       .arg(result.variantsReproducing.size())
                       .arg(result.variantsTried)
                       .arg(firstVariants(result.variantsReproducing, QStringLiteral(", %1 more")));
    // Absence is tested before the property, so a zero is reported as absent even where the
    // property holds for 0.
    finding += result.verdict == Verdict::Absent ? QStringLiteral("; the quantity is absent (0)")
        : result.holds                           ? QStringLiteral("; the property holds")
                                                 : QStringLiteral("; the property does not hold");
    // Added only when the chosen variant fails the property, so the number counts other variants.
    if (!result.holds && !result.variantsHolding.isEmpty())
        finding += QStringLiteral(" (it holds under %1 of the variants tried)").arg(result.variantsHolding.size());
    return finding;
}

} // namespace velmora::claims

namespace velmora::claims {

// The translated twin of catalogueFinding. Variant names and the error message are inserted as
// they stand.
QString catalogueFindingText(const CatalogueResult &result)
{
    if (!result.checked())
        return QCoreApplication::translate("Catalogue", "لم يفحص: %1").arg(result.error);
    QString finding = QCoreApplication::translate("Catalogue", "%1 في %2 (المنشور %3)")
                          .arg(result.value)
                          .arg(result.chosen)
                          .arg(result.entry.stated);
    if (result.reproduced())
        finding += QCoreApplication::translate("Catalogue", "؛ الرقم المنشور مطابق");
    else if (result.variantsReproducing.isEmpty())
        finding += QCoreApplication::translate("Catalogue", "؛ لا يطابق الرقم المنشور أيا من المتغيرات الـ%1 المجربة")
                       .arg(result.variantsTried);
    else
        finding += QCoreApplication::translate("Catalogue",
                                               "؛ يطابق الرقم المنشور %1 فقط من المتغيرات الـ%2 المجربة: %3")
                       .arg(result.variantsReproducing.size())
                       .arg(result.variantsTried)
                       .arg(firstVariants(result.variantsReproducing,
                                          QCoreApplication::translate("Catalogue", "، و%1 غيرها")));
    // As in the English text, absence takes precedence over the property.
    finding += result.verdict == Verdict::Absent ? QCoreApplication::translate("Catalogue", "؛ الكمية غير موجودة (0)")
        : result.holds ? QCoreApplication::translate("Catalogue", "؛ الخاصية صحيحة")
                       : QCoreApplication::translate("Catalogue", "؛ الخاصية غير صحيحة");
    if (!result.holds && !result.variantsHolding.isEmpty())
        finding += QCoreApplication::translate("Catalogue", " (تصح في %1 من المتغيرات المجربة)")
                       .arg(result.variantsHolding.size());
    return finding;
}

} // namespace velmora::claims
