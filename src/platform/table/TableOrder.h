#pragma once

// Ordering helpers of the table engine, on its inner state.

#include "TableData.h"

namespace velmora {

// Sets `data.orderKeys` to `keys` (their text ranks computed) and orders
// `data.order` by them, stably from record order.
void orderRows(TableData &data, std::vector<OrderKey> keys);

// Brings text ranks up to date after values were added to a dictionary.
void refreshRanks(TableData &data);

// Where `row` goes in the current order: after every row whose keys are
// less or equal (the end when the order has no keys).
std::size_t insertionPoint(const TableData &data, const std::vector<int> &order, int row);

// The first position in the current order whose first key equals `key`,
// or -1. The table must have order keys.
int findFirst(const TableData &data, const QVariant &key);

} // namespace velmora
