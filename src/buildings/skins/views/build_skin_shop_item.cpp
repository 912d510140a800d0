/*
 * Draws one cell of the skin shop and turns its clicks into events. SetBuildSpine fixes the id and
 * kind and draws the preview; SetSkinItemData then takes the entry, hides the buttons and shows
 * again those that fit what the player owns. Drawing also stores the building, the price's kind
 * and the amount held, which the click handlers read later, so a cell must be redrawn when items
 * or currency change. A purchase runs from OnClickBtnPrice through a confirmation to SendBuy,
 * which raises BtnPriceDelegate; use and reset raise their events directly.
 */
#include "buildings/skins/views/build_skin_shop_item.h"

#include "activities/gifts/activity_gift_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/views/buy_skin_view.h"
#include "buildings/skins/views/skin_price_text.h"
#include "config/item_cfg.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "player/user_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tables/SkinBuilding.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
void BuildSkinShopItem::InitUI() {
  OnClick("priceBtn", {this, &BuildSkinShopItem::OnClickBtnPrice});
  OnClick("useBtn", {this, &BuildSkinShopItem::OnClickBtnUse});
  OnClick("resetBtn", {this, &BuildSkinShopItem::OnClickBtnReset});
  OnClick("smallBtn", {this, &BuildSkinShopItem::OnItemClick});
}

// Clears both sides: the engine buttons that call into this cell and the signals through which the
// cell calls its owner. The lookup may find nothing, so a missing button is skipped.
void BuildSkinShopItem::OnRemoveListener() {
  for (const char* button : {"priceBtn", "useBtn", "resetBtn", "smallBtn"}) {
    if (const auto found = Find<Button>(button)) found->onClick.Clear();
  }
  BtnUseDelegate.Clear();
  BtnResetDelegate.Clear();
  BtnPriceDelegate.Clear();
}

// Must run before SetSkinItemData. It sets ShopItemType, which ShowUseBtn and OnItemClick test,
// and it fills in the prosperity that SetProsperity(true) later can only keep. An id without a
// table row leaves the cell without a new preview.
void BuildSkinShopItem::SetBuildSpine(int id, int shopType) {
  SkinID = id;
  ShopItemType = static_cast<SkinShopItemTypeEnum>(shopType);
  ShowEntryKind(Find("Icon"), shopType);
  if (ShopItemType == SkinShopItemTypeEnum::Item) {
    SetProsperityByItem(id);
    const auto tile = Ground_tile::Get(id);
    if (!tile) return;
    // A tile whose "same" is not zero borrows the picture of that other tile; otherwise its own ID
    // is drawn.
    LoadBuildingInRectTran(Find("spineRoot"), tile->same != 0 ? tile->same : tile->ID, 1, -1, true,
                           SkinUseType::Building);
  } else if (ShopItemType == SkinShopItemTypeEnum::Skin) {
    const auto skin = SkinBuilding_Skin::Get(id);
    if (!skin) return;
    LoadBuildingInRectTran(Find("spineRoot"), skin->PrefabId, 1, -1, true,
                           static_cast<SkinUseType>(skin->UseType));
    SetProsperity(skin->ID);
  }
}

void BuildSkinShopItem::SetSpinePos(float scale, float posx, float posy) {
  // A scale of zero or less counts as not set and becomes 1, since it would make the preview
  // vanish or flip.
  const float s = scale <= 0 ? 1 : scale;
  const auto root = Find("spineRoot");
  root->SetLocalScale({s, s, 1});
  root->SetLocalPosition({posx, posy, 1});
}

void BuildSkinShopItem::SetProsperityByItem(int id) {
  const auto row = Item_items::Get(id);
  const bool shown = row && row->prosper != 0;
  SelfSetActive(Find("Prosperity"), shown);
  if (shown) SetContent(Find<Text>("pItemNum"), "+ " + std::to_string(row->prosper));
}

// A ruin's prosperity is that of what it becomes.
void BuildSkinShopItem::SetProsperity(int buildId) {
  // Follows repairBuild from row to row: if 10 repairs into 20 and 20 has no row or a repairBuild
  // of 0, the loop stops at 20. The table must not contain a cycle, or this would not end.
  for (auto lock = BuildingLock_tile::Get(buildId); lock && lock->repairBuild > 0;
       lock = BuildingLock_tile::Get(buildId))
    buildId = lock->repairBuild;
  SetProsperityByItem(buildId);
}

