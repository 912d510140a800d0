#pragma once

#include <string>
#include <string_view>

#include "engine/base/named_enum.h"

namespace thornvale {

ENGINE_ENUM(PlatformType, None, Android, iOS, Windows, WSA);

// The names of the settings and version files, and where downloads come from and go.
class PathHelper {
 public:
  static constexpr char VersionSplit = '.';
  static constexpr const char* VersionConfigUrl = "VersionConfig.version";
  static constexpr const char* VersionUrl = "Version.txt";
  static constexpr const char* LocalConfigUrl = "LocalConfig.ini";
  static constexpr const char* LocalLangUrl = "LocalLang.ini";
  static constexpr const char* LocalMapUrl = "LocalMap.ini";
  static constexpr const char* LocalMapUrl_1 = "LocalMap_1.ini";

  static std::string HotfixResPath();
  // The folder of the files that came with the program.
  static std::string InAppResPath();
  static std::string LocalGiftTexturePath();

  // Empty until the login gateway has named the content server.
  static std::string CdnDownloadFileRootUrl();
  static void SetCdnDownloadFileRootUrl(std::string url);
  static std::string CdnGiftTexturePath() { return CdnDownloadFileRootUrl() + "/GiftIcon/"; }

  static std::string BundleDirName();
  static bool IsLocalFile(std::string_view fileName);
};

}  // namespace thornvale
