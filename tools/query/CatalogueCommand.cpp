/*
 * Checks a whole catalogue of claims in one run, sharing one variant, one seed and one number of
 * draws, and writes the results as text, JSON, TSV or CSV. The option functions run while the
 * command line is parsed, and they must come first because the writers rely on clashing outputs
 * having been refused. The run then reads the entries, loads the profiles and passes
 * checkCatalogue a reader that sends each entry's arguments back through parseClaimArguments. The
 * writers keep three cases apart: an entry not checked, one with no chance, and a chance that
 * could not be estimated.
 */
#include "CatalogueCommand.h"

#include "CommandArguments.h"
#include "QueryCommand.h"

#include "claims/ProfileVariants.h"
#include "platform/services/Error.h"
#include "platform/table/Table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::query {

using namespace velmora::claims;

namespace {

// Two decimals are kept, so 0.0526 gives 5.26% and a share as small as 0.00004 reads 0.00%.
QString sharePercent(double share)
{
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

// The verdict of an entry that failed means nothing, so checked() is asked before the verdict is
// read.
QString verdictCell(const CatalogueResult &result)
{
    if (!result.checked())
        return QStringLiteral("not checked");
    return verdictWord(result.verdict);
}

// A dash stands for no chance at all, while "not estimable" says that there is a result without a
// usable figure. The interval's bounds follow the share in brackets.
QString chanceCell(const CatalogueResult &result)
{
    if (!result.chance)
        return QStringLiteral("-");
    const ChanceResult &chance = *result.chance;
    if (!chance.estimable)
        return QStringLiteral("not estimable");
    return QStringLiteral("%1 (%2 to %3)")
        .arg(sharePercent(chance.fraction), sharePercent(chance.interval.low), sharePercent(chance.interval.high));
}

// This figure has its own estimable flag, apart from the one chanceCell reads, so one cell can
// hold a figure while the other does not. The number of variants is given in both cases.
QString anyVariantCell(const CatalogueResult &result)
{
    if (!result.chance)
        return QStringLiteral("-");
    const AnyVariantChance &any = result.chance->anyVariant;
    if (!any.estimable)
        return QStringLiteral("not estimable (%1 variants)").arg(any.variants);
    // The three percentages go in with one arg() call, which fills %1 to %3, and the next call
    // then finds %4 as the lowest marker left.
    return QStringLiteral("%1 (%2 to %3; %4 variants)")
        .arg(sharePercent(any.fraction), sharePercent(any.interval.low), sharePercent(any.interval.high))
        .arg(any.variants);
}

// Gives each form with its count, for example "a 3, b 5", and an empty string when no forms were
// counted.
QString formsText(const CatalogueResult &result)
{
    QStringList forms;
    for (const FormCount &form : result.forms)
        forms.append(QStringLiteral("%1 %2").arg(form.form).arg(form.count));
    return forms.join(QStringLiteral(", "));
}

// With 3 variants holding out of 40 tried the cell reads "3 of 40". An entry not checked gets a
// dash, so that it can't be taken for one that held under no variant.
QString variantsCell(const CatalogueResult &result)
{
    if (!result.checked())
        return QStringLiteral("-");
    return QStringLiteral("%1 of %2").arg(result.variantsHolding.size()).arg(result.variantsTried);
}

// Null says that the entry has no chance result. An object whose "estimable" is false says that
// there is a result, and its "reason" tells why the figures in it are not to be used.
QJsonValue entryChanceJson(const CatalogueResult &result)
{
    if (!result.chance)
        return QJsonValue::Null;
    const ChanceResult &chance = *result.chance;
    QJsonObject o{{QStringLiteral("estimable"), chance.estimable},
                  {QStringLiteral("shape"), chance.shape},
                  {QStringLiteral("draws"), chance.draws},
                  {QStringLiteral("seed"), static_cast<qint64>(chance.seed)},
                  {QStringLiteral("hits"), static_cast<qint64>(chance.hits)},
                  {QStringLiteral("fraction"), chance.fraction},
                  {QStringLiteral("low"), chance.interval.low},
                  {QStringLiteral("high"), chance.interval.high},
                  {QStringLiteral("naive"), chance.naive}};
    if (!chance.estimable)
        o.insert(QStringLiteral("reason"), chance.why.reason);
    // A negative share marks that no exact one is known. Zero is a real share and is written.
    if (chance.exactFraction >= 0)
        o.insert(QStringLiteral("exact_fraction"), chance.exactFraction);
    return o;
}

// Follows the same rule as entryChanceJson, but takes the flag and the reason from the figure over
// all variants tried, since the two can differ for one entry.
QJsonValue anyVariantJson(const CatalogueResult &result)
{
    if (!result.chance)
        return QJsonValue::Null;
    const AnyVariantChance &any = result.chance->anyVariant;
    QJsonObject o{{QStringLiteral("estimable"), any.estimable}, {QStringLiteral("hits"), static_cast<qint64>(any.hits)},
                  {QStringLiteral("draws"), any.draws},         {QStringLiteral("fraction"), any.fraction},
                  {QStringLiteral("low"), any.interval.low},    {QStringLiteral("high"), any.interval.high},
                  {QStringLiteral("variants"), any.variants}};
    if (!any.estimable)
        o.insert(QStringLiteral("reason"), any.why.reason);
    return o;
}

// The columns of the TSV and CSV outputs, one row per entry.
const QStringList &tableColumns()
{
    // The order here is the contract with tableRow, which fills its cells by position. A column
    // added, moved or dropped must be changed in both places, or the values end up under the wrong
    // headings.
    static const QStringList columns = {
        QStringLiteral("id"),
        QStringLiteral("claim"),
        QStringLiteral("stated"),
        QStringLiteral("value"),
        QStringLiteral("variant"),
        QStringLiteral("holds"),
        QStringLiteral("reproduced"),
        QStringLiteral("variants_tried"),
        QStringLiteral("variants_holding"),
        QStringLiteral("variants_reproducing"),
        QStringLiteral("chance"),
        QStringLiteral("chance_low"),
        QStringLiteral("chance_high"),
        QStringLiteral("chance_any_variant"),
        QStringLiteral("chance_any_variant_low"),
        QStringLiteral("chance_any_variant_high"),
        QStringLiteral("chance_reason"),
        QStringLiteral("chance_any_variant_reason"),
        QStringLiteral("forms"),
        QStringLiteral("finding"),
        QStringLiteral("rules"),
        QStringLiteral("source"),
    };
    return columns;
}

// Gives one text cell per name in tableColumns, in that order. An entry not checked still gets a
// full row, with the cells that depend on a check left empty.
QStringList tableRow(const CatalogueResult &result)
{
    const bool checked = result.checked();
    // Raw shares are written with six significant digits for scripts, not as percentages: 1/19
    // gives 0.0526316.
    const auto number = [](double share) { return QString::number(share, 'g', 6); };
    // A figure not estimable leaves its cells empty and says why beside them.
    const bool chance = result.chance && result.chance->estimable;
    // Tested apart from the flag above it, because the figure over all variants can be estimable
    // when the one under the chosen rules is not, and the other way round.
    const bool anyVariant = result.chance && result.chance->anyVariant.estimable;
    // Both reason cells start from the entry's chance note. It stays when there is no chance
    // result or when the figure is estimable, and gives way to the figure's own reason when it is
    // not.
    QString chanceReason = result.checked() ? result.chanceNote : QString();
    QString anyVariantReason = chanceReason;
    if (result.chance && !chance)
        chanceReason = result.chance->why.reason;
    if (result.chance && !anyVariant)
        anyVariantReason = result.chance->anyVariant.why.reason;
    // The "holds" column carries the verdict's word, not yes or no, while "reproduced" is yes or
    // no.
    return {
        result.entry.id,
        result.describe(),
        QString::number(result.entry.stated),
        checked ? QString::number(result.value) : QString(),
        result.chosen,
        checked ? verdictCell(result) : QString(),
        checked ? (result.reproduced() ? QStringLiteral("yes") : QStringLiteral("no")) : QString(),
        checked ? QString::number(result.variantsTried) : QString(),
        result.variantsHolding.join(QLatin1Char(' ')),
        result.variantsReproducing.join(QLatin1Char(' ')),
        chance ? number(result.chance->fraction) : QString(),
        chance ? number(result.chance->interval.low) : QString(),
        chance ? number(result.chance->interval.high) : QString(),
        anyVariant ? number(result.chance->anyVariant.fraction) : QString(),
        anyVariant ? number(result.chance->anyVariant.interval.low) : QString(),
        anyVariant ? number(result.chance->anyVariant.interval.high) : QString(),
        chanceReason,
        anyVariantReason,
        formsText(result),
        catalogueFinding(result),
        result.entry.rules,
        result.entry.source,
    };
}

// Puts the results into a Table so that TSV and CSV go through the same writeTableAnswer as other
// tables. The fields must be defined before createDataSet, and each row is filled between append
// and post.
std::unique_ptr<Table> catalogueTable(const std::vector<CatalogueResult> &results)
{
    auto table = std::make_unique<Table>(QStringLiteral("catalogue"));
    // One text type serves for all columns, since tableRow has already turned the numbers into
    // strings.
    for (const QString &column : tableColumns())
        table->addFieldDef(column, FieldType::WideMemo);
    table->createDataSet();
    for (const CatalogueResult &result : results) {
        table->append();
        const QStringList row = tableRow(result);
        for (int i = 0; i < row.size(); ++i)
            table->field(i).setAsString(row[i]);
        table->post();
    }
    // Filling leaves the table at its last row, so it is moved back to the first before a writer
    // reads it.
    table->first();
    return table;
}

// Picks CSV when that name is set and TSV otherwise. This is enough because finishCatalogueOptions
// refuses both together and runCatalogue calls here only when one of them is set.
void writeTable(const ClaimOptions &options, const std::vector<CatalogueResult> &results, std::FILE *out)
{
    const std::unique_ptr<Table> table = catalogueTable(results);
    if (!options.csvOutput.isEmpty())
        writeTableAnswer(*table, OutputMode::Csv, options.csvOutput, false, out);
    else
        writeTableAnswer(*table, OutputMode::Tsv, options.tsvOutput, false, out);
}

} // namespace

// Returns false without taking a value when the argument is not one of these options, so that
// parseClaimArguments can go on to try its own.
bool readCatalogueOption(ArgumentReader &args, ClaimOptions &options)
{
    const QString &arg = args.current();
    if (arg == QLatin1String("--catalogue")) {
        options.catalogue = true;
    } else if (arg == QLatin1String("--catalogue-file")) {
        // Naming a file is enough to ask for the catalogue, so --catalogue need not be given as
        // well.
        options.catalogue = true;
        options.catalogueFile = args.value();
    } else if (arg == QLatin1String("--tsv")) {
        options.tsvOutput = args.value();
    } else if (arg == QLatin1String("--csv")) {
        options.csvOutput = args.value();
    } else {
        return false;
    }
    return true;
}

bool finishCatalogueOptions(const ClaimOptions &options, bool claimGiven)
{
    // Counts the output forms chosen. The test comes before the one for --catalogue, so --json
    // with --tsv is refused with this message even when --catalogue is missing.
    if ((options.json ? 1 : 0) + (options.tsvOutput.isEmpty() ? 0 : 1) + (options.csvOutput.isEmpty() ? 0 : 1) > 1)
        throw UsageError(QueryTexts::tr("يُعطى واحد فقط من --json و--tsv و--csv"));
    // Without --catalogue the table outputs have nothing to write. Returning false tells
    // parseClaimArguments to go on and build a single claim.
    if (!options.catalogue) {
        if (!options.tsvOutput.isEmpty() || !options.csvOutput.isEmpty())
            throw UsageError(QueryTexts::tr("الخياران --tsv و--csv يكتبان جدول الفهرس: أعطهما مع --catalogue"));
        return false;
    }
    // The claims come from the catalogue, so one given on the command line would have no place in
    // the run.
    if (claimGiven)
        throw UsageError(QueryTexts::tr("الخيار --catalogue يفحص دعاوى الفهرس: لا تُعطَ معه دعوى"));
    return true;
}

// Lets catalogue entries use the option syntax of the command line, with the same parser and the
// same messages.
ClaimReader catalogueClaimReader()
{
    return [](const QStringList &arguments) {
        ClaimOptions options;
        try {
            options = parseClaimArguments(arguments);
        } catch (const UsageError &error) {
            // Inside a catalogue a bad option is faulty data, not a misuse of the command, so it
            // is passed on as the Error that runCatalogue turns into status 1.
            throw Error(error.message());
        }
        // Default options, kept for comparison: a number of draws that differs from the default
        // shows that the entry set one.
        const ClaimOptions plain;
        // The variant, corpus, seed and draws belong to the run and are shared by its entries, so
        // an entry may not set them. With --help or --catalogue the parser returns before it has
        // chosen a quantity, which would leave the claim incomplete.
        if (options.help || options.catalogue || !options.corpus.isEmpty() || !options.variant.isEmpty()
            || options.seedGiven || options.draws != plain.draws || options.json || !options.tsvOutput.isEmpty()
            || !options.csvOutput.isEmpty())
            throw Error(QueryTexts::tr("دعوى الفهرس لا تعطي إلا كميتها ونطاقها وخاصيتها: «%1»")
                            .arg(arguments.join(QLatin1Char(' '))));
        return options.claim;
    };
}

// Goes over the results twice: first one tab-separated line per claim for comparison, then a
// paragraph per claim with the finding, reasons, rules and source. The seed and draws at the top
// let the run be repeated.
QByteArray catalogueText(const std::vector<CatalogueResult> &results, quint64 seed, int draws)
{
    QString text = QStringLiteral("%1 claims, chance from %2 draws each with seed %3\n\n")
                       .arg(results.size())
                       .arg(draws)
                       .arg(seed);
    text += QStringLiteral("id\tstated\tvalue\tverdict\treproduced\tvariants holding\tchance\tchance with the rules "
                           "chosen afterwards\n");
    for (const CatalogueResult &result : results) {
        const bool checked = result.checked();
        // The six text cells are filled by one arg() call, because some contain percent signs and
        // a further call would search them for markers.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                    .arg(result.entry.id)
                    .arg(result.entry.stated)
                    .arg(checked ? QString::number(result.value) : QStringLiteral("-"), verdictCell(result),
                         checked ? (result.reproduced() ? QStringLiteral("yes") : QStringLiteral("no"))
                                 : QStringLiteral("-"),
                         variantsCell(result), chanceCell(result), anyVariantCell(result));
    }
    text += QLatin1Char('\n');
    for (const CatalogueResult &result : results) {
        text += QStringLiteral("%1: %2\n").arg(result.entry.id, catalogueFinding(result));
        if (result.checked() && !result.chanceNote.isEmpty())
            text += QStringLiteral("  chance %1\n").arg(result.chanceNote);
        // At most one of these two reasons is printed: the one for the figure over all variants
        // appears only when the chance under the chosen rules was estimable.
        if (result.chance && !result.chance->estimable)
            text += QStringLiteral("  chance not estimable: %1\n").arg(result.chance->why.reason);
        else if (result.chance && !result.chance->anyVariant.estimable)
            text += QStringLiteral("  chance with the rules chosen afterwards not estimable: %1\n")
                        .arg(result.chance->anyVariant.why.reason);
        if (!result.forms.empty())
            text += QStringLiteral("  forms counted: %1\n").arg(formsText(result));
        text += QStringLiteral("  claim: %1\n  rules: %2\n  source: %3\n")
                    .arg(result.describe(), result.entry.rules, result.entry.source);
    }
    return text.toUtf8();
}

// Writes one array with an object per entry, in the order of the results, whether or not the entry
// could be checked.
QByteArray catalogueJson(const std::vector<CatalogueResult> &results)
{
    QJsonArray list;
    for (const CatalogueResult &result : results) {
        const bool checked = result.checked();
        // A default QJsonValue is null, so an entry not checked keeps the same keys with null for
        // its value, holds, verdict and reproduced. Scripts can then look up a key without first
        // testing that it exists.
        QJsonObject o{{QStringLiteral("id"), result.entry.id},
                      {QStringLiteral("claim"), result.describe()},
                      {QStringLiteral("options"), result.entry.claim},
                      {QStringLiteral("stated"), result.entry.stated},
                      {QStringLiteral("variant"), result.chosen},
                      {QStringLiteral("value"), checked ? QJsonValue(result.value) : QJsonValue()},
                      {QStringLiteral("holds"), checked ? QJsonValue(result.holds) : QJsonValue()},
                      {QStringLiteral("verdict"), checked ? QJsonValue(verdictWord(result.verdict)) : QJsonValue()},
                      {QStringLiteral("reproduced"), checked ? QJsonValue(result.reproduced()) : QJsonValue()},
                      {QStringLiteral("variants_tried"), result.variantsTried},
                      {QStringLiteral("variants_holding"), QJsonArray::fromStringList(result.variantsHolding)},
                      {QStringLiteral("variants_reproducing"), QJsonArray::fromStringList(result.variantsReproducing)},
                      {QStringLiteral("chance"), entryChanceJson(result)},
                      {QStringLiteral("chance_any_variant"), anyVariantJson(result)},
                      {QStringLiteral("finding"), catalogueFinding(result)},
                      {QStringLiteral("rules"), result.entry.rules},
                      {QStringLiteral("source"), result.entry.source}};
        // The "error" key is present only for entries that failed, so its presence alone marks
        // them.
        if (!checked)
            o.insert(QStringLiteral("error"), result.error);
        if (!result.forms.empty()) {
            QJsonArray forms;
            for (const FormCount &form : result.forms)
                forms.append(QJsonObject{{QStringLiteral("form"), form.form},
                                         {QStringLiteral("counted"), form.counted},
                                         {QStringLiteral("count"), form.count}});
            o.insert(QStringLiteral("forms"), forms);
        }
        if (!result.chanceNote.isEmpty())
            o.insert(QStringLiteral("chance_note"), result.chanceNote);
        list.append(o);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

int runCatalogue(const ClaimOptions &options, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query claim", err);
    try {
        // An output that may not be written is refused before any work.
        for (const QString &output : {options.csvOutput, options.tsvOutput}) {
            // An empty name means that the output was not asked for, so there is nothing to test.
            if (!output.isEmpty())
                checkOutputTarget(output, false);
        }
        const std::vector<CatalogueEntry> entries = readCatalogue(
            options.catalogueFile.isEmpty() ? bundledCataloguePath() : options.catalogueFile);
        ProfileVariants source;
        QStringList skipped;
        // Settles on the variant in the same way as a single claim does, so both forms of the
        // command count under the same rules for the same options.
        const QString chosen = loadChosenVariant(source, options.variant, options.corpus, skipped);
        // The seed is drawn once for the whole catalogue and not per entry, so the one number
        // printed is enough to repeat the run.
        const quint64 seed = options.seedGiven ? options.seed : freshSeed();
        const int draws = options.draws > 0 ? options.draws : kDefaultDraws;
        const std::vector<CatalogueResult> results = checkCatalogue(source, entries, catalogueClaimReader(), chosen,
                                                                    seed, draws);
        if (options.json)
            writeOut(out, catalogueJson(results));
        else if (!options.tsvOutput.isEmpty() || !options.csvOutput.isEmpty())
            writeTable(options, results, out);
        else
            writeOut(out, catalogueText(results, seed, draws));
        // These notes come after the results and go through the report, not into `out`, so JSON or
        // a table there stays readable by a program.
        for (const QString &message : skipped)
            report.say(QueryTexts::tr("تُرك ملف شخصي: %1").arg(message));
        // An entry that failed is named with its line in the catalogue, and the loop goes on. It
        // does not change the exit status.
        for (const CatalogueResult &result : results) {
            if (!result.checked())
                report.say(QueryTexts::tr("%1 (السطر %2) لم يُفحص: %3")
                               .arg(result.entry.id)
                               .arg(result.entry.line)
                               .arg(result.error));
        }
    } catch (const Error &error) {
        return report.fail(1, error.message());
    }
    return 0;
}

} // namespace velmora::query
