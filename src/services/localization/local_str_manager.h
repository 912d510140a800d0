#pragma once

#include <string>

namespace pugi {
class xml_document;
}

namespace thornvale {

// An older store of texts, read from the attributes of an XML file: <tip title="..."> is found as
// "tip.@title", and <ok text="..."> inside it as "tip.ok.@text".
class LocalStrManager {
 public:
  // Throws when the file is missing or is not XML.
  static void loadXml(const std::string& path);
  static void readXml(const pugi::xml_document& document);
  // Empty for an unknown key.
  static std::string getString(const std::string& key);
};

}  // namespace thornvale
