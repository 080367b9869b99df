#include "QueryCommand.h"

#include "QueryTables.h"

#include "corpus/CorpusStore.h"
#include "export/CsvWriter.h"
#include "export/ExcelWriter.h"
#include "export/TsvText.h"
#include "platform/services/Error.h"
#include "platform/services/Services.h"
#include "platform/table/Table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace velmora::query {

namespace {

QStringList splitList(const QString &text)
{
    QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : items)
        item = item.trimmed();
    items.removeAll(QString());
    return items;
}

void setMode(QueryOptions &options, OutputMode mode, const QString &option, const QString &output = QString())
{
    if (options.mode != OutputMode::None)
        throw UsageError(QStringLiteral("%1: only one of --count, --csv, --tsv and --xlsx may be given").arg(option));
    options.mode = mode;
    options.output = output;
}

struct NullSink : PerSuraSink
{
    void setLabel2Caption(const QString &) override {}
    void appendMemoLines(const QStringList &) override {}
};

// The table asked for, loaded as the program loads it. Keeps the store
// alive for the per-sura letter table.
struct LoadedTable
{
    std::unique_ptr<CorpusStore> store;
    std::unique_ptr<Table> own;
    Table *table = nullptr;
};

LoadedTable loadTable(const QueryTable &which, const QString &folder)
{
    LoadedTable loaded;
    if (which.perSura) {
        loaded.store = std::make_unique<CorpusStore>();
        loaded.store->loadTables(folder);
        NullSink sink;
        buildPerSuraTable(*loaded.store, sink);
        loaded.table = &loaded.store->ClientDataSet1;
        return loaded;
    }
    loaded.own = std::make_unique<Table>(which.member);
    for (const FieldDef &field : which.fields)
        loaded.own->addFieldDef(field.name, field.type, field.size, field.required);
    loaded.own->createDataSet();
    loaded.own->loadFromFile(folder + which.fileName);
    loaded.table = loaded.own.get();
    return loaded;
}

// A new table holding only `names` of `source`'s fields, with the records
// that `source` shows, in its order.
std::unique_ptr<Table> projectFields(Table &source, const QStringList &names)
{
    auto projected = std::make_unique<Table>(source.name());
    std::vector<int> indexes;
    for (const QString &name : names) {
        const Field field = source.fieldByName(name); // FieldNotFoundError
        indexes.push_back(field.index());
        projected->addFieldDef(field.fieldName(), field.type(), field.size(), false);
    }
    projected->createDataSet();
    for (int position = 0; position < source.recordCount(); ++position) {
        projected->append();
        for (std::size_t i = 0; i < indexes.size(); ++i)
            projected->field(static_cast<int>(i)).setValue(source.valueAt(position, indexes[i]));
        projected->post();
    }
    projected->first();
    return projected;
}

void writeBytes(std::FILE *out, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
    std::fflush(out);
}

// Writes the spreadsheet beside `target` under a passing name and renames
// it into place, so that a failure never leaves a partial file.
void saveSpreadsheet(const QString &target, Table &table)
{
    const QFileInfo info(target);
    const QString partial = info.absoluteDir().filePath(
        QStringLiteral(".%1.%2.partial.xlsx").arg(info.fileName()).arg(QCoreApplication::applicationPid()));
    try {
        SaveToExcelFile(partial, table);
        std::error_code failed;
        std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(target).toStdString(),
                                failed);
        if (failed)
            throw Error(QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(target, QString::fromStdString(failed.message())));
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
}

void writeAnswer(const QueryOptions &options, Table &table, std::FILE *out)
{
    switch (options.mode) {
    case OutputMode::Count:
        writeBytes(out, QByteArray::number(table.recordCount()) + '\n');
        return;
    case OutputMode::Csv:
        if (options.output == QLatin1String("-")) {
            // The writer's own bytes, through a file it writes whole.
            QTemporaryDir dir;
            if (!dir.isValid())
                throw Error(QStringLiteral("Cannot create a temporary folder: %1").arg(dir.errorString()));
            const QString path = dir.filePath(QStringLiteral("out.csv"));
            SaveToCSVFile(path, table);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw Error(QStringLiteral("Cannot read \"%1\". %2").arg(path, file.errorString()));
            writeBytes(out, file.readAll());
        } else {
            SaveToCSVFile(options.output, table);
        }
        return;
    case OutputMode::Tsv: {
        const QByteArray bytes = tableAsTsv(table).toUtf8();
        if (options.output == QLatin1String("-")) {
            writeBytes(out, bytes);
            return;
        }
        QSaveFile file(options.output);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw Error(QStringLiteral("Cannot create file \"%1\". %2").arg(options.output, file.errorString()));
        return;
    }
    case OutputMode::Xlsx:
        saveSpreadsheet(options.output, table);
        return;
    case OutputMode::None:
        return;
    }
}

} // namespace

