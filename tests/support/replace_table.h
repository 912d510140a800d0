/*
 * Builds a table file from comma-separated text: each line becomes a Row, filled by matching the
 * header's names to those that Row::Fields passes, and TableFile lays the rows out as bytes for
 * Content.
 */
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/assets/content.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tests/support/table_file.h"

namespace thornvale {

// Gives one of the client's tables these rows for this test. Call it before the table is read.
//
//   ReplaceTable<Crop_Crop>("ID,Sort", {"1,20", "2,10"});
template <class Row>
void ReplaceTable(std::string_view header, std::initializer_list<std::string_view> lines) {
  const std::vector<std::string> columns = engine::Split(header, ',');
  std::vector<Row> rows;
  for (const std::string_view line : lines) {
    const std::vector<std::string> cells = engine::Split(line, ',');
    size_t filled = 0;
    auto fill = [&]<class T>(const char* name, T& value) {
      const auto column = std::ranges::find(columns, name);
      // A field that the header leaves out keeps the value its Row was built with.
      if (column == columns.end()) return;
      const std::string& cell = cells.at(column - columns.begin());
      if constexpr (std::is_same_v<T, std::string>) {
        value = cell;
      } else {
        value = static_cast<T>(engine::ParseDouble(cell));
      }
      ++filled;
    };
    rows.emplace_back().Fields(fill);
    // Catches a header name that no field bears, and a line longer than the header: under
    // "ID,Sort", "1,20,5" fills 2 of 3 cells. A line too short for a matched column has already
    // thrown at cells.at.
    if (filled != cells.size()) throw std::invalid_argument("a cell has no column");
  }
  const std::vector<uint8_t> bytes = TableFile::Of(rows);
  for (const std::string folder : {"ExcelData/", "ExcelData_1/"}) {
    engine::Content::AddFile(folder + std::string(Row::data_file) + ".bytes",
                             std::string(bytes.begin(), bytes.end()));
  }
}

}  // namespace thornvale