// Keeps or hides the prosperity line but never brings it back: even with true, the node must
// already be active and its text filled. The argument's type alone picks between this overload and
// the one taking an id, so an int passed here by mistake would look up a building instead.
void BuildSkinShopItem::SetProsperity(bool bln) {
  const auto count = Find<Text>("pItemNum");
  SelfSetActive(Find("Prosperity"),
                bln && count && !count->GetText().empty() && Find("Prosperity")->ActiveSelf());
}

void BuildSkinShopItem::HideAllBtn() {
  for (const char* part : {"getWayBtn", "priceBtn", "useBtn", "resetBtn", "discountFlag"})
    SelfSetActive(Find(part), false);
}

void BuildSkinShopItem::ShowUseBtn(bool isShow) {
  // Decorations have no use button to switch, so for them the call changes nothing.
  if (ShopItemType != SkinShopItemTypeEnum::Item) SelfSetActive(Find("useBtn"), isShow);
}

void BuildSkinShopItem::ShowResetBtn(bool isShow) { SelfSetActive(Find("resetBtn"), isShow); }

// The entry is taken by value, which lets RefreshSelf pass ShopItemData itself: the parameter
// holds its own reference while the member is assigned.
void BuildSkinShopItem::SetSkinItemData(Ref<SkinShopData> skinShopData) {
  ShopItemData = std::move(skinShopData);
  // Cells are redrawn in place, so buttons left from the previous state have to go before the
  // branches below show theirs.
  HideAllBtn();
  switch (ShopItemData->Kind()) {
    case SkinShopItemTypeEnum::Item:
      ShowDecoration();
      break;
    case SkinShopItemTypeEnum::Skin:
      // Without a table row there is no name, count or building to show; the cell stays without
      // buttons.
      if (!SkinBuilding_Skin::Get(ShopItemData->RewardId)) return;
      ShowSkin();
      break;
    default:
      SelfSetActive(Find("Itemnum"), false);
      SelfSetActive(Find("Lockmask"), false);
      SetContent(Find<Text>("title"), Game::Localize("skin_gift_title"));
      break;
  }
  SelfSetActive(Find("Reddot"), RedManager::Instance().HasSkinRed({{ShopItemData->RewardId}}) > 0);
}

void BuildSkinShopItem::ShowDecoration() {
  SelfSetActive(Find("Itemnum"), false);
  SetContent(Find<Text>("title"), ItemCfg::Instance().GetName(ShopItemData->RewardId));
  SelfSetActive(Find("Lockmask"), false);
  SetProsperity(true);
  // A decoration needs no building of the player's, and this lets OnClickBtnPrice go past its
  // building check.
  isHaveBuilding = true;
  OnShowItemPrice(*ShopItemData);
}

void BuildSkinShopItem::ShowSkin() {
  const auto skin = SkinBuilding_Skin::Get(ShopItemData->RewardId);
  const auto buildings = BuildingDataModule()->GetBuildingsByCid(skin->BuildingID, false);
  isHaveBuilding = !buildings.empty();
  // With several buildings of this kind the first one stands for all: its sid and cid go out with
  // the use and reset events. Without one they are reset, so a redraw leaves no stale building
  // behind.
  Sid = isHaveBuilding ? buildings.front()->sid : "";
  Cid = isHaveBuilding ? buildings.front()->cid : 0;
  skinUseType = static_cast<SkinUseType>(skin->UseType);
  SetContent(Find<Text>("title"), Game::Localize(skin->SkinNameID));
  const auto count = BuildingSkinModule::SkinCompleteness(*skin, false);
  // Owned includes those worn, so the difference is what lies unused: 3 owned and 1 worn leave 2
  // held.
  const int held = count.owned - count.worn;
  OnShowSkinItemUI(*ShopItemData, count.worn, held, count.needed);
  SelfSetActive(Find("Lockmask"), !isHaveBuilding);
  SelfSetActive(Find("Itemnum"), isHaveBuilding);
  if (isHaveBuilding) {
    SetProsperity(true);
    SetContent(Find<Text>("Itemnum"), Format("{0}/{1}", count.owned, count.needed));
    return;
  }
  SelfSetActive(Find("Prosperity"), false);
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  // Below the unlock level the lock names that level: at level 8 with UnlockLevel 12 it reads
  // "LV.12". From level 12 on the level text is empty and the other message, about the building,
  // is shown.
  const bool early = level < skin->UnlockLevel;
  SetContent(Find<Text>("LockLv"), early ? "LV." + std::to_string(skin->UnlockLevel) : "");
  SetContent(Find<Text>("LockTxt"),
             Game::Localize(early ? "UI_shopmall_ReachArea" : "NOT_REPAIR_BUILDING"));
  // OnShowSkinItemUI above has already switched on a button, so a locked cell has to hide them
  // again at the end.
  HideAllBtn();
}

