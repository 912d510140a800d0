/*
 * Writes the row count in 4 bytes, then each row as two zero bytes and its fields, which
 * Row::Fields hands to the call operators in turn.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace thornvale {

// Lays rows out as a table file, for tests that need tables of their own.
class TableFile {
 public:
  template <class Row>
  static std::vector<uint8_t> Of(std::vector<Row> rows) {
    TableFile file;
    file.Put(rows.size(), 4);
    for (Row& row : rows) {
      file.Put(0, 2);
      row.Fields(file);
    }
    return file._bytes;
  }

  void operator()(const char*, int32_t value) { Put(value, 4); }
  void operator()(const char*, int64_t value) { Put(value, 8); }
  void operator()(const char*, float value) { Put(std::bit_cast<uint32_t>(value), 4); }
  void operator()(const char*, const std::string& value) {
    // The length counts its own two bytes: "abc" is stored as 5, then the three letters.
    Put(value.size() + 2, 2);
    _bytes.insert(_bytes.end(), value.begin(), value.end());
  }

 private:
  // Puts the highest byte first: 258 in width 2 becomes 1, 2.
  void Put(uint64_t value, int width) {
    while (width-- > 0) _bytes.push_back(static_cast<uint8_t>(value >> 8 * width));
  }

  std::vector<uint8_t> _bytes;
};

}  // namespace thornvale
