#include "CorpusStore.h"
#include "Schemas.h"

#include "platform/services/ProgramFolder.h"

#include <QHash>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <exception>
#include <future>

namespace velmora {

const std::array<QString, kLetterCount> &letterOrder()
{
    static const std::array<QString, kLetterCount> letters = [] {
        static const char16_t codes[kLetterCount] = {u'\u0627', u'\u0628', u'\u062A', u'\u062B', u'\u062C', u'\u062D',
                                                     u'\u062E', u'\u062F', u'\u0630', u'\u0631', u'\u0632', u'\u0633',
                                                     u'\u0634', u'\u0635', u'\u0636', u'\u0637', u'\u0638', u'\u0639',
                                                     u'\u063A', u'\u0641', u'\u0642', u'\u0643', u'\u0644', u'\u0645',
                                                     u'\u0646', u'\u0647', u'\u0648', u'\u064A'};
        std::array<QString, kLetterCount> result;
        for (int i = 0; i < kLetterCount; ++i)
            result[i] = QString(QChar(codes[i]));
        return result;
    }();
    return letters;
}

CorpusStore::CorpusStore()
    : ClientDataSet1(QStringLiteral("ClientDataSet1"))
{ }

CorpusStore::~CorpusStore() = default;

namespace {

// The content of one table file, or the failure of reading it.
struct FileRead
{
    std::shared_ptr<const TableFileRows> rows;
    TableAbout about;
    std::exception_ptr failure;
};

FileRead readFile(const QString &path)
{
    try {
        auto rows = readTableFileRows(path);
        return {std::move(rows), readTableAbout(path), nullptr};
    } catch (...) {
        return {nullptr, {}, std::current_exception()};
    }
}

} // namespace

Table *CorpusStore::tableByMember(const QString &member)
{
    if (member == ClientDataSet1.name())
        return &ClientDataSet1;
    for (std::unique_ptr<Table> *table : {&QuranCDS, &QuranHarfCDS, &HarfTZCDS, &SoraCDS, &SoraHarfCDS, &SoraHarf2CDS,
                                          &DicMotsCDS, &MotsCDS, &MorphologyCDS}) {
        if (*table && (*table)->name() == member)
            return table->get();
    }
    return nullptr;
}

void CorpusStore::dropTables()
{
    ClientDataSet1.close();
    ClientDataSet1.fieldDefs().clear();
    fileAbouts.clear();
    consistency = CorpusCheck();
    for (std::unique_ptr<Table> *member : {&MorphologyCDS, &MotsCDS, &DicMotsCDS, &SoraHarf2CDS, &SoraHarfCDS, &SoraCDS,
                                           &HarfTZCDS, &QuranHarfCDS, &QuranCDS})
        member->reset();
}

void CorpusStore::loadTables(const QString &datFolder)
{
    tableFolder = datFolder;
    fileAbouts.clear();
    consistency = CorpusCheck();
    // The members in the loading order of corpusSchemas().
    std::unique_ptr<Table> *const members[] = {&QuranCDS,    &QuranHarfCDS, &HarfTZCDS,  &SoraCDS,
                                               &SoraHarfCDS, &SoraHarf2CDS, &DicMotsCDS, &MotsCDS};
    const auto &schemas = corpusSchemas();

    // The files are read first, each once and each on a thread of its own
    // (the letter file, by far the largest, on several). Their rows are
    // then handed to the tables in order, so loading still stops at the
    // first table whose file failed; both letter tables share the rows
    // read once.
    // File names are matched without regard to case, as folder names are.
    const auto pathOf = [&datFolder](const QString &fileName) { return resolvePathNoCase(datFolder, fileName); };
    std::vector<std::pair<QString, std::future<FileRead>>> pending;
    for (const CorpusTableSchema &schema : schemas) {
        const bool started = std::any_of(pending.begin(), pending.end(),
                                         [&schema](const auto &read) { return read.first == schema.fileName; });
        if (!started)
            pending.emplace_back(schema.fileName, std::async(std::launch::async, readFile, pathOf(schema.fileName)));
    }
    QHash<QString, FileRead> reads;
    for (auto &[fileName, read] : pending)
        reads.insert(fileName, read.get());
    QStringList aboutOrder;
    for (const CorpusTableSchema &schema : schemas) {
        if (!aboutOrder.contains(schema.fileName))
            aboutOrder.append(schema.fileName);
    }

    for (std::size_t i = 0; i < schemas.size(); ++i) {
        const CorpusTableSchema &schema = schemas[i];
        auto table = std::make_unique<Table>(schema.member);
        table->fieldDefs() = schema.fields;
        table->createDataSet();
        Table &loaded = *(*members[i] = std::move(table));
        const FileRead &read = reads[schema.fileName];
        if (read.failure) {
            // The table stays the empty table of its declared fields; the
            // failure goes on to the caller.
            std::rethrow_exception(read.failure);
        }
        loaded.loadFromRows(*read.rows);
    }
    for (const QString &fileName : aboutOrder)
        fileAbouts.emplace_back(fileName, reads[fileName].about);
    reads.clear();
#ifdef __GLIBC__
    // Each reading thread had a heap of its own; what they freed goes back
    // to the system rather than staying resident for nothing.
    malloc_trim(0);
#endif
    consistency = checkCorpus(*this);
}

} // namespace velmora
