/*
 * Shows one of two table rows, the seven-day or the forever card, and lets the player buy it, go
 * on to the interrupted ad or leave. Both choices run through ShowRow, which keeps the row on show
 * in selectdata, the one Buy orders. addata holds the ad's callbacks from onOpen on. onClose calls
 * the close callback it still finds there, so ContinueToAd has to take the callbacks out before it
 * closes the page.
 */
#include "sdk/ads/views/advip_view.h"

#include "activities/ad_vip/ad_vip.h"
#include "core/game.h"
#include "engine/base/format.h"
#include "sdk/ads/ad_vip_data_module.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ADVIPView";
constexpr char kAdGiftAndSign[] = "AdGiftAndSignView";
constexpr char kOperatingCenter[] = "OperatingCenterView";
// The DurationDays that marks the card without an end; ShowRow picks the highlighted button by it.
constexpr int kForever = -1;

void CloseHosts() {
  BaseUIView::CloseView(kAdGiftAndSign);
  if (Game::UI()->IsOpened(kOperatingCenter)) BaseUIView::CloseView(kOperatingCenter);
}

}  // namespace

void ADVIPView::InitUI() {
  OnClick("sevenBtn", {this, &ADVIPView::ChooseSevenDays});
  OnClick("foreverBtn", {this, &ADVIPView::ChooseForever});
  OnClick("buyButton", {this, &ADVIPView::Buy});
  OnClick("continueButton", {this, &ADVIPView::ContinueToAd});
  OnClick("CloseBtn", {this, &ADVIPView::CloseAll});
}

void ADVIPView::onOpen(const Payload& arg) {
  // Opened for itself rather than in place of an ad, the page has no ad to go on to.
  addata = arg.GetOr<AdData>(AdData{.isShowContinue = false});
  // ShowRow skips the row already selected, so a null here lets the first choice draw in full.
  selectdata = nullptr;
  ChooseSevenDays();
}

void ADVIPView::ChooseSevenDays() {
  Find<Text>("descText")->SetText(Game::Localize("ADView_sevendesc"));
  ShowRow(MonthlyPass_Data::Get(ADVIPDataModule::kSevenDayOffer));
}

void ADVIPView::ChooseForever() {
  Find<Text>("descText")->SetText(Game::Localize("ADView_foreverdesc"));
  ShowRow(MonthlyPass_Data::Get(ADVIPDataModule::kForeverOffer));
}

void ADVIPView::ShowRow(const Ref<MonthlyPass_Data>& row) {
  if (!row || row == selectdata) return;
  selectdata = row;
  Find("continueButton")->SetActive(addata.isShowContinue);
  Find("sevenBtn/selectEffect")->SetActive(row->DurationDays != kForever);
  Find("foreverBtn/selectEffect")->SetActive(row->DurationDays == kForever);
  Find<Text>("oldpriceText")->SetText("$" + ToText(row->Price));
  Find<Text>("newpriceText")->SetText(Game::Sdk()->GetSkuPrice(row->PurchaseId));
  const auto purchase = ShopMall_Purchase::Get(row->PurchaseId);
  // A row without a purchase entry shows 0%.
  Find<Text>("SaleTxt")->SetText(std::to_string(purchase ? purchase->Discount : 0) + "%");
  Find<Text>("tipText")->SetText(Game::Localize(row->Name));
  ShowRewards(row->RewardsNow, "rewardParent");
  ShowRewards(row->ShowRewards, "rightRewardParent");
  // The slots have just been shown or hidden, so the list has to be laid out again.
  RebuildLayout(Find("rewardParent"));
}

// Each slot of the list shows the reward of its place, and a slot without one hides.
void ADVIPView::ShowRewards(const std::string& rewards, const std::string& listName) {
  const std::vector<AssetsEntry> entries = CovertToMultAssets(rewards);
  const auto slots = Find(listName)->Children();
  // With two entries and four slots, slots 0 and 1 are filled and 2 and 3 hide; entries beyond the
  // last slot are not shown.
  for (size_t at = 0; at < slots.size(); ++at) {
    const bool shown = at < entries.size();
    slots[at]->SetActive(shown);
    if (!shown) continue;
    LoadSprite(slots[at]->Find<Image>("icon"), entries[at].type, entries[at].id);
    slots[at]->Find<Text>("numText")->SetText(std::to_string(entries[at].count));
  }
}

void ADVIPView::Buy() {
  // Ordered before the closing calls, because onClose clears both selectdata and addata.
  Injected<IADVIPImp>()->ReqBuyMonthCard(selectdata, addata);
  CloseHosts();
  CloseView();
}

// The ad that the offer interrupted plays after all; its callbacks go with it.
void ADVIPView::ContinueToAd() {
  Game::Sdk()->ViewButtonClick(kKey, "continueBtnHandler_继续按钮", "");
  // When no ad can be shown, the page stays open and keeps its callbacks.
  if (!AdManager::CanShow(true)) return;
  const AdData ad = std::exchange(addata, {});
  CloseHosts();
  CloseView();
  AdManager::Instance()->ShowRewardAd(ad.successCb, ad.failCb, ad.adCloseCb);
}

void ADVIPView::CloseAll() {
  CloseView();
  CloseHosts();
}

void ADVIPView::onClose() {
  // Taken out before it is called, so a close started from within the callback can't run it a
  // second time.
  if (const Callback<> closed = std::exchange(addata.adCloseCb, {})) closed();
  addata = {};
  selectdata = nullptr;
  BasePopup::onClose();
}

}  // namespace thornvale
