#pragma once

#include "platform/table/Table.h"
#include "platform/table/TableFile.h"

#include "../common/ExecSql.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::test {

// Each test gets its own folder for the table files it writes.
class TableFileFixture : public ::testing::Test
{
protected:
    QString path(const QString &fileName) const { return m_dir.path() + QLatin1Char('/') + fileName; }
    QStringList filesInFolder() const;

    QTemporaryDir m_dir;
};

// The rows of `table` in its current order, one line each, values joined
// by '|' (no value: '-'): reads like the grid.
QString rowsText(const Table &table);

// The same for a TableContent, in record order.
QString rowsText(const TableContent &content);

// A small content with every field type: A integer (required), T wide
// text (2), N narrow text (1), M memo.
TableContent sampleContent();

} // namespace velmora::test
