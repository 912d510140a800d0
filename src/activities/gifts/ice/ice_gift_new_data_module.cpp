/*
 * Holds the client's copy of a gift that is bought on its first day and collected on later ones,
 * and matches it to table rows by group and tag. Server answers pass through TakeShow and Store
 * and end in a broadcast that tells the views to redraw. A purchase writes its own record first
 * and then asks for the full list. Two timer ids are kept, the gift's refresh timer and the game's
 * daily reset timer, and _isShow decides which of them TellListeners hands out.
 */
#include "activities/gifts/ice/ice_gift_new_data_module.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/IceBreakGiftNew.h"
#include "tables/Unlock.h"
#include "ui/base_ui_view.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kUnlockRow = 133;
constexpr int kGiftPopup = 1;
constexpr int kWarehouseGiftPopup = 2;
constexpr int kFreeReceivePopup = 5;
constexpr const char* kViews[] = {"IceGiftNewView", "OperatingCenterView"};

int DayState(const protos::iceBreakingData& data) { return data.state; }

}  // namespace

void IceGiftNewDataModule::Loaded() {
  _iceGiftDataDic.clear();
  // Rows keep their table order within a group. ReqBuyGift relies on it, because it buys the first
  // row that IceGiftTableData returns.
  for (const auto& row : IceBreakGiftNew_Data::All()) _iceGiftDataDic[row->groupID].push_back(row);
}

void IceGiftNewDataModule::OnLoginCallBack() { _limitLevel = LimitLevel(); }

int IceGiftNewDataModule::LimitLevel() const {
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  return row ? row->Level : 0;
}

void IceGiftNewDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::getAllIcebreakingGiftDataNew_C::kId, {this, &IceGiftNewDataModule::OnGiftList});
  BindEvent(protos::tryGetRewardData_C::kId, {this, &IceGiftNewDataModule::OnReceived});
}

void IceGiftNewDataModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  _isShow = false;
  _allIceBreakingDataDic.clear();
}

std::vector<Ref<IceBreakGiftNew_Data>> IceGiftNewDataModule::IceGiftTableData() const {
  std::vector<Ref<IceBreakGiftNew_Data>> rows;
  const auto group = _iceGiftDataDic.find(_iceBreakingGroupId);
  if (group == _iceGiftDataDic.end()) return rows;
  for (const auto& row : group->second) {
    if (row->tag == _iceBreakingTag) rows.push_back(row);
  }
  return rows;
}

bool IceGiftNewDataModule::IsShow() const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // The server's flag alone is not enough: there must be a user, at the limit level or above.
  return _isShow && user && user->Level >= _limitLevel;
}

bool IceGiftNewDataModule::IsBuy() const {
  // The record that begins the map stands for the purchase, so the order of the map matters here.
  // An empty map counts as not bought.
  return !_allIceBreakingDataDic.empty() && DayState(*_allIceBreakingDataDic.begin()->second) ==
                                                static_cast<int>(IceGiftState::Complete);
}

bool IceGiftNewDataModule::IsReveive() const {
  if (_allIceBreakingDataDic.empty()) return false;
  // An unbought gift counts as something to act on. Once bought, only a waiting day does: states
  // 3, 2, 1 give true, and 3, 3, 1 give false.
  if (!IsBuy()) return true;
  return std::ranges::any_of(_allIceBreakingDataDic, [](const auto& entry) {
    return DayState(*entry.second) == static_cast<int>(IceGiftState::Reveive);
  });
}

Ref<protos::iceBreakingData> IceGiftNewDataModule::GetGiftDataFromId(int day) const {
  const auto found = _allIceBreakingDataDic.find(day);
  if (found != _allIceBreakingDataDic.end()) return found->second;
  return _allIceBreakingDataDic.empty() ? nullptr : _allIceBreakingDataDic.begin()->second;
}

