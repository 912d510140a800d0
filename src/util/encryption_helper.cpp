/*
 * Turns UTF-8 text into cipher bytes and back. Both directions go through Run, which builds a new
 * OpenSSL context on each call from the key and vector kept since construction, so no cipher state
 * passes from one call to the next.
 */
#include "util/encryption_helper.h"

#include <openssl/evp.h>
#include <utf8cpp/utf8.h>

#include <memory>
#include <stdexcept>

namespace thornvale {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

}  // namespace

EncryptionHelper::EncryptionHelper(std::string AesKey256, std::string AesIV256)
    : _key(AesKey256.begin(), AesKey256.end()), _vector(AesIV256.begin(), AesIV256.end()) {
  // Checked here because OpenSSL gets bare pointers and reads these fixed lengths whatever the
  // buffers hold.
  if (_key.size() != kKeySize || _vector.size() != kBlockSize) {
    throw std::invalid_argument("AES-256 needs a key of 32 bytes and a vector of 16");
  }
}

std::vector<uint8_t> EncryptionHelper::Encrypt256(std::string_view text) const {
  std::vector<uint8_t> plain;
  for (const char16_t unit : utf8::utf8to16(text)) {
    plain.push_back(unit & 0xff);
    plain.push_back(unit >> 8);
  }
  return Run(Direction::kEncrypt, plain);
}

std::string EncryptionHelper::Decrypt256(std::span<const uint8_t> cipher) const {
  const std::vector<uint8_t> plain = Run(Direction::kDecrypt, cipher);
  std::u16string units;
  // Pairs bytes low first, mirroring Encrypt256; a lone last byte is left out.
  for (size_t i = 0; i + 1 < plain.size(); i += 2) {
    units += static_cast<char16_t>(plain[i] | plain[i + 1] << 8);
  }
  return utf8::utf16to8(units);
}

std::vector<uint8_t> EncryptionHelper::Run(Direction direction,
                                           std::span<const uint8_t> input) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so the output can outgrow the input by a whole block.
  std::vector<uint8_t> output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  // The chain stops at the first step that fails, including a context that could not be made.
  const bool succeeded = context &&
                         EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, _key.data(),
                                           _vector.data(), direction == Direction::kEncrypt) &&
                         EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                                          static_cast<int>(input.size())) &&
                         EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
  if (!succeeded) throw std::runtime_error("the cipher failed: a wrong key or damaged data");
  // For 20 bytes to encrypt, the buffer has 36, the body takes 16 and the tail 16, so 32 remain.
  output.resize(body + tail);
  return output;
}

}  // namespace thornvale
