#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/prelude.h"
#include "engine/base/format.h"

namespace engine {
class Text;
}

// What labels say, and in which colour.
namespace thornvale {

// A text or a number as it is.
void SetContent(Handle<Text> label, const FormatArg& content);
// The same for a label that may be missing.
void SetIfThere(Handle<Text> label, std::string text);

// The localized text of a key.
template <class... Args>
void SetTips(Handle<Text> label, std::string_view key, const Args&... args) {
  SetContent(label, Game::Localize(key, args...));
}

// The rest, up to the ellipses, do nothing to a missing label.

// "owned/needed", red when short. The first never shows more than is needed.
void SetColorText(Handle<Text> label, int ownerCount, int needCount);
void SetCompareColor(Handle<Text> label, int ownerCount, int needCount);
// The needed count alone, red or green.
void SetCompareColor2(Handle<Text> label, int ownerCount, int needCount);
void SetTextEnoughColor(Handle<Text> label, bool isEnough);

enum class ButtonType { GreenBtn, YellowBtn, RedBtn };
// White, with the outline that goes with the button.
void SetBtnTextColor(Handle<Text> label, ButtonType buttonType);
// Also nothing when the text is no colour.
void SetOutLineColor(Handle<Text> label, std::string_view htmlColor);

// Countdown texts at the label's size; see time_ex.h.
void ToTimeShowForSecond(Handle<Text> label, double seconds, bool isLang = false);
void ToTimeShowForMaxTime(Handle<Text> label, double seconds, bool isLang = false);
void ToTimeShowForSecondCapitalizeBySize(Handle<Text> label, double seconds, int numsize,
                                         int symbolsize, bool isLang = false);

// Cut with "…" to what the label's rectangle shows.
void SetTextWithEllipsis(Handle<Text> label, const std::string& value);
// Cut with "..." at about that width.
void SetTextWithEllipsis(Handle<Text> label, const std::string& input, int maxWidth);
float CalculateLengthOfText(Handle<Text> label, std::string_view message);

// Counts as rich text, red when `currentCount` is short of `needCount`.
namespace UIUtil {

std::string GetColorStr(int64_t currentCount, int64_t needCount);
// Green when it is enough.
std::string GetColorStr2(int64_t currentCount, int64_t needCount);
// The needed count alone, for a price.
std::string GetColorStr3(int64_t currentCount, int64_t needCount);
std::string GetColorStrByBool(bool isenough, int64_t currentnum);

}  // namespace UIUtil
}  // namespace thornvale
