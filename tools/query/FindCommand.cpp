/*
 * Lists the quantities of one shape (letters by sura or by pair of suras, word forms, word
 * families, lemmas or roots) that have a chosen numeric property. The arguments are parsed into a
 * shape, a property and a variant; the variant's text is loaded and searched, and the search
 * result feeds both the answer and a one-line summary. Without --csv or --tsv the answer is built
 * directly as tab-separated text, otherwise it goes through a table and the shared table writer.
 * The answer goes out before the summary, which is sent to the error stream together with the
 * text's origin and any profiles left out.
 */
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
    bool lemma = false;
    bool root = false;
    QString suras; // "each" or "pairs"; empty when not given
};

// Turns the options into one shape or throws UsageError. The order of the checks matters: once
// exactly one subject is known to be set, the lemma, root and word cases return, and what remains
// can only be --letters.
FindShape shapeOf(const ShapeOptions &given)
{
    // Adds the flags up: none set gives 0, --word with --root gives 2, and both are refused.
    // Repeating one option still gives 1, since it sets the same flag again.
    if ((given.letters ? 1 : 0) + (given.word ? 1 : 0) + (given.family ? 1 : 0) + (given.lemma ? 1 : 0)
            + (given.root ? 1 : 0)
        != 1)
        throw UsageError(QueryTexts::tr(
            "حدد ما يُبحث عنه: واحد من --letters any و--word any و--word-family any و--lemma any و--root any"));
    if (given.lemma || given.root) {
        // These shapes count over the whole text, so --suras is refused here and not silently
        // ignored.
        if (!given.suras.isEmpty())
            throw UsageError(QueryTexts::tr("الخياران --lemma any و--root any يعدّان في النص كله: احذف --suras"));
        return given.lemma ? FindShape::Lemmas : FindShape::Roots;
    }
    if (given.word || given.family) {
        if (!given.suras.isEmpty())
            throw UsageError(QueryTexts::tr("الخياران --word any و--word-family any يعدّان في النص كله: احذف --suras"));
        return given.word ? FindShape::WordForms : FindShape::WordFamilies;
    }
    // Letters have no default for the suras: an empty value matches neither test and reaches the
    // error at the end.
    if (given.suras == QLatin1String("each"))
        return FindShape::LetterEachSura;
    if (given.suras == QLatin1String("pairs"))
        return FindShape::LetterSuraPairs;
    throw UsageError(QueryTexts::tr("الخيار --letters any يحتاج إلى --suras each أو --suras pairs"));
}

// Records that a property was given and refuses a second one, even the same one twice. The parser
// calls it before reading the option's number, so a second property is reported as such whatever
// follows it.
void setFindProperty(bool &given, const QString &option)
{
    if (given)
        throw UsageError(
            QueryTexts::tr("%1: تُعطى خاصية واحدة فقط (--divisible-by أو --equals أو --prime)").arg(option));
    given = true;
}

// A text field gets a width of 8, an integer field 0.
void addFoundField(Table &table, const char *name, FieldType type)
{
    table.addFieldDef(QString::fromLatin1(name), type, type == FieldType::WideText ? 8 : 0, false);
}

// Puts the result into a table for the CSV and TSV writers. The columns before "value" depend on
// the shape, and the loop that fills them has to follow the same order. The column names match
// those of foundText, so a reader meets the same header either way.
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
    case FindShape::Lemmas: addFoundField(*table, "lemma", FieldType::WideText); break;
    case FindShape::Roots: addFoundField(*table, "root", FieldType::WideText); break;
    }
    // Comes last in each shape, after the columns that name the quantity.
    addFoundField(*table, "value", FieldType::Integer);
    table->createDataSet();
    for (const FoundQuantity &q : result.found) {
        table->append();
        // Walks the columns of this shape. A letter in each sura uses 0 letter, 1 sura, 2 value; a
        // pair of suras uses 0 to 3; a word, lemma or root uses 0 for its name and 1 for the
        // value.
        int f = 0;
        table->field(f++).setValue(q.what);
        if (shape == FindShape::LetterEachSura || shape == FindShape::LetterSuraPairs)
            table->field(f++).setValue(q.sura);
        if (shape == FindShape::LetterSuraPairs)
            table->field(f++).setValue(q.other);
        table->field(f).setValue(q.value);
        table->post();
    }
    // Returns to the first record after the appends, ready for a writer.
    table->first();
    return table;
}

