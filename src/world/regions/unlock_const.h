#pragma once

#include "core/prelude.h"

namespace thornvale::UnlockConst {

// The features that open with progress: ids of table Unlock_Data. A feature may keep the id of its
// own row in its folder.
enum class UnlockID {
  Search = 101,
  Evolution = 102,
  Head = 105,
  Build = 106,
  Edit = 107,
  BossBattle = 108,
  Red = 109,
  ActivityBtn = 110,
  OrderBuilding = 111,
  WareHouseSell = 112,
  AirPort = 113,
  ShipOrder = 115,
  BuildShop_people = 116,
  BuildShop_build = 117,
  BuildShop_dress = 118,
  BuildShop_special = 119,
  BuildShop_rollback = 120,
  ActivityDailyTask = 121,
  Mail = 123,
  Store = 124,
  WareHouse = 125,
  Duplicate = 126,
  Retabe = 127,
  Market = 128,
  BuildingCardSlot = 129,
  BuildingCardSlotGuide = 130,
  IceGift = 131,
  ShipOrderRank = 132,
  IceGiftNew = 133,
  LevelFund = 134,
  MonthCard = 135,
  Operating = 136,
  DirectionGift = 137,
  CollectGrowth = 138,
  ElvesMutual = 139,
  ElvesBegging = 140,
  WareHouseFreeDom = 141,
  ADGIFT = 142,
  SkinFunc = 143,
  AdDailySig = 144,
  GAMEFEED = 145,
  VISIT = 146,
  NEWGOLD_MONTH = 147,
  PROSPERITY = 148,
  PROSPERITY_FUND = 149,
  ADCard_VIP = 150,
  ShipVip = 151,
  FactoryBuildingCardSlot = 157,
  FactoryBuildingCardSlotGuide = 158,
  HeroBildingBox = 159,
  NoticeTip = 160,
  IsAddMultiple = 161,
  GrowGift = 163,
};

// Whether a feature may be used. `Show` is locked, but already on display.
enum class State { Unlock = 0, Lock = 1, Show = 2 };

// How a bound node was last drawn.
enum class Status { UnKonw = 0, Unlock = 1, Lock = 2, Hide = 3, Show = 4 };

// How a bound node looks while locked. Each value from Line up to Max is a line of features that
// open one after another, of which only the next shows.
enum class LockType { None = 0, Hide = 1, Single = 2, Line = 3, Max = 50 };

using OnUnlockCallBack = Callback<void(bool unlock, bool anim)>;

}  // namespace thornvale::UnlockConst
