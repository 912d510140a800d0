/*
 * Brings the hot-update folder up to the content server's version. CheckRemoteVersionAsync or the
 * two setters supply the versions, PaddingDownloadAsync then gets the remote file list, compares
 * it with the local one and queues what differs, and DownloadAsync works off that queue through
 * FetchFile, which checks the bytes before it writes them. The order matters: asset addresses are
 * built from the remote version, and DownloadAsync reads the remote list that PaddingDownloadAsync
 * has stored. Progress is worked out from the finished files and the request in flight.
 */
#include "launch/hot_update_helper.h"

#include "core/app_version.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/device/files.h"
#include "engine/device/http.h"
#include "launch/hotupdate/confined_path.h"
#include "launch/hotupdate/download_check.h"
#include "sdk/sdk_service_impl.h"
#include "services/platform/sdk_service.h"
#include "util/json.h"
#include "util/md5_helper.h"
#include "util/path_helper.h"

namespace thornvale {

struct AE_Download_Exception {
  std::string ErrorMsg;

  void Fields(auto& visit) { visit("ErrorMsg", ErrorMsg); }
};

namespace {

namespace fs = std::filesystem;

constexpr int64_t kListTimeLimit = 120'000;
constexpr int kEntriesPerFrame = 100;

void Report(const std::string& line, const std::string& step) {
  SDKServiceImpl::TrackInServerActionLog("downloadstate", line);
  SDKServiceImpl::TrackInBeforeServerInitialize(step);
}

std::string FormatUrl(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://") ? url : "http://" + url;
}

std::string JoinUrl(const std::string& left, const std::string& right) {
  return left + (left.ends_with('/') ? "" : "/") + right;
}

// Throws for a path that leads out of the folder.
fs::path InFolder(const std::string& path) {
  return ConfinedPath(PathHelper::HotfixResPath(), path).value();
}

// These two are neither queued by QueueIfChanged nor held to a listed digest in FetchFile;
// DownloadAsync fetches them itself after everything else.
bool IsVersionFile(const std::string& path) {
  return path == PathHelper::VersionConfigUrl || path == PathHelper::VersionUrl;
}

// A changed file that fails this test still loses its entry in the local list, but is neither
// queued nor counted in the total. The tests are case-sensitive, and a '#' anywhere in the path
// rules it out.
bool IsFetchable(const std::string& path) {
  const std::string manifest = PathHelper::BundleDirName() + "/" + PathHelper::BundleDirName();
  const auto ends = [&](const std::string& end) { return path.ends_with(end); };
  const auto holds = [&](const char* part) { return Contains(path, part); };
  return !holds("#") && (ends(".bytes") || ends(".u3d") || ends(".mp4") || ends(".jpg") ||
                         ends(manifest) || holds("SpriteBridge.txt") ||
                         holds(PathHelper::LocalMapUrl) || holds(PathHelper::LocalMapUrl_1));
}

// Gives nothing both for absent text and for text that does not decode, so callers have one case
// to handle.
template <class Record>
std::optional<Record> Decode(const std::optional<std::string>& text) {
  return text ? JSON::TryDecode<Record>(*text) : std::nullopt;
}

}  // namespace

HotUpdateHelper::HotUpdateHelper(std::vector<std::string> remoteUrlList, int timeOut,
                                 std::vector<std::string> assetsUrlList)
    : _remoteUrlList(std::move(remoteUrlList)),
      _assetsUrlList(std::move(assetsUrlList)),
      _timeOut(timeOut) {
  Log::Debug("The hot update comes from {0}", Join(_assetsUrlList, " or "));
}

// Defaulted here because the header only forward-declares HttpTransfer, while destroying
// _webRequest may need the full type.
HotUpdateHelper::~HotUpdateHelper() = default;

// Clears _remoteVersion as well, so with an asset list GetRealAssetUrl throws until a version is
// set again.
void HotUpdateHelper::Dispose() {
  if (const Ref<HttpTransfer> request = std::exchange(_webRequest, nullptr)) {
    // The callback goes before Abort, so that the abort cannot complete the wait in
    // DownloadingAssets and resume it on an object that is being cleared.
    request->onDone = {};
    request->Abort();
  }
  _needHotfixAssets.clear();
  _downloadedAssets.clear();
  _downloadingAsset.clear();
  _remoteVersion.reset();
  _totalSize = 0;
  ForgetCurVersion();
}

// An index past the end falls back to the first address, so callers may ask for a second one
// without knowing whether it exists: with one address, index 1 gives the same as index 0. Asset
// addresses get the remote version appended, as in base/1.2.3, and throw if it is not set; the
// remote addresses, used when there are no asset ones, do not.
std::string HotUpdateHelper::GetRealAssetUrl(size_t index) const {
  const auto pick = [index](const auto& list) {
    return FormatUrl(list[index < list.size() ? index : 0]);
  };
  if (!_assetsUrlList.empty()) return JoinUrl(pick(_assetsUrlList), _remoteVersion.value().version);
  return _remoteUrlList.empty() ? "" : pick(_remoteUrlList);
}

int64_t HotUpdateHelper::AlreadyDownloadSize() const {
  int64_t size = _webRequest ? _webRequest->ReceivedBytes() : 0;
  // The lookup cannot miss, since this set only takes paths from the queue, and those came from
  // the remote list.
  for (const std::string& path : _downloadedAssets)
    size += _remoteVersionConfig->FileDict.at(path).Size;
  return size;
}

float HotUpdateHelper::Progress() const {
  // Before anything is queued the total is 0, and the test avoids dividing by it. With 30 of 120
  // bytes in, the result is 0.25.
  return _totalSize == 0
             ? 0
             : static_cast<float>(AlreadyDownloadSize()) / static_cast<float>(_totalSize);
}

Task<std::optional<std::string>> HotUpdateHelper::DownloadingAssets(std::string url) {
  HttpRequest request;
  request.url = url;
  request.timeout = _timeOut;
  const CompletionSource<> done;
  // The member lets AlreadyDownloadSize count partial bytes and Dispose abort the request; the
  // local reference keeps the transfer alive for reading after the member is cleared.
  const Ref<HttpTransfer> transfer = _webRequest =
      Http::Send(request, {kNoOwner, [done] { done.SetResult(); }});
  co_await done.task();
  _webRequest = nullptr;
  if (transfer->Succeeded()) co_return transfer->Body();

  const std::string error = transfer->Error().empty() ? "Not Http Connected" : transfer->Error();
  const std::string failure = "Error:request error: " + error + ".Url:" + url;
  // The same failure in a row is sent to analytics once, though it is logged each time. The text
  // includes the address, so failures A, A, B send two events.
  if (std::exchange(_lastFailure, failure) != failure)
    Game::Sdk()->AnalyticsTrigger(AE_Download_Exception{failure});
  Log::Debug(failure);
  co_return std::nullopt;
}

Task<HotfixType> HotUpdateHelper::CheckRemoteVersionAsync(size_t index) {
  if (index >= _remoteUrlList.size()) {
    Log::Error("{0} remote url is null", index);
    co_return HotfixType::NotInternet;
  }
  const std::string url =
      JoinUrl(JoinUrl(_remoteUrlList[index], kAppVersion), PathHelper::VersionUrl);
  const auto remote = Decode<Version>(co_await DownloadingAssets(url));
  const auto local = Decode<Version>(ReadWholeFile(InFolder(PathHelper::VersionUrl)));
  // An unreachable server is reported before an unreadable local version, and the members change
  // only when both versions were read.
  if (!remote) co_return HotfixType::NotInternet;
  if (!local) co_return HotfixType::App;
  _remoteVersion = remote;
  _localVersion = local;
  co_return _localVersion->Comparison(*remote);
}

Task<> HotUpdateHelper::GetLocalAndRemoteVersionConfig(size_t index) {
  const std::string address = GetRealAssetUrl(index);
  if (address.empty()) throw std::invalid_argument("remoteUrl");
  auto remote = Decode<VersionConfig>(
      co_await DownloadingAssets(JoinUrl(address, PathHelper::VersionConfigUrl)));
  // Both lists are set together, so a remote list implies a local one; QueueIfChanged relies on
  // that when it dereferences the local list unchecked.
  if (remote) {
    // Without its own list the folder is compared by the digests of what it holds.
    _localVersionConfig = ReadLocalVersionConfig().value_or(VersionConfig());
    _remoteVersionConfig = std::move(remote);
    co_return;
  }
  Log::Error("GetLocalAndRemoteVersionConfig local or remote is null");
  if (index == 1) Report("sencond remoteVersionConfig get failed", "36_6");
}

Task<> HotUpdateHelper::AwaitRemoteList(size_t index) {
  const int64_t limit = TimeUtil::GetServerSeconds() + kListTimeLimit;
  // Each round tries the given address and then the next. The clock is read only between rounds,
  // so a request under way is not cut short by this limit.
  while (!_remoteVersionConfig && TimeUtil::GetServerSeconds() <= limit) {
    co_await GetLocalAndRemoteVersionConfig(index);
    if (_remoteVersionConfig) break;
    Report("remoteVersionConfig get failed", "36_2");
    co_await GetLocalAndRemoteVersionConfig(index + 1);
  }
  if (!_remoteVersionConfig) throw std::runtime_error("PaddingDownloadAsync time out");
}

void HotUpdateHelper::QueueIfChanged(const std::string& path, const FileVersionConfig& remote) {
  if (IsVersionFile(path)) return;
  const std::optional<fs::path> file = ConfinedPath(PathHelper::HotfixResPath(), path);
  // Such an entry is skipped and the rest of the update goes on. It also means that no queued path
  // can make InFolder throw in FetchFile.
  if (!file) return Log::Error("The hot update names a file outside its folder: " + path);
  auto& listed = _localVersionConfig->FileDict;
  // A listed file is judged by its listed digest without being read; only an unlisted one is
  // hashed from disk.
  const std::string digest = listed.contains(path)        ? listed.at(path).MD5
                             : fs::is_regular_file(*file) ? MD5Helper::FileMD5(*file)
                                                          : "";
  if (digest == remote.MD5) return;
  listed.erase(path);
  if (IsFetchable(path)) {
    _needHotfixAssets.push_back(path);
    _totalSize += remote.Size;
  }
  Log::Debug("{0} has changed; {1} bytes to fetch", path, _totalSize);
}

// The local list loses the changed files before any is fetched. So a run that is cut off leaves
// them to be judged by their own digests, and the next fetches only what is still missing.
Task<bool> HotUpdateHelper::PaddingDownloadAsync(size_t index) {
  co_await AwaitRemoteList(index);
  // The local version must have been set by CheckRemoteVersionAsync or SetLocalVersioni before
  // this call.
  if (!_localVersion) {
    Report("localVersion is null", "36_3");
    throw std::runtime_error("Not Found Version Config. in Local!!!!!!!!!!!!");
  }
  _totalSize = 0;
  int walked = 0;
  for (const auto& [path, file] : _remoteVersionConfig->FileDict) {
    // Hashing many files would stall the game, so the walk gives way before entries 1, 101, 201
    // and so on; 250 entries take three waits.
    if (walked++ % kEntriesPerFrame == 0) co_await NextFrame();
    QueueIfChanged(path, file);
  }
  CoverLocalVersionCode(_localVersionConfig);
  co_return true;
}

// Whether the file may be tried again.
bool HotUpdateHelper::CountFailure(const std::string& path) {
  // The count is kept per path and is shared by failed downloads and failed writes. With a limit
  // of 5, failures one to four give true and the fifth gives false.
  return ++mTryTimes[path] < MAX_TRY_TIME;
}

Task<HotUpdateHelper::Fetch> HotUpdateHelper::FetchFile(std::string path) {
  // Only a failed write comes round again, and then from the second address. A failed download or
  // a wrong digest returns at once and leaves the retry to DownloadAsync.
  for (size_t index = 0;; index = 1) {
    const std::optional<std::string> bytes =
        co_await DownloadingAssets(JoinUrl(GetRealAssetUrl(index), path));
    // The version files skip the digest test, which also avoids looking up a path that the list
    // need not hold.
    if (!bytes || (!IsVersionFile(path) &&
                   MD5Helper::GetTextMD5(*bytes) != _remoteVersionConfig->FileDict.at(path).MD5)) {
      Report("download file failed, add try list", "36_4");
      co_return Fetch::kFailed;
    }
    // A listed file has matched its digest by now, so fetching it again would bring the same
    // bytes; hence a refusal is final.
    if (const std::optional<std::string> fault = FaultOfDownload(path, *bytes)) {
      Report("download file refused", "36_4");
      Log::FirebaseException(FormatError("The downloaded " + path + " was refused: " + *fault));
      co_return Fetch::kRefused;
    }
    try {
      WriteFileAtomically(InFolder(path), *bytes);
      co_return Fetch::kTaken;
    } catch (const std::exception& error) {
      Report("update file failed", "36_5");
      Log::Error(std::string("Download file Error. ") + error.what() + "  Name:" + path);
      if (!CountFailure(path)) co_return Fetch::kFailed;
    }
  }
}

// Whether a file whose attempt has ended may be tried again; a refused one never is.
bool HotUpdateHelper::MayRetry(const std::string& path, Fetch result) {
  return result == Fetch::kFailed && CountFailure(path);
}

Task<bool> HotUpdateHelper::DownloadAsync() {
  bool isWhole = true;
  while (!_needHotfixAssets.empty()) {
    // The path is copied because pop_front destroys the element it came from.
    const std::string path = _downloadingAsset = _needHotfixAssets.front();
    _needHotfixAssets.pop_front();
    Log::Debug("{0} files are left to fetch", _needHotfixAssets.size());
    if (const Fetch result = co_await FetchFile(path); result != Fetch::kTaken) {
      if (MayRetry(path, result)) {
        // It goes to the back, so the other files get their turn before the retry.
        _needHotfixAssets.push_back(path);
      } else {
        isWhole = false;
      }
    }
    _downloadedAssets.insert(path);
  }
  // These two say that the update is there, so they come last, and only if it is.
  for (const std::string path : {PathHelper::VersionConfigUrl, PathHelper::VersionUrl}) {
    _downloadingAsset = path;
    // The result starts as failed only to enter the loop; a file given up earlier leaves isWhole
    // false and skips both.
    for (Fetch result = Fetch::kFailed; isWhole && result != Fetch::kTaken;) {
      result = co_await FetchFile(path);
      if (result != Fetch::kTaken) isWhole = MayRetry(path, result);
    }
  }
  _downloadingAsset.clear();
  co_return isWhole;
}

}  // namespace thornvale
