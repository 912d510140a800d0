#pragma once

#include "core/payload.h"

namespace thornvale {

enum class OperatingUIType { OperatingUI = 0 };
enum class OperatingItemType {
  Sign = 8,
  SignTryo = 9,
  ActivityDailyTask = 14,
  AdSignReward = 13,
  ActivityGift = 21,
  Threegridactivity = 23,
  Sixgridactivity = 24,
  BlindBoxActivity = 22,
  IceGiftNewView = 42,
  ActivityGiftDuplicate_Biology = 43,
  BlindBoxActivity_Hero = 46,
  NewYearGridActivity = 47,
  ThreeAndOneGift = 50,
  ADGiftView = 53,
  WareHouseFreeDom = 12
};

// The page on which "OperatingCenterView" opens, and what that page is told.
struct OperatingCenterViewData {
  OperatingUIType uitype = OperatingUIType::OperatingUI;
  OperatingItemType itemtype{};
  Payload uiData;
};

}  // namespace thornvale
