/*
 * Confirms purchases from the skin shop, either one entry with a count or a whole set at once, and
 * supplies the previews that both popups draw. Each popup takes its data from the payload in
 * onOpen and prices it against what the player holds. The single confirmation redraws its total
 * after each change of the count and passes that count to the caller's callback. The set
 * confirmation posts the request itself, and the reply opens SkinMulityPopUp before the caller's
 * callback runs.
 */
#include "buildings/skins/views/buy_skin_view.h"

#include <map>

#include "activities/gifts/activity_gift_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/views/skin_price_text.h"
#include "engine/base/parse.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "protos/building.h"
#include "services/platform/sdk_service.h"
#include "tables/Ground.h"
#include "tables/SkinBuilding.h"
#include "ui/view_kit.h"

namespace thornvale {

// Matches by node name, so kind 1 leaves "icon1" enabled and disables each other image below.
// Inactive images are searched too, or one under a hidden node would keep a stale state.
void ShowEntryKind(Handle<Node> icons, int kind) {
  if (!icons) return;
  const std::string wanted = "icon" + std::to_string(kind);
  for (const auto& image : icons->GetAllInChildren<Image>(Include::Inactive))
    image->SetEnabled(image->GetNode()->name == wanted);
}

void BuySkinItem::SetBuyData(int id, int shopType) {
  LoadShopPreview(Find("Root"), id, shopType);
  ShowEntryKind(Find("Icon"), shopType);
  SelfSetActive(Find("TxtNum"), false);
  SetSpinePos(0.8f);
}

void BuySkinItem::SetSpinePos(float scale) {
  // A scale of zero or less would hide or flip the model, so it counts as 1.
  const float s = scale <= 0 ? 1 : scale;
  Find("Root")->SetLocalScale({s, s, 1});
}

// The id is read against a different table for each kind. An id without a row, or a kind that is
// neither, loads nothing and leaves the holder as it was.
void LoadShopPreview(Handle<Node> holder, int id, int shopType) {
  if (shopType == static_cast<int>(SkinShopItemTypeEnum::Item)) {
    // A tile whose same field is set borrows the model of that id: ID 205 with same 201 loads 201,
    // while same 0 loads 205.
    if (const auto tile = Ground_tile::Get(id))
      LoadBuildingInRectTran(holder, tile->same != 0 ? tile->same : tile->ID, 1, -1, true);
  } else if (shopType == static_cast<int>(SkinShopItemTypeEnum::Skin)) {
    if (const auto skin = SkinBuilding_Skin::Get(id))
      LoadBuildingInRectTran(holder, skin->PrefabId, 1, -1, true,
                             static_cast<SkinUseType>(skin->UseType));
  }
}

void BuySkinView::InitUI() {
  OnClick("closeButton", {this, &BuySkinView::OnCancelBtnClick});
  OnClick("DeleteBtn", {this, &BuySkinView::onDeleteHandle});
  OnClick("AddBtn", {this, &BuySkinView::onAddHandle});
  OnClick("Buy", {this, &BuySkinView::OnConfirmBtnClick});
}

// For a skin, the count is what is still of use: the buildings less those wearing it and those
// held; from the chooser one more, as the one on show is swapped.
void BuySkinView::onOpen(const Payload& arg) {
  buyNum = 1;
  _info = arg.Get<ConfirmBuySkinInfo>();
  const auto& data = *_info.Data;
  SetContent(Find<Text>("titleText"), Game::Localize("18"));
  if (const auto row = SkinBuilding_SkinShop::Get(data.ConfigID))
    ShowEntryKind(Find("icon"), row->CommodityType);
  SelfSetActive(Find("Buy"), true);
  LoadShopPreview(Find("Root"), data.RewardId, data.ShopType);
  if (data.Kind() == SkinShopItemTypeEnum::Item) {
    SelfSetActive(Find("skingroup"), false);
    // A decoration without its ground row has nowhere to stand: only the close button is left.
    if (!Ground_tile::Get(data.RewardId)) return SelfSetActive(Find("Buy"), false);
  } else if (data.Kind() == SkinShopItemTypeEnum::Skin) {
    const auto skin = SkinBuilding_Skin::Get(data.RewardId);
    const auto count = BuildingSkinModule::SkinCompleteness(*skin, true);
    // With 5 needed and 3 owned, 2 are of use, or 3 when opened from the chooser.
    left = count.needed - count.owned + (_info.from == "skin" ? 1 : 0);
    SelfSetActive(Find("skingroup"), true);
  }
  // Comes last because the button state is worked out from left, set just above.
  refreshSkinNum();
}

void BuySkinView::refreshSkinNum() {
  SetContent(Find<Text>("SkinNum"), std::to_string(buyNum));
  const auto& data = *_info.Data;
  // At a unit price of 60 and a count of 3 the total is 180; a player holding 150 sees it marked
  // as short, but Buy stays enabled.
  const int total = data.UnitPrice() * buyNum;
  const SkinPrice price{data.CurrencyType, data.CurrencyId};
  LoadSprite(Find<Image>("currencyIcon"), price.Icon());
  ShowSkinPrice(Find<Text>("currencyNumText"), price.Held() >= total, total);
  checkButtonState();
}

void BuySkinView::onDeleteHandle() {
  buyNum = std::max(buyNum - 1, 1);
  refreshSkinNum();
}

void BuySkinView::onAddHandle() {
  buyNum = std::min(buyNum + 1, left);
  refreshSkinNum();
}

void BuySkinView::checkButtonState() {
  const auto less = Find<Button>("DeleteBtn");
  const auto more = Find<Button>("AddBtn");
  less->interactable = buyNum > 1;
  more->interactable = buyNum < left;
}

// The server decides whether the player can pay.
void BuySkinView::OnConfirmBtnClick() {
  CloseView();
  if (_info.ConfirmCb) _info.ConfirmCb(buyNum);
  Game::Sdk()->ViewButtonClick(getName(), "CancelBtnClick_确定", "");
}

void BuySkinView::OnCancelBtnClick() {
  CloseView();
  if (_info.CancelCb) _info.CancelCb();
  Game::Sdk()->ViewButtonClick(getName(), "CancelBtnClick_取消", "");
}

void BuySkinView::onClose() { BasePopup::onClose(); }

void BuyMulitySkinView::InitUI() {
  OnClick("closeButton", {this, &BuyMulitySkinView::OnCancelBtnClick});
  OnClick("Buy", {this, &BuyMulitySkinView::OnConfirmBtnClick});
}

// Each entry counts in its own currency and each total is shown; the player can pay only with
// every total in hand.
void BuyMulitySkinView::onOpen(const Payload& arg) {
  _items.clear();
  isenougth = false;
  _currencytype.clear();
  _currencyid.clear();
  _info = arg.Get<ConfirmBuyMulitySkinInfo>();
  SkinBill bill;
  for (const auto& entry : _info.Data) {
    // A null entry gets no preview and adds nothing to the bill or to the bought list.
    if (!entry) continue;
    const auto copy = Instantiate(Find("buyitem"), Find("buycontent"));
    copy->SetActive(true);
    copy->GetOrAdd<BuySkinItem>()->SetBuyData(entry->RewardId, entry->ShopType);
    _objects.push_back(copy);
    _items.push_back(entry);
    bill.Add(*entry);
  }
  // An empty bill has no shown currency, so the type then stays empty.
  if (bill.shown) {
    _currencytype = bill.shown->type;
    _currencyid = bill.shown->id;
  }
  isenougth = bill.Affordable();
  if (!bill.Show(Find<Image>("currencyIcon"), Find<Text>("currencyNumText"),
                 Find<Image>("currencyIcon2"), Find<Text>("currencyNumText2")))
    ShowSkinPrice(Find<Text>("currencyNumText"), true, 0);
  SetContent(Find<Text>("titleText"), Game::Localize("18"));
}

void BuyMulitySkinView::OnConfirmBtnClick() {
  if (isenougth) {
    protos::BuildingSkinShopBuy_C request;
    request.num = 1;
    // The request names the tab by its shop type, not the entries one by one.
    request.buyMode = _info.SkinShopType;
    // The view closes right after the post, so the reply has no owner and keeps its own copies of
    // the list and the callback; it must not reach for members.
    const auto bought = _items;
    const auto done = _info.ConfirmCb;
    NetManager::Post(request, {kNoOwner, [bought, done](const auto&) {
                                 OpenView("SkinMulityPopUp", bought);
                                 if (done) done();
                               }});
  } else if (_currencytype == "1") {
    // When the player is short, nothing is posted. The argument is 0 here, where a skin card
    // passes its skin's id, since this purchase covers a whole set.
    Injected<ActivityGiftModule>()->CheckSkinGiftActivity(0);
  }
  CloseView();
  Game::Sdk()->ViewButtonClick(getName(), "ConfirmBtnClick_确定", "");
}

void BuyMulitySkinView::OnCancelBtnClick() {
  CloseView();
  Game::Sdk()->ViewButtonClick(getName(), "CancelBtnClick_取消", "");
}

void BuyMulitySkinView::OnDestropShopList() {
  // Clearing the handles along with the copies keeps the next opening from adding to a list of
  // dead ones; a handle whose node is already gone is skipped.
  for (const auto& copy : _objects) {
    if (copy) copy->DestroyNow();
  }
  _objects.clear();
}

void BuyMulitySkinView::onClose() {
  OnDestropShopList();
  BasePopup::onClose();
}

}  // namespace thornvale
