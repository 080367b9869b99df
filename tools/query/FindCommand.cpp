#include "FindCommand.h"

#include "ClaimCommand.h"

#include "claims/ProfileVariants.h"
#include "export/ExportProgress.h"
#include "platform/services/Error.h"
#include "platform/services/NewFile.h"
#include "platform/table/Table.h"

#include <memory>

namespace velmora::query {

using namespace velmora::claims;

namespace {

// What the options name: the letters or a word, and how the suras are taken.
struct ShapeOptions
{
    bool letters = false;
    bool word = false;
    bool family = false;
    QString suras; // "each" or "pairs"; empty when not given
};

FindShape shapeOf(const ShapeOptions &given)
{
    if ((given.letters ? 1 : 0) + (given.word ? 1 : 0) + (given.family ? 1 : 0) != 1)
        throw UsageError(QueryTexts::tr("حدد ما يُبحث عنه: واحد من --letters any و--word any و--word-family any"));
    if (given.word || given.family) {
        if (!given.suras.isEmpty())
            throw UsageError(QueryTexts::tr("الخياران --word any و--word-family any يعدّان في النص كله: احذف --suras"));
        return given.word ? FindShape::WordForms : FindShape::WordFamilies;
    }
    if (given.suras == QLatin1String("each"))
        return FindShape::LetterEachSura;
    if (given.suras == QLatin1String("pairs"))
        return FindShape::LetterSuraPairs;
    throw UsageError(QueryTexts::tr("الخيار --letters any يحتاج إلى --suras each أو --suras pairs"));
}

void setFindProperty(bool &given, const QString &option)
{
    if (given)
        throw UsageError(
            QueryTexts::tr("%1: تُعطى خاصية واحدة فقط (--divisible-by أو --equals أو --prime)").arg(option));
    given = true;
}

void addFoundField(Table &table, const char *name, FieldType type)
{
    table.addFieldDef(QString::fromLatin1(name), type, type == FieldType::WideText ? 8 : 0, false);
}

std::unique_ptr<Table> foundTable(const FindResult &result, FindShape shape)
{
    auto table = std::make_unique<Table>(QStringLiteral("Found"));
    switch (shape) {
    case FindShape::LetterEachSura:
        addFoundField(*table, "letter", FieldType::WideText);
        addFoundField(*table, "sura", FieldType::Integer);
        break;
    case FindShape::LetterSuraPairs:
        addFoundField(*table, "letter", FieldType::WideText);
        addFoundField(*table, "sura_a", FieldType::Integer);
        addFoundField(*table, "sura_b", FieldType::Integer);
        break;
    case FindShape::WordForms: addFoundField(*table, "form", FieldType::WideText); break;
    case FindShape::WordFamilies: addFoundField(*table, "family", FieldType::WideText); break;
    }
    addFoundField(*table, "value", FieldType::Integer);
    table->createDataSet();
    for (const FoundQuantity &q : result.found) {
        table->append();
        int f = 0;
        table->field(f++).setValue(q.what);
        if (shape == FindShape::LetterEachSura || shape == FindShape::LetterSuraPairs)
            table->field(f++).setValue(q.sura);
        if (shape == FindShape::LetterSuraPairs)
            table->field(f++).setValue(q.other);
        table->field(f).setValue(q.value);
        table->post();
    }
    table->first();
    return table;
}

QByteArray foundText(const FindResult &result, FindShape shape)
{
    QString text;
    switch (shape) {
    case FindShape::LetterEachSura: text = QStringLiteral("letter\tsura\tvalue\n"); break;
    case FindShape::LetterSuraPairs: text = QStringLiteral("letter\tsura_a\tsura_b\tvalue\n"); break;
    case FindShape::WordForms: text = QStringLiteral("form\tvalue\n"); break;
    case FindShape::WordFamilies: text = QStringLiteral("family\tvalue\n"); break;
    }
    for (const FoundQuantity &q : result.found) {
        text += q.what;
        if (shape == FindShape::LetterEachSura || shape == FindShape::LetterSuraPairs)
            text += QLatin1Char('\t') + QString::number(q.sura);
        if (shape == FindShape::LetterSuraPairs)
            text += QLatin1Char('\t') + QString::number(q.other);
        text += QLatin1Char('\t') + QString::number(q.value) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString summary(const FindResult &result, const ClaimProperty &property, const QString &variant)
{
    QString line = QStringLiteral("%1 under %2: %3 quantities tried, %4 of them 0 (absent), %5 hold")
                       .arg(property.describe(), variant)
                       .arg(result.tried)
                       .arg(result.absent)
                       .arg(result.found.size());
    if (property.naive() > 0)
        line += QStringLiteral("; the naive rate 1/%1 expects %2 of the %3 present")
                    .arg(property.number)
                    .arg(QString::number(result.naiveExpected, 'f', 1))
                    .arg(result.tried - result.absent);
    return line;
}

} // namespace

FindOptions parseFindArguments(const QStringList &arguments, GlobalOptions global)
{
    FindOptions options;
    ShapeOptions shape;
    bool propertyGiven = false;
    ArgumentReader args(arguments);
    while (args.next()) {
        const QString &arg = args.current();
        if (args.isHelp()) {
            options.help = true;
        } else if (readGlobalOption(args, global)) {
            continue;
        } else if (arg == QLatin1String("--letters") || arg == QLatin1String("--word")
                   || arg == QLatin1String("--word-family")) {
            const QString value = args.value();
            if (value != QLatin1String("any"))
                throw UsageError(
                    QueryTexts::tr("%1: لا يأخذ find إلا any (لفحص دعوى واحدة استعمل velmora-query claim)").arg(arg));
            bool &named = arg == QLatin1String("--letters") ? shape.letters
                : arg == QLatin1String("--word")            ? shape.word
                                                            : shape.family;
            named = true;
        } else if (arg == QLatin1String("--suras")) {
            shape.suras = args.value();
            if (shape.suras != QLatin1String("each") && shape.suras != QLatin1String("pairs"))
                throw UsageError(QueryTexts::tr("--suras: «%1» ليس each ولا pairs").arg(shape.suras));
        } else if (arg == QLatin1String("--fold")) {
            options.fold = true;
        } else if (arg == QLatin1String("--divisible-by")) {
            setFindProperty(propertyGiven, arg);
            options.property = {PropertyKind::DivisibleBy, args.numberValue(2)};
        } else if (arg == QLatin1String("--equals")) {
            setFindProperty(propertyGiven, arg);
            options.property = {PropertyKind::Equals, args.numberValue(1)};
        } else if (arg == QLatin1String("--prime")) {
            setFindProperty(propertyGiven, arg);
            options.property = {PropertyKind::Prime, 0};
        } else if (arg == QLatin1String("--variant")) {
            options.variant = args.value();
        } else if (arg == QLatin1String("--csv") || arg == QLatin1String("--tsv")) {
            if (options.mode != OutputMode::None)
                throw UsageError(QueryTexts::tr("%1: يُعطى واحد فقط من --csv و--tsv").arg(arg));
            options.mode = arg == QLatin1String("--csv") ? OutputMode::Csv : OutputMode::Tsv;
            options.output = args.value();
            if (options.output.isEmpty())
                throw UsageError(QueryTexts::tr("اسم ملف المخرج فارغ"));
        } else if (arg == QLatin1String("--no-clobber")) {
            options.noClobber = true;
        } else {
            throw UsageError(QueryTexts::tr("find: معامل غير معروف: %1").arg(arg));
        }
    }
    options.corpus = global.corpus;
    if (options.help)
        return options;
    options.shape = shapeOf(shape);
    if (options.fold && options.shape != FindShape::WordForms && options.shape != FindShape::WordFamilies)
        throw UsageError(QueryTexts::tr("الخيار --fold يخص --word any و--word-family any"));
    return options;
}

QString findHelpText()
{
    return QStringLiteral(
        "usage: velmora-query find (--letters any --suras each|pairs | --word any | --word-family any)\n"
        "                          [--fold] [PROPERTY] [--variant V] [--corpus DIR] [--lang L]\n"
        "                          [--csv FILE|- | --tsv FILE|-] [--no-clobber]\n"
        "\n"
        "Lists every quantity of one shape that has the property under one variant: the\n"
        "shapes the chance estimate of velmora-query claim draws from.\n"
        "  --letters any --suras each    each counted letter over each sura\n"
        "  --letters any --suras pairs   each counted letter over each pair of suras\n"
        "  --word any [--fold]           each distinct word form over the whole text\n"
        "  --word-family any [--fold]    the family of each distinct word form (the form alone and\n"
        "                                with its attached particles, as claim --word-family counts\n"
        "                                it) over the whole text\n"
        "PROPERTY   --divisible-by M (default 19)    --equals N (N at least 1)    --prime\n"
        "A quantity of 0 is absent: it has no property and is never listed.\n"
        "\n"
        "--variant V   a profile and its switches (default: the profile of --corpus, else the\n"
        "              default profile)\n"
        "--corpus DIR  a profile folder to load beside the bundled profiles (checked as the window\n"
        "              checks a corpus; a profile of the same name is replaced)\n"
        "--csv FILE|-  CSV as the program exports it (UTF-16 little-endian, every value quoted)\n"
        "--tsv FILE|-  tab-separated UTF-8 text, field names first; both by the output rule of\n"
        "              velmora-query --help. Without either, the same text as --tsv - on\n"
        "              standard output\n"
        "--lang L      the language of the messages: ar, en or fr (default: the locale's)\n"
        "The summary (quantities tried, how many are 0, how many hold, how many the naive\n"
        "rate expects) and the text searched (profile and folder) go to standard error.\n"
        "--corpus and --lang may also come before \"find\".\n"
        "Exit status: 0 done, 1 a data error, 2 a usage error.\n");
}

int runFind(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query find", err);
    FindOptions options;
    try {
        options = parseFindArguments(arguments, global);
    } catch (const UsageError &error) {
        return report.fail(2, error.message());
    }
    if (options.help) {
        writeOut(out, findHelpText().toUtf8());
        return 0;
    }
    try {
        // A name that may not be written is refused before any work.
        if (options.mode != OutputMode::None)
            checkOutputTarget(options.output, options.noClobber);
        ProfileVariants source;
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
        const FindResult result = findQuantities(*source.text(chosen, findNeedsForms(options.shape)), options.shape,
                                                 options.property, options.fold);
        if (options.mode == OutputMode::None)
            writeOut(out, foundText(result, options.shape));
        else
            writeTableAnswer(*foundTable(result, options.shape), options.mode, options.output, options.noClobber, out);
        report.say(summary(result, options.property, chosen));
        report.say(QueryTexts::tr("النص: %1، من المجلد %2")
                       .arg(chosen.section(QLatin1Char('+'), 0, 0), provenanceFolder(source.provenance(chosen))));
        for (const QString &message : skipped)
            report.say(QueryTexts::tr("تُرك ملف شخصي: %1").arg(message));
    } catch (const Error &error) {
        return report.fail(1, error.message());
    } catch (const ExportCancelled &) {
        return report.fail(1, interruptedText());
    } catch (const OutputInterrupted &) {
        return report.fail(1, interruptedText());
    }
    return 0;
}

} // namespace velmora::query
