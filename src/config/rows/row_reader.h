#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace thornvale {

// Reads the big-endian values of a table file one after the other. Every read throws
// std::out_of_range when the bytes run out.
class RowReader {
 public:
  explicit RowReader(std::span<const uint8_t> raws) : _raws(raws) {}

  int16_t readShort();
  int32_t readInt();
  int64_t readLong();
  float readFloat();
  // Malformed UTF-8 becomes replacement characters.
  std::string readLocalString();

  // As the visitor of a row's Fields, reads the row's columns.
  void operator()(const char*, int32_t& column) { column = readInt(); }
  void operator()(const char*, int64_t& column) { column = readLong(); }
  void operator()(const char*, float& column) { column = readFloat(); }
  void operator()(const char*, std::string& column);

 private:
  std::span<const uint8_t> readBytes(size_t count);
  uint64_t readUnsigned(size_t width);

  std::span<const uint8_t> _raws;
  size_t _position = 0;
};

// The number of rows of a table file, whose rows each begin with their length. Throws
// std::out_of_range when they do not fill the file exactly, as in one cut short or garbled.
int32_t CountTableRows(std::span<const uint8_t> file);

}  // namespace thornvale
