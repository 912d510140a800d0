/*
 * Keeps one feed order per people house and derives the house's state from the server's record. A
 * login and certain level-ups ask for the orders, and the replies pass through handleEvent to
 * RefreshFeedOrder, which replaces the record, works out its state and countdown, and schedules
 * the bubble. Feeding a house takes another path: ReqTryFinishFeedOrder saves the old state and
 * marks the house as eating, then Eat applies the reply or RollBack restores what was saved.
 * Records, timers and saved states are all keyed by the house's sid and are dropped together in
 * CloseTimers.
 */
#include "orders/feed/feed_order_data_module.h"

#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "hud/drop_targets.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/DailyStrength.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"

namespace thornvale {
namespace {

constexpr float kBubbleDelaySeconds = 1;
constexpr double kEatingSeconds = 2;
constexpr const char* kEatSound = "1040";

void RefreshRed(const std::string& sid) {
  RedManager::Instance().Refresh(RedConst::farm_peopleHouse, sid);
}

// The bound is exclusive: with an orderMax of 3, a current of 2 leaves one more order and a
// current of 3 leaves none.
bool HasOrdersLeft(const protos::FeedOrderInfo& info,
                   const DailyStrength_DailyActiveGetStrength& row) {
  return info.current < row.orderMax;
}

}  // namespace

void FeedOrderDataModule::OnLoginCallBack() {
  SystemDataModule::OnLoginCallBack();
  for (const auto& row : DailyStrength_DailyActiveGetStrength::All()) {
    // Only the number before the first bar counts, so "5|9" gives 5; text that does not start with
    // a number makes stoi throw.
    const int level = std::stoi(Split(row->Level, '|').at(0));
    // The list outlives ClearAllData, so the duplicate check also keeps a second login from adding
    // the same levels again.
    if (level >= 2 && std::ranges::count(_levelLimit, level) == 0) _levelLimit.push_back(level);
  }
  // Nothing else brings the orders after a login.
  NetManager::Post(protos::GetFeedOrders_C());
}

// Each id bound here has its own branch in handleEvent; a new event needs both.
void FeedOrderDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetFeedOrders_C::kId);
  BindEvent(protos::SaveFeedOrder_C::kId);
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP);
  BindEvent(LocalMessageType::CC_ON_REFESH_PEOPLE_NUM);
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE);
}

void FeedOrderDataModule::handleEvent(const EventObject& eventObject) {
  SystemDataModule::handleEvent(eventObject);
  if (eventObject.Is(protos::GetFeedOrders_C::kId)) {
    const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::GetFeedOrders_S>();
    if (reply) OnAllFeedOrderInfo(reply->infos);
  } else if (eventObject.Is(protos::SaveFeedOrder_C::kId)) {
    const auto reply = eventObject.Data<NetResponsePackage>().GetData<protos::SaveFeedOrder_S>();
    // A reply without an order leaves the house's present record and countdown as they are.
    if (!reply || !reply->info) return;
    RefreshFeedOrder(reply->info);
    RefreshRed(reply->info->sid);
  } else if (eventObject.Is(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP)) {
    const int level = Injected<IUserDataModule>()->GetSelfUser()->ExpLevel;
    // With levels 5 and 9 in the list, reaching 6 sends nothing and reaching 9 fetches the orders
    // anew.
    if (std::ranges::count(_levelLimit, level) > 0) NetManager::Post(protos::GetFeedOrders_C());
  } else if (eventObject.Is(LocalMessageType::CC_ON_REFESH_PEOPLE_NUM)) {
    RefreshRed("");
    for (const auto& [sid, order] : _allFeedOrderInfoDic) RefreshFeedOrderUI(sid);
  } else if (eventObject.Is(LocalMessageType::CC_ENTER_FARMSCENE)) {
    // The orders come with the login, and the island is drawn after them, later still behind the
    // opening film: a house set up once its order had come would never show its bubble.
    for (const auto& [sid, order] : _allFeedOrderInfoDic) RefreshFeedOrderUI(sid);
  }
}

