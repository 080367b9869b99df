#include "TableLoad.h"

#include "TableData.h"
#include "TableFileReader.h"

#include <QHash>

#include <algorithm>
#include <exception>
#include <future>
#include <thread>
#include <limits>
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

// Rows per run of a file read on several threads: below twice this a file
// is read on one.
constexpr long long kRowsPerRun = 60000;
constexpr int kMaxRuns = 4;

// Appends the rows of `run` (read from the same file) to `data`; the texts
// of the run are given the codes `data` has for them, or new ones.
void appendRun(TableData &data, const TableData &run)
{
    for (std::size_t field = 0; field < data.storage->size(); ++field) {
        Column &into = (*data.storage)[field];
        const Column &from = (*run.storage)[field];
        if (data.fields[static_cast<int>(field)].type == FieldType::Integer) {
            into.integers.insert(into.integers.end(), from.integers.begin(), from.integers.end());
            into.nulls.insert(into.nulls.end(), from.nulls.begin(), from.nulls.end());
            continue;
        }
        QHash<QString, std::uint32_t> codeOf;
        for (std::size_t code = 1; code < into.dictionary.size(); ++code)
            codeOf.insert(into.dictionary[code], static_cast<std::uint32_t>(code));
        std::vector<std::uint32_t> recode(from.dictionary.size(), 0); // code 0, no value, stays 0
        for (std::size_t code = 1; code < from.dictionary.size(); ++code) {
            const QString &text = from.dictionary[code];
            auto found = codeOf.constFind(text);
            if (found == codeOf.constEnd()) {
                found = codeOf.insert(text, static_cast<std::uint32_t>(into.dictionary.size()));
                into.dictionary.push_back(text);
            }
            recode[code] = *found;
        }
        into.codes.reserve(into.codes.size() + from.codes.size());
        for (const std::uint32_t code : from.codes)
            into.codes.push_back(recode[code]);
    }
    data.rowCount += run.rowCount;
}

void readRun(const QString &path, const RowRange &range, TableData &data)
{
    TableFileReader reader(path, range);
    loadColumns(reader, data);
}

} // namespace

void loadFileColumns(const QString &path, TableData &data)
{
    TableFileReader reader(path);
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const auto runs = static_cast<int>(
        std::clamp<long long>(reader.rowCount() / kRowsPerRun, 1, std::min(kMaxRuns, cores)));
    if (runs == 1) {
        loadColumns(reader, data);
        return;
    }
    const std::vector<RowRange> ranges = reader.splitRows(runs);
    // The first run here, the others each on a thread of its own.
    std::vector<TableData> later(ranges.size() - 1);
    std::vector<std::future<void>> reads;
    for (std::size_t i = 1; i < ranges.size(); ++i)
        reads.push_back(std::async(std::launch::async, readRun, path, ranges[i], std::ref(later[i - 1])));
    std::exception_ptr failure;
    std::size_t failedRun = 0;
    try {
        readRun(path, ranges.front(), data);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::size_t i = 0; i < reads.size(); ++i) {
        try {
            reads[i].get();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
                failedRun = i + 1;
            }
        }
    }
    if (failure && failedRun > 0) {
        // The runs before it were read whole: read the failing one again
        // knowing its first record, so the message names the right one.
        RowRange range = ranges[failedRun];
        range.rowsBefore = data.rowCount;
        for (std::size_t i = 0; i + 1 < failedRun; ++i)
            range.rowsBefore += later[i].rowCount;
        TableData again;
        readRun(path, range, again);
    }
    if (failure)
        std::rethrow_exception(failure);
    for (const TableData &run : later)
        appendRun(data, run);
    data.order.resize(static_cast<std::size_t>(data.rowCount));
    std::iota(data.order.begin(), data.order.end(), 0);
    data.position = 0;
    data.eof = data.rowCount == 0;
    data.bof = true;
}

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
