/*
 * Keeps a label's text, sets it in a box and paints it from a cached picture. Painting asks for
 * the layout, which is redone when the text or the settings differ from those it was made with,
 * and then for a picture, which is remade when the layout, the ink or the scale calls for it. The
 * picture is drawn whole, or in one piece per character if there are offsets; inline sprites and
 * emoji are drawn over it. Text given by a key is looked up on reading, so a change of language
 * reaches the layout through the same comparison.
 */
#include "engine/widgets/text/text_block.h"

#include <limits>

#include "engine/assets/setting.h"
#include "engine/assets/sprite.h"
#include "engine/base/clock.h"
#include "engine/render/painter.h"
#include "engine/widgets/hooks.h"
#include "engine/widgets/text/font.h"

namespace engine {
namespace {

// While its scale is changing, a picture is stretched up to this before it is made again.
constexpr float kMostStretch = 1.4f;
constexpr float kLongestPictureSide = 4096;

bool SameScale(float a, float b) { return std::abs(a - b) <= 0.002f * a; }

}  // namespace

void ParseSetting(const Setting& setting, LabelText& value) {
  const std::string& text = setting.text;
  // Tested before the single sign: @@home shows @home, while @home is the key home.
  if (text.starts_with("@@")) {
    value = {text.substr(1), ""};
  } else if (text.starts_with('@')) {
    value = {"", text.substr(1)};
  } else {
    value = {text, ""};
  }
}

const std::string& TextBlock::GetText() const {
  const WidgetHooks& hooks = WidgetHooks::Current();
  if (!_text.key.empty() && _languageRevision != hooks.LanguageRevision()) {
    _text.shown = hooks.localize ? hooks.localize(_text.key) : _text.key;
    _languageRevision = hooks.LanguageRevision();
  }
  return _text.shown;
}

void TextBlock::SetText(std::string text) {
  KeepTemplateText();
  // A keyed text is replaced even if it shows the same words, since its key must go.
  if (_text.key.empty() && text == _text.shown) return;
  _text = {std::move(text), ""};
  OnTextChanged();
}

void TextBlock::SetKey(std::string key) {
  KeepTemplateText();
  _text = {"", std::move(key)};
  // Marks the shown text as stale, so the next GetText looks up the new key although the language
  // is the same.
  _languageRevision = -1;
  OnTextChanged();
}

std::string TextBlock::TemplateText() const {
  if (_templateText) return *_templateText;
  return _text.key.empty() ? _text.shown : "@" + _text.key;
}

void TextBlock::KeepTemplateText() {
  // Just the first change stores it, so later ones cannot overwrite the text that the label began
  // with.
  if (!_templateText) _templateText = TemplateText();
}

void TextBlock::SetFontSize(float size) {
  _fontSize = size;
  OnTextChanged();
}

TextSettings TextBlock::Settings(Vec2 box) const {
  return {.box = box,
          .align = {align.x, align.y},
          .fontSize = _fontSize,
          .minFontSize = shrink ? minFontSize : _fontSize,
          .lineSpacing = lineSpacing,
          .wrap = wrap,
          .truncate = truncate,
          .fontStyle = fontStyle};
}

TextLayout TextBlock::LayOut(std::string_view text, const TextSettings& settings) const {
  return LayOutText(richText ? ParseRichText(text, settings.fontSize) : ParsePlainText(text),
                    settings);
}

Vec2 TextBlock::Measure(std::string_view text, std::optional<float> width) const {
  TextSettings settings = Settings({width.value_or(0), 0});
  // The natural size: no shrinking to fit, no cutting off, and lines wrap only against a given
  // width.
  settings.minFontSize = _fontSize;
  settings.wrap = wrap && width;
  settings.truncate = false;
  return LayOut(text, settings).size;
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) {
  const TextSettings settings = Settings(box);
  if (settings != _laidOutWith || GetText() != _laidOutText) {
    _laidOutWith = settings;
    _laidOutText = GetText();
    _layout = LayOut(_laidOutText, settings);
    _picture = nullptr;
  }
  return _layout;
}

bool TextBlock::NeedsNewPicture(const TextInk& ink, float scale) {
  // Moving means painted in this frame or the last one at another scale. The two fields are
  // updated before the early return, so that this holds for the next paint.
  const bool inMotion = Clock::FrameCount() - _lastPaintFrame <= 1 && !SameScale(scale, _lastScale);
  _lastPaintFrame = Clock::FrameCount();
  _lastScale = scale;
  if (!_picture || ink != _pictureInk) return true;
  // A picture made at scale 1 is stretched until the scale passes 1.4, and kept while it shrinks;
  // once the scale rests, it is remade to match.
  return inMotion ? scale > _pictureScale * kMostStretch : !SameScale(scale, _pictureScale);
}

TextInk TextBlock::InkOf(const TextLayout& layout, Color color) const {
  // Text fitted from 30 down to 15 gets half the outline and shadow. Alpha is left out of the ink
  // and applied in drawing, so fading does not remake the picture.
  const float shrunk = layout.fontSize / _fontSize;
  return {color.WithAlpha(1), outlineColor, outlineWidth * shrunk,
          shadow * shrunk,    gradient,     gradientOverText};
}

std::optional<Rect> TextBlock::InkIn(const Rect& box, Color color) {
  const TextLayout& layout = LayoutIn(box.size());
  if (layout.chars.empty() || color.a <= 0) return std::nullopt;
  const Rect ink = InkBounds(layout, InkOf(layout, color), 1);
  return Rect::FromMinMax(box.min() + ink.min(), box.min() + ink.max());
}

void TextBlock::PaintIn(Painter& painter, const Rect& box, Color color) {
  const TextLayout& layout = LayoutIn(box.size());
  if (layout.chars.empty() || color.a <= 0 || painter.PixelScale() <= 0) return;

  // Two font sizes allow for ink beyond the layout. A text 4000 long at size 48 gives 4096, which
  // caps the scale at 1.
  const float longestSide = std::max(layout.size.x, layout.size.y) + 2 * layout.fontSize;
  const float scale = std::min(painter.PixelScale(), kLongestPictureSide / longestSide);
  const TextInk ink = InkOf(layout, color);
  if (NeedsNewPicture(ink, scale)) {
    _pictureInk = ink;
    _pictureScale = scale;
    _pictureRect = InkBounds(layout, ink, scale);
    // The function holds copies, so later changes to the label do not affect it. Its bitmap
    // matches the size given here, as both come from InkBounds at the same scale.
    _picture = MakeRef<Texture>(RoundToInt(_pictureRect.width * scale),
                                RoundToInt(_pictureRect.height * scale),
                                [layout, ink, scale] { return RasterizeText(layout, ink, scale); });
  }

  // A corner of what is visible lies on the pixel grid; so must the picture, to stay sharp.
  const Vec2 grid = painter.VisibleRect().min();
  // With the grid at 0 and scale 2, a box at 10.3 moves to 10.5.
  const Vec2 origin = grid + glm::round((box.min() - grid) * scale) / scale;
  const Rect rect = Rect::FromMinMax(origin + _pictureRect.min(), origin + _pictureRect.max());
  if (!painter.IsVisible(rect)) return;
  if (charOffsets.empty()) {
    painter.DrawTexture(_picture, rect, kWhite.WithAlpha(color.a));
  } else {
    PaintMovedChars(painter, origin, _pictureRect, color.a);
  }
  PaintInlineSprites(painter, origin, color.a);
}

Vec2 TextBlock::OffsetOf(size_t index) const {
  return index < charOffsets.size() ? charOffsets[index] : Vec2(0, 0);
}

// A character's piece spans its advance and its line; the first and the last of a line, and the
// lines at the top and the bottom, reach out to the picture's edges to keep outlines whole.
void TextBlock::PaintMovedChars(Painter& painter, Vec2 origin, const Rect& picture,
                                float alpha) const {
  constexpr float kBelowBaseline = 0.35f;
  constexpr float kAboveBaseline = 0.95f;
  const std::vector<PlacedChar>& chars = _layout.chars;
  float lowest = std::numeric_limits<float>::max();
  float highest = std::numeric_limits<float>::lowest();
  for (const PlacedChar& c : chars) {
    lowest = std::min(lowest, c.pen.y);
    highest = std::max(highest, c.pen.y);
  }
  for (size_t i = 0; i < chars.size(); ++i) {
    const PlacedChar& c = chars[i];
    const bool firstOfLine = i == 0 || chars[i - 1].pen.y != c.pen.y;
    const bool lastOfLine = i + 1 == chars.size() || chars[i + 1].pen.y != c.pen.y;
    Vec2 low = c.pen - Vec2(0, c.size * kBelowBaseline);
    Vec2 high = c.pen + Vec2(c.advance, c.size * kAboveBaseline);
    if (firstOfLine) low.x = picture.x;
    if (lastOfLine) high.x = picture.max().x;
    if (c.pen.y == lowest) low.y = picture.y;
    if (c.pen.y == highest) high.y = picture.max().y;
    const Rect piece = Rect::FromMinMax(low, high).Intersection(picture);
    if (piece.width <= 0 || piece.height <= 0) continue;
    // In parts of the picture: x from 20 to 30, in one that starts at 10 and is 40 wide, gives
    // 0.25 to 0.5.
    const Rect uv = Rect::FromMinMax((piece.min() - picture.min()) / picture.size(),
                                     (piece.max() - picture.min()) / picture.size());
    const Vec2 moved = origin + OffsetOf(i);
    painter.DrawTexture(_picture, Rect::FromMinMax(piece.min() + moved, piece.max() + moved),
                        kWhite.WithAlpha(alpha), uv);
  }
}

void TextBlock::PaintInlineSprites(Painter& painter, Vec2 origin, float alpha) const {
  for (size_t i = 0; i < _layout.chars.size(); ++i) {
    const PlacedChar& c = _layout.chars[i];
    const std::string& name = c.style.sprite;
    Ref<Sprite> sprite;
    if (!name.empty()) {
      // A bare name is taken from spriteFolder; one with a slash is used as it is.
      sprite = LoadAsset<Sprite>(name.find('/') == name.npos ? spriteFolder + "/" + name : name);
    } else if (Font::Default().IsEmoji(c.style.code)) {
      sprite = LoadAsset<Sprite>(EncodeUtf8({&c.style.code, 1}));
    }
    if (!sprite) continue;
    const Vec2 size = sprite->Size();
    // The longer side takes the advance: 64 by 32 with an advance of 30 is drawn 30 by 15.
    const Vec2 half = size * (c.advance / std::max(size.x, size.y) / 2);
    const Vec2 centre = origin + OffsetOf(i) + c.pen + Vec2(c.advance / 2, c.size * Font::kMiddle);
    painter.DrawTexture(sprite->texture, Rect::FromMinMax(centre - half, centre + half),
                        kWhite.WithAlpha(alpha));
  }
}

}  // namespace engine
