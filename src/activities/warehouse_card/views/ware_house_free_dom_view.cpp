/*
 * Runs a page of two panels, Root with the cards and WarehouseGiftView with the gift, where one
 * slides in as the other slides out. onOpen takes the gift left in the module's openData, picks
 * one itself while the gift window runs, or else shows the cards alone. Cards are bought through
 * the module and the gift straight from the store. A RefreshWareHouseFreeDomUI event redraws the
 * prices or the days left, and onClose clears openData so that the next opening does not show the
 * same gift by mistake.
 */
#include "activities/warehouse_card/views/ware_house_free_dom_view.h"

#include "activities/gifts/activity_gift_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/building_skin_module.h"
#include "core/storage_service.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "navigation/skip.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/MonthlyPass.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr float kSlideSeconds = 0.5f;
constexpr float kTipSeconds = 3;
constexpr int kGoldKeyItem = 5124022;
constexpr int kGoldBrickItem = 5124006;
constexpr int kPaidWarehouse = 802101;

// The enum's value doubles as the row id in the table. Without a row the purchase id is 0.
int CardPurchase(WareHouseCardType type) {
  const auto row = MonthlyPass_Data::Get(static_cast<int>(type));
  return row ? row->PurchaseId : 0;
}

// Decides which gift the page offers by itself and which counter its showings go to: the gold
// brick gift takes over once the gold key gift is bought.
bool GoldKeyGiftBought() {
  return Injected<BuildingSkinModule>()->isBuyPurchaseId(PurchaseIdGiftTYPE::JinyaoshiGift());
}

}  // namespace

void WareHouseFreeDomView::InitUI() {
  OnClick("leftButton", {this, [this] {
                           // A tap during a slide is dropped, since it would start new tweens on
                           // panels that are still moving.
                           if (!ismove) rightMove(true);
                         }});
  OnClick("rightButton", {this, [this] {
                            if (!ismove) leftMove(true);
                          }});
}

void WareHouseFreeDomView::onOpen(const Payload&) {
  curIsBuy = false;
  // This is a copy, so giftData keeps the gift and its callback after onClose resets openData.
  giftData = _module->openData;
  int remaining = WareHouseFreeDomDataModule::hasCountDownTime();
  SelfSetActive(Find("leftButton"), true);
  SelfSetActive(Find("rightButton"), true);
  if (giftData && giftData->purchaseid > 0) {
    SetGiftView();
    rightMove(false);
    // A gift that was asked for starts a new window if none is running: the showing is counted and
    // the full 1800 seconds begin. In a running window with 600 seconds left, the timer gets those
    // 600 and nothing is counted or saved.
    if (remaining < 1) {
      refreshBuyStorageValue();
      _module->SaveCountDownTime();
      remaining = WareHouseFreeDomDataModule::showTime;
    }
    SetShowTimer(remaining);
  } else if (remaining < 1) {
    ShowOnlyRoot();
  } else {
    // The window is running but nobody asked for a gift, so the page picks one and opens on the
    // cards, with the gift one tap on the left button away.
    const int gift = GoldKeyGiftBought() ? PurchaseIdGiftTYPE::JinzhuanGift()
                                         : PurchaseIdGiftTYPE::JinyaoshiGift();
    giftData = WarehouseGiftData{.purchaseid = gift};
    SetGiftView();
    leftMove(false);
    SetShowTimer(remaining);
  }
  SetTips(Find<Text>("tile_text"), "Warehouse_freedom_event_title");
  RefreshUI();
  BindEvent(LocalMessageType::RefreshWareHouseFreeDomUI);
  _isPaying = false;
  // While the page stays open, only this event and OnGiftBought clear _isPaying. Without it, a
  // failed payment would leave the gift's buy button dead until the next opening.
  RegEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
  // The numbers run against the length of the cards: buyBtn_2 sells the 30 days and buyBtn_1 the
  // 90.
  OnClick("buyBtn_2", {this, [this] {
                         PlayNormalUIBtnSound();
                         _module->ReqBuyWareHouseCard(static_cast<int>(WareHouseCardType::THIRTY));
                       }});
  OnClick("buyBtn_1", {this, [this] {
                         PlayNormalUIBtnSound();
                         _module->ReqBuyWareHouseCard(static_cast<int>(WareHouseCardType::NINETY));
                       }});
  OnClick("tipBtn", {this, &WareHouseFreeDomView::OnTipClicked});
  RedManager::Instance().Refresh("Main.WareHouseFreeDom.Center");
  RedManager::Instance().Refresh("Main.OperatingGift.Center");
}

