/*
 * Keeps an icon in step with the biology gifts that are open on the current island. Initialize and
 * each subscribed event end in InitView, which asks isOpen for the gifts, ties the countdown to
 * the first of them and shows or hides the node. isOpen also stores what it found in the mutable
 * lists, so InitView must call it before reading them.
 */
#include "activities/instance_gifts/views/biology_icon.h"

#include "activities/activity_info.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/limit_time_activity.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/event_system.h"
#include "instances/instance_data_module.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/ShopMall.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Subscribing and unsubscribing both walk this one list, so an event added here is also released.
constexpr LocalMessageType kRefreshes[] = {
    LocalMessageType::IAPActivityRefresh, LocalMessageType::StartBiologyTimer,
    LocalMessageType::CloseBiologyTimer, LocalMessageType::RefreshPigGiftTime};

int CurrentInstance() { return Injected<IInstanceDataModule>()->InstanceId(); }

}  // namespace

void BiologyIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  // A button that is already set is kept; otherwise the icon's own node has to carry one.
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &BiologyIcon::OnBtnClick});
  const Handle<Node> time = GetNode()->Find("OpenBtn/TimeText");
  TimeText = time ? time->Get<Text>() : Handle<Text>();
  InitView();
}

void BiologyIcon::SubscribeEvents(EventSystem& events) {
  // Removing first means that a second subscription does not make the icon handle each event
  // twice.
  UnSubscribeEvents(events);
  for (const LocalMessageType id : kRefreshes) events.subscribeEvent(id, this);
}

void BiologyIcon::UnSubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kRefreshes) events.unsubscribeEvent(id, Sender(this));
}

// The island's activity id names the countdowns of its gifts.
std::string BiologyIcon::ActivityKey() const {
  const auto island = Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate,
                                                                         CurrentInstance());
  return island && island->activityDataInfo ? std::to_string(island->activityDataInfo->icon) : "";
}

// Asking keeps the countdowns of the open gifts running.
bool BiologyIcon::isOpen() const {
  const OpenBiologyGifts open = dataModule->OpenBiologyGiftList();
  giftIdList = open.ids;
  shopMallList = open.rows;
  timeList = open.minutes;
  if (!shopMallList.empty())
    dataModule->StarPagGiftTime(ActivityKey(), CurrentInstance(), shopMallList, timeList);
  return !shopMallList.empty();
}

bool BiologyIcon::IsOpen() const { return isOpen(); }

void BiologyIcon::InitView() {
  const bool open = IsOpen();
  if (open && !shopMallList.empty() && !timeList.empty() && TimeText) {
    // The timer is looked up by the same key, instance, gift and minutes with which isOpen has
    // just started it. The first row is paired with the first minutes value, so both lists must
    // keep the same order.
    const int timer = dataModule->GetPagGiftTimeId(ActivityKey(), CurrentInstance(),
                                                   shopMallList.front()->ID, timeList.front());
    AddTimerComponent(TimeText->GetNode(), timer);
  }
  GetNode()->SetActive(open);
}

void BiologyIcon::OnBtnClick() {
  // Taps do nothing while a guide is going on.
  if (Game::Guide()->HasGoingGuide()) return;
  Injected<IShopMallDataModule>()->OpenInstanceGiftByClick(0, 1);
}

void BiologyIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // Takes only this icon's listeners off the button, which could otherwise call an icon already
  // disposed of.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