// Besides drawing, this stores BuyConfigId, _priceIsItem and havaNum for the purchase. It runs for
// skins that are complete as well; OnShowSkinItemUI hides the price button afterwards.
void BuildSkinShopItem::OnShowItemPrice(const SkinShopData& data) {
  BuyConfigId = data.ConfigID;
  SelfSetActive(Find("priceBtn"), true);
  SelfSetActive(Find("discountFlag"), data.Discount != 0);
  SetContent(Find<Text>("discountText"), std::to_string(data.Discount) + "%");
  // OldPrice is text: zero or anything that is not a number hides the old price.
  SelfSetActive(Find("oldPriceNode"), TryParseInt(data.OldPrice).value_or(0) != 0);
  SetContent(Find<Text>("oldPrice"), data.OldPrice);
  const SkinPrice price{data.CurrencyType, data.CurrencyId};
  _priceIsItem = price.IsItem();
  havaNum = price.Held();
  SetContent(Find<Text>("nowPrice"), UIUtil::GetColorStr3(havaNum, data.UnitPrice()));
  LoadSprite(Find<Image>("currencyIcon"), price.Icon());
  RebuildLayout(Find("priceParentTransform"));
  ItemStateEnum = SkinShopItemStateEnum::Buy;
}

void BuildSkinShopItem::OnShowSkinItemUI(const SkinShopData& data, int numinbuilding,
                                         int skininpackage, int max) {
  OnShowItemPrice(data);
  // With 3 needed, 1 worn and 1 held, 2 < 3 keeps the price button. With 2 worn and 1 held the use
  // button replaces it, and with 3 worn and none held the reset button does.
  if (numinbuilding + skininpackage < max) return;
  SelfSetActive(Find("priceBtn"), false);
  ShowResetBtn(skininpackage < 1);
  ShowUseBtn(skininpackage >= 1);
}

void BuildSkinShopItem::OnItemClick() {
  PlayNormalUIBtnSound();
  if (ShopItemType == SkinShopItemTypeEnum::Skin)
    return BtnUseDelegate.Invoke(SkinID, Sid, Cid, skinUseType);
  OnClickBtnPrice();
}

void BuildSkinShopItem::OnClickBtnPrice() {
  PlayNormalUIBtnSound();
  if (!isHaveBuilding) return Tip::TL("Exl_Ground_tile_zhuangbanxiaowu2");
  if (_priceIsItem) {
    return Tip::ConfirmBuyForSkinCoin(ShopItemData, {this, &BuildSkinShopItem::SendBuy}, "shop");
  }
  Tip::ConfirmBuy(static_cast<CurrencyType>(TryParseInt(ShopItemData->CurrencyId).value_or(0)),
                  ShopItemData->Price, true, {this, &BuildSkinShopItem::SendBuy});
}

// The shop is left for where skin coins are sold when they are short.
void BuildSkinShopItem::SendBuy(int num) {
  // Compares with the amount stored at the last redraw. Holding 500 at a unit price of 200, a
  // count of 2 costs 400 and goes out as an event, while 3 costs 600 and ends in the tip.
  if (havaNum < num * ShopItemData->UnitPrice()) {
    Tip::TL("51");
    Game::UI()->CloseView("BuildingSkinMainView");
    Injected<ActivityGiftModule>()->CheckSkinGiftActivity(SkinID);
    return;
  }
  BtnPriceDelegate.Invoke(BuyConfigId, Sid, SkinID, ShopItemData->UnitPrice(), num);
}

void BuildSkinShopItem::OnClickBtnUse() {
  PlayNormalUIBtnSound();
  BtnUseDelegate.Invoke(SkinID, Sid, Cid, skinUseType);
}

// Every owned one is worn: its reset puts the building's default look back on.
void BuildSkinShopItem::OnClickBtnReset() { BtnResetDelegate.Invoke(SkinID, Sid, skinUseType); }

}  // namespace thornvale
