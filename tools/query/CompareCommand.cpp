/*
 * Compares the letter and word counts of two texts and writes the result as a table. The argument
 * list is parsed into options, and the --corpus folder fills whichever side was left out. Each
 * side is then loaded, either from its own folder or from one shared set of bundled profiles, and
 * the two counted texts are compared as a - b. The comparison is turned into an in-memory table
 * whose columns depend on --by. The table goes out first, and the lines naming the two texts
 * follow on the error stream. Usage faults end with status 2, data faults and interruptions with
 * 1.
 */
#include "CompareCommand.h"

#include "ClaimCommand.h"
#include "CommandArguments.h"
#include "QueryCommand.h"

#include "claims/ProfileVariants.h"
#include "claims/TextComparison.h"
#include "export/ExportProgress.h"
#include "platform/services/Error.h"
#include "platform/services/NewFile.h"
#include "platform/table/Table.h"

#include <QDir>

#include <memory>

namespace velmora::query {

using namespace velmora::claims;

namespace {

// The counts of one side and where they came from. A folder gets its own
// source, so two builds of one profile can be compared.
struct LoadedSide
{
    // The profile sources it comes from are held by runCompare for as long as the sides are in
    // use.
    CountedTextPtr text;
    QString name;   // the profile, or the variant string
    QString folder; // the folder of its tables
};

// Loads one side. `bundled` is filled at the first side that names a variant and reused by the
// other, so two variants load the bundled profiles once and two folders never load them. `own`
// takes over the source of a folder, which would otherwise end with this call.
LoadedSide loadSide(const CompareSide &side, std::unique_ptr<ProfileVariants> &bundled,
                    std::vector<std::unique_ptr<ProfileVariants>> &own)
{
    if (side.folder) {
        // A fresh source for each folder keeps two folders whose profiles carry the same name from
        // meeting in one set.
        auto source = std::make_unique<ProfileVariants>();
        const QString name = source->addFolder(side.text);
        // Built while `source` still holds the pointer; the move below empties it. The folder is
        // made absolute for the message: with /data as the current folder, ./madina reads
        // /data/madina/.
        LoadedSide loaded{source->text(name, false), name, QDir(side.text).absolutePath() + QLatin1Char('/')};
        own.push_back(std::move(source));
        return loaded;
    }
    if (!bundled) {
        bundled = std::make_unique<ProfileVariants>();
        bundled->addBundled();
    }
    // The normalized name is reported, not the text as typed.
    return LoadedSide{bundled->text(side.text, false), bundled->normalize(side.text),
                      provenanceFolder(bundled->provenance(side.text))};
}

void addField(Table &table, const char *name, FieldType type)
{
    // Only a text field is given a width, here 8; an integer field passes 0.
    table.addFieldDef(QString::fromLatin1(name), type, type == FieldType::WideText ? 8 : 0, false);
}

// Builds the table for one --by choice. In each case the fields are declared first,
// createDataSet() follows, and only then are rows added. The values of a row must stand in the
// order of the field declarations, because they are matched by position alone.
std::unique_ptr<Table> comparisonTable(const TextComparison &c, CompareBy by)
{
    auto table = std::make_unique<Table>(QStringLiteral("Comparison"));
    // Adds one record: values[0] goes to the first declared field, values[1] to the second, and
    // post() completes it.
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
        // One row for each letter over the whole text. Totals of 120 in a and 117 in b give a
        // difference of 3; swapping the sides gives -3.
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
        // Suras are numbered from 1 and letters from 0. Rows where both counts are 0 or equal are
        // written too, so the size depends on the letters alone: 28 letters would give 114 × 28 =
        // 3192 rows.
        for (int s = 1; s <= 114; ++s)
            for (int l = 0; l < c.letters.size(); ++l)
                row({s, c.letters[l], c.a(s, l), c.b(s, l), c.difference(s, l)});
        break;
    case CompareBy::Verse:
        for (const char *name : {"sura", "verse", "letters_a", "letters_b", "words_a", "words_b"})
            addField(*table, name, FieldType::Integer);
        table->createDataSet();
        // Only the verses listed by the comparison get a row; with none listed, the table has its
        // fields and no records.
        for (const VerseDifference &v : c.verses)
            row({v.sura, v.aya, v.lettersA, v.lettersB, v.wordsA, v.wordsB});
        break;
    }
    // Appending leaves the table at its last record, so it is set back to the start for the
    // reader.
    table->first();
    return table;
}

} // namespace

