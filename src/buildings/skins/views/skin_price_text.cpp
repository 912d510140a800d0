/*
 * Adds up skin shop prices by what they are paid with, compares the totals with what the player
 * holds, and draws them. A bill is filled by repeated Add calls, then Affordable and Show read the
 * same totals against the holdings of that moment. A separate filter tells which shop entries are
 * still worth offering.
 */
#include "buildings/skins/views/skin_price_text.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/skin_shop_data.h"
#include "core/container.h"
#include "engine/base/parse.h"
#include "engine/widgets/text.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "tables/SkinBuilding.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"

namespace thornvale {

int SkinPrice::Held() const {
  const int cid = TryParseInt(id).value_or(0);
  return IsItem() ? Injected<IItemDataModule>()->getItemNumById(cid)
                  : Injected<ICurrencyDataModule>()->GetCurrencyNum(cid);
}

std::string SkinPrice::Icon() const {
  const int cid = TryParseInt(id).value_or(0);
  return IsItem() ? ItemUtil::GetIconPath(cid) : CurrencyEx::GetIconPath(cid);
}

void ShowSkinPrice(Handle<Text> text, bool isenougth, int total) {
  if (!text) return;
  text->SetText(std::to_string(total));
  text->color = isenougth ? Color(1, 1, 1, 1) : Color::FromHex(0xff6b5c);
  text->outlineColor = Color::FromHex(isenougth ? 0x954205 : 0x6d3b22);
}

void SkinBill::Add(const SkinShopData& data) {
  // An entry without a currency type adds nothing, so a bill of such entries alone stays empty and
  // Show returns false.
  if (data.CurrencyType.empty()) return;
  const SkinPrice source{data.CurrencyType, data.CurrencyId};
  if (!shown) {
    shown = source;
  } else if (!second && source != *shown) {
    // A third source gets no slot here, but its total still counts in Affordable. Prices of 30 in
    // one source, 5 in another and 20 in the first again leave totals of 50 and 5.
    second = source;
  }
  totals[source] += data.UnitPrice();
}

bool SkinBill::Affordable() const {
  // An empty bill counts as affordable, since there is no total to fall short.
  return std::ranges::all_of(totals,
                             [](const auto& total) { return total.first.Held() >= total.second; });
}

bool SkinBill::Show(Handle<Image> icon, Handle<Text> price, Handle<Image> secondIcon,
                    Handle<Text> secondPrice) const {
  if (!shown) return false;
  const auto fill = [this](Handle<Image> image, Handle<Text> text, const SkinPrice& source) {
    // Add enters a total for whatever source it puts in shown or second, so at() finds the key.
    const int total = totals.at(source);
    LoadSprite(image, source.Icon());
    ShowSkinPrice(text, source.Held() >= total, total);
  };
  fill(icon, price, *shown);
  if (!secondIcon || !secondPrice) return true;
  SelfSetActive(secondIcon->GetNode(), second.has_value());
  SelfSetActive(secondPrice->GetNode(), second.has_value());
  if (second) fill(secondIcon, secondPrice, *second);
  return true;
}

bool IsStillWanted(const SkinShopData& data) {
  if (data.Kind() != SkinShopItemTypeEnum::Skin) return true;
  const auto skin = SkinBuilding_Skin::Get(data.RewardId);
  // The null test must come first, because both later checks dereference the row.
  return skin &&
         !Injected<IBuildingDataModule>()->GetBuildingsByCid(skin->BuildingID, true).empty() &&
         !BuildingSkinModule::SkinCompleteness(*skin, true).IsComplete();
}

}  // namespace thornvale
