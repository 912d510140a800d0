/*
 * Types rich text into a label one character at a time. SetText keeps a copy without the speed
 * tags for skipping, then starts TypeText, which builds up _currentText, takes markup whole
 * through TakeTags and waits after each typed character. Both the natural end and SkipTypeText
 * clear _typing and then call the completion callback. A new SetText stops the running routine
 * first, so one text is typed at a time.
 */
#include "guide/views/type_text_component.h"

#include <array>

#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/widgets/text.h"

namespace thornvale {
namespace {

constexpr std::string_view kSpeedTag = "[speed=";
constexpr std::array<const char*, 4> kUguiSymbols{"b", "i", "s", "u"};
constexpr std::array<const char*, 7> kUguiCloseSymbols{"b",    "i",     "s",          "u",
                                                       "size", "color", "line-indent"};

bool StartsAt(const std::string& text, size_t i, std::string_view with) {
  return text.compare(i, with.size(), with) == 0;
}

// Past the next ">" from i, or npos when there is none.
size_t PastClose(const std::string& text, size_t i, char close) {
  const size_t at = text.find(close, i);
  // npos + 1 would wrap to 0 and send the caller back to the start of the text, so npos is passed
  // on as it is.
  return at == std::string::npos ? at : at + 1;
}

}  // namespace

void TypeTextComponent::Init() {
  if (!label) label = Get<Text>();
}

void TypeTextComponent::SetText(const std::string& text, float speed) {
  Init();
  if (speed > 0) _defaultSpeed = speed;
  _finalText = ReplaceSpeed(text);
  if (label) label->SetText("");
  _routines.StopAll();
  _typing = true;
  _routines.Start(TypeText(text));
}

void TypeTextComponent::SkipTypeText() {
  if (!label || _finalText.empty()) return;
  // Stopped first, so that the routine neither types over the full text nor calls the callback a
  // second time.
  _routines.StopAll();
  _typing = false;
  label->SetText(_finalText);
  if (_onCompleteCallback) _onCompleteCallback();
}

std::string TypeTextComponent::ReplaceSpeed(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size();) {
    if (StartsAt(text, i, kSpeedTag)) {
      // With no "]" the position becomes npos, which ends the loop and drops the rest of the text.
      i = PastClose(text, i, ']');
      continue;
    }
    plain += text[i++];
  }
  return plain;
}

// Moves past the tags that start at i, adding them to what is shown; gives the new position.
size_t TypeTextComponent::TakeTags(const std::string& text, size_t i, std::string& tagType,
                                   bool& tagOpened) {
  const auto take = [&](size_t end) {
    _currentText += text.substr(i, end - i);
    i = end;
  };
  for (const char* symbol : kUguiSymbols) {
    const std::string open = Format("<{0}>", symbol);
    if (!StartsAt(text, i, open)) continue;
    take(i + open.size());
    tagType = symbol;
    tagOpened = true;
    break;
  }
  if (StartsAt(text, i, "<color=#") && i + 15 <= text.size() && text[i + 14] == '>') {
    take(i + 15);
    tagType = "color";
  }
  if (StartsAt(text, i, "<size=")) {
    const size_t end = PastClose(text, i, '>');
    // For "<size=24>" at i = 0, end is 9 and the 2 characters from 6 give "24". A value that is no
    // number leaves the tag to be typed as plain letters.
    if (end != std::string::npos && TryParseFloat(text.substr(i + 6, end - i - 7))) {
      take(end);
      tagType = "size";
    }
  }
  if (StartsAt(text, i, "<line-indent=")) {
    if (const size_t end = PastClose(text, i, '>'); end != std::string::npos) {
      take(end);
      tagType = "line-indent";
    }
  }
  for (const char* symbol : kUguiCloseSymbols) {
    const std::string close = Format("</{0}>", symbol);
    if (!StartsAt(text, i, close)) continue;
    take(i + close.size());
    tagOpened = false;
  }
  return i;
}

Task<> TypeTextComponent::TypeText(std::string text) {
  _currentText.clear();
  float speed = _defaultSpeed;
  std::string tagType;
  bool tagOpened = false;
  for (size_t i = 0; i < text.size();) {
    if (StartsAt(text, i, kSpeedTag)) {
      const size_t end = PastClose(text, i, ']');
      // For "[speed=0.2]" at i = 0, end is 11 and last is 10, so the 3 characters from 7 are read.
      // An unreadable value gives kDefaultSpeed, not the speed passed to SetText.
      const size_t last = end == std::string::npos ? text.size() : end - 1;
      speed = TryParseFloat(text.substr(i + kSpeedTag.size(), last - i - kSpeedTag.size()))
                  .value_or(kDefaultSpeed);
      i = end == std::string::npos ? text.size() : end;
      continue;
    }
    if (text[i] == '[' && i + 7 < text.size() && text[i + 7] == ']') {
      _currentText += text.substr(i, 8);
      i += 8;
      continue;
    }
    if (const size_t after = TakeTags(text, i, tagType, tagOpened); after != i) {
      i = after;
      continue;
    }
    _currentText += text[i++];
    label->SetText(tagOpened ? _currentText + Format("</{0}>", tagType) : _currentText);
    co_await Delay(speed);
  }
  Complete();
}

void TypeTextComponent::Complete() {
  // Cleared before the callback, so that a callback that calls SetText leaves _typing true for the
  // new text.
  _typing = false;
  if (_onCompleteCallback) _onCompleteCallback();
}

}  // namespace thornvale
