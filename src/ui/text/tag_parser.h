#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

// Indices count the characters that are shown, whatever markup lies between them.
struct EmojiInfo {
  int Index = 0;
  std::string EmojiName;
  int Size = 0;
};

struct HrefInfo {
  int Index = 0;
  int StrCount = 0;
  int EventId = 0;
};

// A text with its "<#E size sprite>" and "<#H words id>" tags resolved.
struct TaggedText {
  std::string ActuallyText;
  std::vector<EmojiInfo> EmojiInfos;
  std::vector<HrefInfo> HrefInfos;
};

// A bad tag is logged. It and what follows then stay as they are, and there are no records.
TaggedText ParseTags(std::string_view input);

// A link that shows `name`, which may come from another player and can add no markup of its own.
std::string LinkTag(std::string_view name, int eventId);

}  // namespace thornvale
