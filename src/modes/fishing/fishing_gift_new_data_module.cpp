/*
 * Holds the server's purchase record of one store pack, decides whether the pack is on offer, and
 * starts its purchase. Records arrive by two ways, the synced list in UpdateData and the
 * IAPActivityRefresh event, and both end in IAPActivityRefreshCallBack, which picks the matching
 * record and broadcasts the change. The counts are worked out on demand from that record and from
 * the table row read in Loaded. Apart from this, it keeps a list of listeners that are told the id
 * of the refresh timer.
 */
#include "modes/fishing/fishing_gift_new_data_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/offer_records.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/ShopMall.h"

namespace thornvale {
namespace {

constexpr int kWarehouseGiftPopup = 2;

Ref<ILimitTimeActivityImp> Activities() { return Injected<ILimitTimeActivityImp>(); }

// Gives 0 when the zero-refresh module cannot be resolved; 0 is this class's value for having no
// timer.
int ZeroTimerId() {
  const auto zero = GameApp::Resolve<ZeroRefreshDataModule>();
  return zero ? zero->ZeroTimerID() : 0;
}

}  // namespace

// Starts with an empty record instead of a null one, so BuyNum can read the gift list before the
// server has sent anything.
FishingGiftNewDataModule::FishingGiftNewDataModule()
    : _fishingGiftShopMallData(MakeRef<protos::IAPActivityBean>()) {}

void FishingGiftNewDataModule::Loaded() {
  SyncNetSystemDataModuleListGeneric::Loaded();
  _FishingGiftData = ShopMall_Purchase::Get(_PurchaseID);
}

void FishingGiftNewDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(IAPActivityRefresh,
            {this, [this](const EventObject& event) {
               using Records = std::vector<Ref<protos::IAPActivityBean>>;
               const auto records = event.m_eventData.GetOr<Records>({});
               // A payload of another type becomes a null pointer, which the callback logs. An
               // empty list stays a valid list that simply has no match.
               IAPActivityRefreshCallBack(event.m_eventData.Is<Records>() ? &records : nullptr);
             }});
  BindEvent(ZeroRefreshData, {this, [this] {
                                _timerId = ZeroTimerId();
                                NotifyTimerListeners();
                              }});
}

void FishingGiftNewDataModule::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  // A fresh empty record replaces the old one, which keeps the member non-null and brings BuyNum
  // back to 0.
  _fishingGiftShopMallData = MakeRef<protos::IAPActivityBean>();
}

void FishingGiftNewDataModule::ShutDown() { ClearAllData(true); }

// Needs the running activity, a known user and the unlock level together. Without a user the
// answer is false, and the level is not read.
bool FishingGiftNewDataModule::IsShow() const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return Activities()->IsFishingActivityStarting() && user &&
         user->Level >= Activities()->GetFishingActivityUnlockLevel();
}

Payload FishingGiftNewDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  // This one kind of popup row gets the warehouse gift's data; any other row is pointed to the
  // fishing gift view.
  if (row->data_param == kWarehouseGiftPopup)
    return WarehouseGiftData{.purchaseid = PurchaseIdGiftTYPE::JinzhuanGift()};
  return OperatingItemType::FishingGiftNewView;
}

// The pack's own entry: the record may list other packs of the same purchase activity first.
int FishingGiftNewDataModule::BuyNum() const {
  const auto& gifts = _fishingGiftShopMallData->iapGiftList;
  const auto own = std::ranges::find_if(
      gifts, [this](const auto& gift) { return gift->purchaseId == _PurchaseID; });
  // With no entry for the pack the count is 0. For a list of another pack bought 2 times and this
  // one bought once, the result is 1.
  return own == gifts.end() ? 0 : (*own)->buyNum;
}

int FishingGiftNewDataModule::CanBuyNum() const {
  // A limit of 3 with 1 purchase leaves 2. When the table has no row for the pack, the limit
  // counts as 0.
  return (_FishingGiftData ? _FishingGiftData->BuyNum : 0) - BuyNum();
}

// The count changes with the server's next record, not here.
void FishingGiftNewDataModule::ReqBuyGift() {
  Injected<ISdkService>()->Purchase(_PurchaseID, Callback<>{});
}

void FishingGiftNewDataModule::UpdateData(const std::vector<Ref<protos::IAPActivityBean>>& list,
                                          bool) {
  IAPActivityRefreshCallBack(&list);
}

// The server names the pack's purchase activity in the icon field of the fishing activity.
void FishingGiftNewDataModule::IAPActivityRefreshCallBack(
    const std::vector<Ref<protos::IAPActivityBean>>* list) {
  if (!list) {
    Log::Debug("iAPActivityBean Null");
    return;
  }
  const auto info = Activities()->GetActivityInfo(ActivityType::FiShingReward, 0);
  // Without the fishing activity's info there is no id to match, so a list that comes too early is
  // passed over and the held record stays.
  if (!info || !info->activityDataInfo) return;
  const int64_t activityId = info->activityDataInfo->icon;
  const auto own = std::ranges::find_if(
      *list, [activityId](const auto& record) { return record->activityId == activityId; });
  // A list without the pack's activity leaves the held record as it is and sends no event.
  if (own == list->end()) return;
  _fishingGiftShopMallData = *own;
  Broadcast(LocalMessageType::FishingGiftDataUpdate);
}

void FishingGiftNewDataModule::AddTimerListener(const FishingGiftTimerListener& listener) {
  // A listener is held once, so adding it again neither doubles its calls nor tells it the id a
  // second time.
  if (std::ranges::count(_timerListeners, listener) > 0) return;
  _timerListeners.push_back(listener);
  // A new listener is told the current id at once and need not wait for the next change.
  listener(_refreshTimerId);
}

void FishingGiftNewDataModule::RemoveTimerListener(const FishingGiftTimerListener& listener) {
  std::erase(_timerListeners, listener);
}

// A listener that fails is dropped, and the others are still told.
void FishingGiftNewDataModule::NotifyTimerListeners() {
  // The loop runs over a copy, because a listener may remove itself while it is called, and the
  // catch below erases from the member list.
  const std::vector<FishingGiftTimerListener> listeners = _timerListeners;
  for (const auto& listener : listeners) {
    try {
      listener(_refreshTimerId);
    } catch (const std::exception& error) {
      Log::Error(error.what());
      std::erase(_timerListeners, listener);
    }
  }
}

void FishingGiftNewDataModule::OpenRefreshTimer(int64_t refreshTime) {
  // Closing first leaves at most one refresh timer open and sets the id to 0. If the given time
  // has already passed, no timer is opened and the listeners are told 0.
  CloseRefreshTimer();
  const int64_t seconds = TimeUtil::SecondsUntil(refreshTime);
  if (seconds > 0) {
    _refreshTimerId = Timer::OpenOneTimerWithSecond(
        static_cast<float>(seconds), {this, [this](const Payload&) { CloseRefreshTimer(); }});
  }
  NotifyTimerListeners();
}

void FishingGiftNewDataModule::CloseRefreshTimer() {
  if (_refreshTimerId == 0) return;
  Timer::CloseOneTimer(_refreshTimerId);
  _refreshTimerId = 0;
}

void FishingGiftNewDataModule::OpenTimer() {
  _timerId = ZeroTimerId();
  NotifyTimerListeners();
}

// The daily timer belongs to the zero-refresh module, which goes on using it: only the copy is
// let go.
void FishingGiftNewDataModule::CloseTimer() {
  if (_timerId == 0) return;
  _timerId = 0;
  NotifyTimerListeners();
}

}  // namespace thornvale
