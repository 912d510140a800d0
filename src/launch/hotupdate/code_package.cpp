/*
 * Picks a code package and loads it as a shared library from memory. LoadHotUpdate reads the
 * hot-update folder's copy once, and IsGenuine and Open work on those same bytes, so a later
 * change to the file on disk has no effect. If that copy is absent, rejected or does not load, the
 * first packaged copy found is opened instead.
 */
#include "launch/hotupdate/code_package.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <unistd.h>

#include "core/config_service.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/assets/content.h"
#include "engine/device/files.h"
#include "launch/hot_update_helper.h"
#include "util/md5_helper.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

constexpr char kPackage[] = "HotUpdate/HotUpdate.bytes";
constexpr char kEntryPoint[] = "HotUpdateHelloWorld_Run";

// A shared object loaded from memory, so that what runs is what was checked.
class LoadedPackage {
 public:
  ~LoadedPackage() { Close(); }

  bool Open(std::string_view bytes) {
    // A failed Open leaves its file open, so each new one starts by releasing what the last one
    // held.
    Close();
    _file = memfd_create("code package", MFD_CLOEXEC);
    // A short write counts as a failure, since a truncated library must not reach dlopen.
    if (_file < 0 || write(_file, bytes.data(), bytes.size()) != std::ssize(bytes)) return false;
    // The memory file has no name in a folder, so it is opened through its descriptor's entry in
    // /proc. RTLD_NOW makes an unresolved function fail here and not at a later call, and
    // RTLD_LOCAL keeps the library's symbols from being used to resolve others.
    _library = dlopen(Format("/proc/self/fd/{0}", _file).c_str(), RTLD_NOW | RTLD_LOCAL);
    return _library != nullptr;
  }

  // Gives the package's greeting.
  std::string Run() const {
    // Needs an Open that succeeded. A package without the entry point gives an empty greeting.
    const auto entry = reinterpret_cast<const char* (*)()>(dlsym(_library, kEntryPoint));
    return entry ? entry() : "";
  }

 private:
  // Each handle is reset as it is released, so closing twice does nothing more.
  void Close() {
    if (_library) dlclose(std::exchange(_library, nullptr));
    if (_file >= 0) close(std::exchange(_file, -1));
  }

  // 0 is a valid descriptor, so -1 stands for none.
  int _file = -1;
  void* _library = nullptr;
};

// Held beyond LoadHotUpdate, because closing the library would unmap its code.
constinit RunLocal<LoadedPackage> package;

// Empty for a text that is not hexadecimal.
std::vector<uint8_t> FromHex(const std::string& text) {
  // Two digits make one byte: "0aff" gives 10 and 255. The '\0' passed below means that no
  // separator stands between them.
  std::vector<uint8_t> bytes(text.size() / 2);
  size_t length = 0;
  if (!OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), &length, text.c_str(), '\0')) return {};
  return bytes;
}

bool IsSigned(std::string_view bytes, const std::string& signatureText) {
  const std::vector<uint8_t> signature = FromHex(signatureText);
  const std::vector<uint8_t> rawKey =
      FromHex(GameApp::Resolve<IConfigService>()->GetValue<std::string>("cdn", "code_public_key"));
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, rawKey.data(), rawKey.size()),
      EVP_PKEY_free);
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  // Ed25519 takes the whole message in one call and no separate digest, hence the null digest
  // type. A key of the wrong length gives a null key and so false, and the calls may also return
  // negative values for errors, so only 1 counts as success.
  return key && context &&
         EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) == 1;
}

bool IsGenuine(std::string_view bytes) {
  const std::optional<VersionConfig> list = HotUpdateHelper::ReadLocalVersionConfig();
  // PaddingDownloadAsync drops a changed package from the local list, and the new list arrives
  // only after all files, so the package of an unfinished update is not accepted.
  if (!list || !list->FileDict.contains(kPackage)) return false;
  const FileVersionConfig& entry = list->FileDict.at(kPackage);
  return MD5Helper::GetTextMD5(bytes) == entry.MD5 && IsSigned(bytes, entry.Signature);
}

// Not through the content, which the hot-update folder has been laid over.
std::optional<std::string> ReadPackaged() {
  for (const std::filesystem::path& root : Content::DefaultRoots()) {
    if (std::optional<std::string> bytes = ReadWholeFile(root / kPackage)) return bytes;
  }
  return std::nullopt;
}

}  // namespace

void LoadHotUpdate() {
  if (const auto downloaded = ReadWholeFile(PathHelper::HotfixResPath() + "/" + kPackage)) {
    if (IsGenuine(*downloaded) && package->Open(*downloaded))
      return Log::Info("Loaded the downloaded code package");
    Log::Error("The downloaded code package was rejected");
  }
  const std::optional<std::string> packaged = ReadPackaged();
  if (!packaged || !package->Open(*packaged)) return Log::Error("load HotUpdate.dll.bytes failed");
  Log::Info(package->Run());
}

}  // namespace thornvale
