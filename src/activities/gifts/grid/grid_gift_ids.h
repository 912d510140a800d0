#pragma once

#include "activities/operating/operating_center_view_data.h"

namespace thornvale {

// The grid gifts' rows of the operating centre, whose ids the centre's table keeps.
namespace GridGiftRows {
inline constexpr auto GridGift = OperatingItemType{39};
inline constexpr auto GridGiftAll = OperatingItemType{40};
}  // namespace GridGiftRows

// The grid gifts' keys of the AssetsUtil_Ui table.
struct GridGiftViewKeys {
  static constexpr char KeyGridGiftView[] = "GridGiftView";
  static constexpr char KeySixGridLimitActivityView[] = "SixGridLimitActivityView";
};

}  // namespace thornvale
