/*
 * Shows an offer to extend a duplicate's time, paid either in game currency or through the store.
 * onOpen checks the data once and fills the page, and the other methods rely on that check. Both
 * ways to pay share the ishandler flag and meet in delaySuccess, which requests the activities
 * again before it reopens the entry page. When the countdown runs out, the offer and the entry
 * page close together.
 */
#include "instances/duplicates/time_limit_duplicate_delay_view.h"

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "buildings/building_picture.h"
#include "core/data_manager.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "instances/table_extension.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/expend_discount_data.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "services/platform/sdk_service.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kView[] = "TimeLimitDuplicateDelayView";
constexpr char kEntryView[] = "InstanceEntryView";
constexpr int kBuildingItem = 5;
constexpr float kReopenDelay = 0.1f;

void InterruptPopups() { Injected<IEnterGamePopupImpl>()->Interrupt(); }

}  // namespace

void TimeLimitDuplicateDelayView::InitUI() {
  OnClick("costButton", {this, &TimeLimitDuplicateDelayView::OnCostClick});
  OnClick("payButton", {this, &TimeLimitDuplicateDelayView::OnPayClick});
  OnClick("closeButton", {this, [this] { CloseView(); }});
  OnClick("tipsButton", {this, [this] { SelfSetActive(GetDict("tiproot"), true); }});
  OnClick("bgButton", {this, [this] { SelfSetActive(GetDict("tiproot"), false); }});
}

// Resets what an earlier opening may have left, the open tip panel and the ishandler flag, before
// it looks at the data. If either part of the activity is missing it closes here, because the
// methods below dereference both without a check.
void TimeLimitDuplicateDelayView::onOpen(const Payload& arg) {
  SelfSetActive(GetDict("tiproot"), false);
  ishandler = false;
  delaydata = arg.GetOr<TimeLimitDuplicateDelayViewData>();
  _activityInfo = delaydata.activityInfo;
  if (!_activityInfo || !_activityInfo->localActivityData) {
    Log::Error("{0} was opened without its duplicate", kView);
    return CloseView();
  }
  SetContent(Find<Text>("tileText"), Game::Localize("TimeLimitDuplicateDelayView_Tile"));
  ShowIslands();
  SetContent(Find<Text>("delayDayText"),
             Game::Localize("TimeLimitDuplicateDelayView_DelayDayTxt",
                            _activityInfo->localActivityData->delayEndTime));
  ShowCountdown();
  ShowPrices();
  LoadBuildingInRectTran(GetDict("dressIcon"), _activityInfo->localActivityData->dressID);
  SetContent(Find<Text>("passRewardText"),
             Game::Localize("TimeLimitDuplicateDelayView_passrewardDesc"));
  ShowPassReward();
}

void TimeLimitDuplicateDelayView::ShowIslands() {
  const auto row = Instance_Data::Get(_activityInfo->ActivityData().instanceId);
  if (!row) return;
  // Both sides show the same island; the widget names differ only in their prefix, so "before"
  // leads to beforeIcon and beforeNameText.
  for (const char* side : {"before", "after"}) {
    LoadSprite(Find<Image>(std::string(side) + "Icon"), TableExtension::Icon(*row));
    SetContent(Find<Text>(std::string(side) + "NameText"),
               Game::Localize(TableExtension::Title(*row)));
  }
}

// When the offer's time is up the offer and the islands' page close.
void TimeLimitDuplicateDelayView::ShowCountdown() {
  Timer::CloseOneTimer(std::exchange(activityDelayTimerid, 0));
  const auto label = GetDict("delayTimeText");
  // The old countdown is taken off the label before the early return, so a reopened page without
  // time left doesn't keep showing the previous timer.
  TimerComponent::DeSpawn(label);
  const int seconds = TimeUtil::GetSecond(_activityInfo->ActivityData().delayShowTime);
  if (seconds < 1) return;
  // The callback captures nothing and closes both pages by name, so it doesn't depend on this
  // object's state.
  activityDelayTimerid = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds), {this, [](const Payload&) { CloseOfferAndEntry(); }});
  if (label) TimerComponent::Spawn(label)->SetTimer(activityDelayTimerid);
}