void FeedOrderDataModule::OnAllFeedOrderInfo(const std::vector<Ref<protos::FeedOrderInfo>>& infos) {
  for (const auto& info : infos) RefreshFeedOrder(info);
}

void FeedOrderDataModule::RefreshFeedOrder(const Ref<protos::FeedOrderInfo>& info) {
  // Eatstate is just a starting value. RefreshFeedOrderTimer replaces it, except when the table
  // has no row for the order's primaryKey.
  const auto order = MakeRef<FeedOrderData>(info, PeoplehouseBuildFState::Eatstate);
  // The record is replaced, not updated, so a Ref taken earlier no longer follows the house; look
  // it up again by sid.
  _allFeedOrderInfoDic[info->sid] = order;
  RefreshFeedOrderTimer(order);
  RefreshFeedOrderUI(info->sid);
}

// Picks the state in a fixed order: no orders left gives Idlestate whatever the countdown says,
// then less than one second left gives Hungerstate, and otherwise the house is full until the
// timer ends. With orders left and 90 seconds to go, it becomes Fullstate with a 90-second timer.
void FeedOrderDataModule::RefreshFeedOrderTimer(const Ref<FeedOrderData>& order) {
  const auto& info = *order->FeedOrderInfo;
  const auto row = DailyStrength_DailyActiveGetStrength::Get(info.primaryKey);
  if (!row) return;
  if (!HasOrdersLeft(info, *row)) {
    order->AnimState = PeoplehouseBuildFState::Idlestate;
    return;
  }
  const int64_t seconds = TimeUtil::SecondsLeft(info.countDownTime);
  if (seconds < 1) {
    order->AnimState = PeoplehouseBuildFState::Hungerstate;
    return;
  }
  order->AnimState = PeoplehouseBuildFState::Fullstate;
  // Without this, the earlier countdown would still fire and could turn the house hungry before
  // the new one is over.
  Timer::CloseOneTimer(_allFeedOrderTimerDic[info.sid]);
  _allFeedOrderTimerDic[info.sid] = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds), {this, &FeedOrderDataModule::OnCountdownEnd}, info.sid);
}

void FeedOrderDataModule::OnCountdownEnd(const Payload& userData) {
  const std::string sid = userData.Get<std::string>();
  // The timer carries just the sid, so the order is looked up now and the state is set on the
  // record that is current when the countdown ends.
  if (const auto found = _allFeedOrderInfoDic.find(sid); found != _allFeedOrderInfoDic.end()) {
    const auto& order = found->second;
    const auto row = DailyStrength_DailyActiveGetStrength::Get(order->FeedOrderInfo->primaryKey);
    order->AnimState = row && HasOrdersLeft(*order->FeedOrderInfo, *row)
                           ? PeoplehouseBuildFState::Hungerstate
                           : PeoplehouseBuildFState::Idlestate;
  }
  RefreshRed(sid);
  // Leaves 0 in the map, which GetFeedOrderTimerID hands out as no countdown running.
  Timer::CloseOneTimer(std::exchange(_allFeedOrderTimerDic[sid], 0));
}

void FeedOrderDataModule::RefreshFeedOrderUI(const std::string& sid) {
  DelayedCall(kBubbleDelaySeconds,
              {this, [sid] {
                 // The house is looked up after the delay, not before, so one that is not there at
                 // that moment is simply skipped.
                 if (const auto house = BuildingUtils::GetBuildingEventBySid(sid))
                   house->SetFeedOrder();
               }});
}

void FeedOrderDataModule::ReqFeedOrderInfo(const std::string& sid, int cid) {
  protos::SaveFeedOrder_C request;
  request.sid = sid;
  request.cid = cid;
  NetManager::Post(request);
}

void FeedOrderDataModule::ReqTryFinishFeedOrder(const std::string& sid) {
  const auto order = GetFeedOrderData(sid);
  // Must come before the state is changed, since RollBack has nothing else to restore from.
  _recordState[sid] = order ? order->AnimState : PeoplehouseBuildFState::Idlestate;
  if (order) order->AnimState = PeoplehouseBuildFState::Eatstate;
  RefreshRed(sid);
  protos::TryFinishFeedOrder_C request;
  request.sid = sid;
  // A refusal puts back this very house, whatever other houses were fed meanwhile.
  NetManager::Post(request,
                   {this, [this](const Ref<protos::TryFinishFeedOrder_S>& reply) { Eat(reply); }},
                   {this, [this, sid] { RollBack(sid); }});
}

