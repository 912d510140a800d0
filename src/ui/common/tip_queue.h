#pragma once

#include <optional>
#include <string>

#include "ui/common/tip.h"

namespace thornvale {

struct TipParam {
  std::string content;
  std::optional<TipStyle> style;
};

// The toasts that are showing or waiting.
class TipQueue {
 public:
  static constexpr int MAX_SHOW = 3;

  static void Add(const std::string& str, std::optional<TipStyle> style = {});
  static bool IsRepeat(const TipParam& param);
  // Shows the oldest waiting toast, if there is room.
  static void Execute();
  // Those on the screen play to their end.
  static void Clear();
  // Those on the screen shrink away at once, so that a question that opens over them can be read;
  // the waiting ones follow as room comes.
  static void SendAwayShown();
};

}  // namespace thornvale
