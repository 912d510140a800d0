#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"

// The indexes that the config lookups build over a table. They keep the rows of that moment: a
// reload of the table does not reach them.
namespace thornvale {

template <class Row>
using RowList = std::vector<engine::Ref<Row>>;

template <class Row>
using RowMap = engine::OrderedMap<int, engine::Ref<Row>>;

// Of two rows with one value, the later is kept.
template <class Row>
RowMap<Row> IndexRows(int32_t Row::* column) {
  RowMap<Row> rows;
  for (const auto& row : Row::All()) rows[(*row).*column] = row;
  return rows;
}

// Throws if two rows have one value.
template <class Row>
RowMap<Row> IndexUniqueRows(int32_t Row::* column) {
  RowMap<Row> rows = IndexRows(column);
  if (rows.size() != Row::All().size()) {
    throw std::invalid_argument(std::string(Row::data_file) + " has two rows with the same id");
  }
  return rows;
}

template <class Row>
engine::OrderedMap<int, RowList<Row>> GroupRows(int32_t Row::* column) {
  engine::OrderedMap<int, RowList<Row>> groups;
  for (const auto& row : Row::All()) groups[(*row).*column].push_back(row);
  return groups;
}

// Null if there is none.
template <class Row>
engine::Ref<Row> FindRow(const RowMap<Row>& rows, int key) {
  return rows.contains(key) ? rows.at(key) : nullptr;
}

template <class Row>
void SortRows(RowList<Row>& rows, int32_t Row::* column) {
  std::ranges::stable_sort(rows, {}, [column](const auto& row) { return (*row).*column; });
}

}  // namespace thornvale