bool IceGiftNewDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  // IsBuy is also false on an empty map, so without this check the purchase popup would show
  // before the server has sent a record.
  if (_allIceBreakingDataDic.empty()) return false;
  if (row->data_param == kWarehouseGiftPopup) return true;
  if (row->data_param != kGiftPopup) return false;
  // This popup type is for collecting, so it needs the purchase and a waiting day. Other types
  // with the same data_param offer the purchase and stop once it is made.
  if (row->type == kFreeReceivePopup) return IsBuy() && IsReveive();
  return !IsBuy();
}

Payload IceGiftNewDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  if (row->data_param == kWarehouseGiftPopup)
    return WarehouseGiftData{.purchaseid = PurchaseIdGiftTYPE::JinzhuanGift()};
  return OperatingItemType::IceGiftNewView;
}

void IceGiftNewDataModule::ReqGetAllGiftInfo() {
  NetManager::Post(protos::getAllIcebreakingGiftDataNew_C{});
}

void IceGiftNewDataModule::ReqBuyGift() {
  const auto rows = IceGiftTableData();
  // There are no rows when the current group and tag match nothing in the table, and then no
  // purchase starts.
  if (rows.empty()) return;
  const int firstDay = rows.front()->day;
  sdkServer->Purchase(rows.front()->PurchaseID, {this, [this, firstDay] {
                                                   // The local record makes IsBuy change with the
                                                   // broadcast below, before the server's list arrives
                                                   // and replaces it. It carries only the day and the
                                                   // state.
                                                   auto bought = MakeRef<protos::iceBreakingData>();
                                                   bought->giftId = firstDay;
                                                   bought->state =
                                                       static_cast<int>(IceGiftState::Complete);
                                                   Store(bought);
                                                   Broadcast(LocalMessageType::RefreshIceGiftNew);
                                                   ReqGetAllGiftInfo();
                                                 }});
}

void IceGiftNewDataModule::ReqReceiveGift(int day) {
  protos::tryGetRewardData_C request;
  request.giftId = day;
  NetManager::Post(request);
}

void IceGiftNewDataModule::OnGiftList(const EventObject& event) {
  const auto reply =
      event.Data<NetResponsePackage>().GetData<protos::getAllIcebreakingGiftDataNew_S>();
  if (!reply) return;
  // Values below 1 are raised to 1, so an answer with group 0 and tag 0 selects the rows of group
  // 1, tag 1.
  _iceBreakingGroupId = std::max(reply->groupId, 1);
  _iceBreakingTag = std::max(reply->tag, 1);
  TakeShow(reply->isShow, reply->refreshTime);
  // An empty list leaves the earlier records and the daily timer id as they were.
  if (!reply->data.empty()) {
    for (const auto& data : reply->data) Store(data);
    OpenTimer();
  }
  Broadcast(LocalMessageType::RefreshIceGiftNew);
}

void IceGiftNewDataModule::OnReceived(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  // A refused collection changes no state and sends no refresh.
  if (package.HasError()) return;
  const auto reply = package.GetData<protos::tryGetRewardData_S>();
  if (!reply) {
    Log::Error("IceGiftNewDataModule: TryGetRewardData_C is null");
    return;
  }
  TakeShow(reply->isShow, reply->refreshTime);
  if (reply->data) Store(reply->data);
  if (!reply->assets.empty()) DropAssets(ProtoToAssets(reply->assets));
  Broadcast(LocalMessageType::RefreshIceGiftNew);
}

void IceGiftNewDataModule::TakeShow(bool isShow, int64_t refreshTime) {
  // Must be set before OpenRefreshTimer, which ends in TellListeners, where this flag picks the
  // timer id.
  _isShow = isShow;
  OpenRefreshTimer(refreshTime);
  if (_isShow) return;
  // Once the gift is hidden its page may not stay open. The hub is closed as well, whichever page
  // it is showing.
  for (const char* view : kViews) {
    if (Game::UI()->IsOpened(view)) BaseUIView::CloseView(view);
  }
}

