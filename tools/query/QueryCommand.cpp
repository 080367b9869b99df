/*
 * Runs a plain table query and holds the output and stream helpers that the other commands use as
 * well. A query is parsed, its table name looked up, the corpus loaded and checked, then ordering
 * and filter are set on the table, chosen fields are copied out, and the records or their count
 * are written. Writing goes to standard output through an unbuffered device on the same
 * descriptor, or to a named file through an output placement. The functions at the end serve the
 * program's start and finish: they decode the native arguments, keep the standard descriptors
 * occupied, and report output errors that surface only at closing.
 */
#include "QueryCommand.h"

#include "QueryTables.h"

#include "corpus/CorpusStore.h"
#include "corpus/MorphologyFile.h"
#include "export/CsvWriter.h"
#include "export/ExcelWriter.h"
#include "export/TsvText.h"
#include "platform/services/Error.h"
#include "platform/services/FileNames.h"
#include "platform/services/NewFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/table/FilterLanguage.h"
#include "platform/table/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace velmora::query {

namespace {

// Splits a comma list and drops blanks. "SORANO, ,AIANO," loses its last part in the split; the
// middle one is still a space there, becomes empty when trimmed and is removed afterwards, leaving
// SORANO and AIANO.
QStringList splitList(const QString &text)
{
    QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : items)
        item = item.trimmed();
    items.removeAll(QString());
    return items;
}

// Records the one output mode. A second one is refused, the same option included, because the mode
// is None only until the first call. --count passes no output, so its name stays empty.
void setMode(QueryOptions &options, OutputMode mode, const QString &option, const QString &output = QString())
{
    if (options.mode != OutputMode::None)
        throw UsageError(QueryTexts::tr("%1: يُعطى واحد فقط من --count و--csv و--tsv و--xlsx").arg(option));
    options.mode = mode;
    options.output = output;
}

// The table asked for, from the whole corpus loaded and checked as the
// program loads it. Keeps the store alive for the table.
struct LoadedTable
{
    // Owns the table below; moving this struct moves the pointer and leaves the store where it is.
    std::unique_ptr<CorpusStore> store;
    // Points into the store and is valid only as long as `store` is held.
    Table *table = nullptr;
};

// `folder` must end with a slash; runQuery sees to that. Returns a table that is not null or
// throws.
LoadedTable loadTable(const QueryTable &which, const QString &folder)
{
    LoadedTable loaded;
    loaded.store = std::make_unique<CorpusStore>();
    // Leaves early: for this table neither the other tables nor the consistency check are needed.
    if (which.morphology) {
        // Its own file alone: MorphologyMissingError says when the profile has none.
        loaded.store->MorphologyCDS = morphologyTableFrom(*readMorphologyRows(folder));
        loaded.table = loaded.store->MorphologyCDS.get();
        return loaded;
    }
    // Loading comes first because it fills the consistency result that the next step tests.
    loaded.store->loadTables(folder);
    // No figure is printed from tables that disagree.
    requireConsistentCorpus(loaded.store->consistency);
    // This table is computed from the loaded ones, so it is built only when asked for, and before
    // the lookup below.
    if (which.perSura)
        buildPerSuraTable(*loaded.store);
    loaded.table = loaded.store->tableByMember(which.member);
    if (!loaded.table)
        throw Error(QueryTexts::tr("لا يوجد في المدونة جدول %1").arg(which.member));
    return loaded;
}

// A new table holding only `names` of `source`'s fields, with the records
// that `source` shows, in its order.
std::unique_ptr<Table> projectFields(Table &source, const QStringList &names)
{
    auto projected = std::make_unique<Table>(source.name());
    // For each new column, the index of its field in `source`. If SORANO is field 0 and AIANO
    // field 1, asking for AIANO,SORANO gives 1, 0. Names are thus looked up once and not again for
    // each record.
    std::vector<int> indexes;
    for (const QString &name : names) {
        // An unknown name throws here, before any record is copied.
        const Field field = source.fieldByName(name); // FieldNotFoundError
        indexes.push_back(field.index());
        projected->addFieldDef(field.fieldName(), field.type(), field.size(), false);
    }
    projected->createDataSet();
    // Positions count the records as shown, so the filter and the order must already be set on
    // `source`.
    for (int position = 0; position < source.recordCount(); ++position) {
        projected->append();
        for (std::size_t i = 0; i < indexes.size(); ++i)
            projected->field(static_cast<int>(i)).setValue(source.valueAt(position, indexes[i]));
        projected->post();
    }
    // Back to the first record after the appends.
    projected->first();
    return projected;
}