// Also stores costasset, which OnCostClick checks against the player's assets, so the price shown
// and the price checked come from the same table value.
void TimeLimitDuplicateDelayView::ShowPrices() {
  const auto& row = *_activityInfo->localActivityData;
  costasset = CovertToAssets(row.delayCost);
  LoadSprite(Find<Image>("costIcon"), costasset.type, costasset.id);
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("costNumText"), costasset.count,
                                                       "x{0}", {}, {});
  SetContent(Find<Text>("payText"), Game::Sdk()->GetSkuPrice(row.delayPurchaseId));
}

// The building that the duplicate's last score gift gives, if it gives one.
void TimeLimitDuplicateDelayView::ShowPassReward() {
  Ref<TimeLimitDuplicate_ProgressReward> last;
  for (const auto& gift : TimeLimitDuplicate_ProgressReward::All()) {
    // Each match replaces the one before, so the result is the last in table order, not the one
    // with the highest score.
    if (gift->DupID == _activityInfo->localActivityData->instanceId) last = gift;
  }
  if (!last) return;
  for (const AssetsEntry& entry : CovertToMultAssets(last->Reward)) {
    if (entry.type != AssetsType::Item) continue;
    const auto item = Item_items::Get(entry.id);
    // The first building in the reward wins and ends the search; other items are passed over. If
    // there is none, the icon isn't touched.
    if (item && item->type == kBuildingItem)
      return LoadBuildingInRectTran(GetDict("passRewardIcon"), entry.id);
  }
}

void TimeLimitDuplicateDelayView::OnCostClick() {
  if (ishandler) return;
  if (!IsEnough(costasset)) {
    // The tip's callback calls Interrupt before the close, because closing this view runs onClose,
    // which calls PopupNext on the same service.
    return Tip::CommonDiamondTip(costasset.count, {this, [] {
                                                     InterruptPopups();
                                                     CloseOfferAndEntry();
                                                   }});
  }
  // Set before the request, so a second tap on either button returns early until the request fails
  // or delaySuccess clears the flag.
  ishandler = true;
  protos::BuyActivityDelay_C request;
  request.activityId = _activityInfo->ActivityData().patType;
  NetManager::Post(request,
                   {this, [this](const Ref<protos::BuyActivityDelay_S>&) { delaySuccess(); }},
                   {this, [this] { ishandler = false; }});
}

// The store's purchase is guarded as the currency's is, so that a double tap buys once; a purchase
// that fails or is cancelled lets the buttons work again.
void TimeLimitDuplicateDelayView::OnPayClick() {
  if (ishandler) return;
  ishandler = true;
  BindEvent(LocalMessageType::PayFaile, {this, [this] { ishandler = false; }});
  Game::Sdk()->Purchase(_activityInfo->localActivityData->delayPurchaseId,
                        {this, &TimeLimitDuplicateDelayView::delaySuccess});
}

// Common end of both payments. The island id is copied now, with 0 if no instance was passed, so
// the delayed callback doesn't have to read it from the view.
void TimeLimitDuplicateDelayView::delaySuccess() {
  ishandler = false;
  const int island = delaydata.instanceData ? delaydata.instanceData->Id : 0;
  NetManager::Post(protos::GetAllActivity_C(),
                   {this, [this, island](const Ref<protos::GetAllActivity_S>&) {
                      // The entry page opens only after the activities have been answered and a
                      // further tenth of a second has passed. Interrupt comes first, as closing
                      // this view at the end calls PopupNext.
                      RegTimerOneWithSecond(kReopenDelay, {this, [island](const Payload&) {
                                                             InterruptPopups();
                                                             OpenView(kEntryView, island);
                                                             BaseUIView::CloseView(kView);
                                                           }});
                    }});
}

void TimeLimitDuplicateDelayView::CloseOfferAndEntry() {
  BaseUIView::CloseView(kView);
  BaseUIView::CloseView(kEntryView);
}

// Runs for every way of closing, so the countdown can't fire later and close an entry page that
// was opened since. Then the popup service is told to go on with its next one.
void TimeLimitDuplicateDelayView::onClose() {
  BasePopup::onClose();
  Timer::CloseOneTimer(std::exchange(activityDelayTimerid, 0));
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
