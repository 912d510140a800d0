/*
 * Reads a data file from the update folder or else from the packaged content, and keeps its bytes
 * by relative path, so a file that changes later is not read again by the same loader.
 */
#include "services/resources/data_loader.h"

#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "engine/device/files.h"
#include "util/path_helper.h"

namespace thornvale {

bool DataLoader::Exists(std::string_view path) {
  if (path.starts_with(PathHelper::HotfixResPath())) {
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
  }
  const std::string inApp = PathHelper::InAppResPath();
  // Content goes by paths below its root, so the root and the outer slashes come off.
  return path.starts_with(inApp) && Content::Exists(Trim(path.substr(inApp.size()), "/"));
}

const std::vector<uint8_t>& DataLoader::LoadData(const std::string& path) {
  if (const auto cached = _cacheBytes.find(path); cached != _cacheBytes.end()) {
    return cached->second;
  }
  const std::string updated = PathHelper::HotfixResPath() + "/" + path;
  const std::optional<std::string> bytes =
      Exists(updated) ? ReadWholeFile(updated) : Content::Read(path);
  if (!bytes) {
    throw std::runtime_error("you load data is is none. " + PathHelper::InAppResPath() + "/" +
                             path);
  }
  // The returned reference outlasts later loads: an unordered_map does not move its elements when
  // it grows, and nothing here erases them.
  return _cacheBytes.try_emplace(path, bytes->begin(), bytes->end()).first->second;
}

Task<std::vector<uint8_t>> DataLoader::LoadDataAsync(std::string path) {
  if (!_cacheBytes.contains(path)) co_await NextFrame();
  co_return LoadData(path);
}

}  // namespace thornvale
