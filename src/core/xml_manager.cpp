/*
 * Loads, edits and saves small XML documents through pugixml, and flattens them into a map of
 * dotted keys. Edits split the dotted name, find the place under the root and change the shared
 * tree in memory, so they reach a file only through saveXml. Where siblings share a name, changing
 * or deleting goes to the first of them, while a key in the flattened map keeps the last value
 * read. The map is a copy and does not follow later edits.
 */
#include "core/xml_manager.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "core/prelude.h"
#include "engine/base/text.h"
#include "engine/device/files.h"

namespace thornvale::XmlManager {
namespace {

// Turns a null document into the same exception as one without a root.
pugi::xml_node Root(const XmlDocument& document) {
  const pugi::xml_node root = document ? document->child("root") : pugi::xml_node();
  if (!root) throw std::out_of_range("the document has no root element");
  return root;
}

// The parent that a dotted name points into, which may be missing, and the name below it.
std::pair<pugi::xml_node, std::string> Address(const XmlDocument& document,
                                               const std::string& nodeName) {
  const std::vector<std::string> parts = Split(nodeName, '.');
  if (parts.size() == 1) return {Root(document), nodeName};
  // A missing first part gives pugixml's null node, on which later calls do nothing: Element then
  // throws, and writeXml adds nothing.
  return {Root(document).child(parts[0].c_str()), parts[1]};
}

pugi::xml_node Element(const XmlDocument& document, const std::string& nodeName) {
  const auto [parent, name] = Address(document, nodeName);
  const pugi::xml_node element = parent.child(name.c_str());
  if (!element) throw std::out_of_range("the document has no element " + nodeName);
  return element;
}

std::string InnerText(pugi::xml_node node) {
  std::string text;
  // Takes in the text of nested elements too, so an "a" holding x and then a "b" with y gives xy.
  for (const pugi::xpath_node& part : node.select_nodes(".//text()")) text += part.node().value();
  return text;
}

void ReadAttributes(pugi::xml_node element, const std::string& key, FlatXml& values) {
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    values[key + ".@" + attribute.name()] = attribute.value();
  }
}

void ReadText(pugi::xml_node element, const std::string& key, FlatXml& values) {
  // An element without text gets no key, so getValueByKey gives an empty string for it and
  // readXmlValueBykey throws.
  if (std::string text = InnerText(element); !text.empty()) values[key] = std::move(text);
}

void SetAttribute(pugi::xml_node element, const std::string& name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name.c_str());
  if (!attribute) attribute = element.append_attribute(name.c_str());
  attribute = value.c_str();
}

}  // namespace

XmlDocument loadXml(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return loadInfo(*text);
}

XmlDocument loadInfo(std::string_view text, bool isWWW) {
  // Cuts a whole character rather than a byte: the byte order mark takes three bytes in UTF-8.
  const std::string xml = isWWW ? ToUtf8(ToCodePoints(text).substr(1)) : std::string(text);
  const auto document = std::make_shared<pugi::xml_document>();
  // The default flags drop the declaration; it is kept here so that saveXml writes back the one
  // read.
  const pugi::xml_parse_result result =
      document->load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration);
  if (!result) throw FormatError(std::string("malformed XML: ") + result.description());
  return document;
}

XmlDocument createXml(const std::filesystem::path& path) {
  const XmlDocument document = loadInfo(R"(<?xml version="1.0" encoding="UTF-8"?><root/>)");
  saveXml(document, path);
  return document;
}

void saveXml(const XmlDocument& document, const std::filesystem::path& path) {
  if (!document) throw NullReference("there is no document to save");
  std::ostringstream text;
  document->save(text, "  ");
  WriteFileAtomically(path, text.str());
}

FlatXml readXml(const XmlDocument& document) {
  FlatXml values;
  for (const pugi::xml_node& element : Root(document).children()) {
    if (element.type() != pugi::node_element) throw FormatError("the root holds loose text");
    const std::string name = element.name();
    ReadAttributes(element, name, values);
    // True for at most one child. An "a" holding only a "b" with 1 gives both "a" and "a.b" as 1;
    // with a second child, only the deeper keys get text. Indentation does not count, as the
    // parser drops text of white space alone.
    if (element.first_child() == element.last_child()) ReadText(element, name, values);
    for (const pugi::xml_node& child : element.children()) {
      ReadText(child, name + "." + child.name(), values);
      ReadAttributes(child, name + "." + child.name(), values);
    }
  }
  return values;
}

std::string readXmlValueBykey(const XmlDocument& document, const std::string& key) {
  // Flattens the whole document on each call; for several keys, call readXml once and look them up
  // in its map.
  return readXml(document).at(key);
}

std::string getValueByKey(const FlatXml& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

void writeXml(const XmlDocument& document, const std::string& nodeName, const std::string& value,
              const Attributes& attributes) {
  auto [parent, name] = Address(document, nodeName);
  // Appends even where the name exists already; updateXml is the one that replaces.
  const pugi::xml_node element = parent.append_child(name.c_str());
  if (!value.empty()) element.text() = value.c_str();
  for (const auto& [attribute, text] : attributes) SetAttribute(element, attribute, text);
}

void setAttribute(const XmlDocument& document, const std::string& nodeName, const std::string& name,
                  const std::string& value) {
  SetAttribute(Element(document, nodeName), name, value);
}

void setAttributes(const XmlDocument& document, const std::string& nodeName,
                   const Attributes& attributes) {
  const pugi::xml_node element = Element(document, nodeName);
  for (const auto& [name, value] : attributes) SetAttribute(element, name, value);
}

void updateXml(const XmlDocument& document, const std::string& nodeName, const std::string& value) {
  pugi::xml_node element = Element(document, nodeName);
  // Child elements go too, while attributes stay: updating "a" also removes "a.b".
  element.remove_children();
  element.text() = value.c_str();
}

void deleteXml(const XmlDocument& document, const std::string& nodeName) {
  const pugi::xml_node element = Element(document, nodeName);
  element.parent().remove_child(element);
}

}  // namespace thornvale::XmlManager
