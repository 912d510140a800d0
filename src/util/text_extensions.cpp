/*
 * Writes texts, counts, times and colours to labels and builds the coloured strings for amounts
 * owned and needed. The count setters form their string first and hand it to SetIfThere, which
 * drops it when the label is missing; the UIUtil functions only return theirs. Of the two
 * SetTextWithEllipsis overloads, one asks the label's layout whether the text fits, and the other
 * adds up letter widths from AdvanceOf.
 */
#include "util/text_extensions.h"

#include "engine/base/text.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/font.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr const char* kShortColor = "#FF7866";

std::string Fraction(int64_t shown, std::string_view color, int64_t needed) {
  // Only the first number is coloured; the slash and the needed amount keep the label's own
  // colour.
  return Game::FormatColor(shown, color) + "/" + std::to_string(needed);
}

Color OutlineOf(ButtonType type) {
  switch (type) {
    case ButtonType::GreenBtn:
      return Color::FromHex(0x4AA3CB);
    case ButtonType::YellowBtn:
      return Color::FromHex(0xCEA92A);
    case ButtonType::RedBtn:
      return Color::FromHex(0x86191e);
  }
  // Serves the button types that have no case above.
  return Color::FromHex(0x136034);
}

float AdvanceOf(Handle<Text> label, char32_t letter) {
  // Measures in the default font, scaled to the label's font size.
  return Font::Default().Advance(letter) * label->FontSize();
}

}  // namespace

void SetContent(Handle<Text> label, const FormatArg& content) { label->SetText(ToText(content)); }

void SetIfThere(Handle<Text> label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetColorText(Handle<Text> label, int ownerCount, int needCount) {
  // The owned amount is capped for display, so 12 of 10 reads 10/10; SetCompareColor would show
  // 12/10.
  SetIfThere(label, Fraction(std::min(ownerCount, needCount),
                             ownerCount < needCount ? "#FF635C" : "#FFFFFF", needCount));
}

void SetCompareColor(Handle<Text> label, int ownerCount, int needCount) {
  SetIfThere(label,
             Fraction(ownerCount, ownerCount < needCount ? "#df4843" : "#409b63", needCount));
}

void SetCompareColor2(Handle<Text> label, int ownerCount, int needCount) {
  SetIfThere(label, Game::FormatColor(needCount, ownerCount < needCount ? "#e86d69" : "#54ac76"));
}

void SetTextEnoughColor(Handle<Text> label, bool isEnough) {
  if (label) label->color = isEnough ? kWhite : kRed;
}

void SetBtnTextColor(Handle<Text> label, ButtonType buttonType) {
  if (!label) return;
  label->color = kWhite;
  // The outline goes to the texts found from the label's node downwards, whereas the white fill
  // above is for the label alone.
  for (const Handle<Text>& text : label->GetNode()->GetAllInChildren<Text>()) {
    text->outlineColor = OutlineOf(buttonType);
  }
}

void SetOutLineColor(Handle<Text> label, std::string_view htmlColor) {
  // A colour that cannot be parsed leaves the outline as it was.
  if (label) label->outlineColor = Color::Parse(htmlColor).value_or(label->outlineColor);
}

void ToTimeShowForSecond(Handle<Text> label, double seconds, bool isLang) {
  // SetIfThere would not do here, since its argument, which reads the label's font size, would be
  // evaluated before the label is checked.
  if (label) label->SetText(LogicChanged(seconds, isLang, label->FontSize()));
}

void ToTimeShowForMaxTime(Handle<Text> label, double seconds, bool isLang) {
  if (label) label->SetText(LogicChangedMaxTime(seconds, isLang, label->FontSize()));
}

void ToTimeShowForSecondCapitalizeBySize(Handle<Text> label, double seconds, int numsize,
                                         int symbolsize, bool isLang) {
  SetIfThere(label, LogicChangedCapitalize(seconds, isLang, static_cast<float>(numsize),
                                           static_cast<float>(symbolsize)));
}

void SetTextWithEllipsis(Handle<Text> label, const std::string& value) {
  label->SetText(value);
  std::u32string letters = ToCodePoints(value);
  // The layout has to be asked again after each SetText. Dropping whole code points keeps a
  // multi-byte letter from being split, and if nothing fits the label ends up with the ellipsis
  // alone.
  while (!letters.empty() && !label->Layout().fits) {
    letters.pop_back();
    label->SetText(ToUtf8(letters) + "…");
  }
}

void SetTextWithEllipsis(Handle<Text> label, const std::string& input, int maxWidth) {
  const std::u32string letters = ToCodePoints(input);
  const auto limit = static_cast<float>(maxWidth);
  // Room for the dots is set aside first, so the cut is considered as soon as a letter would reach
  // into it.
  const float dots = CalculateLengthOfText(label, "...");
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const float wider = width + AdvanceOf(label, letters[i]);
    if (wider > limit - dots) {
      // Keeps the letter if the width with it lies as near to the limit as the width without it,
      // or nearer; the dots are not counted here. With a limit of 100, a width of 80 and a letter
      // of 10, the distances are 10 and 20, so it stays.
      const bool isNearerWithIt = std::abs(wider - limit) <= std::abs(limit - width);
      return label->SetText(ToUtf8(letters.substr(0, isNearerWithIt ? i + 1 : i)) + "...");
    }
    width = wider;
  }
  label->SetText(input);
}

float CalculateLengthOfText(Handle<Text> label, std::string_view message) {
  float width = 0;
  for (const char32_t letter : ToCodePoints(message)) width += AdvanceOf(label, letter);
  return width;
}

std::string UIUtil::GetColorStr(int64_t currentCount, int64_t needCount) {
  // When the amount falls short, the tag wraps the owned number only and a space comes before the
  // slash.
  return Format(currentCount < needCount ? "<color=#FF7866>{0}</color> /{1}" : "{0}/{1}",
                currentCount, needCount);
}

std::string UIUtil::GetColorStr2(int64_t currentCount, int64_t needCount) {
  return Fraction(currentCount, currentCount < needCount ? kShortColor : "#7AD53A", needCount);
}

std::string UIUtil::GetColorStr3(int64_t currentCount, int64_t needCount) {
  return Game::FormatColor(needCount, currentCount < needCount ? kShortColor : "#FFFFFF");
}

std::string UIUtil::GetColorStrByBool(bool isenough, int64_t currentnum) {
  // When there is enough, no colour is written into the text, so the label's own shows.
  return isenough ? std::to_string(currentnum) : Game::FormatColor(currentnum, "#FF0000");
}

}  // namespace thornvale
