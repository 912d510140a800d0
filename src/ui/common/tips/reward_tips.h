#pragma once

namespace thornvale {

// The tooltip of a reward in a ranking's or a track's list of prizes.
class RewardTips {
 public:
  // Puts away the tooltip that shows, if any.
  static void Close();
};

}  // namespace thornvale