void WareHouseFreeDomView::onClose() {
  BaseDialog::onClose();
  _module->openData.reset();
  for (const char* button : {"buyBtn_2", "buyBtn_1", "tipBtn"})
    SetOnClick(Find<Button>(button), {});
  // An id of 0 means that there is no timer to close.
  if (timerid != 0) Timer::CloseOneTimer(timerid);
  if (gifttimerid != 0) Timer::CloseOneTimer(gifttimerid);
  timerid = gifttimerid = 0;
}

void WareHouseFreeDomView::handleEvent(const EventObject& event) {
  BaseDialog::handleEvent(event);
  if (event.Type() == LocalMessageType::RefreshWareHouseFreeDomUI) RefreshUI();
}

// Moves both panels along x and keeps their y. The two tweens last equally long, so the end of the
// root's is enough to clear ismove and let the arrow buttons work again.
void WareHouseFreeDomView::Slide(float rootX, float giftX, bool animated) {
  const Handle<Node> root = Find("Root");
  const Handle<Node> gift = Find("WarehouseGiftView");
  if (!animated) {
    root->SetLocalPosition({rootX, root->LocalPosition().y, 0});
    gift->SetLocalPosition({giftX, gift->LocalPosition().y, 0});
    return;
  }
  ismove = true;
  TweenLocalMoveX(gift, giftX, kSlideSeconds);
  TweenLocalMoveX(root, rootX, kSlideSeconds)->OnComplete({this, [this] { ismove = false; }});
}

// Brings the gift in: Root goes to 2800 and the gift to 100. The arrow that led here is hidden and
// the one leading back is shown.
void WareHouseFreeDomView::rightMove(bool animated) {
  Slide(movePosX, movePosX2, animated);
  SelfSetActive(Find("leftButton"), false);
  SelfSetActive(Find("rightButton"), true);
}

// Brings the cards back: Root goes to 100 and the gift to -2800. The gift thus lies to the left of
// the cards in both positions, which is why the left button leads to it.
void WareHouseFreeDomView::leftMove(bool animated) {
  Slide(movePosX2, -movePosX, animated);
  SelfSetActive(Find("leftButton"), true);
  SelfSetActive(Find("rightButton"), false);
}

// Also runs when the gift window ends while the page is open, so it puts Root back in view even if
// the gift was the panel on show.
void WareHouseFreeDomView::ShowOnlyRoot() {
  SelfSetActive(Find("WarehouseGiftView"), false);
  SelfSetActive(Find("leftButton"), false);
  SelfSetActive(Find("rightButton"), false);
  const Handle<Node> root = Find("Root");
  root->SetLocalPosition({movePosX2, root->LocalPosition().y, 0});
}

void WareHouseFreeDomView::SetShowTimer(int seconds) {
  if (gifttimerid != 0) Timer::CloseOneTimer(gifttimerid);
  // This timer has an empty callback and only feeds the countdown in timeText; the delayed call
  // below is what takes the gift away when the seconds are over.
  gifttimerid = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {});
  DelayedCall(static_cast<float>(seconds), {this, &WareHouseFreeDomView::ShowOnlyRoot});
  AddTimerComponent(Find("timeText"), gifttimerid);
}

std::string WareHouseFreeDomView::ShownNotBoughtKey() const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // The user's id in front gives each player a separate counter, and the ending changes once the
  // gold key gift is bought, so the two gifts are counted apart.
  return std::to_string(user ? user->Uid : 0) +
         (GoldKeyGiftBought() ? "WHJinZhuanShowNoBuyNum" : "WHJinYaoShowNoBuyNum");
}

// The first showing stores 0.
void WareHouseFreeDomView::refreshBuyStorageValue() {
  if (curIsBuy) return;
  const auto storage = Injected<IStorageService>();
  const std::string key = ShownNotBoughtKey();
  // A missing key loads as -1, so successive showings store 0, 1, 2 and so on, until a purchase
  // sets the counter back to 0.
  storage->UserSave(key, storage->UserLoad(key, -1) + 1);
}

