/*
 * Shows tagged text by giving the base class the resolved string and drawing sprites and
 * underlines over its layout. SetText parses once and keeps the records; Paint and OnPointerClick
 * both turn their character indices into rectangles from the current layout, so what is underlined
 * is also what answers taps.
 */
#include "ui/text/emoji_text.h"

#include "core/log.h"
#include "engine/render/painter.h"
#include "engine/widgets/canvas.h"

namespace thornvale {
namespace {

// Both are shares of the font size.
constexpr float kUnderlineHeight = 0.1f;
constexpr float kDescent = 0.2f;

}  // namespace

void EmojiText::SetText(std::string text) {
  // A repeated text is not parsed again, so the atlas has to be set before the text for its
  // sprites to be found. An empty text goes through each time.
  if (text == _rawText && !text.empty()) return;
  _rawText = std::move(text);
  _tagged = ParseTags(_rawText);
  _sprites.clear();
  for (const EmojiInfo& emoji : _tagged.EmojiInfos) {
    _sprites.push_back(EmojiAtlas ? EmojiAtlas->GetSprite(emoji.EmojiName) : nullptr);
    // A sprite missing from the atlas leaves its place blank; the links still answer taps.
    if (EmojiAtlas && !_sprites.back()) {
      Log::Error("图集里无法找到指定name:" + emoji.EmojiName + "的sprite");
    }
  }
  Text::SetText(_tagged.ActuallyText);
}

Rect EmojiText::CharRect(const PlacedChar& placed) const {
  // At size 30 the box reaches from 6 below the pen to 24 above it.
  const Vec2 foot = GetNode()->LocalRect().min() + placed.pen - Vec2(0, placed.size * kDescent);
  return {foot.x, foot.y, placed.advance, placed.size};
}

std::vector<Rect> EmojiText::ClickRects(const HrefInfo& link) {
  const std::vector<PlacedChar>& chars = Layout().chars;
  std::vector<Rect> lines;
  for (int i = link.Index; i < link.Index + link.StrCount && i < std::ssize(chars); ++i) {
    const Rect rect = CharRect(chars[i]);
    // A change of pen height starts a new line. The test for an empty list comes first, so the
    // character before the link is not read.
    if (lines.empty() || chars[i].pen.y != chars[i - 1].pen.y) lines.push_back(rect);
    lines.back().width = rect.max().x - lines.back().x;
  }
  return lines;
}

void EmojiText::Paint(Painter& painter) {
  Text::Paint(painter);
  const std::vector<PlacedChar>& chars = Layout().chars;
  for (size_t i = 0; i < _sprites.size(); ++i) {
    const int index = _tagged.EmojiInfos[i].Index;
    // The layout may hold fewer characters than the text has, so the index is checked before use.
    if (!_sprites[i] || index >= std::ssize(chars)) continue;
    painter.DrawTexture(_sprites[i]->texture, CharRect(chars[index]), color);
  }
  for (const HrefInfo& link : _tagged.HrefInfos) {
    for (const Rect& line : ClickRects(link)) {
      painter.FillRect({line.x, line.y, line.width, FontSize() * kUnderlineHeight}, kRed);
    }
  }
}

void EmojiText::OnPointerClick(PointerEvent& event) {
  const Vec2 point = ScreenToLocal(GetNode(), event.position);
  const auto isHit = [point](const Rect& line) { return line.Contains(point); };
  // Links whose rectangles overlap at the point each run their action.
  for (const HrefInfo& link : _tagged.HrefInfos) {
    const auto action = _actions.find(link.EventId);
    // A link without a listener is underlined all the same, but does nothing when tapped.
    if (action == _actions.end()) continue;
    for (const Rect& line : ClickRects(link)) {
      if (isHit(line)) action->second();
    }
  }
}

}  // namespace thornvale
