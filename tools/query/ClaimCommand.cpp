#include "ClaimCommand.h"

#include "CommandArguments.h"

#include "claims/ClaimAnswer.h"
#include "browser/Language.h"
#include "claims/ClaimParsing.h"
#include "claims/ClaimReportFiles.h"
#include "claims/ProfileVariants.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace velmora::query {

using namespace velmora::claims;

namespace {

void setScope(bool &given, const QString &option)
{
    if (given)
        throw UsageError(QStringLiteral("%1: give one scope only (--suras, --initials or --verses)").arg(option));
    given = true;
}

void setProperty(bool &given, const QString &option)
{
    if (given)
        throw UsageError(
            QStringLiteral("%1: give one property only (--divisible-by, --equals or --prime)").arg(option));
    given = true;
}

QString verdictWord(bool holds)
{
    return holds ? QStringLiteral("holds") : QStringLiteral("does not hold");
}

QJsonObject chanceJson(const ChanceResult &chance)
{
    QJsonObject o{{QStringLiteral("draws"), chance.draws},
                  {QStringLiteral("seed"), static_cast<qint64>(chance.seed)},
                  {QStringLiteral("fraction"), chance.fraction},
                  {QStringLiteral("low"), chance.interval.low},
                  {QStringLiteral("high"), chance.interval.high},
                  {QStringLiteral("naive"), chance.naive},
                  {QStringLiteral("shape"), chance.shape},
                  {QStringLiteral("hits"), static_cast<qint64>(chance.hits)},
                  {QStringLiteral("offered_shape"), chance.offeredShape},
                  {QStringLiteral("offered"), chance.offered},
                  {QStringLiteral("offered_holding"), chance.offeredHolding},
                  {QStringLiteral("offered_exact"), chance.offeredExact}};
    if (chance.exactFraction >= 0)
        o.insert(QStringLiteral("exact_fraction"), chance.exactFraction);
    o.insert(QStringLiteral("zeros"), static_cast<qint64>(chance.zeros));
    if (chance.modulus > 0) {
        QJsonArray remainders;
        for (qint64 n : chance.remainders)
            remainders.append(n);
        o.insert(QStringLiteral("remainders"), remainders);
        o.insert(QStringLiteral("modulus"), chance.modulus);
    }
    const ChanceHistogram &histogram = chance.histogram;
    QJsonArray bars;
    for (qint64 n : histogram.bars)
        bars.append(n);
    static const char *const kinds[] = {"remainders", "around_value", "prime"};
    o.insert(QStringLiteral("histogram"),
             QJsonObject{{QStringLiteral("kind"), QLatin1String(kinds[static_cast<int>(histogram.kind)])},
                         {QStringLiteral("bars"), bars},
                         {QStringLiteral("labels"), QJsonArray::fromStringList(histogramLabels(histogram))},
                         {QStringLiteral("marked"), histogram.marked}});
    const AnyVariantChance &any = chance.anyVariant;
    o.insert(QStringLiteral("any_variant"),
             QJsonObject{{QStringLiteral("hits"), static_cast<qint64>(any.hits)},
                         {QStringLiteral("draws"), any.draws},
                         {QStringLiteral("fraction"), any.fraction},
                         {QStringLiteral("low"), any.interval.low},
                         {QStringLiteral("high"), any.interval.high},
                         {QStringLiteral("variants"), any.variants}});
    return o;
}

QJsonObject provenanceJson(const QMap<QString, QStringList> &provenance)
{
    QJsonObject all;
    for (auto it = provenance.cbegin(); it != provenance.cend(); ++it) {
        QJsonObject profile;
        for (const QString &line : it.value())
            profile.insert(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
        all.insert(it.key(), profile);
    }
    return all;
}

QByteArray answerJson(const ClaimAnswer &answer)
{
    const VariantTable &table = answer.variants;
    QJsonArray variants;
    for (const VariantRow &row : table.rows)
        variants.append(QJsonObject{{QStringLiteral("variant"), row.variant},
                                    {QStringLiteral("value"), row.value},
                                    {QStringLiteral("holds"), row.holds}});
    const QJsonObject o{{QStringLiteral("claim"), answer.claim.describe()},
                        {QStringLiteral("variant"), table.chosen},
                        {QStringLiteral("value"), table.value},
                        {QStringLiteral("holds"), table.holds},
                        {QStringLiteral("variants"), variants},
                        {QStringLiteral("decisive"), QJsonArray::fromStringList(table.decisive)},
                        {QStringLiteral("sentence"), table.sentence()},
                        {QStringLiteral("chance"), chanceJson(answer.chance)},
                        {QStringLiteral("provenance"), provenanceJson(answer.provenance)}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString percent(double share)
{
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

QByteArray answerText(const ClaimAnswer &answer)
{
    const VariantTable &table = answer.variants;
    const ChanceResult &chance = answer.chance;
    QString text = QStringLiteral("%1 %2 (%3) under %4\n")
                       .arg(table.value)
                       .arg(verdictWord(table.holds), answer.claim.property.describe(), table.chosen);
    text += QStringLiteral("claim: %1\n\nvariant\tvalue\tverdict\n").arg(answer.claim.describe());
    for (const VariantRow &row : table.rows)
        text += QStringLiteral("%1\t%2\t%3\n").arg(row.variant).arg(row.value).arg(verdictWord(row.holds));
    text += QStringLiteral("\ndecisive: %1\n%2\n")
                .arg(table.decisive.isEmpty() ? QStringLiteral("none") : table.decisive.join(QStringLiteral("; ")),
                     table.sentence());
    text += QStringLiteral("\nchance: %1\n").arg(chance.shape);
    text += QStringLiteral("draws %1, seed %2: %3 have the property, %4 (95% Wilson interval %5 to %6); naive %7; "
                           "%8 draws were 0 (absent: never counted as having the property)\n")
                .arg(chance.draws)
                .arg(chance.seed)
                .arg(chance.hits)
                .arg(percent(chance.fraction), percent(chance.interval.low), percent(chance.interval.high),
                     percent(chance.naive))
                .arg(chance.zeros);
    if (chance.exactFraction >= 0)
        text +=
            QStringLiteral("exact share over every quantity of that shape: %1\n").arg(percent(chance.exactFraction));
    text += QStringLiteral("the text offers %1 quantities of the shape \"%2\"; %3 %4 have the property\n")
                .arg(QString::number(chance.offered, 'f', 0), chance.offeredShape,
                     chance.offeredExact ? QStringLiteral("exactly") : QStringLiteral("about"),
                     QString::number(chance.offeredHolding, 'f', 0));
    const AnyVariantChance &any = chance.anyVariant;
    text += QStringLiteral("chance with the rules chosen afterwards: %1 of %2 draws have the property under at least "
                           "one of the %3 variants tried, %4 (95% Wilson interval %5 to %6)\n")
                .arg(any.hits)
                .arg(any.draws)
                .arg(any.variants)
                .arg(percent(any.fraction), percent(any.interval.low), percent(any.interval.high));
    text += QStringLiteral("chance: how often a quantity of this shape has the property under the chosen rules.\n"
                           "chance with the rules chosen afterwards: how often one of the rules tried gives it the "
                           "property, the fair figure when the rules were picked after seeing the counts.\n");
    const QStringList labels = chance.histogram.kind == HistogramKind::Prime
        ? QStringList{QStringLiteral("prime"), QStringLiteral("not prime")}
        : histogramLabels(chance.histogram);
    QStringList bars;
    for (std::size_t b = 0; b < chance.histogram.bars.size(); ++b)
        bars.append(QStringLiteral("%1:%2").arg(labels[static_cast<qsizetype>(b)]).arg(chance.histogram.bars[b]));
    text += chance.histogram.kind == HistogramKind::Remainders
        ? QStringLiteral("remainders mod %1: %2\n").arg(chance.modulus).arg(bars.join(QLatin1Char(' ')))
        : QStringLiteral("drawn values: %1\n").arg(bars.join(QLatin1Char(' ')));
    return text.toUtf8();
}

// The options that say which whole the claim counts, besides the letters
// or the word.
struct KindOptions
{
    QString total; // "letters", "words" or "verses"; empty when not given
    bool abjad = false;
    bool sumVerses = false;
    bool sumSuras = false;
};

// Sets what `quantity` counts from the options given, or says why they do
// not go together.
void chooseQuantityKind(ClaimQuantity &quantity, const KindOptions &kind)
{
    const int kinds = (kind.total.isEmpty() ? 0 : 1) + (kind.abjad ? 1 : 0) + (kind.sumVerses ? 1 : 0)
        + (kind.sumSuras ? 1 : 0);
    if (kinds > 1)
        throw UsageError(QStringLiteral("give one of --total, --abjad, --sum-verse-numbers and --sum-sura-numbers"));
    if (!quantity.letters.isEmpty() && !quantity.word.isEmpty())
        throw UsageError(QStringLiteral("give --letters or --word, not both"));
    if (quantity.foldWord && quantity.word.isEmpty())
        throw UsageError(QStringLiteral("--fold applies to --word"));
    if (!kind.total.isEmpty()) {
        if (!quantity.letters.isEmpty() || !quantity.word.isEmpty())
            throw UsageError(QStringLiteral("--total counts every letter, word or verse: drop --letters and --word"));
        quantity.kind = kind.total == QLatin1String("letters") ? QuantityKind::TotalLetters
            : kind.total == QLatin1String("words")             ? QuantityKind::TotalWords
                                                               : QuantityKind::TotalVerses;
    } else if (kind.abjad) {
        if (!quantity.word.isEmpty())
            throw UsageError(QStringLiteral("--abjad sums letters: use --letters, or neither for every letter"));
        quantity.kind = QuantityKind::Abjad;
    } else if (kind.sumVerses || kind.sumSuras) {
        if (quantity.letters.isEmpty() && quantity.word.isEmpty())
            throw UsageError(QStringLiteral("%1 needs --letters or --word")
                                 .arg(kind.sumVerses ? QStringLiteral("--sum-verse-numbers")
                                                     : QStringLiteral("--sum-sura-numbers")));
        quantity.kind = kind.sumVerses ? QuantityKind::SumVerseNumbers : QuantityKind::SumSuraNumbers;
    } else if (!quantity.word.isEmpty()) {
        quantity.kind = QuantityKind::Word;
    } else if (!quantity.letters.isEmpty()) {
        quantity.kind = QuantityKind::Letters;
    } else {
        throw UsageError(
            QStringLiteral("say what to count: --letters, --word, --total, --abjad, --sum-verse-numbers or "
                           "--sum-sura-numbers"));
    }
}

// The report of `answer` in the language asked for, placed as every output
// named on the command line is.
void writeReport(const ClaimOptions &options, const ClaimAnswer &answer)
{
    const Language language = chooseLanguage(languageFromCode(options.language), QLocale::system());
    applyLanguage(language);
    const QString corpus = options.corpus.isEmpty() ? QString() : QDir(options.corpus).absolutePath();
    saveClaimReport(answer, reportFactsFor(answer, layoutDirectionFor(language), corpus),
                    *reportFormatOf(options.report), OutputPlacement::explicitName(options.report, options.noClobber));
}

} // namespace

ClaimOptions parseClaimArguments(const QStringList &arguments)
{
    ClaimOptions options;
    ClaimQuantity &quantity = options.claim.quantity;
    ClaimScope &scope = options.claim.scope;
    bool scopeGiven = false;
    bool propertyGiven = false;
    KindOptions kind;
    ArgumentReader args(arguments);
    while (args.next()) {
        const QString &arg = args.current();
        if (args.isHelp()) {
            options.help = true;
        } else if (arg == QLatin1String("--corpus")) {
            options.corpus = args.value();
        } else if (arg == QLatin1String("--variant")) {
            options.variant = args.value();
        } else if (arg == QLatin1String("--seed")) {
            // Seeds stay below 2^53 so that JSON numbers carry them exactly.
            options.seed = static_cast<quint64>(args.numberValue(0));
            if (options.seed >= (1ULL << 53))
                throw UsageError(QStringLiteral("--seed must be below 2^53"));
            options.seedGiven = true;
        } else if (arg == QLatin1String("--draws")) {
            options.draws = static_cast<int>(std::min<qint64>(args.numberValue(1), 10000000));
        } else if (arg == QLatin1String("--json")) {
            options.json = true;
        } else if (arg == QLatin1String("--report")) {
            options.report = args.value();
            if (!reportFormatOf(options.report))
                throw UsageError(QStringLiteral("--report: \"%1\" does not end in .html or .pdf").arg(options.report));
        } else if (arg == QLatin1String("--lang")) {
            options.language = args.value();
            if (!languageFromCode(options.language))
                throw UsageError(QStringLiteral("--lang: \"%1\" is not ar, en or fr").arg(options.language));
        } else if (arg == QLatin1String("--no-clobber")) {
            options.noClobber = true;
        } else if (arg == QLatin1String("--letters")) {
            const QString text = args.value();
            const std::optional<QStringList> letters = parseLetterList(text);
            if (!letters)
                throw UsageError(QStringLiteral("--letters: \"%1\" is not a list of letters").arg(text));
            quantity.letters = *letters;
        } else if (arg == QLatin1String("--word")) {
            quantity.word = args.value().trimmed();
            if (quantity.word.isEmpty() || quantity.word.contains(QRegularExpression(QStringLiteral("\\s"))))
                throw UsageError(QStringLiteral("--word needs one word"));
        } else if (arg == QLatin1String("--fold")) {
            quantity.foldWord = true;
        } else if (arg == QLatin1String("--total")) {
            kind.total = args.value();
            if (kind.total != QLatin1String("letters") && kind.total != QLatin1String("words")
                && kind.total != QLatin1String("verses"))
                throw UsageError(QStringLiteral("--total: \"%1\" is not letters, words or verses").arg(kind.total));
        } else if (arg == QLatin1String("--abjad")) {
            kind.abjad = true;
        } else if (arg == QLatin1String("--sum-verse-numbers")) {
            kind.sumVerses = true;
        } else if (arg == QLatin1String("--sum-sura-numbers")) {
            kind.sumSuras = true;
        } else if (arg == QLatin1String("--suras")) {
            setScope(scopeGiven, arg);
            const QString text = args.value();
            const std::optional<std::vector<int>> suras = parseSuraList(text);
            if (!suras)
                throw UsageError(
                    QStringLiteral("--suras: \"%1\" is not a list of suras or ranges a-b within 1-114").arg(text));
            scope.kind = ScopeKind::Suras;
            scope.suras = *suras;
        } else if (arg == QLatin1String("--initials")) {
            setScope(scopeGiven, arg);
            scope.kind = ScopeKind::Initials;
            scope.initials = parseInitialsList(args.value());
            if (scope.initials.isEmpty())
                throw UsageError(QStringLiteral("--initials needs opening letters, such as ق or حم"));
        } else if (arg == QLatin1String("--verses")) {
            setScope(scopeGiven, arg);
            const QString text = args.value();
            const auto range = parseVerseRange(text);
            if (!range)
                throw UsageError(QStringLiteral("--verses: \"%1\" is not of the form 2:1-2:20").arg(text));
            scope.kind = ScopeKind::Verses;
            scope.from = range->first;
            scope.to = range->second;
        } else if (arg == QLatin1String("--divisible-by")) {
            setProperty(propertyGiven, arg);
            options.claim.property = {PropertyKind::DivisibleBy, args.numberValue(2)};
        } else if (arg == QLatin1String("--equals")) {
            setProperty(propertyGiven, arg);
            options.claim.property = {PropertyKind::Equals, args.numberValue(0)};
        } else if (arg == QLatin1String("--prime")) {
            setProperty(propertyGiven, arg);
            options.claim.property = {PropertyKind::Prime, 0};
        } else {
            throw UsageError(QStringLiteral("claim: unknown argument %1").arg(arg));
        }
    }
    if (options.help)
        return options;
    if (options.noClobber && options.report.isEmpty())
        throw UsageError(QStringLiteral("--no-clobber applies to --report"));

    chooseQuantityKind(quantity, kind);
    return options;
}

QString claimHelpText()
{
    return QStringLiteral(
        "usage: velmora-query claim QUANTITY [SCOPE] [PROPERTY] [--variant V] [--seed N] [--draws N]\n"
        "                           [--corpus DIR] [--json] [--report FILE [--lang L] [--no-clobber]]\n"
        "\n"
        "Checks a numerical claim under the chosen variant and under every variant worth\n"
        "trying on the loaded profiles (each switch flipped alone and every pair), then\n"
        "estimates how often a quantity of the same shape has the property by chance.\n"
        "\n"
        "QUANTITY   --letters L[,L...]       occurrences of the letters (ق, or ا,ل,م, or الم)\n"
        "           --word W [--fold]        occurrences of a word form (--fold: with Arabic folding)\n"
        "           --total letters|words|verses\n"
        "           --sum-verse-numbers      with --letters or --word: the verse numbers where it occurs\n"
        "           --sum-sura-numbers       with --letters or --word: the sura numbers where it occurs\n"
        "           --abjad                  the abjad sum of the letters (every letter without --letters)\n"
        "SCOPE      --suras 42,50 or 1-10    --initials ق or حم,الم    --verses 2:1-2:20\n"
        "           (default: the whole text)\n"
        "PROPERTY   --divisible-by M (default 19)    --equals N    --prime\n"
        "\n"
        "--variant V   a profile and its switches: tanzil, madina+basmala=count ... (default: the\n"
        "              profile of --corpus, else the default profile)\n"
        "--corpus DIR  a profile folder to load beside the bundled profiles\n"
        "--seed N      the seed of the draws (default: from the clock; always printed)\n"
        "--draws N     the number of draws (default 10000)\n"
        "--json        one JSON object: variant, value, holds, variants, decisive, chance, provenance\n"
        "--report FILE also writes the report to FILE, HTML or PDF by its extension (.html, .pdf),\n"
        "              replacing a regular file of that name (--no-clobber: failing instead); its\n"
        "              language is --lang ar, en or fr, else the locale's\n"
        "\n"
        "Without --json the first line is the value and the verdict, then the table of variants.\n"
        "Exit status: 0 done, 1 a data error, 2 a usage error.\n");
}

int runClaim(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query claim", err);
    ClaimOptions options;
    try {
        options = parseClaimArguments(arguments);
    } catch (const UsageError &error) {
        return report.fail(2, error.message());
    }
    if (options.help) {
        writeOut(out, claimHelpText().toUtf8());
        return 0;
    }
    try {
        if (!options.report.isEmpty())
            OutputPlacement::explicitName(options.report, options.noClobber).checkTarget();
        ProfileVariants source;
        source.setWithForms(!options.claim.quantity.word.isEmpty());
        QStringList skipped;
        source.addBundled(&skipped);
        QString chosen = options.variant;
        if (!options.corpus.isEmpty()) {
            const QString name = source.addFolder(options.corpus);
            if (chosen.isEmpty())
                chosen = name;
        }
        if (chosen.isEmpty())
            chosen = source.defaultVariant();
        chosen = source.normalize(chosen);
        const quint64 seed = options.seedGiven ? options.seed : freshSeed();
        const ClaimAnswer answer = checkClaim(source, options.claim, chosen, seed,
                                              options.draws > 0 ? options.draws : kDefaultDraws);
        writeOut(out, options.json ? answerJson(answer) : answerText(answer));
        if (!options.report.isEmpty())
            writeReport(options, answer);
        for (const QString &message : skipped)
            report.say(QStringLiteral("a profile was left out: ") + message);
    } catch (const Error &error) {
        return report.fail(1, error.message());
    }
    return 0;
}

} // namespace velmora::query
