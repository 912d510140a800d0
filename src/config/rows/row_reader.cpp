/*
 * Decodes table files from big-endian bytes, with all reads passing through one bounds check that
 * also advances the position. Rows are decoded column by column, while CountTableRows walks a file
 * by row lengths alone to check its structure.
 */
#include "config/rows/row_reader.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <bit>
#include <stdexcept>

namespace thornvale {

int16_t RowReader::readShort() { return static_cast<int16_t>(readUnsigned(2)); }

int32_t RowReader::readInt() { return static_cast<int32_t>(readUnsigned(4)); }

int64_t RowReader::readLong() { return static_cast<int64_t>(readUnsigned(8)); }

// The four bytes are an IEEE bit pattern, reinterpreted rather than converted from an integer.
float RowReader::readFloat() { return std::bit_cast<float>(readInt()); }

std::string RowReader::readLocalString() {
  constexpr int kLengthWidth = 2;  // The length counts its own bytes.
  const int length = readShort();
  if (length < kLengthWidth) {
    throw std::out_of_range(fmt::format("text length {} before offset {}", length, _position));
  }
  // A length of 5 means 3 bytes of text, and 2 means an empty string.
  const auto bytes = readBytes(length - kLengthWidth);
  std::string text(bytes.begin(), bytes.end());
  return utf8::is_valid(text) ? text : utf8::replace_invalid(text);
}

void RowReader::operator()(const char*, std::string& column) { column = readLocalString(); }

std::span<const uint8_t> RowReader::readBytes(size_t count) {
  // Subtracting from the size cannot wrap, as the position never passes the end; adding count to
  // the position could.
  if (count > _raws.size() - _position) {
    throw std::out_of_range(
        fmt::format("{} bytes wanted at offset {} of {}", count, _position, _raws.size()));
  }
  const auto bytes = _raws.subspan(_position, count);
  _position += count;
  return bytes;
}

uint64_t RowReader::readUnsigned(size_t width) {
  uint64_t value = 0;
  // The first byte ends up highest: 0x01 0x02 gives 0x0102, or 258.
  for (const uint8_t byte : readBytes(width)) value = value << 8 | byte;
  return value;
}

int32_t CountTableRows(std::span<const uint8_t> file) {
  constexpr size_t kCountWidth = 4;
  constexpr int kLengthWidth = 2;
  constexpr int kLongestRow = 32767;  // A longer row still says this much.
  RowReader reader(file);
  const int32_t rows = reader.readInt();
  if (rows < 0) throw std::out_of_range(fmt::format("{} rows", rows));
  size_t position = kCountWidth;
  for (int32_t row = 0; row < rows; ++row) {
    RowReader at(file.subspan(position));
    const int length = at.readShort();
    // The true length is unknown here, so the next row cannot be found and the count is returned
    // without checking the rest.
    if (length == kLongestRow) return rows;
    // The length includes its own two bytes; a smaller one could leave the position standing still
    // or move it backwards.
    if (length < kLengthWidth || static_cast<size_t>(length) > file.size() - position) {
      throw std::out_of_range(
          fmt::format("row {} of length {} at offset {}", row, length, position));
    }
    position += length;
  }
  if (position != file.size()) {
    throw std::out_of_range(fmt::format("{} bytes after the last row", file.size() - position));
  }
  return rows;
}

}  // namespace thornvale
