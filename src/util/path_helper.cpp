/*
 * Builds the folders of downloaded and packed files and holds the root address for downloads.
 * SetCdnDownloadFileRootUrl has to run before the getter or CdnGiftTexturePath is used, since both
 * read the string it stores.
 */
#include "util/path_helper.h"

#include <filesystem>

#include "core/prelude.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/device/files.h"

namespace thornvale {
namespace {

constexpr std::string_view kSdkConfigFile = "SdkConfig.json";

RunLocal<std::string> cdnRoot;

}  // namespace

std::string PathHelper::HotfixResPath() { return DataFolder() / "Resources"; }

std::string PathHelper::InAppResPath() {
  // The link names the running program, so the result does not depend on the working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packed";
}

std::string PathHelper::LocalGiftTexturePath() { return DataFolder() / "Download/GiftIcon/"; }

std::string PathHelper::CdnDownloadFileRootUrl() { return *cdnRoot; }
void PathHelper::SetCdnDownloadFileRootUrl(std::string url) { *cdnRoot = std::move(url); }

// The content server has one folder for all that is not a phone.
std::string PathHelper::BundleDirName() { return EnumName(PlatformType::Windows); }

bool PathHelper::IsLocalFile(std::string_view fileName) {
  // Looks for the name anywhere in the text, so a path that leads to the file matches too.
  return Contains(fileName, LocalConfigUrl) || Contains(fileName, LocalLangUrl) ||
         Contains(fileName, kSdkConfigFile);
}

}  // namespace thornvale
