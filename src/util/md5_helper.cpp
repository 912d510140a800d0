/*
 * Computes MD5 digests of files, bytes and texts and gives them as text through ToHex. All three
 * go through Digest, which takes data in any number of Add calls and is then finished once.
 */
#include "util/md5_helper.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/format.h"

namespace thornvale {
namespace {

class Digest {
 public:
  // The context is a member with its own initialiser, so it exists before this body runs; a null
  // one fails the check.
  Digest() { Check(_context && EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr)); }

  Digest& Add(const void* data, size_t size) {
    Check(EVP_DigestUpdate(_context.get(), data, size));
    return *this;
  }

  std::string Finish() {
    std::array<uint8_t, 16> bytes{};
    Check(EVP_DigestFinal_ex(_context.get(), bytes.data(), nullptr));
    return MD5Helper::ToHex(bytes);
  }

 private:
  static void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("MD5 is not available");
  }

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(),
                                                                   &EVP_MD_CTX_free};
};

}  // namespace

std::string MD5Helper::FileMD5(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::vector<char> chunk(64 * 1024);
  Digest digest;
  // The last read usually falls short and reports failure, yet leaves bytes to add: a file of
  // 102400 bytes comes as 65536 and then 36864.
  while (stream.read(chunk.data(), std::ssize(chunk)) || stream.gcount() > 0) {
    digest.Add(chunk.data(), stream.gcount());
  }
  // Without the end-of-file mark, the file did not open or reading broke off, and a digest of part
  // of it would mislead.
  if (!stream.eof()) throw std::runtime_error("cannot read " + file.string());
  return digest.Finish();
}

std::string MD5Helper::GetByteMD5(std::span<const uint8_t> bytes) {
  // The temporary Digest lives until the end of the statement, so the reference from Add is still
  // valid in Finish.
  return Digest().Add(bytes.data(), bytes.size()).Finish();
}

std::string MD5Helper::GetTextMD5(std::string_view text) {
  return Digest().Add(text.data(), text.size()).Finish();
}

std::string MD5Helper::ToHex(std::span<const uint8_t> bytes, std::string_view format) {
  std::string text;
  for (const uint8_t byte : bytes) text += engine::ToText(byte, format);
  return text;
}

}  // namespace thornvale
