#pragma once

#include <filesystem>
#include <string>

#include "core/singleton.h"
#include "core/xml_manager.h"

namespace thornvale {

// A developer's XML configuration file, and plain downloads.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  // Both throw when the file or one of its two values is missing.
  void loadXml() { parseXml(XmlManager::loadXml(configURL)); }
  void parseXml(const XmlDocument& xml);

  // Fetches the file into the folder, under the last part of its address; false on any failure.
  static Task<bool> downLoad(std::string url, std::filesystem::path savePath);

  std::filesystem::path configURL = "Assets/Script/Logic/Config.xml";
  std::string quicker;
  std::string sever_ip;
};

}  // namespace thornvale
