/*
 * Turns UTF-8 text into a list of styled characters, with or without tags. The bytes are first
 * decoded to code points, so that the parser steps by character; a tag's inside is encoded back to
 * UTF-8 to be read. In one pass, opening tags push colours and sizes on stacks, closing tags pop
 * them, and an added character takes the top of each. A tag that is not known goes into the list
 * as ordinary characters.
 */
#include "engine/widgets/text/rich_text.h"

#include <utf8.h>

#include <charconv>
#include <iterator>

namespace engine {
namespace {

std::string_view Unquote(std::string_view text) {
  size_t first = text.find_first_not_of("\"' ");
  if (first == text.npos) return {};
  // The end also loses slashes, so a value written as "x"/ gives x, while a slash inside a path
  // stays.
  return text.substr(first, text.find_last_not_of("\"' /") - first + 1);
}

std::string_view Attribute(std::string_view tag, std::string_view nameAndEquals) {
  size_t at = tag.find(nameAndEquals);
  if (at == tag.npos) return {};
  std::string_view rest = tag.substr(at + nameAndEquals.size());
  return Unquote(rest.substr(0, rest.find(' ')));
}

// "30", "+4" or "80%", as a multiple of the font size.
std::optional<float> ParseScale(std::string_view text, float fontSize) {
  constexpr float kLargest = 16;
  bool relative = text.starts_with('+') || text.starts_with('-');
  // from_chars reads a minus sign but refuses a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return {};
  // At font size 20, 30 gives 1.5, +4 gives 1.2, -5 gives 0.75 and 80% gives 0.8.
  float scale = text.ends_with('%') ? value / 100 : value / fontSize + (relative ? 1 : 0);
  return scale > 0 && scale <= kLargest ? std::optional(scale) : std::nullopt;
}

class RichTextParser {
 public:
  explicit RichTextParser(float fontSize) : _fontSize(fontSize) {}

  std::vector<StyledChar> Parse(std::u32string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
      // A second opening bracket before the closing one makes the first plain text, so a lone
      // less-than sign does not swallow the tag after it.
      size_t close = text[i] == U'<' ? text.find_first_of(U"<>", i + 1) : text.npos;
      bool isTag = close != text.npos && text[close] == U'>';
      if (isTag && ApplyTag(EncodeUtf8(text.substr(i + 1, close - i - 1)))) {
        i = close;
      } else {
        Add(text[i]);
      }
    }
    return std::move(_chars);
  }

 private:
  StyledChar& Add(char32_t code) {
    StyledChar& added = _chars.emplace_back();
    added.code = code;
    added.underline = _underline;
    // The innermost size counts alone; nested sizes do not multiply.
    if (!_scales.empty()) added.scale = _scales.back();
    if (!_colors.empty()) added.color = _colors.back();
    return added;
  }

  bool ApplyTag(std::string_view tag) {
    std::string_view name = tag.substr(0, tag.find_first_of("= "));
    std::string_view value = name.size() < tag.size() ? Unquote(tag.substr(name.size() + 1)) : "";
    if (name == "color") {
      _colors.push_back(Color::Parse(value));
    } else if (name == "/color") {
      if (!_colors.empty()) _colors.pop_back();
    } else if (name == "size") {
      // An unreadable size still pushes an entry, so its closing tag does not pop the size around
      // it.
      _scales.push_back(ParseScale(value, _fontSize).value_or(1));
    } else if (name == "/size") {
      if (!_scales.empty()) _scales.pop_back();
    } else if (name == "u" || name == "/u") {
      _underline = name == "u";
    } else if (name == "sprite" || name == "quad") {
      StyledChar& square = Add(kSquareCode);
      square.sprite = Attribute(tag, "name=");
      // Without a readable size, the square keeps the scale that Add took from the size around it.
      square.scale = ParseScale(Attribute(tag, "size="), _fontSize).value_or(square.scale);
    } else if (name == "br" || name == "br/") {
      Add(U'\n');
    } else {
      if (name.starts_with('/')) name.remove_prefix(1);
      return name == "b" || name == "i" || name == "a";
    }
    return true;
  }

  float _fontSize;
  std::vector<StyledChar> _chars;
  std::vector<std::optional<Color>> _colors;
  std::vector<float> _scales;
  bool _underline = false;
};

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, float fontSize) {
  return RichTextParser(fontSize).Parse(DecodeUtf8(text));
}

std::vector<StyledChar> ParsePlainText(std::string_view text) {
  std::vector<StyledChar> chars;
  for (char32_t code : DecodeUtf8(text)) chars.emplace_back().code = code;
  return chars;
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  for (auto at = text.begin(); at != text.end();) {
    auto invalid = utf8::find_invalid(at, text.end());
    // Up to the first bad byte the text is known to be valid, so the unchecked decoder may be
    // used. One byte is then replaced and skipped: a three-byte character cut to two bytes gives
    // two replacements.
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(decoded));
    if (invalid == text.end()) break;
    decoded += kReplacement;
    at = invalid + 1;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

}  // namespace engine
