#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace thornvale {

using XmlDocument = std::shared_ptr<pugi::xml_document>;

// Reads and edits the two levels below a document's "root" element by dotted names: "a" is a child
// of the root and "a.b" a child of that. Malformed XML, a missing file or a missing element throws.
namespace XmlManager {

using Attributes = std::vector<std::pair<std::string, std::string>>;
using FlatXml = std::map<std::string, std::string>;

XmlDocument loadXml(const std::filesystem::path& path);
// `isWWW` says that the text starts with one character, such as a byte order mark, to be skipped.
XmlDocument loadInfo(std::string_view text, bool isWWW = false);
// A document with an empty root, which is saved at once.
XmlDocument createXml(const std::filesystem::path& path);
void saveXml(const XmlDocument& document, const std::filesystem::path& path);

// Texts under "a" and "a.b", attributes under "a.@x" and "a.b.@x".
FlatXml readXml(const XmlDocument& document);
std::string readXmlValueBykey(const XmlDocument& document, const std::string& key);
// Empty for a missing key.
std::string getValueByKey(const FlatXml& values, const std::string& key);

// Adds an element, unless its parent is missing.
void writeXml(const XmlDocument& document, const std::string& nodeName, const std::string& value,
              const Attributes& attributes = {});
void setAttribute(const XmlDocument& document, const std::string& nodeName, const std::string& name,
                  const std::string& value);
void setAttributes(const XmlDocument& document, const std::string& nodeName,
                   const Attributes& attributes);
void updateXml(const XmlDocument& document, const std::string& nodeName, const std::string& value);
void deleteXml(const XmlDocument& document, const std::string& nodeName);

}  // namespace XmlManager
}  // namespace thornvale
