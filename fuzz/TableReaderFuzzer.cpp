// Feeds arbitrary bytes to the table file reader as a file. Any input may
// fail to load; none may crash, leak or misbehave. A table that loads is
// then ordered by each field and walked, to exercise what a load builds.

#include "platform/services/Error.h"
#include "platform/table/Table.h"
#include "platform/table/TableFile.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

const std::string &inputPath()
{
    static const std::string path = "/tmp/velmora-fuzz-" + std::to_string(::getpid()) + ".cds";
    return path;
}

bool writeInput(const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(inputPath().c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

void exercise(velmora::Table &table)
{
    for (int field = 0; field < table.fieldCount(); ++field) {
        table.setIndexFieldNames({table.fields()[field].name});
        for (table.first(); !table.eof(); table.next()) {
            const velmora::Field value = table.field(field);
            (void)value.asString();
            (void)value.asVariant();
        }
        table.moveBy(-3);
        (void)table.findKey(table.valueAt(0, field));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (!writeInput(data, size))
        return 0;
    const QString path = QString::fromStdString(inputPath());
    velmora::Table table(QStringLiteral("FuzzCDS"));
    try {
        table.loadFromFile(path);
        if (table.recordCount() > 0)
            exercise(table);
    } catch (const velmora::Error &) {
        // a load error, or an ordering refused: both are expected outcomes
    }
    try {
        (void)velmora::readTableFile(path);
    } catch (const velmora::Error &) { }
    std::remove(inputPath().c_str());
    return 0;
}
