#include "TableLoad.h"

#include "TableData.h"
#include "TableFileReader.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

namespace {

struct BytesHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};

// UTF-8 bytes of a text value to its dictionary code, so that a repeated
// value is neither decoded nor checked again.
using CodeMap = std::unordered_map<std::string, std::uint32_t, BytesHash, std::equal_to<>>;

} // namespace

void loadColumns(TableFileReader &reader, TableData &data)
{
    data.reset(reader.fields());
    std::vector<Column> &columns = *data.storage; // fresh after reset: not shared
    const int fieldCount = static_cast<int>(data.fields.size());
    std::vector<CodeMap> codeMaps(static_cast<std::size_t>(fieldCount));
    std::vector<bool> isInteger(static_cast<std::size_t>(fieldCount));
    for (int field = 0; field < fieldCount; ++field)
        isInteger[static_cast<std::size_t>(field)] = data.fields[field].type == FieldType::Integer;

    // Room for every row at once: no copying while the columns grow. The
    // count is a hint, capped so that a lying file cannot claim too much.
    const auto expected = static_cast<std::size_t>(std::clamp<long long>(reader.rowCount(), 0, 1LL << 24));
    for (int field = 0; field < fieldCount; ++field) {
        Column &column = columns[static_cast<std::size_t>(field)];
        if (isInteger[static_cast<std::size_t>(field)]) {
            column.integers.reserve(expected);
            column.nulls.reserve(expected);
        } else {
            column.codes.reserve(expected);
        }
    }

    int rowCount = 0;
    while (reader.step()) {
        for (int field = 0; field < fieldCount; ++field) {
            const auto f = static_cast<std::size_t>(field);
            Column &column = columns[f];
            if (isInteger[f]) {
                std::int32_t value = 0;
                const bool has = reader.integer(field, &value);
                column.integers.push_back(value);
                column.nulls.push_back(has ? 0 : 1);
                continue;
            }
            std::string_view bytes;
            if (!reader.text(field, &bytes)) {
                column.codes.push_back(0);
                continue;
            }
            CodeMap &codes = codeMaps[f];
            const auto found = codes.find(bytes);
            if (found != codes.end()) {
                column.codes.push_back(found->second);
                continue;
            }
            const auto code = static_cast<std::uint32_t>(column.dictionary.size());
            column.dictionary.push_back(reader.checkedText(field, bytes));
            codes.emplace(std::string(bytes), code);
            column.codes.push_back(code);
        }
        ++rowCount;
    }
    data.rowCount = rowCount;
    data.order.resize(static_cast<std::size_t>(rowCount));
    std::iota(data.order.begin(), data.order.end(), 0);
    data.position = 0;
    data.eof = rowCount == 0;
    data.bof = true;
}

} // namespace velmora
