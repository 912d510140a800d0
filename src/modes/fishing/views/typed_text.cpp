/*
 * Shows a rich text in a label in growing pieces, without ever cutting a tag or a UTF-8 letter in
 * two. LetterEnds lists the byte offsets to cut at, Closed repairs each cut, and TypeText waits an
 * equal share of the time after each one. The last step sets the text itself, so a tag behind the
 * last letter is shown too.
 */
#include "modes/fishing/views/typed_text.h"

#include <utf8cpp/utf8.h>

#include <vector>

#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Where each step of the typing ends: after a letter, or after a tag and the letter behind it.
std::vector<size_t> LetterEnds(const std::string& text) {
  // "<b>Hi</b>" gives {4, 5}: the closing tag adds no step of its own.
  std::vector<size_t> ends;
  auto at = text.begin();
  while (at != text.end()) {
    while (at != text.end() && *at == '<') {
      const size_t close = text.find('>', static_cast<size_t>(at - text.begin()));
      // A '<' that no '>' follows is typed as a plain letter.
      if (close == std::string::npos) break;
      at = text.begin() + static_cast<std::ptrdiff_t>(close) + 1;
    }
    if (at == text.end()) break;
    utf8::next(at, text.end());
    ends.push_back(static_cast<size_t>(at - text.begin()));
  }
  return ends;
}

// Closes the tags left open by a cut.
std::string Closed(const std::string& shown) {
  // A stack, innermost tag last: "<b>H" comes back as "<b>H</b>".
  std::vector<std::string> open;
  for (size_t at = shown.find('<'); at != std::string::npos; at = shown.find('<', at + 1)) {
    const size_t close = shown.find('>', at);
    if (close == std::string::npos) break;
    std::string tag = shown.substr(at + 1, close - at - 1);
    if (!tag.empty() && tag[0] == '/') {
      if (!open.empty()) open.pop_back();
    } else {
      open.push_back(tag.substr(0, tag.find_first_of("= ")));
    }
  }
  std::string whole = shown;
  for (auto tag = open.rbegin(); tag != open.rend(); ++tag) whole += "</" + *tag + ">";
  return whole;
}

}  // namespace

Task<> TypeText(Handle<Text> label, std::string text, float seconds) {
  const std::vector<size_t> ends = LetterEnds(text);
  if (ends.empty()) co_return SetContent(label, text);
  const float step = seconds / static_cast<float>(ends.size());
  for (const size_t end : ends) {
    SetContent(label, Closed(text.substr(0, end)));
    co_await Delay(step);
  }
  SetContent(label, text);
}

}  // namespace thornvale
