/*
 * Turns XML into a tree of settings, and the texts of settings into typed values. Attributes and
 * child elements both become children, and each setting records its origin and line, which Fail
 * puts into the error it throws. Types made of numbers go through ParseNumbers, which checks how
 * many there are, while colours are looked up in a palette first. The last functions split lists,
 * find the node that a text refers to and read whole numbers.
 */
#include "engine/assets/setting.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"

namespace engine {
namespace {

struct Palette {
  // Without a palette file this is an empty setting, in which no name is found.
  Setting colors = Setting::Load("Kit/palette.xml").value_or(Setting());
};
RunLocal<Palette> palette;

// Turns a parsed document into settings that know their lines.
class XmlReader {
 public:
  XmlReader(std::string_view xml, const std::string& origin) : _origin(origin) {
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) {
      _lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  std::string Where(ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1;
    return _origin + ":" + std::to_string(line);
  }

  // Attributes are added before elements, so Child finds the attribute where both have the same
  // name. Comments and loose text do not become children.
  Setting Read(const pugi::xml_node& element, bool isRoot) const {
    Setting setting{element.name(), element.text().get(), {}, Where(element.offset_debug()), true};
    // A drawing inside another file is kept whole, as its text.
    if (setting.name == "svg" && !isRoot) {
      std::ostringstream drawing;
      element.print(drawing, "", pugi::format_raw);
      setting.text = std::move(drawing).str();
      return setting;
    }
    for (const pugi::xml_attribute& attribute : element.attributes()) {
      // Attributes take the line on which their element begins.
      setting.children.push_back({attribute.name(), attribute.value(), {}, setting.where});
    }
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() == pugi::node_element) setting.children.push_back(Read(child, false));
    }
    return setting;
  }

 private:
  // Only a reference, so the string passed to the constructor must outlive the reader.
  const std::string& _origin;
  std::vector<ptrdiff_t> _lineEnds;
};

template <class Vector>
void ParseVector(const Setting& setting, Vector& value) {
  using Number = typename Vector::value_type;
  const std::vector<double> numbers = ParseNumbers(setting, 1, Vector::length());
  // A single number fills all parts, and parts left out are zero: for three parts "2" gives 2 2 2,
  // and "2 5" gives 2 5 0. Vectors of whole numbers drop the fraction.
  value = Vector(static_cast<Number>(numbers.size() == 1 ? numbers[0] : 0));
  for (size_t i = 0; i < numbers.size(); ++i) {
    value[static_cast<int>(i)] = static_cast<Number>(numbers[i]);
  }
}

}  // namespace

Setting Setting::Parse(std::string_view xml, const std::string& origin) {
  // Made before the parsing, because it also turns the offset of a syntax error into a line.
  const XmlReader reader(xml, origin);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw ContentError(reader.Where(result.offset) + ": " + result.description());
  return reader.Read(document.document_element(), true);
}

std::optional<Setting> Setting::Load(std::string_view path) {
  // ReadAll also gives the origin for messages. Only the first file that can be read is parsed;
  // those of other roots are not merged into it. No file gives none, while a malformed one throws.
  const std::vector<Content::File> files = Content::ReadAll(path);
  if (files.empty()) return std::nullopt;
  return Parse(files.front().bytes, files.front().origin);
}

// Gives the first match, as a pointer into the children that holds only until that list changes.
const Setting* Setting::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &Setting::name);
  return found == children.end() ? nullptr : &*found;
}

void Setting::Fail(std::string_view problem) const {
  const std::string what = isElement ? "<" + name + ">" : name + "=\"" + text + "\"";
  throw ContentError(where + ": " + what + ": " + std::string(problem));
}

