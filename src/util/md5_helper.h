#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace thornvale {

// MD5 digests as 32 lower-case hex digits.
class MD5Helper {
 public:
  // Throws when the file cannot be read.
  static std::string FileMD5(const std::filesystem::path& file);
  static std::string GetByteMD5(std::span<const uint8_t> bytes);
  static std::string GetTextMD5(std::string_view text);
  static std::string ToHex(std::span<const uint8_t> bytes, std::string_view format = "x2");
};

}  // namespace thornvale