void WareHouseFreeDomView::SetGiftView() {
  SelfSetActive(Find("WarehouseGiftView"), true);
  const int id = giftData->purchaseid;
  purchasedata = ShopMall_Purchase::Get(id);
  SetContent(Find<Text>("priceText"), Game::Sdk()->GetSkuPrice(id));
  const bool goldKey = id == PurchaseIdGiftTYPE::JinyaoshiGift();
  SelfSetActive(Find("WarehouseGift_bg1"), goldKey);
  SelfSetActive(Find("WarehouseGift_bg2"), id == PurchaseIdGiftTYPE::JinzhuanGift());
  OnClick("buyBtn", {this, &WareHouseFreeDomView::BuyGift});
  // Without a table row the price, the background and the buy button are already in place; only
  // the discount and the rewards are left out.
  if (!purchasedata) return;
  const std::string bg = goldKey ? "WarehouseGift_bg1/" : "WarehouseGift_bg2/";
  SetContent(Find<Text>(bg + "leftRoot/discountText"),
             std::to_string(purchasedata->Discount) + "%");
  const int ownItem = goldKey ? kGoldKeyItem : kGoldBrickItem;
  // What the gift does not hold stays out of sight: a gift of one other reward leaves the second
  // slot empty, which would show a blank picture and a count of 0.
  for (const char* part : {"giftIcon", "TextZhuanNum", "capacityText", "leftRoot/rewardIcon1",
                           "leftRoot/rewardNum1", "leftRoot/rewardIcon2", "leftRoot/rewardNum2"})
    SelfSetActive(Find(bg + part), false);
  int shown = 0;
  // The order of the rewards decides their places. With the gift's own item, then A, B and C with
  // a count of 50, the own item goes to giftIcon, A and B to slots 1 and 2, and C appears only as
  // "+50" in capacityText.
  for (const AssetsEntry& entry : CovertToMultAssets(purchasedata->reward)) {
    if (entry.id == ownItem) {
      ShowReward(bg + "giftIcon", bg + "TextZhuanNum", entry);
    } else if (shown < 2) {
      const std::string slot = std::to_string(++shown);
      ShowReward(bg + "leftRoot/rewardIcon" + slot, bg + "leftRoot/rewardNum" + slot, entry);
    } else {
      SelfSetActive(Find(bg + "capacityText"), true);
      SetContent(Find<Text>(bg + "capacityText"), "+" + std::to_string(entry.count));
    }
  }
}

void WareHouseFreeDomView::ShowReward(const std::string& icon, const std::string& count,
                                      const AssetsEntry& entry) {
  SelfSetActive(Find(icon), true);
  LoadSprite(Find<Image>(icon), entry.type, entry.id);
  SelfSetActive(Find(count), true);
  SetContent(Find<Text>(count), std::to_string(entry.count));
}

void WareHouseFreeDomView::RefreshUI() {
  const int days = _module->CountDownDays();
  // While the card has days left, both buy buttons offer a renewal instead of a price. The module
  // broadcasts its refresh event after a purchase, so the labels change without reopening the
  // page.
  const bool running = days >= 1;
  SelfSetActive(Find("time"), running);
  if (running) {
    SetTips(Find<Text>("thirtyBuyText"), "Warehouse_freedom_Renew_button");
    SetTips(Find<Text>("ninetyBuyText"), "Warehouse_freedom_Renew_button");
    SetTips(Find<Text>("dayText"), "MonthlyPass_StandardMonthlyPass_Time", days);
    return;
  }
  SetContent(Find<Text>("thirtyBuyText"),
             Game::Sdk()->GetSkuPrice(CardPurchase(WareHouseCardType::THIRTY)));
  SetContent(Find<Text>("ninetyBuyText"),
             Game::Sdk()->GetSkuPrice(CardPurchase(WareHouseCardType::NINETY)));
}

void WareHouseFreeDomView::OnTipClicked() {
  PlayNormalUIBtnSound();
  const Handle<Node> tip = Find("tipInfo");
  if (tip->ActiveSelf()) {
    tip->SetActive(false);
    // The timer has to go with the tip: left running, it would hide a tip that is opened again
    // within the three seconds.
    Timer::CloseOneTimer(timerid);
    timerid = 0;
    return;
  }
  tip->SetActive(true);
  timerid = Timer::OpenOneTimerWithSecond(kTipSeconds, {this, [this](const Payload&) {
                                                          SelfSetActive(Find("tipInfo"), false);
                                                          // Marks the timer as done, so that onClose does not
                                                          // close it again.
                                                          timerid = 0;
                                                        }});
}

// A second tap while the order is under way would fail it and lose the first's follow-up, so the
// gift is asked for once until the store answers.
void WareHouseFreeDomView::BuyGift() {
  if (_isPaying || !giftData) return;
  _isPaying = true;
  Game::Sdk()->Purchase(giftData->purchaseid, {this, &WareHouseFreeDomView::OnGiftBought});
}

void WareHouseFreeDomView::OnGiftBought() {
  _isPaying = false;
  curIsBuy = true;
  // The key depends on whether the gold key gift counts as bought, so the counter is reset before
  // ReqPurchaseIds is called, not after.
  Injected<IStorageService>()->UserSave(ShownNotBoughtKey(), 0);
  Injected<ActivityGiftModule>()->ReqPurchaseIds();
  // The callback is optional: a gift picked by onOpen is built from its purchase id alone.
  if (giftData && giftData->buysuccessCallback) giftData->buysuccessCallback();
  // Closes the whole hub through which OpenWareHouseGiftView leads here, not just this page,
  // before the player is taken to the paid warehouse.
  CloseView(kHub);
  Skip::Helper()->SkipToBuilding(kPaidWarehouse, false);
}

}  // namespace thornvale
