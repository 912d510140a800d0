/*
 * Turns a reward's kind and id into the icon, name and description that popups show. The
 * PopupRewardData constructor stores the raw values, then Describe picks the table for the kind
 * and reports whether a row was found. The result stays in isKnown, by which ShownRewards later
 * filters; logging happens once, at construction.
 */
#include "ui/common/rewards/reward_module.h"

#include "config/character_cfg.h"
#include "config/currency_cfg.h"
#include "core/log.h"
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
  // Describe reads dataType, dataid and rewardNum, so it has to follow the initializers.
  isKnown = Describe();
  if (!isKnown) LogRewardWithoutRow(type, id);
}

bool PopupRewardData::Describe() {
  switch (static_cast<AssetsType>(dataType)) {
    case AssetsType::ItemBox:
      // A box needs no row: it counts as known with its icon and texts left empty.
      return true;
    case AssetsType::Item:
      return DescribeItem();
    case AssetsType::Building:
      // A building that a reward can give is listed among the items too.
      return DescribeItem();
    case AssetsType::Hero:
      return DescribeHero();
    case AssetsType::DiscountBuff: {
      const auto discount = CostDiscount_Config::Get(dataid);
      const auto skin = discount ? CostDiscount_skin::Get(discount->type) : nullptr;
      if (!skin) return false;
      rewardIcon = skin->icon;
      // The skin's description serves as the name here, and reardDesc stays empty.
      rewardName = skin->description;
      return true;
    }
    case AssetsType::Special: {
      const auto row = ItemsSpecial_Data::Get(dataid);
      if (!row) return false;
      rewardIcon = row->icon;
      rewardName = row->name;
      return true;
    }
    default:
      // Takes currencies and each kind without a case above, so their id is looked up among the
      // currencies.
      return DescribeCurrency();
  }
}

bool PopupRewardData::DescribeItem() {
  // The row is checked first because the lines below read localItemData without a test.
  if (!Item_items::Get(dataid)) return false;
  itemdata = MakeRef<ItemData>(dataid, rewardNum);
  rewardIcon = itemdata->localItemData->icon;
  rewardName = itemdata->localItemData->name;
  reardDesc = itemdata->localItemData->describe;
  return true;
}

bool PopupRewardData::DescribeHero() {
  // dataid is a card's id, not the hero's; the icon is then found by the hero's own ID.
  const auto hero = CharacterCfg::Instance().OfCard(dataid);
  if (!hero) return false;
  rewardIcon = CharacterCfg::Instance().GetIconPath(hero->ID);
  rewardName = hero->CardName;
  return true;
}

bool PopupRewardData::DescribeCurrency() {
  if (!CurrencyCfg::Instance().Has(dataid)) return false;
  currency = CurrencyCfg::Instance().GetById(dataid);
  rewardIcon = currency->ImageUrl;
  rewardName = currency->DisplayName;
  reardDesc = currency->Description;
  return true;
}

void LogRewardWithoutRow(RewardDataType type, int id) {
  Log::Error("No table row shows the reward {0} of kind {1}", id, EnumName(type));
}

std::vector<PopupRewardData> ShownRewards(const std::vector<PopupRewardData>& rewards) {
  std::vector<PopupRewardData> shown;
  // Copies in order and logs nothing, as the constructor has already reported the unknown ones.
  std::ranges::copy_if(rewards, std::back_inserter(shown), &PopupRewardData::isKnown);
  return shown;
}

}  // namespace thornvale
