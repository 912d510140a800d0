// The part of HotUpdateHelper that looks after the folder's two version files.
#include "core/app_version.h"
#include "core/log.h"
#include "engine/assets/content.h"
#include "engine/device/files.h"
#include "launch/hot_update_helper.h"
#include "util/json.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

constexpr char kCopyError[] = "Copy version file or version config file error. ";

constinit RunLocal<std::string> curVersion;

fs::path InFolder(const char* name) { return fs::path(PathHelper::HotfixResPath()) / name; }

// The package's own copy, also when the hot-update folder has been laid over it.
std::string ReadPacked(const char* name) {
  const std::vector<Content::File> copies = Content::ReadAll(name);
  return copies.empty() ? "" : copies.back().bytes;
}

Version ParseVersion(const std::string& text) {
  const std::optional<Version> version = JSON::TryDecode<Version>(text);
  if (!version) throw std::runtime_error("Version.txt cannot be read");
  return *version;
}

bool CopyVersionFiles() {
  const bool hasList = HotUpdateHelper::CopyAssetsToPersistent(PathHelper::VersionConfigUrl);
  return HotUpdateHelper::CopyAssetsToPersistent(PathHelper::VersionUrl) && hasList;
}

std::string AppPartOf(const Version& version) {
  return version.version.substr(0, version.version.rfind(PathHelper::VersionSplit));
}

// What went wrong; empty when the folder is in order.
std::string RenewOutdatedFolder() {
  const std::string packed = ReadPacked(PathHelper::VersionUrl);
  if (packed.empty()) return "Local none version file.";
  if (const std::optional<std::string> own = ReadWholeFile(InFolder(PathHelper::VersionUrl))) {
    if (ParseVersion(packed).ComparisonLocal(ParseVersion(*own)) == HotfixType::None) return {};
    if (!fs::exists(InFolder(PathHelper::VersionConfigUrl))) {
      return HotUpdateHelper::CopyAssetsToPersistent(PathHelper::VersionConfigUrl) ? ""
                                                                                   : kCopyError;
    }
    if (!HotUpdateHelper::ReadLocalVersionConfig() ||
        !JSON::TryDecode<VersionConfig>(ReadPacked(PathHelper::VersionConfigUrl))) {
      return "PersistentVersionConfig or StreamingAssetsVersionConfig is null.";
    }
    HotUpdateHelper::DelAllPersistentAssets();
  }
  return CopyVersionFiles() ? "" : kCopyError;
}

}  // namespace

std::string HotUpdateHelper::GetCurVersion() {
  if (curVersion->empty()) *curVersion = GetPersistentVersionConfig().version;
  return *curVersion;
}

void HotUpdateHelper::ForgetCurVersion() { curVersion->clear(); }

Version HotUpdateHelper::GetPersistentVersionConfig() {
  try {
    const Version packed = ParseVersion(ReadPacked(PathHelper::VersionUrl));
    if (fs::exists(InFolder(PathHelper::VersionUrl))) {
      const std::optional<Version> own = GetPersistentPathVersionConfig();
      if (!own) throw std::runtime_error("Version.txt cannot be read");
      if (AppPartOf(*own) == AppPartOf(packed)) return *own;
      DelAllPersistentAssets();
    }
    if (!CopyVersionFiles()) throw std::runtime_error(kCopyError);
    return packed;
  } catch (const std::exception& error) {
    Log::Error(Log::Describe(error));
    return {std::string(kAppVersion) + ".0", {}};
  }
}

std::optional<Version> HotUpdateHelper::GetPersistentPathVersionConfig() {
  const std::optional<std::string> text = ReadWholeFile(InFolder(PathHelper::VersionUrl));
  return text ? JSON::TryDecode<Version>(*text) : std::nullopt;
}

bool HotUpdateHelper::CopyAssetsToPersistent(const std::string& filePath) {
  const std::string bytes = ReadPacked(filePath.c_str());
  if (!bytes.empty()) WriteFileAtomically(InFolder(filePath.c_str()), bytes);
  return !bytes.empty();
}

void HotUpdateHelper::CoverLocalVersionCode(
    const std::optional<VersionConfig>& localVersionConfig) {
  if (localVersionConfig)
    WriteFileAtomically(InFolder(PathHelper::VersionConfigUrl), JSON::Encode(*localVersionConfig));
}

void HotUpdateHelper::GetFile(const fs::path& dir, std::vector<std::string>& files) {
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else {
      files.push_back(entry.path().string());
    }
  }
  for (const fs::path& folder : folders) GetFile(folder, files);
}

std::optional<VersionConfig> HotUpdateHelper::ReadLocalVersionConfig() {
  const std::optional<std::string> text = ReadWholeFile(InFolder(PathHelper::VersionConfigUrl));
  return text ? JSON::TryDecode<VersionConfig>(*text) : std::nullopt;
}

bool HotUpdateHelper::CheckLocalVersion(std::string& errorMessage) {
  errorMessage.clear();
  return Log::Guard([&] { errorMessage = RenewOutdatedFolder(); }) && errorMessage.empty();
}

void HotUpdateHelper::DelAllPersistentAssets() { fs::remove_all(PathHelper::HotfixResPath()); }

}  // namespace thornvale
