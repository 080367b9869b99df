#pragma once

// Shared pieces of the analysis window tests: small tables built in memory
// and a message handler that records the boxes instead of showing them.

#include "common/RecordingMessages.h"
#include "platform/services/Messages.h"
#include "platform/table/Table.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace velmora::test {

// A table named `name` with integer fields A00, A01, ... (one per value of
// the first row), holding `rows` in order.
inline std::unique_ptr<Table> integerTable(const QString &name, const std::vector<std::vector<int>> &rows,
                                           int fieldCount = -1)
{
    auto table = std::make_unique<Table>(name);
    if (fieldCount < 0)
        fieldCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (int c = 0; c < fieldCount; ++c)
        table->addFieldDef(QStringLiteral("A%1").arg(c, 2, 10, QLatin1Char('0')), FieldType::Integer, 0, true);
    table->createDataSet();
    for (const auto &row : rows) {
        table->append();
        for (int c = 0; c < fieldCount; ++c)
            table->field(c).setAsInteger(row[static_cast<std::size_t>(c)]);
        table->post();
    }
    return table;
}

} // namespace velmora::test