// The answer when no output option is given: a header line, then one line for each quantity, as
// UTF-8. It is put together without a table, so a change to the columns has to be made here and in
// foundTable alike.
QByteArray foundText(const FindResult &result, FindShape shape)
{
    QString text;
    switch (shape) {
    case FindShape::LetterEachSura: text = QStringLiteral("letter\tsura\tvalue\n"); break;
    case FindShape::LetterSuraPairs: text = QStringLiteral("letter\tsura_a\tsura_b\tvalue\n"); break;
    case FindShape::WordForms: text = QStringLiteral("form\tvalue\n"); break;
    case FindShape::WordFamilies: text = QStringLiteral("family\tvalue\n"); break;
    case FindShape::Lemmas: text = QStringLiteral("lemma\tvalue\n"); break;
    case FindShape::Roots: text = QStringLiteral("root\tvalue\n"); break;
    }
    // A letter found 38 times in suras 2 and 5 gives the letter, 2, 5 and 38 with tabs between
    // them. An empty result leaves the header alone.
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

// Says how many quantities were tried, how many were absent and how many have the property.
QString summary(const FindResult &result, const ClaimProperty &property, const QString &variant)
{
    // The property and the variant go in through one arg() call, so a percent sign with a number
    // in the first is not taken for the place of the second.
    QString line = QueryTexts::tr("%1 تحت %2: جُربت %3 كمية، منها %4 قيمتها 0 (غائبة)، وتتحقق الخاصية في %5")
                       .arg(property.describe(), variant)
                       .arg(result.tried)
                       .arg(result.absent)
                       .arg(result.found.size());
    // The expected number is added only for a property with a positive naive rate. It is set
    // against the quantities present, since absent ones cannot have the property: with 1000 tried
    // and 50 absent the base is 950, and 1/19 of that prints as 50.0.
    if (property.naive() > 0)
        line += QueryTexts::tr("؛ ويتوقع المعدل الساذج 1/%1 منها %2 من الـ%3 الحاضرة")
                    .arg(property.number)
                    .arg(QString::number(result.naiveExpected, 'f', 1))
                    .arg(result.tried - result.absent);
    return line;
}

} // namespace

