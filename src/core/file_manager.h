#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/xml_manager.h"

namespace thornvale {

namespace FilePathDef {

inline constexpr const char* setingsConfigPath = "Pack/XmlData/Settings";
// The packed version list, the captured debug log, and the folder of downloaded resources.
std::filesystem::path versionPath();
std::filesystem::path m_outDebugPath();
std::filesystem::path m_pagePath();

}  // namespace FilePathDef

namespace FileManager {

// These take a path in the data folder, and refuse one that leads out of it. A save replaces the
// file whole or, reporting why and giving false, not at all.
bool saveFile(std::string_view relativePath, std::span<const uint8_t> bytes);
bool saveFileByString(std::string_view relativePath, std::string_view text);
inline bool LoadFile(std::string_view relativePath, std::span<const uint8_t> bytes) {
  return saveFile(relativePath, bytes);
}
// Writes the text as the file's one line; throws when it cannot.
void CreateOrOPenFile(std::string_view relativePath, std::string_view text);
// The first line; empty when there is no such file.
std::string LoadFileAndIntialSpeed(std::string_view relativePath);

// The text without its line breaks; nothing, and reported, when it cannot be read.
std::optional<std::string> getFile(const std::filesystem::path& path);
void deleteFile(const std::filesystem::path& path);
int64_t GetLength(const std::filesystem::path& path);
std::string GetMD5String(std::span<const uint8_t> bytes);

inline void saveXml(const std::filesystem::path& path, const XmlDocument& document) {
  XmlManager::saveXml(document, path);
}
inline XmlDocument getXml(const std::filesystem::path& path) { return XmlManager::loadXml(path); }
// Documents kept for the run under the paths of their data files.
void LoadXML(const std::string& resourcePath);
XmlDocument saveXmlDocument(const std::string& resourcePath, std::string_view text);
XmlDocument getXmlDocumentInDic(const std::string& resourcePath);

}  // namespace FileManager
}  // namespace thornvale
