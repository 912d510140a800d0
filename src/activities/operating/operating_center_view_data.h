#pragma once

#include "core/payload.h"

namespace thornvale {

// The pages of the hub; 1 is never listed.
enum class OperatingUIType {
  OperatingUI = 0,
  hiden = 1,
  ActivityCollectionUI = 2,
  LimitTimeActivityUI = 3
};

// The entries of the hub, the ids of OperatingCenter_Data. A feature may keep the ids of its own
// rows in its folder.
enum class OperatingItemType {
  None = 0,
  OperatingGift1 = 1,
  OperatingGift2 = 2,
  MonthCard = 3,
  LevelFund = 7,
  Sign = 8,
  SignTryo = 9,
  WareHouseFreeDom = 12,
  AdSignReward = 13,
  ActivityDailyTask = 14,
  IntegralActivity = 15,
  GoldMonthCard = 16,
  ProsperityFund = 17,
  ShopVip = 18,
  SubScription = 19,
  AccountTask = 20,
  ActivityGift = 21,
  BlindBoxActivity = 22,
  Threegridactivity = 23,
  Sixgridactivity = 24,
  ActivityGiftDuplicate = 25,
  AdorablePetSanctuary = 34,
  ElfTemple = 35,
  Rebate = 36,
  CurrencyToScore = 38,
  BlindBoxActivity_Normal = 41,
  IceGiftNewView = 42,
  ActivityGiftDuplicate_Biology = 43,
  ElfGift = 45,
  BlindBoxActivity_Hero = 46,
  NewYearGridActivity = 47,
  FestivalActivity = 49,
  ThreeAndOneGift = 50,
  FishingGiftNewView = 51,
  DieDieGaoGift = 52,
  ADGiftView = 53,
  Buy2or3DiscountsGift = 54,
  GiftGrid_IceBreak = 55,
  GoldExclusiveGift = 56,
  GrowGiftGift = 57
};

// The page on which "OperatingCenterView" opens, and what that page is told.
struct OperatingCenterViewData {
  OperatingUIType uitype = OperatingUIType::OperatingUI;
  OperatingItemType itemtype{};
  Payload uiData;
};

}  // namespace thornvale
