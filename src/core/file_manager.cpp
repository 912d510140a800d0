/*
 * Reads, writes and removes files, and keeps parsed XML documents for the run. Functions that take
 * a relative path resolve it through InDataFolder, while those that take a full path use it as
 * given. LoadXML fetches a text from the resources service and stores its document, which
 * getXmlDocumentInDic later finds under the same path.
 */
#include "core/file_manager.h"

#include <map>
#include <stdexcept>

#include "core/game_app.h"
#include "core/log.h"
#include "engine/device/files.h"
#include "services/resources/resources_service.h"
#include "util/md5_helper.h"
#include "util/path_helper.h"

namespace thornvale {

namespace fs = std::filesystem;

fs::path FilePathDef::versionPath() { return fs::path(PathHelper::InAppResPath()) / "version.xml"; }
fs::path FilePathDef::m_outDebugPath() { return DataFolder() / "ANDROID/outLog.txt"; }
fs::path FilePathDef::m_pagePath() { return DataFolder() / "ANDROID/Resources/"; }

namespace FileManager {
namespace {

RunLocal<std::map<std::string, XmlDocument>> xmlDic;

// Names of downloaded files come from the server's lists.
fs::path InDataFolder(std::string_view relativePath) {
  // Drops a leading root and folds the dots: "/a/../b.txt" becomes "b.txt", while "a/../../b"
  // becomes "../b" and is refused.
  const fs::path path = fs::path(relativePath).relative_path().lexically_normal();
  if (path.empty() || *path.begin() == "..") {
    throw std::invalid_argument("not a file of the data folder: " + std::string(relativePath));
  }
  return DataFolder() / path;
}

}  // namespace

bool saveFile(std::string_view relativePath, std::span<const uint8_t> bytes) {
  return saveFileByString(relativePath,
                          {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool saveFileByString(std::string_view relativePath, std::string_view text) {
  // The path is resolved inside the guard, so a refused one gives false as a failed write does.
  return Log::Guard([&] { WriteFileAtomically(InDataFolder(relativePath), text); });
}

void CreateOrOPenFile(std::string_view relativePath, std::string_view text) {
  WriteFileAtomically(InDataFolder(relativePath), std::string(text) + '\n');
}

std::string LoadFileAndIntialSpeed(std::string_view relativePath) {
  const std::string text = ReadWholeFile(InDataFolder(relativePath)).value_or("");
  // Without a line break the search gives npos and the whole text is taken; "12\r\n34" gives "12".
  return text.substr(0, text.find_first_of("\r\n"));
}

std::optional<std::string> getFile(const fs::path& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (text) {
    // Nothing takes the place of a break: "a\r\nb" becomes "ab".
    std::erase_if(*text, [](char letter) { return letter == '\r' || letter == '\n'; });
  } else {
    Log::FirebaseException(std::runtime_error("cannot read " + path.string()));
  }
  return text;
}

// An absent file is no error here, whereas GetLength throws for one.
void deleteFile(const fs::path& path) { fs::remove(path); }

int64_t GetLength(const fs::path& path) { return static_cast<int64_t>(fs::file_size(path)); }

std::string GetMD5String(std::span<const uint8_t> bytes) { return MD5Helper::GetByteMD5(bytes); }

void LoadXML(const std::string& resourcePath) {
  saveXmlDocument(resourcePath, GameApp::Resolve<IResourcesService>()->LoadDataStr(resourcePath));
}

XmlDocument saveXmlDocument(const std::string& resourcePath, std::string_view text) {
  // The right side is evaluated first, so when parsing throws, an earlier document under this path
  // stays.
  return (*xmlDic)[resourcePath] = XmlManager::loadInfo(text);
}

XmlDocument getXmlDocumentInDic(const std::string& resourcePath) {
  const auto found = xmlDic->find(resourcePath);
  return found == xmlDic->end() ? nullptr : found->second;
}

}  // namespace FileManager
}  // namespace thornvale
