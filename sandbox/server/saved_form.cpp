/*
 * Converts encoded messages to lower-case hex, two digits for each byte, and back.
 */
#include "sandbox/server/saved_form.h"

#include <charconv>
#include <stdexcept>

namespace sandbox::saved_form {

std::string ToHex(const protos::Bytes& bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return text;
}

protos::Bytes FromHex(const std::string& text) {
  protos::Bytes bytes(text.size() / 2);
  const char* digits = text.data();
  for (uint8_t& byte : bytes) {
    // Both digits must be consumed: for "4g" `from_chars` stops after the first, and the record is
    // rejected.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
      throw std::runtime_error("a saved record is damaged");
    }
    digits += 2;
  }
  return bytes;
}

}  // namespace sandbox::saved_form
