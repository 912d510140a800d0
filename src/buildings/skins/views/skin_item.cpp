/*
 * Drives one card of the skin chooser, from showing its state to raising the player's taps as
 * signals. SetSkinItemData picks that state from the saved skin, the number held and the shop
 * entry. Sid, Cid and SetBuildSpine, which sets SkinID, must come before it: it may select the
 * card at once and report SkinID, and it reads Sid and Cid for the level check. Use and take-off
 * carry Index to the chooser, while a purchase carries the shop entry, the skin and the count.
 */
#include "buildings/skins/views/skin_item.h"

#include "activities/gifts/activity_gift_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/views/skin_price_text.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/widgets/layout.h"
#include "player/item_data_module.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/SkinBuilding.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kSelectSeconds = 0.2f;
constexpr char kCardView[] = "SkinItem";

void Report(const std::string& button, int skin) {
  Game::Sdk()->ViewButtonClick(kCardView, button, std::to_string(skin));
}

}  // namespace

void SkinItem::InitUI() {
  OnClick("smallBtn", {this, &SkinItem::OnClickBtnSmall});
  OnClick("priceBtn", {this, &SkinItem::OnClickBtnPrice});
  OnClick("useBtn", {this, &SkinItem::OnClickBtnUse});
  // The take-off is the worn mark's own button, on a selected card whose skin is on; a locked
  // card's level marker is the same button.
  OnClick("resetBtn", {this, &SkinItem::OnClickBtnReset});
  _selected = false;
}

// Drops the chooser's listeners as well as the button clicks, so InitUI and the subscriptions must
// be made again before the card responds.
void SkinItem::OnRemoveListener() {
  for (const char* button : {"smallBtn", "priceBtn", "useBtn", "resetBtn"}) {
    if (const auto found = Find<Button>(button)) found->onClick.Clear();
  }
  _onClickDelegate.Clear();
  BtnUseDelegate.Clear();
  BtnResetDelegate.Clear();
  BtnPriceDelegate.Clear();
}

void SkinItem::SetBuildSpine(int id, SkinUseType UseType_) {
  SkinID = id;
  const auto row = SkinBuilding_Skin::Get(id);
  SetProsperity(row->ID);
  const auto root = Find("spineRoot");
  LoadBuildingInRectTran(root, row->PrefabId, 1, -1, true, UseType_);
  root->SetLocalScale({row->Scale, row->Scale, 1});
}

void SkinItem::SetProsperity(int buildId) {
  // The skin's id doubles as its item id here. A prosper of 120 shows "+ 120"; zero or a missing
  // row hides the line.
  const auto row = Item_items::Get(buildId);
  const bool shown = row && row->prosper != 0;
  SelfSetActive(Find("pGo"), shown);
  if (shown) SetContent(Find<Text>("pNum"), "+ " + std::to_string(row->prosper));
}

void SkinItem::HideAllBtn() {
  for (const char* part :
       {"getWayBtn", "priceBtn", "useBtn", "resetBtn", "usingFlag", "discountFlag"})
    SelfSetActive(Find(part), false);
}

void SkinItem::ShowUseBtn(bool isShow) {
  SelfSetActive(Find("useBtn"), isShow);
  SelfSetActive(Find("resetBtn"), !isShow);
}

void SkinItem::ShowPrice(const SkinShopData& data) {
  _shopItemData = Ref<SkinShopData>(const_cast<SkinShopData*>(&data));
  _buyConfigId = data.ConfigID;
  SelfSetActive(Find("priceBtn"), true);
  SelfSetActive(Find("discountFlag"), data.Discount != 0);
  SetContent(Find<Text>("discountText"), std::to_string(data.Discount) + "%OFF");
  // OldPrice is text, and empty or unreadable text counts as 0 and hides the node just as a real 0
  // does.
  SelfSetActive(Find("oldPriceNode"), TryParseInt(data.OldPrice).value_or(0) != 0);
  SetContent(Find<Text>("oldPrice"), data.OldPrice);
  const SkinPrice price{data.CurrencyType, data.CurrencyId};
  _priceIsItem = price.IsItem();
  // A snapshot: SendBuy compares against this balance, not a fresh one, so it stands until the
  // price is shown again.
  _havaNum = price.Held();
  SetContent(Find<Text>("nowPrice"), UIUtil::GetColorStr3(_havaNum, data.UnitPrice()));
  LoadSprite(Find<Image>("currencyIcon"), price.Icon());
  RebuildLayout(Find("nowPriceTransform"));
}

