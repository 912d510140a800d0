/*
 * Copies a stream's content into a byte vector and wraps bytes as a stream that owns its own copy.
 */
#include "util/byte_stream.h"

#include <sstream>
#include <string>

namespace thornvale {

std::vector<uint8_t> StreamToBytes(std::istream& stream) {
  const std::istream::pos_type at = stream.tellg();
  stream.seekg(0, std::ios::end);
  const std::streamoff length = stream.tellg();
  stream.seekg(at);
  // A failed tellg gives -1, which becomes an empty vector.
  std::vector<uint8_t> bytes(length > 0 ? length : 0);
  stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
  // A short read sets the fail bit, which would make the seek fail.
  stream.clear();
  stream.seekg(0);
  return bytes;
}

std::unique_ptr<std::istream> BytesToStream(std::span<const uint8_t> bytes) {
  return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()));
}

}  // namespace thornvale
