#pragma once

#include <string>

#include "engine/base/named_enum.h"

// The vocabulary of every cost, reward and balance.
namespace thornvale {

ENGINE_ENUM(AssetsType, Currency = 0, Item = 1, Building = 2, Hero = 3, ItemBox = 4, HeroIcon = 5,
            HeroFrame = 6, DiscountBuff = 7, CostDiscount = 8, Special = 9, JouneryPhotos = 10,
            FaneItem = 12, PetSanctuaryScore = 18, Score = 20, BlindBox = 21);

// The kinds that reward popups show. They have the numbers of AssetsType.
ENGINE_ENUM(RewardDataType, Currency = 0, Item = 1, Building = 2, ItemBox = 4, Head = 5,
            HeadFrame = 6, DiscountBuff = 7, Special = 9, JouneryPhotos = 10);

// Co is coins, Di diamonds, Ex experience and Vi vigor (energy). 10 and 11 are the currencies of a
// feature, which keeps and names them itself (engine::AddEnumName).
ENGINE_ENUM(CurrencyType, UnKnow = 0, Co = 1, Di = 2, TurnTablePower = 3, Ex = 4, SpeedUp = 5,
            RMB = 6, Ad = 7, Vi = 8, JP = 9, Power = 12, Satisfaction = 13, Fish = 15,
            Prosperity = 16, BagCell = 17, FishScore = 9998, ViMax = 9999, Item = 9997,
            Skin = 43040006, LuckMoney = 55555555, Integra = 43040007, ElfTemple = 43040008,
            ElfTemple1 = 43040009, ElfGift = 43040011, BattlePass = 43040008,
            CurrencyToScore = 43040010, BpToScore = 43040300, AdorablePetSanScore1 = 11010400,
            AdorablePetSanScore2 = 11011162, DezaScore1 = 11010571, DezaScore2 = 11010572,
            DezaScore3 = 11010573, DezaScore4 = 11010574, tmccScore = 11011370,
            dwyScore = 11011481);

// So many of one thing. The id of a currency is its CurrencyType.
struct AssetsEntry {
  AssetsType type = AssetsType::Currency;
  int id = 0;
  int count = 0;

  static AssetsEntry OfCurrency(CurrencyType currency, int count) {
    return {AssetsType::Currency, static_cast<int>(currency), count};
  }
  static AssetsEntry OfItem(int id, int count) { return {AssetsType::Item, id, count}; }

  bool Is(CurrencyType currency) const {
    return type == AssetsType::Currency && id == static_cast<int>(currency);
  }
  bool operator==(const AssetsEntry&) const = default;

  void Fields(auto& visit) {
    visit("Item1", type);
    visit("Item2", id);
    visit("Item3", count);
  }
};

// An entry whose amount is only shown, and may be a range such as "1~3".
struct DisplayAssetsEntry {
  AssetsType type = AssetsType::Currency;
  int id = 0;
  std::string count;

  bool operator==(const DisplayAssetsEntry&) const = default;
};

struct RewardEntry {
  RewardDataType type = RewardDataType::Currency;
  int id = 0;
  int count = 0;

  bool operator==(const RewardEntry&) const = default;
};

}  // namespace thornvale
