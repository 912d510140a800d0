#pragma once

#include <map>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/input/pointer_event.h"
#include "engine/widgets/text.h"
#include "ui/text/tag_parser.h"

namespace thornvale {

// A text with sprites of an atlas in it, and underlined links; tag_parser.h has the tags.
class EmojiText : public Text, public PointerClickHandler {
 public:
  Ref<Atlas> EmojiAtlas;

  void Fields(auto& visit) {
    Text::Fields(visit);
    visit("EmojiAtlas", EmojiAtlas);
  }

  void SetText(std::string text) override;
  // As it was set, with its tags.
  const std::string& RawText() const { return _rawText; }
  void AddClickListener(int eventId, Callback<> action) { _actions[eventId] = std::move(action); }
  // One for each line that the link stands on, in the node's space.
  std::vector<Rect> ClickRects(const HrefInfo& link);

  void Paint(Painter& painter) override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  Rect CharRect(const PlacedChar& placed) const;

  std::string _rawText;
  TaggedText _tagged;
  std::vector<Ref<Sprite>> _sprites;  // One for each emoji; none where the atlas lacks it.
  std::map<int, Callback<>> _actions;
};

}  // namespace thornvale