// Standard output as a device for the writers. Unbuffered: a write that
// fails (a full device, a closed descriptor) says so at once.
class StandardOutput
{
public:
    explicit StandardOutput(std::FILE *out)
    {
        // The device writes straight to the descriptor, past the buffer of `out`. Text still
        // waiting in that buffer would otherwise come out after it.
        std::fflush(out);
        // A QFile opened on a descriptor has no file name, so the device is given a name of its
        // own.
        m_file.setObjectName(QueryTexts::tr("المخرج القياسي"));
        // The descriptor still belongs to `out`; closing it with this object would break the later
        // use of `out` and its closing in closeStandardOutput.
        if (!m_file.open(::fileno(out), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw Error(QueryTexts::tr("تعذرت الكتابة في المخرج القياسي: %1").arg(m_file.errorString()));
    }
    QIODevice &device() { return m_file; }

private:
    QFile m_file;
};

// For short answers that are not tables, such as the help and the count. Throws Error when the
// device cannot be opened.
void writeBytes(std::FILE *out, const QByteArray &bytes)
{
    StandardOutput output(out);
    writeAll(output.device(), bytes.constData(), bytes.size());
}

} // namespace

// One text for both kinds of interruption, ExportCancelled and OutputInterrupted, in the commands
// that catch them.
QString interruptedText()
{
    return QueryTexts::tr("قُطع العمل: لم يُكتب شيء");
}

// Writes a table in the given mode, to standard output when `output` is "-" and otherwise to the
// named file. Errors are thrown for the calling command to turn into an exit status.
void writeTableAnswer(Table &table, OutputMode mode, const QString &output, bool noClobber, std::FILE *out)
{
    if (output == QLatin1String("-")) {
        StandardOutput standardOutput(out);
        // The modes that can be streamed return from here; the others break out and reach the
        // error below.
        switch (mode) {
        case OutputMode::Csv: writeCsv(table, standardOutput.device()); return;
        case OutputMode::Tsv: writeTsv(table, standardOutput.device()); return;
        case OutputMode::Xlsx:
        case OutputMode::Count:
        case OutputMode::None: break;
        }
        throw Error(QueryTexts::tr("لا يُكتب هذا المخرج في المخرج القياسي"));
    }
    // Carries the name together with the no-clobber rule, so the three file formats follow the
    // same one.
    const OutputPlacement placement = OutputPlacement::explicitName(output, noClobber);
    switch (mode) {
    case OutputMode::Csv: saveCsvFile(placement, table); return;
    case OutputMode::Tsv: {
        // Nothing appears under the final name until place() is called. If writeTsv throws,
        // place() is not reached.
        NewFile file(placement);
        writeTsv(table, file.device());
        file.place();
        return;
    }
    case OutputMode::Xlsx: saveExcelFile(placement, table); return;
    // Neither mode has a file to write; a count is handled by writeAnswer before it gets here.
    case OutputMode::Count:
    case OutputMode::None: return;
    }
}

// Lets a command find a refused output name before it loads anything. It builds the placement in
// the same way as writeTableAnswer, so both judge the same name by the same rule. Standard output
// has no name to check.
void checkOutputTarget(const QString &output, bool noClobber)
{
    if (output != QLatin1String("-"))
        OutputPlacement::explicitName(output, noClobber).checkTarget();
}

namespace {

// The count is the number of records the table shows after filtering, written as one line such as
// "50". Other modes are passed on to the shared writer.
void writeAnswer(const QueryOptions &options, Table &table, std::FILE *out)
{
    if (options.mode == OutputMode::Count)
        writeBytes(out, QByteArray::number(table.recordCount()) + '\n');
    else
        writeTableAnswer(table, options.mode, options.output, options.noClobber, out);
}

} // namespace

// The first bare word is the table; everything else is an option. Requirements that concern the
// whole line, such as a table and an output mode, are tested after the loop. `global` is a copy,
// so the caller's options stay as they were.
QueryOptions parseQueryArguments(const QStringList &arguments, GlobalOptions global)
{
    QueryOptions options;
    ArgumentReader args(arguments);
    while (args.next()) {
        const QString &arg = args.current();
        if (args.isHelp()) {
            options.help = true;
        } else if (readGlobalOption(args, global)) {
            continue;
        } else if (arg == QLatin1String("--where")) {
            options.where = args.value();
        } else if (arg == QLatin1String("--order")) {
            // A list with no names in it is accepted and leaves the table in its own order.
            options.order = splitList(args.value());
        } else if (arg == QLatin1String("--fields")) {
            options.fields = splitList(args.value());
            // Unlike --order, an empty list is refused: "--fields ," splits into nothing, and no
            // columns would remain.
            if (options.fields.isEmpty())
                throw UsageError(QueryTexts::tr("الخيار --fields يحتاج إلى اسم حقل واحد على الأقل"));
        } else if (arg == QLatin1String("--no-clobber")) {
            options.noClobber = true;
        } else if (arg == QLatin1String("--count")) {
            setMode(options, OutputMode::Count, arg);
        } else if (arg == QLatin1String("--csv")) {
            setMode(options, OutputMode::Csv, arg, args.value());
        } else if (arg == QLatin1String("--tsv")) {
            setMode(options, OutputMode::Tsv, arg, args.value());
        } else if (arg == QLatin1String("--xlsx")) {
            setMode(options, OutputMode::Xlsx, arg, args.value());
            // A workbook needs a real file; this stops "-" before any table is loaded.
            if (options.output == QLatin1String("-"))
                throw UsageError(QueryTexts::tr("الخيار --xlsx يحتاج إلى اسم ملف: لا يُكتب المصنف في المخرج القياسي"));
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            // A lone "-" does not come here: it is read as a table name and left to the lookup in
            // runQuery.
            throw UsageError(QueryTexts::tr("خيار غير معروف: %1").arg(arg));
        } else if (options.table.isEmpty()) {
            options.table = arg;
        } else {
            throw UsageError(QueryTexts::tr("جدول واحد فقط: أُعطي %1 بعد %2").arg(arg, options.table));
        }
    }
    // Read after the loop, since --corpus may come before or after the table name.
    options.corpus = global.corpus;
    // A help request is complete without a table or an output mode.
    if (options.help)
        return options;
    if (options.table.isEmpty())
        throw UsageError(QueryTexts::tr("لم يُذكر جدول"));
    if (options.mode == OutputMode::None)
        throw UsageError(QueryTexts::tr("حدد ما يُكتب: --count أو --csv FILE|- أو --tsv FILE|- أو --xlsx FILE"));
    // --count is exempt because setMode leaves its output empty.
    if (options.output.isEmpty() && options.mode != OutputMode::Count)
        throw UsageError(QueryTexts::tr("اسم ملف المخرج فارغ"));
    return options;
}

// The list of tables and the filter language come from their own describing functions, so a change
// there shows here; the options are written out by hand and must follow parseQueryArguments.
QString queryHelpText()
{
    return QStringLiteral(
               "usage: velmora-query [--corpus DIR] [--lang L] TABLE [--where EXPR] [--order FIELD[,FIELD...]]\n"
               "                     [--fields F,...] [--no-clobber]\n"
               "                     (--count | --csv FILE|- | --tsv FILE|- | --xlsx FILE)\n")
        + QueryTexts::tr("       velmora-query claim ...    يفحص دعوى عددية (velmora-query claim --help)\n"
                         "       velmora-query compare ...  يقارن نصين أو بديلين (velmora-query compare --help)\n"
                         "       velmora-query find ...     كل كمية من شكل لها خاصية (velmora-query find --help)\n")
        + QStringLiteral("\n")
        + QueryTexts::tr("يقرأ جدولًا واحدًا من المدونة، ويبقي السجلات التي توافق EXPR، ويرتبها (تصاعديًا، ترتيبًا\n"
                         "مستقرًا) ويكتبها:\n")
        + QStringLiteral("  --count        the number of records\n"
                         "  --csv FILE|-   CSV as the program exports it (UTF-16 little-endian, every value quoted)\n"
                         "  --tsv FILE|-   tab-separated UTF-8 text, field names first\n"
                         "  --xlsx FILE    a workbook as the program exports it\n"
                         "  --fields F,... only these fields, in this order\n"
                         "  --corpus DIR   the folder of the table files (default: Data/Dat beside the program)\n"
                         "  --lang L       the language of the messages: ar, en or fr (default: the locale's\n"
                         "                 language when it is English or French, else Arabic)\n"
                         "  --no-clobber   leave an existing output file as it is, and fail\n"
                         "--corpus and --lang are taken by every command, before or after its name\n"
                         "(velmora-query --corpus DIR claim ...). Messages go to standard error, in UTF-8.\n"
                         "\n"
                         "Output files, the same for --csv, --tsv and --xlsx:\n"
                         "  - FILE is written under a temporary name in its folder (\".FILE.XXXXXX.velmora-partial\",\n"
                         "    created exclusively, the X's unpredictable) and renamed to FILE once complete:\n"
                         "    a regular file FILE is replaced in one step, keeping its permissions;\n"
                         "  - with --no-clobber an existing FILE is left alone: nothing is written, exit status 1;\n"
                         "  - a symbolic link, a device, a FIFO, a socket or a folder is refused, never replaced\n"
                         "    (exit status 1, naming what it is);\n"
                         "  - \"-\" is standard output; a failed write or flush there (a full device, a closed\n"
                         "    output) is exit status 1 with the reason;\n"
                         "  - the name is used byte for byte, whatever its encoding;\n"
                         "  - on SIGTERM, SIGINT or SIGHUP the export stops and its temporary file is removed.\n"
                         "Exit status: 0 done, 1 a data error (a table file, the expression, a field, the\n"
                         "output file), 2 a usage error.\n"
                         "\n"
                         "TABLE is a member name or a table file name, in any case:\n")
        + describeQueryTables()
        + QStringLiteral("\n"
                         "The expression language (the same as the window's filter bar):\n")
        + describeFilterLanguage()
        + QStringLiteral(
               "\n"
               "Examples:\n"
               "  velmora-query HarfTZ --where \"SORANO = 50 and HARF = 'ق'\" --count\n"
               "  velmora-query Quran --where \"AIATANZIL contains 'الرحمن'\" --fields SORANO,AIANO --tsv -\n"
               "  velmora-query SoraHarf --where \"HARF = 'ص'\" --order NBREOCC --csv sad.csv\n"
               "  velmora-query --corpus Data/Profiles/uthmani Morphology --where \"ROOT = 'يوم' and PARTNO = 1\" "
               "--count\n");
}

// Two stages: the first settles what is asked and gives 2 for a usage fault, the second does the
// work and gives 1 for a failure.
int runQuery(const QStringList &arguments, const GlobalOptions &global, std::FILE *out, std::FILE *err)
{
    const CommandReport report("velmora-query", err);
    QueryOptions options;
    // Declared outside the try block because the second stage uses it; that stage is reached only
    // with a value in it.
    std::optional<QueryTable> which;
    try {
        options = parseQueryArguments(arguments, global);
        if (options.help) {
            // Standard output may be full or closed: said, not thrown out of main.
            try {
                writeBytes(out, queryHelpText().toUtf8());
            } catch (const Error &error) {
                return report.fail(1, error.message());
            }
            return 0;
        }
        // A name that is no known table is a usage fault with status 2, while a known table absent
        // from the corpus is a data error with status 1.
        which = findQueryTable(options.table);
        if (!which)
            throw UsageError(
                QueryTexts::tr("لا يوجد جدول اسمه «%1»، والجداول هي: %2").arg(options.table, queryTableNames()));
    } catch (const UsageError &error) {
        return report.fail(2, error.message());
    }
    try {
        // The two parts are joined as they are, so programFolder() has to end with a slash.
        QString folder = options.corpus.isEmpty() ? programFolder() + QStringLiteral("Data/Dat/") : options.corpus;
        // Lets --corpus be given with or without the final slash: "madina" and "madina/" lead to
        // the same folder text.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        // A name that may not be written is refused before any work.
        if (options.mode != OutputMode::Count)
            checkOutputTarget(options.output, options.noClobber);
        LoadedTable loaded = loadTable(*which, folder);
        // Refers into the store held by `loaded`, which therefore has to stay until the answer is
        // written.
        Table &table = *loaded.table;
        if (!options.order.isEmpty())
            table.setIndexFieldNames(options.order);
        // A blank expression means no filter. The text is set before filtering is switched on.
        if (!options.where.trimmed().isEmpty()) {
            table.setFilter(options.where);
            table.setFiltered(true);
        }
        // Stays null without --fields, and the loaded table is written directly. The copy is made
        // after ordering and filtering because those may use fields that it leaves out: "--where
        // SORANO = 50 --fields AIANO" works on the full table first.
        std::unique_ptr<Table> projected;
        if (!options.fields.isEmpty())
            projected = projectFields(table, options.fields);
        writeAnswer(options, projected ? *projected : table, out);
    } catch (const Error &error) {
        return report.fail(1, error.message());
    } catch (const ExportCancelled &) {
        return report.fail(1, interruptedText());
    } catch (const OutputInterrupted &) {
        return report.fail(1, interruptedText());
    }
    return 0;
}

// Starts at 1 to pass over the program's own name. Arguments are decoded as file names because a
// path may be among them and has to lead back to the same bytes.
QStringList argumentsFromNative(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(fileNameFromNative(QByteArray(argv[i])));
    return arguments;
}

// Fills closed standard descriptors. If descriptor 1 were free, the next file opened would receive
// it, and text meant for standard output would land in that file. It has to run before the program
// opens anything. Going from 0 upwards matters too: the lower ones are already taken when each is
// filled.
void guardStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD only asks about the descriptor; EBADF is the answer for one that is not open.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Opened read-only: it takes the lowest free descriptor, this one,
        // and every write to it fails with EBADF.
        const int placeholder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        // Should another number come back, the placeholder has not filled this descriptor and is
        // not kept.
        if (placeholder >= 0 && placeholder != fd)
            ::close(placeholder);
    }
}

// Closes `out`, so nothing may write to it afterwards. Returns 0 when each byte was accepted and 1
// otherwise; the message goes to `err`.
int closeStandardOutput(std::FILE *out, std::FILE *err)
{
    // Successful calls need not reset errno, so an old value could be mistaken for the reason.
    errno = 0;
    // ferror also catches a write that failed earlier, when there is nothing left to flush.
    const bool failed = std::fflush(out) != 0 || std::ferror(out) != 0;
    // Saved now because errno is cleared and fclose may set it again.
    const int flushReason = errno;
    errno = 0;
    // Closing is tried even after a failed flush, and it can report a failure of its own.
    const bool closeFailed = std::fclose(out) != 0;
    // The first failure gives the reason: a flush that hit a full device is reported as that,
    // whatever fclose says later.
    const int reason = failed ? flushReason : errno;
    if (!failed && !closeFailed)
        return 0;
    // The reason may be 0 when only the stream's error mark was set, by an earlier write whose
    // errno is gone.
    const QString why = reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                                    : QueryTexts::tr("لم يذكر النظام سببًا");
    CommandReport("velmora-query", err).say(QueryTexts::tr("تعذرت الكتابة في المخرج القياسي: %1").arg(why));
    return 1;
}

} // namespace velmora::query
