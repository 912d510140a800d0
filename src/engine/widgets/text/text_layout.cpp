/*
 * Breaks styled characters into lines and sets them in a box. LayOutText breaks the text at the
 * wanted size, then again at smaller ones until it fits or the minimum is reached. Widths are kept
 * in ems, so a new size needs no new font lookups. Fits, DropLinesBelowBox and Place work on the
 * lines of the last Break, which has to come first.
 */
#include "engine/widgets/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/widgets/text/font.h"

namespace engine {
namespace {

// Lets a text fit a box that was sized from its own measure.
constexpr float kTolerance = 0.05f;
constexpr float kShrinkStep = 0.95f;

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // without trailing spaces
  float fontSize = 0;
  bool cutsWord = false;
};

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n' || code == 0x3000; }

// A blank allows a break whatever follows, even punctuation that may not start a line otherwise.
// After a hyphen, digits stay attached: "-5" is kept whole, while "a-b" may break before the b.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstIdeograph = 0x2E80;
  constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』】》,.!?:;)%";
  if (IsBlank(before)) return true;
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (before == U'-') return after > U'9';
  return before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// The characters of one text with their widths in ems, to be broken into lines at any size.
class Paragraph {
 public:
  Paragraph(const std::vector<StyledChar>& chars, const TextSettings& settings)
      : _chars(chars), _settings(settings) {
    Font& font = Font::Of(settings.fontStyle);
    for (const StyledChar& c : chars) {
      _ems.push_back(c.scale * (c.code == kSquareCode ? 1 : font.Advance(c.code)));
    }
  }

  void Break(float fontSize) {
    _fontSize = fontSize;
    _lines.clear();
    for (size_t next = 0; next < _chars.size(); next = _lines.back().end) {
      _lines.push_back(LineFrom(next));
    }
    // Empty text, or text ending in a line feed, gets a last line without characters, so that it
    // still has a height.
    if (_lines.empty() || _chars.back().code == U'\n') {
      _lines.push_back({_chars.size(), _chars.size(), 0, fontSize});
    }
  }

  bool Fits() const {
    Vec2 size = Size();
    // A single line may lose its leading, which has no ink.
    float height = _lines.size() == 1 ? _lines[0].fontSize : size.y;
    return size.x <= _settings.box.x + kTolerance && height <= _settings.box.y + kTolerance;
  }

  bool CutsWord() const { return std::ranges::any_of(_lines, &Line::cutsWord); }

  void DropLinesBelowBox() {
    while (_lines.size() > 1 && Size().y > _settings.box.y + kTolerance) _lines.pop_back();
  }

  void Place(TextLayout& layout) const {
    layout.size = Size();
    layout.fontSize = _fontSize;
    layout.lineCount = static_cast<int>(_lines.size());
    // The y axis points up: with a box 100 high and text 40 high, align.y 0.5 puts the top at 70.
    float top = layout.size.y + (_settings.box.y - layout.size.y) * _settings.align.y;
    for (const Line& line : _lines) {
      Vec2 pen((_settings.box.x - line.width) * _settings.align.x,
               top - line.fontSize * Font::kAscent);
      for (size_t i = line.begin; i < line.end; ++i) {
        layout.chars.push_back({_chars[i], pen, _chars[i].scale * _fontSize, _ems[i] * _fontSize});
        pen.x += _ems[i] * _fontSize;
        if (i + 1 == line.end && IsBlank(_chars[i].code))
          layout.chars.back().style.underline = false;
      }
      top -= line.fontSize * Font::kLineHeight * _settings.lineSpacing;
    }
  }

 private:
  // At size 10, with characters one em wide and a box 35 wide, "ab cd" overflows at c (x is 40).
  // The line returned is the copy kept at the last break: "ab " with width 20 and cutsWord unset.
  // Without such a break the word itself is cut. The first character is taken even if too wide, so
  // Break moves on.
  Line LineFrom(size_t begin) const {
    Line line{begin, begin}, lastBreak = line;
    float x = 0;
    for (size_t i = begin; i < _chars.size(); ++i) {
      char32_t code = _chars[i].code;
      x += _ems[i] * _fontSize;
      if (!IsBlank(code)) {
        if (i > begin && MayBreakBetween(_chars[i - 1].code, code)) lastBreak = line;
        if (_settings.wrap && i > begin && x > _settings.box.x + kTolerance) {
          line.cutsWord = true;
          return lastBreak.end > begin ? lastBreak : line;
        }
        line.width = x;
      }
      line.end = i + 1;
      line.fontSize = std::max(line.fontSize, _chars[i].scale * _fontSize);
      if (code == U'\n') break;
    }
    return line;
  }

  Vec2 Size() const {
    Vec2 size(0, 0);
    for (const Line& line : _lines) {
      // Line spacing counts only between lines, so the last one adds its plain height.
      float spacing = &line == &_lines.back() ? 1 : _settings.lineSpacing;
      size.x = std::max(size.x, line.width);
      size.y += line.fontSize * Font::kLineHeight * spacing;
    }
    return size;
  }

  const std::vector<StyledChar>& _chars;
  const TextSettings& _settings;
  std::vector<float> _ems;
  std::vector<Line> _lines;
  float _fontSize = 0;
};

}  // namespace

TextLayout LayOutText(const std::vector<StyledChar>& chars, const TextSettings& settings) {
  Paragraph paragraph(chars, settings);
  float size = settings.fontSize;
  // A floor of at least 1 ends the loop even if nothing fits.
  float smallest = std::max(settings.minFontSize, 1.f);
  paragraph.Break(size);
  while (size > smallest && (!paragraph.Fits() || paragraph.CutsWord())) {
    size = std::max(size * kShrinkStep, smallest);
    paragraph.Break(size);
  }
  TextLayout layout;
  layout.fontStyle = settings.fontStyle;
  // Asked before lines are dropped, as the remaining ones could fit and hide the loss.
  layout.fits = chars.empty() || paragraph.Fits();
  if (settings.truncate) paragraph.DropLinesBelowBox();
  paragraph.Place(layout);
  return layout;
}

}  // namespace engine
