#pragma once

#include <string>
#include <vector>
#include "engine/base/named_enum.h"

#include "buildings/building_picture.h"
#include "core/prelude.h"

namespace thornvale {

// The tabs of the skin shop, what an entry sells, and what its button does.
ENGINE_ENUM(SkinShopType, LimitSpecial = 0, Hot = 1, New = 2, Special = 3, fragmentShop = 4,
            ComingSsoon = 5, CoinShop = 6, GeneralTopics = 7);
enum class SkinShopItemTypeEnum { Skin = 0, Item = 1, Gift = 2 };
enum class SkinShopItemStateEnum { Buy = 0, Use = 1, Reset = 2, GetWay = 3 };

// One entry of the skin shop, ready to show.
class SkinShopData : public RefCounted {
 public:
  std::string CurrencyType;  // "0" a currency, "1" an item.
  std::string CurrencyId;
  std::string Price;  // Of one unit.
  std::string OldPrice;
  int Discount = 0;
  int LimitTime = 0;
  SkinShopItemStateEnum BtnState = SkinShopItemStateEnum::Buy;
  bool IsHave = false;
  bool IsUseing = false;
  std::string SkinName;  // Empty when the entry is no skin.
  int RewardId = 0;
  int RewardCount = 0;
  int ConfigID = 0;
  int ShopType = 0;  // What the entry sells, a SkinShopItemTypeEnum.
  std::vector<int> RewardIds;
  std::vector<int> RewardCounts;

  SkinShopItemTypeEnum Kind() const { return static_cast<SkinShopItemTypeEnum>(ShopType); }
  int UnitPrice() const;
};

// Which building, ship or boat the skin chooser dresses, and what it preselects.
struct OpenSkinListParams {
  int buildId = 0;
  std::string buildSid;  // Empty: a building of buildId.
  SkinUseType useType = SkinUseType::Building;
  int boatEntityID = -1;
  int defaultSkinId = 0;
  int shopToggleIdx = -1;  // The shop tab to open again at closing; -1 none.
  int idx = 0;             // The slot: 0 the building, 1 a ship, 1 to 5 a boat.
};

}  // namespace thornvale