std::vector<double> ParseNumbers(const Setting& setting, size_t least, size_t most) {
  std::vector<double> numbers;
  for (const std::string& word : SplitAny(setting.text, " \t\r\n", EmptyParts::kSkip)) {
    const std::optional<double> number = TryParseDouble(word);
    if (!number) setting.Fail("'" + word + "' is not a number");
    numbers.push_back(*number);
  }
  if (numbers.size() < least) setting.Fail("too few numbers");
  if (numbers.size() > most) setting.Fail("too many numbers");
  return numbers;
}

void ParseSetting(const Setting& setting, bool& value) {
  const bool isDigit = setting.text == "0" || setting.text == "1";
  // The digits are settled here and the words are left to TryParseBool. The value is written only
  // on success, so a failure leaves the default in place.
  const std::optional<bool> parsed = isDigit ? setting.text == "1" : TryParseBool(setting.text);
  if (!parsed) setting.Fail("expected true or false");
  value = *parsed;
}

void ParseSetting(const Setting& setting, std::string& value) { value = setting.text; }
void ParseSetting(const Setting& setting, Vec2& value) { ParseVector(setting, value); }
void ParseSetting(const Setting& setting, Vec3& value) { ParseVector(setting, value); }
void ParseSetting(const Setting& setting, Vec4& value) { ParseVector(setting, value); }
void ParseSetting(const Setting& setting, Vec2i& value) { ParseVector(setting, value); }
void ParseSetting(const Setting& setting, Vec3i& value) { ParseVector(setting, value); }

// The palette goes first: a colour of its own that shares a common name ("lime") is the one the
// art is painted in.
void ParseSetting(const Setting& setting, Color& value) {
  // The text of a palette entry is read by this same function, so it may be a name, a colour or
  // numbers.
  if (const Setting* named = palette->colors.Child(setting.text))
    return ParseSetting(*named, value);
  if (const std::optional<Color> parsed = Color::Parse(setting.text)) {
    value = *parsed;
    return;
  }
  // What is left must be three or four numbers; with three the colour is opaque, so "1 0.5 0" gets
  // an alpha of 1.
  const std::vector<double> numbers = ParseNumbers(setting, 3, 4);
  const Vec4 channels(numbers[0], numbers[1], numbers[2], numbers.size() > 3 ? numbers[3] : 1);
  value = {channels.r, channels.g, channels.b, channels.a};
}

void ParseSetting(const Setting& setting, Rect& value) {
  const std::vector<double> numbers = ParseNumbers(setting, 4, 4);
  const Vec4 measures(numbers[0], numbers[1], numbers[2], numbers[3]);
  value = {measures[0], measures[1], measures[2], measures[3]};
}

// Children win over the text. Otherwise the text is split and blank parts are dropped: "a; b;"
// gives the two items "a" and "b", each with the name and place of the list, and an empty text
// gives none.
std::vector<Setting> detail::ItemsOf(const Setting& list) {
  std::vector<Setting> items = list.children;
  if (!items.empty()) return items;
  for (const std::string& text : Split(list.text, ';')) {
    if (!IsBlank(text)) items.push_back({list.name, Trim(text), {}, list.where});
  }
  return items;
}

// Searches outwards from the node, so the nearest match wins. Each step tries the text with Find,
// then at any depth below, then as the name of the node itself, before it moves on to the parent.
Handle<Node> detail::ResolveNode(const Setting& setting, Handle<Node> self) {
  for (Handle<Node> from = self; from; from = from->Parent()) {
    if (Handle<Node> found = from->Find(setting.text)) return found;
    if (Handle<Node> found = from->FindDeep(setting.text)) return found;
    if (from->name == setting.text) return from;
  }
  // Templates come last, so a node in the same tree hides a template of the same name.
  if (Handle<Node> other = LoadTemplate(setting.text)) return other;
  // Fail throws, so the function needs no return here.
  setting.Fail("there is no such node or template");
}

int64_t detail::ParseWhole(const Setting& setting) {
  const std::optional<int64_t> number = TryParseLong(setting.text);
  if (!number) setting.Fail("not a whole number or a known name");
  return *number;
}

}  // namespace engine
