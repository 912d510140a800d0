#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <vector>

namespace thornvale {

// As many bytes as the stream holds, read in one go from where it stands, which leaves the rest
// zero when it does not stand at its start; it is then wound back to its start.
std::vector<uint8_t> StreamToBytes(std::istream& stream);
// A stream that reads the bytes.
std::unique_ptr<std::istream> BytesToStream(std::span<const uint8_t> bytes);

}  // namespace thornvale
