/*
 * Flattens the attributes of an XML document into one dictionary that loading and lookup share, so
 * a document has to be read before its keys are found.
 */
#include "services/localization/local_str_manager.h"

#include <pugixml.hpp>

#include "engine/base/run_local.h"

namespace thornvale {
namespace {

engine::RunLocal<std::unordered_map<std::string, std::string>> strDictionary;

void StoreAttributes(const std::string& prefix, pugi::xml_node element) {
  // Assignment lets a later element replace an earlier one with the same path, within a file or
  // across files.
  for (const pugi::xml_attribute attribute : element.attributes()) {
    (*strDictionary)[prefix + ".@" + attribute.name()] = attribute.value();
  }
}

}  // namespace

void LocalStrManager::loadXml(const std::string& path) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(path.c_str());
  if (!result) throw std::runtime_error(path + ": " + result.description());
  readXml(document);
}

void LocalStrManager::readXml(const pugi::xml_document& document) {
  // Two levels below <lang> are read and deeper elements are passed over; without that root the
  // loop has nothing to visit.
  for (const pugi::xml_node group : document.child("lang")) {
    const std::string name = group.name();
    StoreAttributes(name, group);
    for (const pugi::xml_node member : group) StoreAttributes(name + "." + member.name(), member);
  }
}

std::string LocalStrManager::getString(const std::string& key) {
  const auto found = strDictionary->find(key);
  return found == strDictionary->end() ? std::string() : found->second;
}

}  // namespace thornvale