// Reads the options in any order, then settles the shape and the checks that depend on it.
// `global` is a copy holding what came before the command name; a global option found here is
// added to that copy.
FindOptions parseFindArguments(const QStringList &arguments, GlobalOptions global)
{
    FindOptions options;
    ShapeOptions shape;
    // The property can be left out, and its value does not show whether it was given, so that is
    // tracked apart.
    bool propertyGiven = false;
    ArgumentReader args(arguments);
    while (args.next()) {
        const QString &arg = args.current();
        if (args.isHelp()) {
            options.help = true;
        } else if (readGlobalOption(args, global)) {
            continue;
        } else if (arg == QLatin1String("--letters") || arg == QLatin1String("--word")
                   || arg == QLatin1String("--word-family") || arg == QLatin1String("--lemma")
                   || arg == QLatin1String("--root")) {
            // The subject options share this branch because find takes no particular letter or
            // word: "any" is the one value accepted.
            const QString value = args.value();
            if (value != QLatin1String("any"))
                throw UsageError(
                    QueryTexts::tr("%1: لا يأخذ find إلا any (لفحص دعوى واحدة استعمل velmora-query claim)").arg(arg));
            // Binds to the flag of the option just read. The last arm is --word-family, the only
            // name left that the condition above lets in.
            bool &named = arg == QLatin1String("--letters") ? shape.letters
                : arg == QLatin1String("--word")            ? shape.word
                : arg == QLatin1String("--lemma")           ? shape.lemma
                : arg == QLatin1String("--root")            ? shape.root
                                                            : shape.family;
            named = true;
        } else if (arg == QLatin1String("--suras")) {
            // Only the spelling is checked here; whether the shape wants --suras at all is decided
            // in shapeOf.
            shape.suras = args.value();
            if (shape.suras != QLatin1String("each") && shape.suras != QLatin1String("pairs"))
                throw UsageError(QueryTexts::tr("--suras: «%1» ليس each ولا pairs").arg(shape.suras));
        } else if (arg == QLatin1String("--fold")) {
            options.fold = true;
        } else if (arg == QLatin1String("--divisible-by")) {
            setFindProperty(propertyGiven, arg);
            // The number passed is the smallest value accepted, here 2.
            options.property = {PropertyKind::DivisibleBy, args.numberValue(2)};
        } else if (arg == QLatin1String("--equals")) {
            setFindProperty(propertyGiven, arg);
            // Starts at 1 because a quantity of 0 counts as absent and is never listed.
            options.property = {PropertyKind::Equals, args.numberValue(1)};
        } else if (arg == QLatin1String("--prime")) {
            setFindProperty(propertyGiven, arg);
            // This property needs no number; the 0 only fills the place.
            options.property = {PropertyKind::Prime, 0};
        } else if (arg == QLatin1String("--variant")) {
            options.variant = args.value();
        } else if (arg == QLatin1String("--csv") || arg == QLatin1String("--tsv")) {
            // OutputMode::None stands for "not given yet", so any second output option is refused,
            // the same one included.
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
    // Taken after the loop, so a --corpus on either side of the command name is seen.
    options.corpus = global.corpus;
    // Help leaves before shapeOf, which would refuse a line that names nothing to find.
    if (options.help)
        return options;
    options.shape = shapeOf(shape);
    // Needs the final shape, so it follows shapeOf. A --fold with letters, lemmas or roots is an
    // error and not a silent no-op.
    if (options.fold && options.shape != FindShape::WordForms && options.shape != FindShape::WordFamilies)
        throw UsageError(QueryTexts::tr("الخيار --fold يخص --word any و--word-family any"));
    return options;
}

// The usage part stays in English and the rest is translated. The last paragraph, on lemmas and
// roots, is a separate string for tr(). Option names and defaults are plain text here and have to
// follow parseFindArguments.
QString findHelpText()
{
    return QStringLiteral(
               "usage: velmora-query find (--letters any --suras each|pairs | --word any | --word-family any |\n"
               "                          --lemma any | --root any)\n"
               "                          [--fold] [PROPERTY] [--variant V] [--corpus DIR] [--lang L]\n"
               "                          [--csv FILE|- | --tsv FILE|-] [--no-clobber]\n"
               "\n")
        + QueryTexts::tr("يسرد كل كمية من شكل واحد لها الخاصية تحت بديل واحد: الأشكال التي يسحب منها\n"
                         "تقدير الصدفة في velmora-query claim.\n"
                         "  --letters any --suras each    كل حرف معدود في كل سورة\n"
                         "  --letters any --suras pairs   كل حرف معدود في كل زوج من السور\n"
                         "  --word any [--fold]           كل صيغة كلمة مختلفة في النص كله\n"
                         "  --word-family any [--fold]    عائلة كل صيغة كلمة مختلفة (الصيغة وحدها ومع ما يتصل\n"
                         "                                بها من حروف، كما يعدها claim --word-family) في النص كله\n"
                         "PROPERTY   --divisible-by M (الافتراضي 19)    --equals N (لا يقل N عن 1)    --prime\n"
                         "الكمية 0 غائبة: ليست لها خاصية ولا تُسرد أبدًا.\n"
                         "\n"
                         "--variant V   ملف شخصي ومفاتيحه (الافتراضي: ملف --corpus، وإلا الملف الافتراضي)\n"
                         "--corpus DIR  مجلد ملف شخصي يُحمَّل بجانب الملفات المرفقة (يُفحص كما تفحص النافذة\n"
                         "              مدونة؛ ويحل محل الملف الذي يحمل الاسم نفسه)\n"
                         "--csv FILE|-  CSV كما يصدّره البرنامج (UTF-16 little-endian، وكل قيمة بين علامتي تنصيص)\n"
                         "--tsv FILE|-  نص UTF-8 مفصول بعلامات الجدولة، أسماء الحقول أولًا؛ وكلاهما بقاعدة المخرجات\n"
                         "              في velmora-query --help. وبدونهما يُكتب النص نفسه كما في --tsv - على\n"
                         "              المخرج القياسي\n"
                         "--lang L      لغة الرسائل: ar أو en أو fr (الافتراضي: لغة الإعدادات المحلية)\n"
                         "يُكتب الملخص (الكميات المجربة، وكم منها 0، وكم منها تتحقق فيه الخاصية، وكم يتوقع المعدل\n"
                         "الساذج) والنص المبحوث فيه (الملف الشخصي والمجلد) في الخطأ القياسي.\n"
                         "يمكن أن يأتي --corpus و--lang قبل «find» أيضًا.\n"
                         "حالة الخروج: 0 تم، 1 خطأ في البيانات، 2 خطأ في الاستعمال.\n")
        + QueryTexts::tr("--lemma any و--root any: كلمات كل مدخل معجمي أو كل جذر في النص كله، من جدول الصرف\n"
                         "(Morphology.cds) للملف الشخصي، كما يعدها claim --lemma و--root.\n");
}

// Usage faults are caught around the parsing alone and give 2; loading, searching and writing give
// 1 when they fail.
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
        // Stays alive until the end of the block: the search reads a text from it, and the closing
        // lines ask it for the origin.
        ProfileVariants source;
        QStringList skipped;
        // Returns the name of the variant actually used, which matters when --variant was left
        // out. The messages about profiles that were not loaded are gathered in `skipped`.
        const QString chosen = loadChosenVariant(source, options.variant, options.corpus, skipped);
        // The pointer returned by findText lasts until the end of this statement, which covers the
        // whole search.
        const FindResult result = findQuantities(*findText(source, chosen, options.shape), options.shape,
                                                 options.property, options.fold);
        // Plain text always goes to `out`; with an output option the table writer decides between
        // a file and standard output.
        if (options.mode == OutputMode::None)
            writeOut(out, foundText(result, options.shape));
        else
            writeTableAnswer(*foundTable(result, options.shape), options.mode, options.output, options.noClobber, out);
        // Goes to the error stream, so a piped answer holds data only.
        report.say(summary(result, options.property, chosen));
        // Names the profile without its switches: "tanzil+basmala=count" gives "tanzil". The
        // folder is still looked up with the full variant.
        report.say(QueryTexts::tr("النص: %1، من المجلد %2")
                       .arg(chosen.section(QLatin1Char('+'), 0, 0), provenanceFolder(source.provenance(chosen))));
        // Profiles left out are only reported; the exit status remains 0.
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
