#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

// The XML manifest of the bundles on a plain file server, whose address is WWWManager::m_post.
// Malformed input throws.
class IncrementalUpdate {
 public:
  static constexpr char m_xmlName[] = "Resources.xml";
  static constexpr char m_wwwPath[] = "ANDROID/Resources/";

  struct DownLoadInfo {
    std::string m_path;
    std::string m_md5;
    int64_t m_length = 0;
    bool operator==(const DownLoadInfo&) const = default;
  };
  struct NeedUpdateData {
    std::vector<std::string> m_paths;
    int64_t m_length = 0;
  };
  struct VersionData {
    explicit VersionData(const std::string& version);
    // The place of the first of the three parts that differs, or 3; 2 without another.
    int Comparison(const VersionData* otherVersion) const;

    std::string m_version, m_evolution, m_transformation, m_modify;
  };

  static std::string XMLUrl();
  static std::string GetAssetBundleUrl(const std::string& xmlUrl);
  // Where the file at an address is kept. Both throw for one that leads out of the data folder.
  static std::string GetDownLoadPathByWWW(const std::string& path);
  static std::string GetLocalResourcesPathByWWW(const std::string& path);

  // Writes the manifest of the bundles below `path` + "Resources/".
  static void SaveDirectory(const std::string& path);
  static std::vector<DownLoadInfo> GetDownLoadDirectory(const std::string& path);
  static void SaveDownLoadDirectory(const std::string& path,
                                    const std::vector<DownLoadInfo>& infos);
  // With `isWWW` the text's first character is skipped.
  static std::vector<DownLoadInfo> OpenDownLoadDirectory(const std::string& info, bool isWWW);
  static std::string GetVersion(const std::string& info, bool isWWW);
  static NeedUpdateData GetNeedUpdateDataByDownLoadInfo(const std::vector<DownLoadInfo>& wwwInfo,
                                                        const std::vector<DownLoadInfo>& localInfo);
};

}  // namespace thornvale
