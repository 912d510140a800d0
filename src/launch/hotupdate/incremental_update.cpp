#include "launch/hotupdate/incremental_update.h"

#include "core/file_manager.h"
#include "core/xml_manager.h"
#include "engine/assets/content.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/device/files.h"
#include "launch/hotupdate/confined_path.h"
#include "launch/hotupdate/www_manager.h"
#include "util/md5_helper.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

constexpr char kPlatformFolder[] = "ANDROID/";

std::string LocalPath(const fs::path& folder, const std::string& address,
                      const std::string& prefix) {
  return ConfinedPath(folder, address.starts_with(prefix) ? address.substr(prefix.size()) : address)
      .value();
}

XmlManager::FlatXml Read(const std::string& text, bool isWWW = false) {
  return XmlManager::readXml(XmlManager::loadInfo(text, isWWW));
}

}  // namespace

IncrementalUpdate::VersionData::VersionData(const std::string& version) : m_version(version) {
  const std::vector<std::string> parts = Split(version, '.');
  m_evolution = parts.at(0);
  m_transformation = parts.at(1);
  m_modify = parts.at(2);
}

int IncrementalUpdate::VersionData::Comparison(const VersionData* otherVersion) const {
  if (!otherVersion) return 2;
  if (m_evolution != otherVersion->m_evolution) return 0;
  if (m_transformation != otherVersion->m_transformation) return 1;
  return m_modify != otherVersion->m_modify ? 2 : 3;
}

std::string IncrementalUpdate::XMLUrl() {
  return WWWManager::m_post() + kPlatformFolder + m_xmlName;
}

std::string IncrementalUpdate::GetAssetBundleUrl(const std::string& xmlUrl) {
  return WWWManager::m_post() + m_wwwPath + xmlUrl;
}

std::string IncrementalUpdate::GetDownLoadPathByWWW(const std::string& path) {
  return LocalPath(FilePathDef::m_pagePath(), path, GetAssetBundleUrl(""));
}

std::string IncrementalUpdate::GetLocalResourcesPathByWWW(const std::string& path) {
  return LocalPath(DataFolder() / kPlatformFolder, path, WWWManager::m_post() + kPlatformFolder);
}

void IncrementalUpdate::SaveDirectory(const std::string& path) {
  if (fs::is_directory(path))
    SaveDownLoadDirectory(path + m_xmlName, GetDownLoadDirectory(path + "Resources/"));
}

std::vector<IncrementalUpdate::DownLoadInfo> IncrementalUpdate::GetDownLoadDirectory(
    const std::string& path) {
  std::vector<DownLoadInfo> infos;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(path)) {
    if (!file.is_regular_file() || file.path().extension() != ".AssetBundle") continue;
    infos.push_back({file.path().string().substr(path.size()), MD5Helper::FileMD5(file),
                     static_cast<int64_t>(file.file_size())});
  }
  std::ranges::sort(infos, {}, &DownLoadInfo::m_path);
  return infos;
}

void IncrementalUpdate::SaveDownLoadDirectory(const std::string& path,
                                              const std::vector<DownLoadInfo>& infos) {
  fs::create_directories(fs::absolute(path).parent_path());
  const XmlDocument manifest = XmlManager::createXml(path);
  const std::string settings =
      Content::Read(std::string(FilePathDef::setingsConfigPath) + ".xml").value();
  XmlManager::writeXml(manifest, "versionData", "", {{"version", Read(settings).at("version")}});
  XmlManager::writeXml(manifest, "rootData", "", {{"count", std::to_string(infos.size())}});
  for (size_t i = 0; i < infos.size(); ++i) {
    XmlManager::writeXml(manifest, Format("path{0}", i), "",
                         {{"path", Replace(infos[i].m_path, "\\", "/")},
                          {"md5", infos[i].m_md5},
                          {"length", std::to_string(infos[i].m_length)}});
  }
  XmlManager::saveXml(manifest, path);
}

std::vector<IncrementalUpdate::DownLoadInfo> IncrementalUpdate::OpenDownLoadDirectory(
    const std::string& info, bool isWWW) {
  const XmlManager::FlatXml values = Read(info, isWWW);
  std::vector<DownLoadInfo> infos;
  for (int i = 0, count = ParseInt(values.at("rootData.@count")); i < count; ++i) {
    const auto value = [&](const char* name) { return values.at(Format("path{0}.@{1}", i, name)); };
    infos.push_back({value("path"), value("md5"), ParseLong(value("length"))});
  }
  return infos;
}

std::string IncrementalUpdate::GetVersion(const std::string& info, bool isWWW) {
  return Read(info, isWWW).at("versionData.@version");
}

IncrementalUpdate::NeedUpdateData IncrementalUpdate::GetNeedUpdateDataByDownLoadInfo(
    const std::vector<DownLoadInfo>& wwwInfo, const std::vector<DownLoadInfo>& localInfo) {
  NeedUpdateData needed;
  for (const DownLoadInfo& remote : wwwInfo) {
    const auto local = std::ranges::find(localInfo, remote.m_path, &DownLoadInfo::m_path);
    if (local != localInfo.end() && local->m_md5 == remote.m_md5) continue;
    needed.m_paths.push_back(remote.m_path);
    needed.m_length += remote.m_length;
  }
  return needed;
}

}  // namespace thornvale
