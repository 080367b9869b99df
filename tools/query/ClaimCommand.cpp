/*
 * Turns the arguments of one numeric claim into a quantity, a scope and a property, has the claim
 * checked under the chosen variant and the others tried, and writes the answer as text or JSON,
 * with a report file if asked. Parsing comes first and ends in usage errors with status 2; what
 * fails later is a data error with status 1. The parser collects loose flags while it reads and
 * checks them together at the end, since options may come in any order. Loading the variant and
 * parsing also serve the catalogue run, which takes over when --catalogue is given.
 */
#include "ClaimCommand.h"

#include "CatalogueCommand.h"
#include "CommandArguments.h"

#include "claims/ClaimAnswer.h"
#include "browser/Language.h"
#include "claims/ClaimParsing.h"
#include "claims/ClaimReportFiles.h"
#include "claims/ProfileVariants.h"
#include "counting/Switches.h"
#include "counting/Variant.h"
#include "platform/services/Error.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::query {

using namespace velmora::claims;

namespace {

// The most draws a chance estimate takes.
constexpr qint64 kMaxDraws = 10000000;

// Remembers in `given` that a scope option was seen, so that a second one is refused instead of
// silently replacing the first. It is called before the option's value is read.
void setScope(bool &given, const QString &option)
{
    if (given)
        throw UsageError(QueryTexts::tr("%1: يُعطى نطاق واحد فقط (--suras أو --initials أو --verses)").arg(option));
    given = true;
}

// Does for the property what setScope does for the scope: `--prime --equals 5` fails at --equals,
// the option named in the message.
void setProperty(bool &given, const QString &option)
{
    if (given)
        throw UsageError(
            QueryTexts::tr("%1: تُعطى خاصية واحدة فقط (--divisible-by أو --equals أو --prime)").arg(option));
    given = true;
}

// The seed as a JSON number while a double carries it exactly, else as text.
QJsonValue seedJson(quint64 seed)
{
    // A double holds whole numbers exactly up to 2 to the 53rd. So 9007199254740991 is written as
    // a number and 9007199254740992 as a string; a large seed written as a number could come back
    // changed, and the draws could not be repeated.
    if (seed < (1ULL << 53))
        return static_cast<qint64>(seed);
    return QString::number(seed);
}

// Lists what was typed beside what it was read as, so that a script can see where the input was
// taken as other letters.
QJsonArray readingsJson(const std::vector<Reading> &readings)
{
    QJsonArray list;
    for (const Reading &reading : readings)
        list.append(QJsonObject{{QStringLiteral("typed"), reading.typed}, {QStringLiteral("read"), reading.read}});
    return list;
}

// "form" and "counted" can differ, so both are written. answerText shows the second one only where
// it does differ.
QJsonArray formsJson(const std::vector<FormCount> &forms)
{
    QJsonArray list;
    for (const FormCount &form : forms)
        list.append(QJsonObject{{QStringLiteral("form"), form.form},
                                {QStringLiteral("counted"), form.counted},
                                {QStringLiteral("count"), form.count}});
    return list;
}

// The histogram's labels in the English of the command line's outputs.
QStringList englishLabels(const ChanceHistogram &histogram)
{
    // The labels are matched to the bars by index, so the first bar is reported as "prime" and the
    // second as "not prime". The other kinds take their labels from histogramLabels.
    if (histogram.kind == HistogramKind::Prime)
        return {QStringLiteral("prime"), QStringLiteral("not prime")};
    return histogramLabels(histogram);
}

// Writes the whole chance result, including figures that the text answer leaves out when the
// chance is not estimable. A reader must look at "estimable" before using the fraction and its
// bounds.
QJsonObject chanceJson(const ChanceResult &chance)
{
    QJsonObject o{{QStringLiteral("estimable"), chance.estimable},
                  {QStringLiteral("draws"), chance.draws},
                  {QStringLiteral("seed"), seedJson(chance.seed)},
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
    if (!chance.estimable)
        o.insert(QStringLiteral("reason"), chance.why.reason);
    // A negative value marks that no exact share is known, so the key is left out. Zero is a real
    // answer and is kept.
    if (chance.exactFraction >= 0)
        o.insert(QStringLiteral("exact_fraction"), chance.exactFraction);
    o.insert(QStringLiteral("zeros"), static_cast<qint64>(chance.zeros));
    // Remainders make sense only with a divisor. A modulus of 0 means there is none, and both keys
    // are left out.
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
    // Indexed by the numeric value of the histogram's kind, so the order must follow the
    // declaration of HistogramKind, and a kind added there needs its word here too.
    static const char *const kinds[] = {"remainders", "around_value", "prime"};
    o.insert(QStringLiteral("histogram"),
             QJsonObject{{QStringLiteral("kind"), QLatin1String(kinds[static_cast<int>(histogram.kind)])},
                         {QStringLiteral("bars"), bars},
                         {QStringLiteral("labels"), QJsonArray::fromStringList(englishLabels(histogram))},
                         {QStringLiteral("marked"), histogram.marked}});
    // A nested object repeats key names such as "estimable" and "fraction" for the figure over all
    // variants tried. The nesting keeps them apart from those of the chosen rules.
    const AnyVariantChance &any = chance.anyVariant;
    QJsonObject anyJson{
        {QStringLiteral("estimable"), any.estimable}, {QStringLiteral("hits"), static_cast<qint64>(any.hits)},
        {QStringLiteral("draws"), any.draws},         {QStringLiteral("fraction"), any.fraction},
        {QStringLiteral("low"), any.interval.low},    {QStringLiteral("high"), any.interval.high},
        {QStringLiteral("variants"), any.variants}};
    if (!any.estimable)
        anyJson.insert(QStringLiteral("reason"), any.why.reason);
    o.insert(QStringLiteral("any_variant"), anyJson);
    return o;
}

// Gives one object per profile, with one key for each provenance line.
QJsonObject provenanceJson(const QMap<QString, QStringList> &provenance)
{
    QJsonObject all;
    for (auto it = provenance.cbegin(); it != provenance.cend(); ++it) {
        QJsonObject profile;
        // Each line is split at its first ": ", so "folder: /a: b" gives the key "folder" and the
        // value "/a: b". A line without that separator becomes a key with an empty value, and of
        // two lines with the same key the later one stays.
        for (const QString &line : it.value())
            profile.insert(line.section(QStringLiteral(": "), 0, 0), line.section(QStringLiteral(": "), 1));
        all.insert(it.key(), profile);
    }
    return all;
}

// Holds the whole answer in one object: the result under the chosen variant at the top level, and
// one entry in "variants" for each variant tried.
QByteArray answerJson(const ClaimAnswer &answer)
{
    const VariantTable &table = answer.variants;
    QJsonArray variants;
    for (const VariantRow &row : table.rows) {
        QJsonObject o{{QStringLiteral("variant"), row.variant},
                      {QStringLiteral("value"), row.value},
                      {QStringLiteral("holds"), row.holds},
                      {QStringLiteral("verdict"), verdictWord(row.verdict())}};
        // The key is left out when no form is absent, so scripts must allow for its absence.
        if (!row.absentForms.isEmpty())
            o.insert(QStringLiteral("absent_forms"), QJsonArray::fromStringList(row.absentForms));
        variants.append(o);
    }
    QJsonObject o{{QStringLiteral("claim"), answer.claim.describe()},
                  {QStringLiteral("variant"), table.chosen},
                  {QStringLiteral("value"), table.value},
                  {QStringLiteral("holds"), table.holds},
                  {QStringLiteral("verdict"), verdictWord(table.verdict())},
                  {QStringLiteral("readings"), readingsJson(answer.claim.quantity.readings)},
                  {QStringLiteral("forms"), formsJson(answer.forms)},
                  {QStringLiteral("variants"), variants},
                  {QStringLiteral("decisive"), QJsonArray::fromStringList(table.decisive)},
                  {QStringLiteral("sentence"), table.sentence()},
                  {QStringLiteral("chance"), chanceJson(answer.chance)},
                  {QStringLiteral("provenance"), provenanceJson(answer.provenance)}};
    const ClaimQuantity &q = answer.claim.quantity;
    // The "stem" object appears only for a lemma or a root, and its first key tells which of the
    // two the word is. The grammatical number is added only when it was given.
    if (q.namesStem()) {
        // What a lemma or root claim counts, for scripts.
        QJsonObject stem{{q.match == WordMatch::Root ? QStringLiteral("root") : QStringLiteral("lemma"), q.word},
                         {QStringLiteral("no_affixes"), q.noAffixes}};
        if (!q.number.isEmpty())
            stem.insert(QStringLiteral("number"), q.number);
        o.insert(QStringLiteral("stem"), stem);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QString percent(double share)
{
    // Two decimals are kept: 0.125 gives 12.50%, and 0.00004 gives 0.00%.
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

// Builds the answer from the top down: value and verdict first, then the claim, its forms, the
// table of variants and the chance figures. The first line is kept to the result so that a script
// can take it alone.
QByteArray answerText(const ClaimAnswer &answer)
{
    const VariantTable &table = answer.variants;
    const ChanceResult &chance = answer.chance;
    QString text = QStringLiteral("%1 %2 (%3) under %4\n")
                       .arg(table.value)
                       .arg(verdictWord(table.verdict()), answer.claim.property.describe(), table.chosen);
    text += QStringLiteral("claim: %1\n").arg(answer.claim.describe());
    // One line for each reading the parser recorded, so that the user sees which letters or words
    // were really counted.
    for (const Reading &reading : answer.claim.quantity.readings)
        text += QStringLiteral("read: %1\n").arg(readingWords(reading));
    if (!answer.forms.empty()) {
        text += QStringLiteral("\nforms counted under %1:\n").arg(table.chosen);
        // The counted form is added in brackets only where it differs from the form itself, for
        // example "x (y)" and then the count.
        for (const FormCount &form : answer.forms)
            text += form.counted == form.form
                ? QStringLiteral("%1\t%2\n").arg(form.form).arg(form.count)
                : QStringLiteral("%1 (%2)\t%3\n").arg(form.form, form.counted).arg(form.count);
    }
    // Whether the table has a fourth column is settled once for all rows. If a single row has
    // absent forms, the heading names the column and each row gets a cell, empty where nothing is
    // absent, so the columns stay aligned.
    const bool listsAbsent = std::any_of(table.rows.begin(), table.rows.end(),
                                         [](const VariantRow &row) { return !row.absentForms.isEmpty(); });
    text += listsAbsent ? QStringLiteral("\nvariant\tvalue\tverdict\tforms absent\n")
                        : QStringLiteral("\nvariant\tvalue\tverdict\n");
    for (const VariantRow &row : table.rows) {
        text += QStringLiteral("%1\t%2\t%3").arg(row.variant).arg(row.value).arg(verdictWord(row.verdict()));
        if (listsAbsent)
            text += QLatin1Char('\t') + row.absentForms.join(QLatin1Char(','));
        text += QLatin1Char('\n');
    }
    // With no decisive rule the line says "none", so it is never left blank.
    text += QStringLiteral("\ndecisive: %1\n%2\n")
                .arg(table.decisive.isEmpty() ? QStringLiteral("none") : table.decisive.join(QStringLiteral("; ")),
                     table.sentence());
    text += QStringLiteral("\nchance: %1\n").arg(chance.shape);
    // In "95% Wilson" a space follows the percent sign, so arg() does not take it for a marker.
    // The same holds for the figures from percent(): the text after them must not begin with a
    // digit while further arg() calls follow.
    if (chance.estimable)
        text += QStringLiteral("draws %1, seed %2: %3 have the property, %4 (95% Wilson interval %5 to %6); naive %7; "
                               "%8 draws were 0 (absent: never counted as having the property)\n")
                    .arg(chance.draws)
                    .arg(chance.seed)
                    .arg(chance.hits)
                    .arg(percent(chance.fraction), percent(chance.interval.low), percent(chance.interval.high),
                         percent(chance.naive))
                    .arg(chance.zeros);
    else
        text += QStringLiteral("not estimable: %1\n").arg(chance.why.reason);
    // Stricter than chanceJson: the exact share is printed only when the chance itself was
    // estimable, so that it does not follow a line saying there is no estimate.
    if (chance.estimable && chance.exactFraction >= 0)
        text +=
            QStringLiteral("exact share over every quantity of that shape: %1\n").arg(percent(chance.exactFraction));
    // The format 'f' with no decimals writes large counts in full, so 1e12 reads 1000000000000.
    // "exactly" or "about" says whether the number having the property was counted or estimated.
    text += QStringLiteral("the text offers %1 quantities of the shape \"%2\"; %3 %4 have the property\n")
                .arg(QString::number(chance.offered, 'f', 0), chance.offeredShape,
                     chance.offeredExact ? QStringLiteral("exactly") : QStringLiteral("about"),
                     QString::number(chance.offeredHolding, 'f', 0));
    const AnyVariantChance &any = chance.anyVariant;
    // This figure answers another question than the one above it and has its own flag, so it can
    // be missing or present regardless of the first. The number of variants tried is printed in
    // both cases.
    if (any.estimable)
        text += QStringLiteral("chance with the rules chosen afterwards: %1 of %2 draws have the property under at "
                               "least one of the %3 variants tried, %4 (95% Wilson interval %5 to %6)\n")
                    .arg(any.hits)
                    .arg(any.draws)
                    .arg(any.variants)
                    .arg(percent(any.fraction), percent(any.interval.low), percent(any.interval.high));
    else
        text += QStringLiteral("chance with the rules chosen afterwards (%1 variants tried): not estimable: %2\n")
                    .arg(any.variants)
                    .arg(any.why.reason);
    // The two chance figures are easily confused, so their meaning is printed with each answer,
    // including those where one of them was not estimable.
    text += QStringLiteral("chance: how often a quantity of this shape has the property under the chosen rules.\n"
                           "chance with the rules chosen afterwards: how often one of the rules tried gives it the "
                           "property, the fair figure when the rules were picked after seeing the counts.\n");
    // Without bars there is nothing to draw, and the text ends here. The line with the drawn
    // values must therefore stay last: anything added below it would be lost for such answers.
    if (chance.histogram.bars.empty())
        return text.toUtf8();
    const QStringList labels = englishLabels(chance.histogram);
    QStringList bars;
    // Each bar takes the label at its own index, so there must be at least as many labels as bars.
    // A bar of 12 labelled 0 is written "0:12".
    for (std::size_t b = 0; b < chance.histogram.bars.size(); ++b)
        bars.append(QStringLiteral("%1:%2").arg(labels[static_cast<qsizetype>(b)]).arg(chance.histogram.bars[b]));
    // The modulus is named only for remainders, since the other kinds have no divisor.
    text += chance.histogram.kind == HistogramKind::Remainders
        ? QStringLiteral("remainders mod %1: %2\n").arg(chance.modulus).arg(bars.join(QLatin1Char(' ')))
        : QStringLiteral("drawn values: %1\n").arg(bars.join(QLatin1Char(' ')));
    return text.toUtf8();
}

// The last line of the text answer: the profile and the folder of the
// text counted, as the provenance names them.
QByteArray textUsedLine(const ClaimAnswer &answer, const QString &chosen)
{
    // The variant starts with the profile's name, and its switches follow after plus signs:
    // "madina+basmala=count" gives "madina". The provenance is keyed by that name alone.
    const QString profile = chosen.section(QLatin1Char('+'), 0, 0);
    return QStringLiteral("\ntext: %1, folder %2\n")
        .arg(profile, provenanceFolder(answer.provenance.value(profile)))
        .toUtf8();
}

// A sura or verse of the scope that the text lacks gets no figure: a count
// of 0 there would say nothing of the text, only of what the folder holds.
void requireScopeInText(const ClaimScope &scope, const CountedText &text, const QString &folder)
{
    // Throws at the first sura or verse that is missing, so the loops below need no result to pass
    // on, and the message names exactly one.
    const auto missing = [&](const QString &what) {
        throw Error(QueryTexts::tr("النص %1 في المجلد %2 ليس فيه %3").arg(text.profile, folder, what));
    };
    if (scope.kind == ScopeKind::Suras) {
        for (const int sura : scope.suras) {
            // A sura that starts where the next one starts has no verses in this text. For sura
            // 114 this asks for the start of 115, so suraBegin must also answer for one past the
            // last sura.
            if (text.suraBegin(sura) == text.suraBegin(sura + 1))
                missing(QueryTexts::tr("السورة %1").arg(sura));
        }
    }
    // Verses named by --except are checked for every kind of scope, also when the scope is the
    // whole text. Those of --verses join them only when that is the scope.
    std::vector<VerseRange> ranges = scope.except;
    if (scope.kind == ScopeKind::Verses)
        ranges.insert(ranges.end(), scope.verses.begin(), scope.verses.end());
    for (const VerseRange &range : ranges) {
        // Only the two ends of a range are looked up. For 2:1-2:20 these are verses 1 and 20; one
        // missing in between does not stop the claim.
        for (const VerseRef &verse : {range.from, range.to}) {
            if (text.verseIndex(verse.sura, verse.aya) < 0)
                missing(QueryTexts::tr("الآية %1:%2").arg(verse.sura).arg(verse.aya));
        }
    }
}

// The options that say which whole the claim counts, besides the letters
// or the word.
struct KindOptions
{
    QString total; // "letters", "words", "verses", "suras" or "basmalas"; empty when not given
    bool abjad = false;
    bool sumVerses = false;
    bool sumSuras = false;
};

// Sets what `quantity` counts from the options given, or says why they do
// not go together.
void chooseQuantityKind(ClaimQuantity &quantity, const KindOptions &kind)
{
    // Counts how many options name a whole to count. `--total words --abjad` makes two and is
    // refused, since a claim has one quantity.
    const int kinds = (kind.total.isEmpty() ? 0 : 1) + (kind.abjad ? 1 : 0) + (kind.sumVerses ? 1 : 0)
        + (kind.sumSuras ? 1 : 0);
    if (kinds > 1)
        throw UsageError(QueryTexts::tr("يُعطى واحد فقط من --total و--abjad و--sum-verse-numbers و--sum-sura-numbers"));
    // Letters and a word both name what is counted, so from here on at most one of them is set.
    // The branches below depend on that.
    if (!quantity.letters.isEmpty() && !quantity.word.isEmpty())
        throw UsageError(QueryTexts::tr("أعطِ --letters أو كلمة (--word أو --word-family أو --phrase)، لا كليهما"));
    // Folding applies to words compared as written. A lemma or a root is looked up by its stem, so
    // the option is refused there too, not ignored.
    if (quantity.foldWord && (quantity.word.isEmpty() || quantity.namesStem()))
        throw UsageError(QueryTexts::tr("الخيار --fold يخص --word و--word-family و--phrase"));
    // The reverse of the check for --fold: these two narrow down stems and mean nothing for
    // letters or plain words.
    if ((!quantity.number.isEmpty() || quantity.noAffixes) && !quantity.namesStem())
        throw UsageError(QueryTexts::tr("الخياران --number و--no-affixes يخصان --lemma و--root"));
    if (!kind.total.isEmpty()) {
        if (!quantity.letters.isEmpty() || !quantity.word.isEmpty())
            throw UsageError(QueryTexts::tr(
                "الخيار --total يعد كل الحروف أو الكلمات أو الآيات أو السور أو البسملات: احذف --letters و--word"));
        // The last branch takes whatever is left as verses. That holds because parseClaimArguments
        // lets only five words through; a sixth one allowed there needs its own branch here, or it
        // would count verses.
        quantity.kind = kind.total == QLatin1String("letters") ? QuantityKind::TotalLetters
            : kind.total == QLatin1String("words")             ? QuantityKind::TotalWords
            : kind.total == QLatin1String("suras")             ? QuantityKind::TotalSuras
            : kind.total == QLatin1String("basmalas")          ? QuantityKind::TotalBasmalas
                                                               : QuantityKind::TotalVerses;
    } else if (kind.abjad) {
        // No --letters is a valid input here and means the sum over every letter, so only a word
        // is refused.
        if (!quantity.word.isEmpty())
            throw UsageError(
                QueryTexts::tr("الخيار --abjad يجمع قيم الحروف: استعمل --letters، أو لا تذكره لكل الحروف"));
        quantity.kind = QuantityKind::Abjad;
    } else if (kind.sumVerses || kind.sumSuras) {
        // The verse or sura numbers are summed where something occurs, so there must be letters or
        // a word to look for.
        if (quantity.letters.isEmpty() && quantity.word.isEmpty())
            throw UsageError(QueryTexts::tr("الخيار %1 يحتاج إلى --letters أو كلمة")
                                 .arg(kind.sumVerses ? QStringLiteral("--sum-verse-numbers")
                                                     : QStringLiteral("--sum-sura-numbers")));
        // Either flag can be tested alone, since the check at the top has already refused both
        // together.
        quantity.kind = kind.sumVerses ? QuantityKind::SumVerseNumbers : QuantityKind::SumSuraNumbers;
    } else if (!quantity.word.isEmpty()) {
        // No option named a whole, so the letters or the word alone decide the kind. With neither
        // of them there is nothing to count, and the last branch says so.
        quantity.kind = QuantityKind::Word;
    } else if (!quantity.letters.isEmpty()) {
        quantity.kind = QuantityKind::Letters;
    } else {
        throw UsageError(
            QueryTexts::tr("حدد ما يُعد: --letters أو --word أو --total أو --abjad أو --sum-verse-numbers أو "
                           "--sum-sura-numbers"));
    }
}

// The seed of --seed: the whole unsigned 64-bit range, in any digits.
quint64 seedValue(ArgumentReader &args)
{
    const QString text = args.value();
    bool ok = false;
    // The digits are turned into ASCII before the conversion. A number past 18446744073709551615
    // does not fit and leaves `ok` false, as does text that is no number.
    const quint64 seed = asciiDigits(text).trimmed().toULongLong(&ok);
    // The minus sign is tested separately, so that -1 is refused whatever the unsigned conversion
    // makes of it.
    if (!ok || text.trimmed().startsWith(QLatin1Char('-')))
        throw UsageError(QueryTexts::tr("--seed: «%1» ليس عددًا صحيحًا من 0 إلى 18446744073709551615").arg(text));
    return seed;
}

// The number of --draws, refused past the most draws.
int drawsValue(ArgumentReader &args)
{
    const qint64 draws = args.numberValue(1);
    // The limit itself is allowed: 10000000 passes and 10000001 does not. The limit also makes the
    // cast to int below lossless.
    if (draws > kMaxDraws)
        throw UsageError(QueryTexts::tr("--draws: %1 أكثر من أقصى عدد للسحبات، %2").arg(draws).arg(kMaxDraws));
    return static_cast<int>(draws);
}

// The letters of --letters, read as the text writes them.
void readLettersOption(ArgumentReader &args, ClaimQuantity &quantity)
{
    const QString text = args.value();
    const TypedReading letters = readLetterList(text);
    // The message quotes the text as typed and adds the reader's own reason, so the user can find
    // the letter at fault.
    if (!letters.ok())
        throw UsageError(QueryTexts::tr("--letters: «%1»: %2").arg(text, letters.fault));
    quantity.letters = letters.items;
    // Readings are added to the list, not put in its place, because letters and words share it.
    // The answer later prints one "read:" line for each.
    quantity.readings.insert(quantity.readings.end(), letters.readings.begin(), letters.readings.end());
}

// The report of `answer` in the language of the messages, placed as every
// output named on the command line is.
void writeReport(const ClaimOptions &options, const ClaimAnswer &answer)
{
    // The path is made absolute so that the report names the folder independently of where the
    // command ran. An empty name must stay empty, because QDir would take it for the current
    // folder.
    const QString corpus = options.corpus.isEmpty() ? QString() : QDir(options.corpus).absolutePath();
    // The format is used without a test because readReportOption has already refused names it does
    // not know. Code that fills in `options.report` by another way must make the same check.
    saveClaimReport(answer, reportFactsFor(answer, layoutDirectionFor(currentLanguage()), corpus),
                    *reportFormatOf(options.report), OutputPlacement::explicitName(options.report, options.noClobber));
}

// The options of the report (--report, --no-clobber): reads the
// current one into `options` and returns true, or returns false for any
// other argument.
bool readReportOption(ArgumentReader &args, ClaimOptions &options)
{
    const QString &arg = args.current();
    if (arg == QLatin1String("--report")) {
        options.report = args.value();
        // The extension decides between HTML and PDF, so a name with another ending is refused
        // while parsing and not after the claim has been counted.
        if (!reportFormatOf(options.report))
            throw UsageError(QueryTexts::tr("--report: «%1» لا ينتهي بـ .html أو .pdf").arg(options.report));
    } else if (arg == QLatin1String("--no-clobber")) {
        options.noClobber = true;
    } else {
        // False leaves the argument for the next test in parseClaimArguments, and no value has
        // been taken.
        return false;
    }
    return true;
}

// The word, list of forms, family or phrase of --word, --word-family or
// --phrase, read as the text writes it.
void readWordOption(ArgumentReader &args, ClaimQuantity &quantity)
{
    const QString option = args.current();
    // The five word options all fill the same field, so a word already there shows that one of
    // them came before.
    if (!quantity.word.isEmpty())
        throw UsageError(
            QueryTexts::tr("%1: يُعطى واحد فقط من --word و--word-family و--phrase و--lemma و--root").arg(option));
    // A lemma or a root is a single stem and has its own reader. It returns early because the rest
    // of the function joins several items.
    if (option == QLatin1String("--lemma") || option == QLatin1String("--root")) {
        quantity.match = option == QLatin1String("--root") ? WordMatch::Root : WordMatch::Lemma;
        const QString text = args.value();
        // The match is set first because the reader needs it to tell a lemma from a root.
        const TypedReading stem = readStemText(text, quantity.match);
        if (!stem.ok())
            throw UsageError(QueryTexts::tr("%1: «%2»: %3").arg(option, text, stem.fault));
        // One item is taken, so a reading without fault must hold at least one.
        quantity.word = stem.items.front();
        quantity.readings.insert(quantity.readings.end(), stem.readings.begin(), stem.readings.end());
        return;
    }
    // Anything other than --word and --phrase is a family here, as the lemma and the root have
    // returned above and the caller passes no other options.
    quantity.match = option == QLatin1String("--word") ? WordMatch::Forms
        : option == QLatin1String("--phrase")          ? WordMatch::Phrase
                                                       : WordMatch::Family;
    const QString text = args.value();
    const TypedReading words = readWordText(text, quantity.match);
    if (!words.ok())
        throw UsageError(QueryTexts::tr("%1: «%2»: %3").arg(option, text, words.fault));
    // The separator records how the items belong together: the words of a phrase are joined by
    // spaces, forms and family words by commas. So `--word a,b` keeps "a,b" and `--phrase "a b"`
    // keeps "a b".
    quantity.word = words.items.join(quantity.match == WordMatch::Phrase ? QLatin1Char(' ') : QLatin1Char(','));
    quantity.readings.insert(quantity.readings.end(), words.readings.begin(), words.readings.end());
}

// The verses or ranges of --verses or --except.
std::vector<VerseRange> verseListValue(ArgumentReader &args)
{
    // The option's name is copied before the value is read, so that the message names --verses or
    // --except whatever value() does to the reader.
    const QString option = args.current();
    const QString text = args.value();
    const auto ranges = parseVerseList(text);
    if (!ranges)
        throw UsageError(QueryTexts::tr("%1: «%2» ليس قائمة آيات أو نطاقات مثل 2:1-2:20,9:128-129").arg(option, text));
    return *ranges;
}

} // namespace

// Loads the profiles into `source` and settles which variant to count under. A variant that was
// named wins, then the profile of the corpus folder, then the default.
QString loadChosenVariant(ProfileVariants &source, const QString &variant, const QString &corpus, QStringList &skipped)
{
    // Bundled profiles are loaded before the corpus folder, so that a folder with the same profile
    // name can take the place of the bundled one. What had to be left out is added to `skipped`
    // for the caller to report.
    source.addBundled(&skipped);
    QString chosen = variant;
    if (!corpus.isEmpty()) {
        // The folder is loaded even when a variant was named, because that variant may belong to
        // the folder's profile.
        const QString name = source.addFolder(corpus);
        if (chosen.isEmpty())
            chosen = name;
    }
    if (chosen.isEmpty())
        chosen = source.defaultVariant();
    // The callers use the returned text to look up counts and provenance, so it must be in the one
    // normalized spelling and not as the user typed it.
    return source.normalize(chosen);
}

QString provenanceFolder(const QStringList &provenance)
{
    // Takes the first line starting with "folder: " and returns all that follows, including a
    // later ": " within the path. Without such a line the result is empty.
    for (const QString &line : provenance) {
        if (line.startsWith(QLatin1String("folder: ")))
            return line.section(QStringLiteral(": "), 1);
    }
    return {};
}

// Reads the arguments into one ClaimOptions, or throws UsageError. `global` is taken by value:
// options given before "claim" arrive in it, those found here are added to the copy, and the
// caller's own stays as it was.
ClaimOptions parseClaimArguments(const QStringList &arguments, GlobalOptions global)
{
    ClaimOptions options;
    ClaimQuantity &quantity = options.claim.quantity;
    ClaimScope &scope = options.claim.scope;
    bool scopeGiven = false;
    bool propertyGiven = false;
    KindOptions kind;
    ArgumentReader args(arguments);
    // Each pass handles one option. The helpers that return true have already taken the option and
    // its value, so the loop goes straight on to the next one.
    while (args.next()) {
        const QString &arg = args.current();
        // Help does not end the loop, so an unknown option elsewhere on the line is still reported
        // as an error.
        if (args.isHelp()) {
            options.help = true;
        } else if (readGlobalOption(args, global)) {
            continue;
        } else if (arg == QLatin1String("--variant")) {
            options.variant = args.value();
        } else if (arg == QLatin1String("--seed")) {
            options.seed = seedValue(args);
            options.seedGiven = true;
        } else if (arg == QLatin1String("--draws")) {
            options.draws = drawsValue(args);
        } else if (arg == QLatin1String("--json")) {
            options.json = true;
        } else if (readReportOption(args, options)) {
            continue;
        } else if (readCatalogueOption(args, options)) {
            continue;
        } else if (arg == QLatin1String("--letters")) {
            readLettersOption(args, quantity);
        } else if (arg == QLatin1String("--word") || arg == QLatin1String("--word-family")
                   || arg == QLatin1String("--phrase") || arg == QLatin1String("--lemma")
                   || arg == QLatin1String("--root")) {
            readWordOption(args, quantity);
        } else if (arg == QLatin1String("--number")) {
            quantity.number = args.value();
            // An empty value is refused on its own, since an empty number is how the quantity says
            // that none was given.
            if (!numberFromName(quantity.number) || quantity.number.isEmpty())
                throw UsageError(
                    QueryTexts::tr("--number: «%1» ليس singular ولا dual ولا plural").arg(quantity.number));
        } else if (arg == QLatin1String("--no-affixes")) {
            quantity.noAffixes = true;
        } else if (arg == QLatin1String("--fold")) {
            quantity.foldWord = true;
        } else if (arg == QLatin1String("--total")) {
            kind.total = args.value();
            // These five words must match the branches in chooseQuantityKind, where a word without
            // a branch would be counted as verses.
            if (!QStringList{"letters", "words", "verses", "suras", "basmalas"}.contains(kind.total))
                throw UsageError(QueryTexts::tr("--total: «%1» ليس letters ولا words ولا verses ولا suras ولا basmalas")
                                     .arg(kind.total));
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
                throw UsageError(QueryTexts::tr("--suras: «%1» ليس قائمة سور أو نطاقات a-b بين 1 و114").arg(text));
            scope.kind = ScopeKind::Suras;
            scope.suras = *suras;
        } else if (arg == QLatin1String("--initials")) {
            setScope(scopeGiven, arg);
            scope.kind = ScopeKind::Initials;
            scope.initials = parseInitialsList(args.value());
            // An empty list would leave a scope of initials that names no suras, so it is an error
            // here and not a count of nothing.
            if (scope.initials.isEmpty())
                throw UsageError(QueryTexts::tr("الخيار --initials يحتاج إلى حروف فواتح، مثل ق أو حم"));
        } else if (arg == QLatin1String("--verses")) {
            setScope(scopeGiven, arg);
            scope.kind = ScopeKind::Verses;
            scope.verses = verseListValue(args);
        } else if (arg == QLatin1String("--except")) {
            // This option does not call setScope, because it narrows any scope, including the
            // whole text. It may be repeated: `--except 1:1 --except 9:128-129` leaves out both.
            const std::vector<VerseRange> except = verseListValue(args);
            scope.except.insert(scope.except.end(), except.begin(), except.end());
        } else if (arg == QLatin1String("--divisible-by")) {
            setProperty(propertyGiven, arg);
            options.claim.property = {PropertyKind::DivisibleBy, args.numberValue(2)};
        } else if (arg == QLatin1String("--equals")) {
            setProperty(propertyGiven, arg);
            options.claim.property = {PropertyKind::Equals, args.numberValue(0)};
        } else if (arg == QLatin1String("--prime")) {
            setProperty(propertyGiven, arg);
            // A prime needs no number, so the second field is just filled with 0.
            options.claim.property = {PropertyKind::Prime, 0};
        } else {
            throw UsageError(QueryTexts::tr("claim: معامل غير معروف: %1").arg(arg));
        }
    }
    // Taken after the loop, so that --corpus counts whether it stood before or after "claim".
    options.corpus = global.corpus;
    // Help skips the checks below, which would otherwise complain that nothing to count was given
    // when the user typed --help alone.
    if (options.help)
        return options;
    if (options.noClobber && options.report.isEmpty())
        throw UsageError(QueryTexts::tr("الخيار --no-clobber يخص --report"));
    if (options.catalogue && !options.report.isEmpty())
        throw UsageError(QueryTexts::tr("الخيار --report يكتب تقرير ادعاء واحد: أعطه دون --catalogue"));
    // Called for single claims too, since it also refuses --tsv and --csv without a catalogue.
    // When it returns true there is no quantity to choose, and going on would end in the error
    // that nothing to count was named.
    if (finishCatalogueOptions(options,
                               scopeGiven || propertyGiven || !quantity.letters.isEmpty() || !quantity.word.isEmpty()
                                   || !scope.except.empty() || !kind.total.isEmpty() || kind.abjad || kind.sumVerses
                                   || kind.sumSuras))
        return options;

    chooseQuantityKind(quantity, kind);
    if (!options.variant.isEmpty()) {
        // A variant string that cannot be read is a usage error; whether
        // its profile is loaded is known once the profiles are.
        try {
            // The parsed result is dropped: the call is made only to see whether it throws.
            counting::parseVariantSpec(options.variant);
        } catch (const Error &error) {
            throw UsageError(QueryTexts::tr("--variant: %1").arg(error.message()));
        }
    }
    return options;
}

// Joins fixed English parts with translated ones, so the option tables read the same in every
// language while the explanations follow the user's.
QString claimHelpText()
{
    // The arg() call near the end belongs only to the literal holding the option tables, where %1
    // takes the list of switches. Limits written out in the text, such as 10000000 draws, repeat
    // constants like kMaxDraws and must be changed along with them by hand.
    return QStringLiteral(
               "usage: velmora-query claim QUANTITY [SCOPE] [PROPERTY] [--variant V] [--seed N] [--draws N]\n"
               "                           [--corpus DIR] [--lang L] [--json] [--report FILE [--no-clobber]]\n"
               "\n")
        + QueryTexts::tr("يفحص دعوى عددية تحت البديل المختار وتحت كل بديل يستحق التجربة على الملفات الشخصية\n"
                         "المحملة (كل مفتاح يُقلب وحده وكل زوج)، ثم يقدّر كم مرة تكون لكمية من الشكل نفسه\n"
                         "الخاصية بالصدفة.\n"
                         "الكمية 0 غائبة: ليست مضاعفًا ولا عددًا أوليًا (وقد يتحقق --equals 0).\n")
        + QStringLiteral(
              "\n"
              "QUANTITY   --letters L[,L...]       occurrences of the letters (ق, or ا,ل,م, or الم)\n"
              "           --word W[,W...] [--fold] occurrences of word forms, summed (--fold: with Arabic\n"
              "                                    folding); the answer gives each form's count\n"
              "           --word-family W          W alone and with its attached particles: أ, then و or ف,\n"
              "                                    then ب ك ل ت (ل before the article: لله، للناس); the\n"
              "                                    answer lists every form counted with its count\n"
              "           --phrase \"W W ...\"       occurrences of the words one after the other in a verse\n"
              "           --lemma L | --root R     the words whose stem has lemma L or root R, as the profile's\n"
              "                                    morphology table (Morphology.cds) analyses them; Arabic script\n"
              "                                    with the filter's folding (يوم, 'ي و م') or the corpus's\n"
              "                                    transliteration (yawom, ywm); the answer lists every form\n"
              "                                    counted. Tried under the profiles with a morphology table;\n"
              "                                    only the profile and basmala=count (the unnumbered basmalas\n"
              "                                    analysed as 1:1) change the count\n"
              "           --number singular|dual|plural   with --lemma or --root: stems of that number\n"
              "           --no-affixes             with --lemma or --root: words with no prefix or suffix\n"
              "                                    but the article\n"
              "           --total letters|words|verses|suras|basmalas\n"
              "                                    basmalas: the unnumbered ones the variant counts\n"
              "           --sum-verse-numbers      with letters or a word: the verse numbers where it occurs\n"
              "           --sum-sura-numbers       with letters or a word: the sura numbers where it occurs\n"
              "           --abjad                  the abjad sum of the letters (every letter without --letters);\n"
              "                                    a kept form is worth its letter (أ إ آ ٱ ء 1, ؤ 6, ئ ى 10, ة 5)\n"
              "           Letters and words are read as the text writes them: ی ک and presentation forms\n"
              "           such as ﻕ as their Arabic letters (the answer says so); a character no text\n"
              "           counts is an error, and so is a letter the variant folds away (أ under\n"
              "           hamza=fold: the message names the switch that keeps it).\n"
              "SCOPE      --suras 42,50 or 1-10    --initials ق or حم,الم\n"
              "           --verses 2:1-2:20 or 1:1-9:127,10:1-114:6 or 9:128-129\n"
              "           --except 9:128-129       verses or ranges left out of the scope\n"
              "           (default: the whole text; digits may be Arabic-Indic: ٥٠)\n"
              "PROPERTY   --divisible-by M (default 19)    --equals N    --prime\n"
              "\n"
              "--variant V   a profile and its switches: tanzil, madina+basmala=count ... (default: the\n"
              "              profile of --corpus, else the default profile); the switches:\n"
              "%1"
              "--corpus DIR  a profile folder to load beside the bundled profiles (checked as the window\n"
              "              checks a corpus; a profile of the same name is replaced)\n"
              "--lang L      the language of the messages: ar, en or fr (default: the locale's)\n"
              "--seed N      the seed of the draws, 0 to 18446744073709551615 (default: from the clock;\n"
              "              always printed)\n"
              "--draws N     the number of draws (default 10000, at most 10000000)\n"
              "--json        one JSON object: variant, value, holds, verdict, readings, forms, variants,\n"
              "              decisive, sentence, chance, provenance (and stem for --lemma or --root: the\n"
              "              lemma or root, number and no_affixes)\n"
              "--report FILE also writes the report to FILE, HTML or PDF by its extension (.html, .pdf),\n"
              "              replacing a regular file of that name (--no-clobber: failing instead), in the\n"
              "              language of the messages\n"
              "\n"
              "usage: velmora-query claim --catalogue [--variant V] [--seed N] [--draws N]\n"
              "                           [--json | --tsv FILE|- | --csv FILE|-]\n"
              "  checks every claim of the catalogue of published claims installed with the program\n"
              "  (Data/Claims/catalogue.tsv: one claim a line in the options above, parts joined by a\n"
              "  lone + summed, with the figure its source states, its proponents' rules and the\n"
              "  source's title) and lists, per claim, the value under V, whether the property holds,\n"
              "  the variants under which it holds and those that reproduce the stated figure, and the\n"
              "  chance. --json: a list of objects with claim, stated, value, holds, variants_holding,\n"
              "  chance, chance_any_variant and source; --tsv and --csv: one row per claim, a named file\n"
              "  replaced in one step. A claim that cannot be read is listed with the reason.\n"
              "  --catalogue-file FILE checks the claims of another catalogue file of the same columns\n"
              "  (id, claim, stated, rules, source; tab-separated, lines starting with # left out).\n"
              "\n")
              .arg(counting::switchesHelpText())
        + QueryTexts::tr("بدون --json يكون السطر الأول القيمة والحكم (holds أو does not hold أو absent)، ثم\n"
                         "الصيغ المعدودة وجدول البدائل والقواعد الحاسمة؛ ويسمّي السطر الأخير النص المعدود\n"
                         "(الملف الشخصي والمجلد). يُكتب بترميز UTF-8.\n"
                         "يمكن أن يأتي --corpus و--lang قبل «claim» أيضًا.\n"
                         "حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.\n");
}

// Maps the outcome to the exit status: 2 for options that cannot be used, 1 for data or output
// that fails, and 0 otherwise, including a claim that does not hold.
int runClaim(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query claim", err);
    ClaimOptions options;
    try {
        // Parsed in its own try block, so that usage errors keep their own status and the
        // catalogue run starts only with options already checked.
        options = parseClaimArguments(arguments, global);
    } catch (const UsageError &error) {
        return report.fail(2, error.message());
    }
    // Help comes before the catalogue, so `--catalogue --help` prints the help and checks nothing.
    if (options.help) {
        writeOut(out, claimHelpText().toUtf8());
        return 0;
    }
    if (options.catalogue)
        return runCatalogue(options, out, err);
    try {
        // Before any work: a name the report may not take fails the command.
        if (!options.report.isEmpty())
            OutputPlacement::explicitName(options.report, options.noClobber).checkTarget();
        ProfileVariants source;
        QStringList skipped;
        const QString chosen = loadChosenVariant(source, options.variant, options.corpus, skipped);
        // The scope is compared with the text before any counting or drawing. claimNeedsForms
        // tells the source which kind of text the claim calls for.
        requireScopeInText(options.claim.scope, *source.text(chosen, claimNeedsForms(options.claim)),
                           provenanceFolder(source.provenance(chosen)));
        // A seed of 0 is a valid choice, so seedGiven decides and not the value. The seed used is
        // part of the answer, so a run with a fresh one can be repeated through --seed.
        const quint64 seed = options.seedGiven ? options.seed : freshSeed();
        // The number of draws is taken from the options only when it is above 0; otherwise the
        // default is used.
        const ClaimAnswer answer = checkClaim(source, options.claim, chosen, seed,
                                              options.draws > 0 ? options.draws : kDefaultDraws);
        // The plus binds more tightly than the choice, so the line naming the text is added to the
        // text answer alone. JSON carries the same facts under "provenance" and stays a single
        // valid object.
        writeOut(out, options.json ? answerJson(answer) : answerText(answer) + textUsedLine(answer, chosen));
        // The report comes after the answer has been written. If saving it fails, the answer is
        // already out and the command still ends with status 1.
        if (!options.report.isEmpty())
            writeReport(options, answer);
        // Profiles left out are named through the report, not in `out`, so they do not mix with
        // the answer.
        for (const QString &message : skipped)
            report.say(QueryTexts::tr("تُرك ملف شخصي: %1").arg(message));
    } catch (const Error &error) {
        return report.fail(1, error.message());
    }
    return 0;
}

} // namespace velmora::query