QueryOptions parseQueryArguments(const QStringList &arguments)
{
    QueryOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        const auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                throw UsageError(QStringLiteral("%1 needs a value").arg(arg));
            return arguments[++i];
        };
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--corpus")) {
            options.corpus = value();
        } else if (arg == QLatin1String("--where")) {
            options.where = value();
        } else if (arg == QLatin1String("--order")) {
            options.order = splitList(value());
        } else if (arg == QLatin1String("--fields")) {
            options.fields = splitList(value());
            if (options.fields.isEmpty())
                throw UsageError(QStringLiteral("--fields needs at least one field name"));
        } else if (arg == QLatin1String("--count")) {
            setMode(options, OutputMode::Count, arg);
        } else if (arg == QLatin1String("--csv")) {
            setMode(options, OutputMode::Csv, arg, value());
        } else if (arg == QLatin1String("--tsv")) {
            setMode(options, OutputMode::Tsv, arg, value());
        } else if (arg == QLatin1String("--xlsx")) {
            setMode(options, OutputMode::Xlsx, arg, value());
            if (options.output == QLatin1String("-"))
                throw UsageError(QStringLiteral("--xlsx needs a file name: a workbook is not written to standard output"));
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            throw UsageError(QStringLiteral("unknown option %1").arg(arg));
        } else if (options.table.isEmpty()) {
            options.table = arg;
        } else {
            throw UsageError(QStringLiteral("one table only: %1 was given after %2").arg(arg, options.table));
        }
    }
    if (options.help)
        return options;
    if (options.table.isEmpty())
        throw UsageError(QStringLiteral("no table given"));
    if (options.mode == OutputMode::None)
        throw UsageError(QStringLiteral("say what to write: --count, --csv FILE|-, --tsv - or --xlsx FILE"));
    if (options.output.isEmpty() && options.mode != OutputMode::Count)
        throw UsageError(QStringLiteral("the output file name is empty"));
    return options;
}

QString queryHelpText()
{
    return QStringLiteral(
               "usage: velmora-query [--corpus DIR] TABLE [--where EXPR] [--order FIELD[,FIELD...]]\n"
               "                     [--fields F,...] (--count | --csv FILE|- | --tsv FILE|- | --xlsx FILE)\n"
               "       velmora-query claim ...    check a numerical claim (velmora-query claim --help)\n"
               "       velmora-query compare ...  compare two texts or variants (velmora-query compare --help)\n"
               "\n"
               "Reads one table of the corpus, keeps the records that match EXPR, orders them\n"
               "(ascending, stable) and writes them:\n"
               "  --count        the number of records\n"
               "  --csv FILE|-   CSV as the program exports it (UTF-16 little-endian, every value quoted)\n"
               "  --tsv FILE|-   tab-separated UTF-8 text, field names first\n"
               "  --xlsx FILE    a workbook as the program exports it\n"
               "  --fields F,... only these fields, in this order\n"
               "  --corpus DIR   the folder of the table files (default: Data/Dat beside the program)\n"
               "An output file appears only once complete. Exit status: 0 done, 1 a data error\n"
               "(a table file, the expression, a field, the output file), 2 a usage error.\n"
               "\n"
               "TABLE is a member name or a table file name, in any case:\n")
           + describeQueryTables()
           + QStringLiteral(
               "\n"
               "The expression language (the same as the window's filter bar):\n"
               "  FIELD = value   also ==, != <> ≠, <, <= ≤, >, >= ≥ (< and > on integer fields)\n"
               "  FIELD between 10 and 19        FIELD in (1, 2, 3)\n"
               "  FIELD contains 'text'          FIELD starts with 'text'    FIELD ends with 'text'\n"
               "  FIELD matches 'regular expression'\n"
               "  conditions combine with and, or, not and parentheses (not binds tightest, then and).\n"
               "  Values: whole numbers, or texts in '...' or \"...\" (the quote doubled inside).\n"
               "  A field name with other characters goes in [brackets].\n"
               "  Text conditions ignore vowel signs, Quranic marks and tatweel, read أ إ آ ٱ as ا,\n"
               "  ة as ه, ى as ي, ؤ as و and ئ as ي.\n"
               "\n"
               "Examples:\n"
               "  velmora-query HarfTZ --where \"SORANO = 50 and HARF = 'ق'\" --count\n"
               "  velmora-query Quran --where \"AIATANZIL contains 'الرحمن'\" --fields SORANO,AIANO --tsv -\n"
               "  velmora-query SoraHarf --where \"HARF = 'ص'\" --order NBREOCC --csv sad.csv\n");
}

int runQuery(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const auto fail = [&](int status, const QString &message) {
        std::fputs(("velmora-query: " + message + '\n').toUtf8().constData(), err);
        if (status == 2)
            std::fputs("Try velmora-query --help.\n", err);
        return status;
    };
    QueryOptions options;
    std::optional<QueryTable> which;
    try {
        options = parseQueryArguments(arguments);
        if (options.help) {
            writeBytes(out, queryHelpText().toUtf8());
            return 0;
        }
        which = findQueryTable(options.table);
        if (!which)
            throw UsageError(QStringLiteral("no table is called \"%1\"; the tables are: %2")
                                 .arg(options.table, queryTableNames()));
    } catch (const UsageError &error) {
        return fail(2, error.message());
    }
    try {
        QString folder = options.corpus.isEmpty() ? programFolder() + QStringLiteral("Data/Dat/") : options.corpus;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        LoadedTable loaded = loadTable(*which, folder);
        Table &table = *loaded.table;
        if (!options.order.isEmpty())
            table.setIndexFieldNames(options.order);
        if (!options.where.trimmed().isEmpty()) {
            table.setFilter(options.where);
            table.setFiltered(true);
        }
        std::unique_ptr<Table> projected;
        if (!options.fields.isEmpty())
            projected = projectFields(table, options.fields);
        writeAnswer(options, projected ? *projected : table, out);
    } catch (const Error &error) {
        return fail(1, error.message());
    }
    return 0;
}

} // namespace velmora::query
