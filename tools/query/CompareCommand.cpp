#include "CompareCommand.h"

#include "CommandArguments.h"
#include "QueryCommand.h"

#include "claims/ProfileVariants.h"
#include "claims/TextComparison.h"
#include "platform/services/Error.h"
#include "platform/table/Table.h"

#include <QFileInfo>

#include <memory>

namespace velmora::query {

using namespace velmora::claims;

namespace {

// The counts of one side: a corpus folder's default variant, or a variant
// of the bundled profiles. Each folder gets its own source, so two builds
// of one profile can be compared.
CountedTextPtr loadSide(const QString &side, std::unique_ptr<ProfileVariants> &bundled,
                        std::vector<std::unique_ptr<ProfileVariants>> &own)
{
    if (QFileInfo(side).isDir()) {
        auto source = std::make_unique<ProfileVariants>();
        const QString name = source->addFolder(side);
        const CountedTextPtr text = source->text(name, false);
        own.push_back(std::move(source));
        return text;
    }
    if (!bundled) {
        bundled = std::make_unique<ProfileVariants>();
        bundled->addBundled();
    }
    return bundled->text(side, false);
}

void addField(Table &table, const char *name, FieldType type)
{
    table.addFieldDef(QString::fromLatin1(name), type, type == FieldType::WideText ? 8 : 0, false);
}

std::unique_ptr<Table> comparisonTable(const TextComparison &c, CompareBy by)
{
    auto table = std::make_unique<Table>(QStringLiteral("Comparison"));
    const auto row = [&table](const QVariantList &values) {
        table->append();
        for (int i = 0; i < values.size(); ++i)
            table->field(i).setValue(values[i]);
        table->post();
    };
    switch (by) {
    case CompareBy::Letter:
        addField(*table, "letter", FieldType::WideText);
        addField(*table, "a", FieldType::Integer);
        addField(*table, "b", FieldType::Integer);
        addField(*table, "difference", FieldType::Integer);
        table->createDataSet();
        for (int l = 0; l < c.letters.size(); ++l)
            row({c.letters[l], c.totalA(l), c.totalB(l), c.totalA(l) - c.totalB(l)});
        break;
    case CompareBy::SuraLetter:
        addField(*table, "sura", FieldType::Integer);
        addField(*table, "letter", FieldType::WideText);
        addField(*table, "a", FieldType::Integer);
        addField(*table, "b", FieldType::Integer);
        addField(*table, "difference", FieldType::Integer);
        table->createDataSet();
        for (int s = 1; s <= 114; ++s)
            for (int l = 0; l < c.letters.size(); ++l)
                row({s, c.letters[l], c.a(s, l), c.b(s, l), c.difference(s, l)});
        break;
    case CompareBy::Verse:
        for (const char *name : {"sura", "verse", "letters_a", "letters_b", "words_a", "words_b"})
            addField(*table, name, FieldType::Integer);
        table->createDataSet();
        for (const VerseDifference &v : c.verses)
            row({v.sura, v.aya, v.lettersA, v.lettersB, v.wordsA, v.wordsB});
        break;
    }
    table->first();
    return table;
}

} // namespace

CompareOptions parseCompareArguments(const QStringList &arguments)
{
    CompareOptions options;
    ArgumentReader args(arguments);
    while (args.next()) {
        const QString &arg = args.current();
        if (args.isHelp()) {
            options.help = true;
        } else if (arg == QLatin1String("--a")) {
            options.a = args.value();
        } else if (arg == QLatin1String("--b")) {
            options.b = args.value();
        } else if (arg == QLatin1String("--by")) {
            const QString by = args.value();
            if (by == QLatin1String("letter"))
                options.by = CompareBy::Letter;
            else if (by == QLatin1String("sura-letter"))
                options.by = CompareBy::SuraLetter;
            else if (by == QLatin1String("verse"))
                options.by = CompareBy::Verse;
            else
                throw UsageError(QStringLiteral("--by: \"%1\" is not letter, sura-letter or verse").arg(by));
        } else if (arg == QLatin1String("--no-clobber")) {
            options.noClobber = true;
        } else if (arg == QLatin1String("--csv")) {
            options.csv = args.value();
            if (options.csv.isEmpty())
                throw UsageError(QStringLiteral("the output file name is empty"));
        } else {
            throw UsageError(QStringLiteral("compare: unknown argument %1").arg(arg));
        }
    }
    if (options.help)
        return options;
    if (options.a.isEmpty() || options.b.isEmpty())
        throw UsageError(QStringLiteral("compare needs --a and --b, each a variant or a corpus folder"));
    if (options.csv.isEmpty())
        options.csv = QStringLiteral("-");
    return options;
}

QString compareHelpText()
{
    return QStringLiteral(
        "usage: velmora-query compare --a V --b V [--by letter|sura-letter|verse] [--csv FILE|-] [--no-clobber]\n"
        "\n"
        "Compares two texts or two variants. V is a variant of the bundled profiles\n"
        "(tanzil, madina+hamza=keep ...) or a corpus folder (its own profile, default rules).\n"
        "  --by letter        letter,a,b,difference: each letter over the whole text\n"
        "  --by sura-letter   sura,letter,a,b,difference: 114 x the letters (the default)\n"
        "  --by verse         sura,verse,letters_a,letters_b,words_a,words_b: the verses whose\n"
        "                     count of any letter or number of words differs\n"
        "The difference is a - b. CSV as velmora-query writes it, by the same output rule\n"
        "(--csv -: standard output, the default; see velmora-query --help).\n"
        "Exit status: 0 done, 1 a data error, 2 a usage error.\n");
}

int runCompare(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query compare", err);
    CompareOptions options;
    try {
        options = parseCompareArguments(arguments);
    } catch (const UsageError &error) {
        return report.fail(2, error.message());
    }
    if (options.help) {
        writeOut(out, compareHelpText().toUtf8());
        return 0;
    }
    try {
        std::unique_ptr<ProfileVariants> bundled;
        std::vector<std::unique_ptr<ProfileVariants>> own;
        const CountedTextPtr a = loadSide(options.a, bundled, own);
        const CountedTextPtr b = loadSide(options.b, bundled, own);
        const TextComparison comparison = compareTexts(*a, *b);
        const std::unique_ptr<Table> table = comparisonTable(comparison, options.by);
        writeCsvAnswer(*table, options.csv, options.noClobber, out);
    } catch (const Error &error) {
        return report.fail(1, error.message());
    }
    return 0;
}

} // namespace velmora::query