// With nothing saved, the default look is the one worn.
void SkinItem::SetSkinItemData(int skinId, Ref<SkinShopData> skinShopData, int lastSaveSkinID) {
  IsSelect = false;
  _locked = false;
  HideAllBtn();
  const auto row = SkinBuilding_Skin::Get(skinId);
  SetContent(Find<Text>("title"), Game::Localize(row->SkinNameID));
  SetContent(Find<Text>("TxtReset"), Game::Localize("btn_using"));
  const int held = Injected<IItemDataModule>()->getItemNumById(skinId);
  if (skinShopData) {
    // For a shop skin that is not worn, holding 0 shows the price and holding 1 or more shows the
    // use button; the worn one is selected whatever is held. No unlock level is checked on this
    // path.
    if (held < 1 && skinId != lastSaveSkinID) ShowPrice(*skinShopData);
    if (held >= 1 && skinId != lastSaveSkinID) ShowUseBtn(true);
    if (skinId == lastSaveSkinID) {
      OnSelectedItemCard();
      ShowUseBtn(false);
      SelfSetActive(Find("priceBtn"), false);
    }
    SelfSetActive(Find("reddot"), RedManager::Instance().HasSkinRed({{skinId}}) > 0);
    return;
  }
  // An isDefaultSkin of 0 marks the default look. With 0 saved its card is the worn one; with
  // another skin saved it falls through and can be put on.
  if (skinId == lastSaveSkinID || (lastSaveSkinID == 0 && row->isDefaultSkin == 0)) {
    OnSelectedItemCard();
    return ShowUseBtn(false);
  }
  // Without a copy held, the default look is usable and another skin is not.
  bool usable = row->isDefaultSkin == 0;
  if (held >= 1) {
    // The building is looked up by Sid first; an empty or unmatched Sid falls back to the lookup
    // by Cid.
    auto building = !Sid.empty() ? BuildingDataModule()->GetBuildingBySid(Sid, true) : nullptr;
    if (!building) building = BuildingDataModule()->GetBuildingByCid(Cid, true);
    // With an unlock level of 10, a building at 8 keeps the skin locked and one at 10 frees it. A
    // level of 0 or less asks for nothing, and a missing building fails a real requirement.
    usable =
        row->BuildingUnlockLevel <= 0 || (building && building->level >= row->BuildingUnlockLevel);
  }
  ShowUseBtn(usable);
  _locked = !usable;
  if (!usable)
    SetContent(Find<Text>("TxtReset"), Game::Localize("10053", row->BuildingUnlockLevel));
}

// The buttons count as selected once the growth is over.
void SkinItem::OnSelectedItemCard() {
  // IsSelect changes at once but _selected after the 0.2 seconds of growth, so a tap in between
  // counts as another selecting tap instead of buying or using.
  IsSelect = true;
  PlayUISound("1068");
  TweenScale(Find("scaleRoot"), kSelectedScale, kSelectSeconds)
      ->SetEase(Ease::Linear)
      ->OnComplete({this, [this] {
                      SelfSetActive(Find("bg"), false);
                      SelfSetActive(Find("selectedBg"), true);
                      _selected = true;
                    }});
  Report("换装界面内点击不同装扮", SkinID);
}

void SkinItem::OnCancelSelectedItemCard() {
  // Here too _selected lags behind, staying true until the card has shrunk back.
  IsSelect = false;
  TweenScale(Find("scaleRoot"), 1, kSelectSeconds)
      ->SetEase(Ease::Linear)
      ->OnComplete({this, [this] {
                      SelfSetActive(Find("bg"), true);
                      SelfSetActive(Find("selectedBg"), false);
                      _selected = false;
                    }});
}

void SkinItem::OnClickBtnSmall() {
  PlayNormalUIBtnSound();
  _onClickDelegate.Invoke(Index);
}

void SkinItem::OnClickBtnPrice() {
  if (!Selected()) return OnClickBtnSmall();
  PlayNormalUIBtnSound();
  if (_priceIsItem)
    return Tip::ConfirmBuyForSkinCoin(_shopItemData, {this, &SkinItem::SendBuy}, "skin");
  // CurrencyId holds a number as text; anything else is read as currency 0.
  Tip::ConfirmBuy(static_cast<CurrencyType>(TryParseInt(_shopItemData->CurrencyId).value_or(0)),
                  _shopItemData->Price, true, {this, &SkinItem::SendBuy});
}

void SkinItem::SendBuy(int num) {
  Report("换装界面内点击购买", SkinID);
  // At a unit price of 60, three cost 180: with 150 held the player gets a tip, the list closes
  // and the gift offers are checked for this skin. The report above counts such attempts too.
  if (_havaNum < num * _shopItemData->UnitPrice()) {
    Tip::TL("51");
    Game::UI()->CloseView("SkinListView");
    Injected<ActivityGiftModule>()->CheckSkinGiftActivity(SkinID);
    return;
  }
  BtnPriceDelegate.Invoke(_buyConfigId, Sid, _shopItemData->RewardId, num);
}

void SkinItem::OnClickBtnUse() {
  if (Selected()) {
    PlayNormalUIBtnSound();
    BtnUseDelegate.Invoke(Index);
  } else {
    OnClickBtnSmall();
  }
  Game::Event().Dispatch(LocalMessageType::EVENT_OPEN_VIEW, std::string());
  Game::Event().Dispatch(LocalMessageType::BuildingUpdateReset, Sid);
  Report("装扮界面内使用按钮", SkinID);
}

// Shown as usable again at once, whatever the server answers. A locked card's marker says the
// level it needs in the same place, and takes off nothing: the slot does not wear that skin.
void SkinItem::OnClickBtnReset() {
  if (!Selected()) return OnClickBtnSmall();
  if (_locked) return;
  const auto row = SkinBuilding_Skin::Get(SkinID);
  if (row && row->isDefaultSkin == 0) return;  // The default look cannot come off.
  BtnResetDelegate.Invoke(Index);
  ShowUseBtn(true);
}

}  // namespace thornvale