// Looks at the text alone, not at the disk: "madina/" is a folder and "madina" a variant, whether
// or not such a folder exists.
bool namesFolder(const QString &text)
{
    return text.contains(QLatin1Char('/')) || text == QLatin1String(".") || text == QLatin1String("..");
}

// Options may come in any order, so the checks that need both sides wait until the loop has ended.
// `global` is a copy: a --corpus read here does not change the caller's options.
CompareOptions parseCompareArguments(const QStringList &arguments, GlobalOptions global)
{
    CompareOptions options;
    // The mode starts as Csv, so it cannot tell whether --csv was given; this flag can.
    bool outputGiven = false;
    ArgumentReader args(arguments);
    while (args.next()) {
        const QString &arg = args.current();
        // Reading goes on after a help option, so an unknown argument beside it is still refused.
        if (args.isHelp()) {
            options.help = true;
        } else if (readGlobalOption(args, global)) {
            continue;
        } else if (arg == QLatin1String("--a") || arg == QLatin1String("--b")) {
            // A repeated --a or --b replaces the earlier value.
            const QString text = args.value();
            if (text.isEmpty())
                throw UsageError(QueryTexts::tr("الخيار %1 يحتاج إلى نسخة أو مجلد").arg(arg));
            (arg == QLatin1String("--a") ? options.a : options.b) = CompareSide{text, namesFolder(text)};
        } else if (arg == QLatin1String("--by")) {
            const QString by = args.value();
            if (by == QLatin1String("letter"))
                options.by = CompareBy::Letter;
            else if (by == QLatin1String("sura-letter"))
                options.by = CompareBy::SuraLetter;
            else if (by == QLatin1String("verse"))
                options.by = CompareBy::Verse;
            else
                throw UsageError(QueryTexts::tr("--by: «%1» ليس letter ولا sura-letter ولا verse").arg(by));
        } else if (arg == QLatin1String("--no-clobber")) {
            options.noClobber = true;
        } else if (arg == QLatin1String("--csv") || arg == QLatin1String("--tsv")) {
            // Also refuses the same option given twice.
            if (outputGiven)
                throw UsageError(QueryTexts::tr("%1: يُعطى واحد فقط من --csv و--tsv").arg(arg));
            outputGiven = true;
            options.mode = arg == QLatin1String("--csv") ? OutputMode::Csv : OutputMode::Tsv;
            options.output = args.value();
            if (options.output.isEmpty())
                throw UsageError(QueryTexts::tr("اسم ملف المخرج فارغ"));
        } else {
            throw UsageError(QueryTexts::tr("compare: معامل غير معروف: %1").arg(arg));
        }
    }
    // Help needs no sides, so it leaves before they are required.
    if (options.help)
        return options;
    // The corpus folder is the side left out.
    if (!global.corpus.isEmpty()) {
        // Picks the empty side, a before b. With --b alone the corpus becomes a; with --a alone it
        // becomes b; with both given, b is picked, found filled and refused. With neither, it
        // becomes a and the check below reports the missing b.
        CompareSide &left = options.a.text.isEmpty() ? options.a : options.b;
        if (!left.text.isEmpty())
            throw UsageError(QueryTexts::tr("الخيار --corpus يقوم مقام --a أو --b: أعطِ أحدهما فقط معه"));
        // Marked as a folder without asking namesFolder: "--corpus madina" is a folder, while "--a
        // madina" is a variant.
        left = CompareSide{global.corpus, true};
    }
    if (options.a.text.isEmpty() || options.b.text.isEmpty())
        throw UsageError(QueryTexts::tr("تحتاج المقارنة إلى --a و--b (أو أحدهما مع --corpus)، كل منهما نسخة أو مجلد"));
    return options;
}