void FeedOrderDataModule::RollBack(const std::string& sid) {
  const auto saved = _recordState.find(sid);
  if (saved == _recordState.end()) return;
  // The order is fetched again because a reply may have replaced the record while the request was
  // under way.
  if (const auto order = GetFeedOrderData(sid)) order->AnimState = saved->second;
  _recordState.erase(saved);
  RefreshRed(sid);
}

// The server pays the meal at once, but its reward flies only once the house has eaten: until then
// the top bar keeps its coins and energy back, or its re-sync would count them with nothing landing
// and the flight would then land on counters that did not move.
Task<> FeedOrderDataModule::Eat(Ref<protos::TryFinishFeedOrder_S> reply) {
  // Has to happen before the first co_await, so that the bar already holds the amounts back during
  // the sound and the meal.
  std::vector<int> heldOnTheBar = HoldCurrenciesOnTheBar(reply->assets);
  const SoundId sound = co_await PlayUISound(kEatSound);
  co_await DelayReal(kEatingSeconds);
  if (sound) Game::Audio()->StopSound(*sound);
  // Comes before the check for a missing order, so that no path through here leaves the amounts
  // held, and before SendReward, so that the counters can move as the reward lands.
  ReleaseHeldCurrencies(heldOnTheBar);
  if (!reply->info) co_return;
  // The request succeeded, so the saved state is dropped; RefreshFeedOrder then replaces Eatstate
  // with the state that follows from the new record.
  _recordState.erase(reply->info->sid);
  RefreshFeedOrder(reply->info);
  SendReward(reply->assets);
  RefreshRed(reply->info->sid);
}

// Currencies and items each fly as their own drop; an asset of another type is passed over.
void FeedOrderDataModule::SendReward(const std::vector<Ref<protos::Assets>>& assets) {
  for (const auto& asset : assets) {
    if (asset->AssetsType == static_cast<int>(AssetsType::Currency)) {
      DropHelper::Drop(DropSetting(static_cast<CurrencyType>(asset->AssetsCid), asset->AssetsNum),
                       {});
    } else if (asset->AssetsType == static_cast<int>(AssetsType::Item)) {
      DropHelper::Drop(DropSetting(asset->AssetsCid, asset->AssetsNum), {});
    }
  }
}

PeoplehouseBuildFState FeedOrderDataModule::GetFeedOrderState(const std::string& sid) const {
  const auto order = GetFeedOrderData(sid);
  return order ? order->AnimState : PeoplehouseBuildFState::Idlestate;
}

int FeedOrderDataModule::GetFeedOrderTimerID(const std::string& sid) const {
  const auto found = _allFeedOrderTimerDic.find(sid);
  return found == _allFeedOrderTimerDic.end() ? 0 : found->second;
}

Ref<FeedOrderData> FeedOrderDataModule::GetFeedOrderData(const std::string& sid) const {
  const auto found = _allFeedOrderInfoDic.find(sid);
  return found == _allFeedOrderInfoDic.end() ? nullptr : found->second;
}

bool FeedOrderDataModule::IsExistOrder() const {
  return std::ranges::any_of(_allFeedOrderInfoDic, [](const auto& entry) {
    return entry.second->AnimState == PeoplehouseBuildFState::Hungerstate;
  });
}

// The timers are closed before the map that holds their ids is cleared; afterwards they could no
// longer be reached and would still call OnCountdownEnd.
void FeedOrderDataModule::CloseTimers() {
  for (const auto& [sid, timer] : _allFeedOrderTimerDic) Timer::CloseOneTimer(timer);
  _allFeedOrderTimerDic.clear();
  _allFeedOrderInfoDic.clear();
  _recordState.clear();
}

void FeedOrderDataModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  CloseTimers();
}

}  // namespace thornvale