void IceGiftNewDataModule::Store(const Ref<protos::iceBreakingData>& data) {
  // The key is giftId, which holds the day number, so a later record for the same day replaces the
  // earlier one.
  if (data) _allIceBreakingDataDic[data->giftId] = data;
}

void IceGiftNewDataModule::DropAssets(const std::vector<AssetsEntry>& assets) {
  std::vector<AssetsEntry> shown;
  for (const AssetsEntry& asset : assets) {
    // Assets of this type are left out of the reward view, and an answer that holds nothing else
    // opens no view.
    if (asset.type != AssetsType::JouneryPhotos) shown.push_back(asset);
  }
  if (!shown.empty()) OpenView("RewardView", RewardModule(shown, {}, true));
}

void IceGiftNewDataModule::SetDefeltGiftData() {
  if (_isShow) return;
  for (const auto& row : IceGiftTableData()) {
    // Records already held win: with rows for days 1, 2 and 3 and a record for day 1, only days 2
    // and 3 are filled in as Complete.
    if (_allIceBreakingDataDic.contains(row->day)) continue;
    auto taken = MakeRef<protos::iceBreakingData>();
    taken->giftId = row->day;
    taken->state = static_cast<int>(IceGiftState::Complete);
    Store(taken);
  }
}

void IceGiftNewDataModule::OpenRefreshTimer(int64_t time) {
  // The running timer is closed first, so that repeated answers don't leave several timers each
  // asking for the list. A time already past leaves the id at 0, and the listeners are told so.
  if (_refreshTimerId != 0) Timer::CloseOneTimer(_refreshTimerId);
  _refreshTimerId = 0;
  const int64_t seconds = TimeUtil::SecondsLeft(time);
  if (seconds > 0) {
    _refreshTimerId =
        Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [this](const Payload&) {
                                                                      CloseRefreshTimer();
                                                                      ReqGetAllGiftInfo();
                                                                    }});
  }
  TellListeners();
}

void IceGiftNewDataModule::CloseRefreshTimer() {
  if (_refreshTimerId != 0) Timer::CloseOneTimer(_refreshTimerId);
  _refreshTimerId = 0;
}

void IceGiftNewDataModule::OpenTimer() {
  const auto zero = GameApp::Resolve<ZeroRefreshDataModule>();
  // This id belongs to ZeroRefreshDataModule. CloseTimer therefore only forgets it, since closing
  // the timer would stop the daily reset for its other users.
  _timerId = zero ? zero->ZeroTimerID() : 0;
  TellListeners();
}

void IceGiftNewDataModule::CloseTimer() {
  if (_timerId == 0) return;
  _timerId = 0;
  TellListeners();
}

// A listener that fails is dropped, and the others are still told.
void IceGiftNewDataModule::TellListeners() {
  // While the gift is shown, listeners count to the daily reset; while it is hidden, to the gift's
  // own refresh time.
  const int timer = _isShow ? _timerId : _refreshTimerId;
  // The loop runs over a copy because a listener may add or remove listeners, and the handler
  // below erases one. Either would invalidate iterators into _timerListeners.
  const std::vector<IceGiftTimerListener> listeners = _timerListeners;
  for (const auto& listener : listeners) {
    try {
      listener(timer);
    } catch (const std::exception& error) {
      Log::Error(error.what());
      std::erase(_timerListeners, listener);
    }
  }
}

void IceGiftNewDataModule::AddTimerListener(const IceGiftTimerListener& listener) {
  // A listener already held is neither added nor called again, while a new one is called at once.
  // A caller that wants that first call again has to remove itself before adding.
  if (std::ranges::count(_timerListeners, listener) > 0) return;
  _timerListeners.push_back(listener);
  listener(_refreshTimerId);
}

void IceGiftNewDataModule::RemoveTimerListener(const IceGiftTimerListener& listener) {
  std::erase(_timerListeners, listener);
}

}  // namespace thornvale
