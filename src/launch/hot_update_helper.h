#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "launch/hotupdate/version.h"

namespace engine {
class HttpTransfer;
}

namespace thornvale {

// Keeps the hot-update folder in step with the content server. An object serves one update:
// PaddingDownloadAsync finds what has changed, and DownloadAsync fetches it.
class HotUpdateHelper : public RefCounted {
 public:
  static constexpr int MAX_TRY_TIME = 5;

  // The version of the resources in use.
  static std::string GetCurVersion();
  // The folder's version. A folder that is missing, or is of another app version, is begun anew
  // from the package. Never throws.
  static Version GetPersistentVersionConfig();
  // The folder's own version file, if it has one that can be read.
  static std::optional<Version> GetPersistentPathVersionConfig();
  // The folder's list of files, if it can be read.
  static std::optional<VersionConfig> ReadLocalVersionConfig();
  // Replaces the folder's list of files.
  static void CoverLocalVersionCode(const std::optional<VersionConfig>& localVersionConfig);
  // Begins the folder anew when the package is ahead of it in any number.
  static bool CheckLocalVersion(std::string& errorMessage);
  // Copies a file of the package into the folder; false when the package has none.
  static bool CopyAssetsToPersistent(const std::string& filePath);
  static void DelAllPersistentAssets();
  // Appends every file below `dir`, those of a folder before those of its sub-folders.
  static void GetFile(const std::filesystem::path& dir, std::vector<std::string>& files);

  // `remoteUrlList` holds addresses of the version file, `assetsUrlList` those of the content.
  HotUpdateHelper(std::vector<std::string> remoteUrlList, int timeOut,
                  std::vector<std::string> assetsUrlList);
  ~HotUpdateHelper() override;

  void SetRemoteVersion(Version version) { _remoteVersion = std::move(version); }
  void SetLocalVersioni(Version version) { _localVersion = std::move(version); }
  Task<HotfixType> CheckRemoteVersionAsync(size_t index);
  // Throws when the remote list does not come within two minutes.
  Task<bool> PaddingDownloadAsync(size_t index);
  // False when a file was given up; the folder then keeps its old version.
  Task<bool> DownloadAsync();
  void Dispose();

  std::string GetRealAssetUrl(size_t index) const;
  int64_t TotalSize() const { return _totalSize; }
  int64_t AlreadyDownloadSize() const;
  float Progress() const;
  const std::string& DownloadingFilePath() const { return _downloadingAsset; }

 private:
  static void ForgetCurVersion();
  // Nothing after a failure.
  Task<std::optional<std::string>> DownloadingAssets(std::string url);
  Task<> GetLocalAndRemoteVersionConfig(size_t index);
  Task<> AwaitRemoteList(size_t index);
  void QueueIfChanged(const std::string& path, const FileVersionConfig& remote);
  enum class Fetch { kTaken, kFailed, kRefused };
  // A file that came whole but does not read as its kind is refused, and the old one kept.
  Task<Fetch> FetchFile(std::string path);
  bool CountFailure(const std::string& path);
  bool MayRetry(const std::string& path, Fetch result);

  std::vector<std::string> _remoteUrlList;
  std::vector<std::string> _assetsUrlList;
  int _timeOut;
  Ref<HttpTransfer> _webRequest;
  std::optional<Version> _remoteVersion;
  std::optional<Version> _localVersion;
  std::optional<VersionConfig> _localVersionConfig;
  std::optional<VersionConfig> _remoteVersionConfig;
  std::deque<std::string> _needHotfixAssets;
  std::string _downloadingAsset;
  std::set<std::string> _downloadedAssets;  // Those whose attempt has ended, well or not.
  std::map<std::string, int> mTryTimes;
  int64_t _totalSize = 0;
  std::string _lastFailure;
};

}  // namespace thornvale
