#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/widgets/alignment.h"
#include "engine/widgets/text/text_bitmap.h"
#include "engine/widgets/text/text_layout.h"

namespace engine {

class Painter;

// A label's text. Templates write "@key" for a localized one, and "@@" for a plain "@".
struct LabelText {
  std::string shown;
  std::string key;
};
void ParseSetting(const Setting& setting, LabelText& value);

// A styled text with its cached layout and picture: all that Text and WorldText share.
class TextBlock {
 public:
  virtual ~TextBlock() = default;

  Alignment align;
  bool wrap = true;
  bool shrink = true;     // To fit the box, down to `minFontSize`.
  bool truncate = false;  // Drops the lines below the box.
  bool richText = true;
  float minFontSize = 14;
  float lineSpacing = 1;
  FontStyle fontStyle = FontStyle::Bold;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  float shadow = 0;                      // How far the outline is drawn out downward.
  std::vector<Color> gradient;           // From top to bottom, multiplied with the colour.
  bool gradientOverText = false;         // One gradient for all lines, not one for each.
  std::string spriteFolder = "Kit/Art";  // Of a <sprite> whose name is not a path.
  // Moves each shown character, in order, by its entry in local units; those past the end
  // stand still. Set every frame, it makes the letters dance without laying the text out again.
  std::vector<Vec2> charOffsets;

  void Fields(auto& visit) {
    visit("text", _text);
    visit("fontSize", _fontSize);
    visit("align", align);
    visit("wrap", wrap);
    visit("shrink", shrink);
    visit("truncate", truncate);
    visit("richText", richText);
    visit("minFontSize", minFontSize);
    visit("lineSpacing", lineSpacing);
    visit("outline", outlineWidth);
    visit("outlineColor", outlineColor);
    visit("shadow", shadow);
    visit("gradient", gradient);
    visit("gradientOverText", gradientOverText);
    visit("spriteFolder", spriteFolder);
  }

  const std::string& GetText() const;
  virtual void SetText(std::string text);
  // Shows the localized text of `key` and follows changes of language, until SetText.
  void SetKey(std::string key);
  // What it held before the game first set a text or a key, as its template gave it: the text, or
  // "@" and the key.
  std::string TemplateText() const;
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);

  // The size of `text` in this style, unshrunk, wrapped at `width` if one is given.
  Vec2 Measure(std::string_view text, std::optional<float> width = {}) const;
  // How `text` would be set in a box. Copy and change Settings() to try another style.
  TextLayout LayOut(std::string_view text, const TextSettings& settings) const;
  TextSettings Settings(Vec2 box) const;

 protected:
  virtual void OnTextChanged() {}
  const TextLayout& LayoutIn(Vec2 box);
  void PaintIn(Painter& painter, const Rect& box, Color color);
  // Where the text set in `box` leaves its ink; none when it shows nothing.
  std::optional<Rect> InkIn(const Rect& box, Color color);

 private:
  TextInk InkOf(const TextLayout& layout, Color color) const;
  bool NeedsNewPicture(const TextInk& ink, float scale);
  void PaintInlineSprites(Painter& painter, Vec2 origin, float alpha) const;
  // The picture cut into one piece a character, each moved by its offset.
  // `picture` is the picture's place from `origin`, the corner of the text's box.
  void PaintMovedChars(Painter& painter, Vec2 origin, const Rect& picture, float alpha) const;
  Vec2 OffsetOf(size_t index) const;
  void KeepTemplateText();

  mutable LabelText _text;
  mutable int _languageRevision = -1;
  std::optional<std::string> _templateText;
  float _fontSize = 32;

  std::optional<TextSettings> _laidOutWith;
  std::string _laidOutText;
  TextLayout _layout;

  Ref<Texture> _picture;
  Rect _pictureRect;
  TextInk _pictureInk;
  float _pictureScale = 0;
  float _lastScale = 0;
  int64_t _lastPaintFrame = 0;
};

}  // namespace engine