// The usage lines stay in English; the rest passes through tr(). The option names here are plain
// text and must be kept in step with parseCompareArguments by hand.
QString compareHelpText()
{
    return QStringLiteral(
               "usage: velmora-query [--corpus DIR] [--lang L] compare --a V --b V [--by letter|sura-letter|verse]\n"
               "                     [--csv FILE|- | --tsv FILE|-] [--no-clobber]\n"
               "\n")
        + QueryTexts::tr("يقارن نصين أو بديلين. V بديل من الملفات الشخصية المرفقة (tanzil، madina+hamza=keep ...)،\n"
                         "أو مجلد مدونة مكتوب كمسار (./madina، /data/x): بملفه الشخصي وقواعده الافتراضية. والاسم\n"
                         "الذي ليس فيه '/' بديل دائمًا، أيًّا كان ما في المجلد الحالي. و--corpus DIR مجلد الجانب\n"
                         "المتروك (--a، وإلا --b). ويُفحص كل مجلد كما تفحص النافذة مدونة.\n"
                         "  --by letter        letter,a,b,difference: كل حرف في النص كله\n"
                         "  --by sura-letter   sura,letter,a,b,difference: 114 × الحروف (الافتراضي)\n"
                         "  --by verse         sura,verse,letters_a,letters_b,words_a,words_b: الآيات التي يختلف\n"
                         "                     فيها عدد أي حرف أو عدد الكلمات\n"
                         "الفرق هو a - b. بقاعدة المخرجات في velmora-query --help:\n"
                         "  --csv FILE|-   CSV كما يصدّره البرنامج (UTF-16 little-endian، وكل قيمة بين علامتي\n"
                         "                 تنصيص)؛ والمخرج القياسي هو الافتراضي\n"
                         "  --tsv FILE|-   نص UTF-8 مفصول بعلامات الجدولة، أسماء الحقول أولًا\n"
                         "يسمّي الخطأ القياسي النصين المقارَنين (الملف الشخصي أو البديل، والمجلد).\n"
                         "--lang L: لغة الرسائل، ar أو en أو fr (الافتراضي: لغة الإعدادات المحلية).\n"
                         "حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.\n");
}

// Parsing has its own try block, so that a usage fault gives status 2 and anything caught later
// gives 1.
int runCompare(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query compare", err);
    CompareOptions options;
    try {
        options = parseCompareArguments(arguments, global);
    } catch (const UsageError &error) {
        return report.fail(2, error.message());
    }
    if (options.help) {
        writeOut(out, compareHelpText().toUtf8());
        return 0;
    }
    try {
        // A name that may not be written is refused before any work.
        checkOutputTarget(options.output, options.noClobber);
        // Declared before the sides and kept to the end of the block, so the sources outlast the
        // texts taken from them.
        std::unique_ptr<ProfileVariants> bundled;
        std::vector<std::unique_ptr<ProfileVariants>> own;
        const LoadedSide a = loadSide(options.a, bundled, own);
        const LoadedSide b = loadSide(options.b, bundled, own);
        const TextComparison comparison = compareTexts(*a.text, *b.text);
        const std::unique_ptr<Table> table = comparisonTable(comparison, options.by);
        // Written before the two lines below, so a failed write reports its error without first
        // naming the texts.
        writeTableAnswer(*table, options.mode, options.output, options.noClobber, out);
        // The table names no text: the lines beside it say which were compared.
        report.say(QueryTexts::tr("a: %1، من المجلد %2").arg(a.name, a.folder));
        report.say(QueryTexts::tr("b: %1، من المجلد %2").arg(b.name, b.folder));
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
