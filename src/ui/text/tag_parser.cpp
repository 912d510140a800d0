/*
 * Turns tagged text into rich text plus records of where the emojis and links stand. ParseTags
 * walks the input from the front, copying plain bytes and handing each tag to AppendTag; the
 * records take their index from the text built so far, so they must be added before the tag's own
 * output.
 */
#include "ui/text/tag_parser.h"

#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/text/rich_text.h"

namespace thornvale {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr int kDefaultEventId = 999;
constexpr size_t kContentStart = std::string_view("<#E ").size();

int ShownLength(std::string_view markup) {
  return static_cast<int>(ParseRichText(markup, 1).size());
}

// The length of the tag with which `text` begins; 0 when it begins with none.
size_t TagLength(std::string_view text) {
  if (text.size() <= kContentStart || !text.starts_with("<#")) return 0;
  if (text[2] < 'A' || text[2] > 'Z' || text[3] != ' ') return 0;
  // The search starts one past the content's first character, so the content is not empty. In "<#E
  // 30 smile>" the bracket is at 12, the length 13 and the content "30 smile".
  const size_t close = text.find('>', kContentStart + 1);
  return close == kNone ? 0 : close + 1;
}

bool AppendEmoji(const std::vector<std::string>& parts, TaggedText& text) {
  const std::optional<int> size = TryParseInt(parts[0]);
  if (!size || parts.size() < 2 || parts[1].empty()) return false;
  // After "ab" the index is 2, which is where the quad, shown as one character, will stand.
  text.EmojiInfos.push_back({ShownLength(text.ActuallyText), parts[1], *size});
  text.ActuallyText += Format("<quad size={0} />", *size);
  return true;
}

bool AppendLink(const std::vector<std::string>& parts, TaggedText& text) {
  // "<#H shop 7>" gives event 7 and "<#H shop>" the default; an id that is no number fails the
  // whole parse.
  const std::optional<int> eventId = parts.size() > 1 ? TryParseInt(parts[1]) : kDefaultEventId;
  if (!eventId) return false;
  text.HrefInfos.push_back({ShownLength(text.ActuallyText), ShownLength(parts[0]), *eventId});
  text.ActuallyText += parts[0];
  return true;
}

bool AppendTag(std::string_view tag, TaggedText& text) {
  const auto parts = Split(tag.substr(kContentStart, tag.size() - kContentStart - 1), ' ');
  if (tag[2] == 'E') return AppendEmoji(parts, text);
  if (tag[2] == 'H') return AppendLink(parts, text);
  Log::Error(Format("无法解析的type:{0}", tag[2]));
  // An unknown letter is no failure: the tag stays visible and parsing goes on.
  text.ActuallyText += tag;
  return true;
}

}  // namespace

TaggedText ParseTags(std::string_view input) {
  TaggedText text;
  while (!input.empty()) {
    const std::string_view tag = input.substr(0, TagLength(input));
    if (tag.empty()) {
      text.ActuallyText += input[0];
    } else if (!AppendTag(tag, text)) {
      Log::Error(std::string(tag) + "解析标签失败，请检查格式");
      // The bad tag has not been removed from `input` yet, so it is kept. Tags before it stay in
      // their converted form.
      return {.ActuallyText = text.ActuallyText + std::string(input)};
    }
    input.remove_prefix(std::max<size_t>(tag.size(), 1));
  }
  return text;
}

std::string LinkTag(std::string_view name, int eventId) {
  // A plain space would end the words, so "Red Fox" would have "Fox" read as its id, and a ">"
  // would close the tag early.
  const std::string harmless = Replace(Replace(Replace(name, " ", "\u00a0"), "<", "‹"), ">", "›");
  return Format("<#H {0} {1}>", harmless, eventId);
}

}  // namespace thornvale
