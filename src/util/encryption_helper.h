#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thornvale {

// AES-256 in CBC mode over a text's UTF-16 little-endian bytes.
class EncryptionHelper {
 public:
  // The key has 32 characters and the vector 16; both come from the caller's settings.
  EncryptionHelper(std::string AesKey256, std::string AesIV256);

  std::vector<uint8_t> Encrypt256(std::string_view text) const;
  // Throws when the padding shows a wrong key or damaged bytes.
  std::string Decrypt256(std::span<const uint8_t> cipher) const;

 private:
  enum class Direction { kDecrypt, kEncrypt };

  std::vector<uint8_t> Run(Direction direction, std::span<const uint8_t> input) const;

  std::vector<uint8_t> _key;
  std::vector<uint8_t> _vector;
};

}  // namespace thornvale
