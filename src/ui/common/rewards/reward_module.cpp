#include "ui/common/rewards/reward_module.h"

#include "config/currency_cfg.h"
#include "player/item_data.h"
#include "protos/assets.h"
#include "tables/CostDiscount.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "tables/ItemsSpecial.h"

namespace thornvale {

RewardTemplate::RewardTemplate(const protos::Assets& assets)
    : RewardTemplate(static_cast<RewardDataType>(assets.AssetsType), assets.AssetsCid,
                     assets.AssetsNum) {}

PopupRewardData::PopupRewardData(RewardDataType type, int id, int count, bool special)
    : dataType(type), dataid(id), rewardNum(count), isSpecial(special) {
  switch (type) {
    case RewardDataType::ItemBox:
      break;
    case RewardDataType::Item:
      itemdata = MakeRef<ItemData>(id, count);
      rewardIcon = itemdata->localItemData->icon;
      rewardName = itemdata->localItemData->name;
      reardDesc = itemdata->localItemData->describe;
      break;
    case RewardDataType::DiscountBuff: {
      const auto skin = CostDiscount_skin::Get(CostDiscount_Config::Get(id)->type);
      rewardIcon = skin->icon;
      rewardName = skin->description;
      break;
    }
    case RewardDataType::Special:
      rewardIcon = ItemsSpecial_Data::Get(id)->icon;
      rewardName = ItemsSpecial_Data::Get(id)->name;
      break;
    default:
      currency = CurrencyCfg::Instance().GetById(id);
      rewardIcon = currency->ImageUrl;
      rewardName = currency->DisplayName;
      reardDesc = currency->Description;
  }
}

}  // namespace thornvale
