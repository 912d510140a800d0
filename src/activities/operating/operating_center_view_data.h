#pragma once

#include "core/payload.h"

namespace thornvale {

enum class OperatingUIType { OperatingUI = 0 };
enum class OperatingItemType {
  BlindBoxActivity_Hero = 46,
  NewYearGridActivity = 47,
  ADGiftView = 53
};

// The page on which "OperatingCenterView" opens, and what that page is told.
struct OperatingCenterViewData {
  OperatingUIType uitype = OperatingUIType::OperatingUI;
  OperatingItemType itemtype{};
  Payload uiData;
};

}  // namespace thornvale
