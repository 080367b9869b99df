#include "CorpusStore.h"

#include "Schemas.h"

#include <QHash>

namespace velmora {

const std::array<QString, kLetterCount> &letterOrder()
{
    static const std::array<QString, kLetterCount> letters = [] {
        static const char16_t codes[kLetterCount] = {
            u'\u0627', u'\u0628', u'\u062A', u'\u062B', u'\u062C', u'\u062D', u'\u062E',
            u'\u062F', u'\u0630', u'\u0631', u'\u0632', u'\u0633', u'\u0634', u'\u0635',
            u'\u0636', u'\u0637', u'\u0638', u'\u0639', u'\u063A', u'\u0641', u'\u0642',
            u'\u0643', u'\u0644', u'\u0645', u'\u0646', u'\u0647', u'\u0648', u'\u064A'};
        std::array<QString, kLetterCount> result;
        for (int i = 0; i < kLetterCount; ++i)
            result[i] = QString(QChar(codes[i]));
        return result;
    }();
    return letters;
}

CorpusStore::CorpusStore()
    : ClientDataSet1(QStringLiteral("ClientDataSet1"))
{
}

CorpusStore::~CorpusStore() = default;

void CorpusStore::loadTables(const QString &datFolder)
{
    // The members in the loading order of corpusSchemas().
    std::unique_ptr<Table> *const members[] = {&QuranCDS, &QuranHarfCDS, &HarfTZCDS, &SoraCDS,
                                               &SoraHarfCDS, &SoraHarf2CDS, &DicMotsCDS, &MotsCDS};
    const auto &schemas = corpusSchemas();
    // A file already loaded for an earlier table (HarfTZ.cds) is not read
    // again: the later table shares its rows, with its own cursor and order.
    QHash<QString, const Table *> loadedFiles;
    for (std::size_t i = 0; i < schemas.size(); ++i) {
        const CorpusTableSchema &schema = schemas[i];
        auto table = std::make_unique<Table>(schema.member);
        table->fieldDefs() = schema.fields;
        table->createDataSet();
        Table &loaded = *(*members[i] = std::move(table));
        try {
            // The path is formed afresh for every table.
            if (const Table *same = loadedFiles.value(schema.fileName))
                loaded.loadFromTable(*same);
            else
                loaded.loadFromFile(datFolder + schema.fileName);
        } catch (...) {
            // A failed load leaves the table closed: reopen it as the empty
            // table of its declared fields before passing the failure on.
            loaded.open();
            throw;
        }
        loadedFiles.insert(schema.fileName, &loaded);
    }
}

} // namespace velmora
