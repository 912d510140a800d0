/*
 * Runs a board of orders for both the pier and the beach market: it stores the server's orders,
 * sends completions, deletes and restores, and times the delivery after a filled order.
 * SendCompletion waits for the answer, then opens the delivery timer, whose end makes the order
 * receivable through _isCanReceiveStatus. Each item change has the orders work out their status
 * again. The sets _filling and _deleting hold the ids whose requests are still unanswered. Parts
 * for a board with a boat are compiled in only where kOwnsBoat holds.
 */
#include "orders/delivery_board.h"

#include <algorithm>

#include "activities/ad_vip/ad_vip.h"
#include "activities/shop_mall/privilege_cards.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/text.h"
#include "guide/guide_data_manager.h"
#include "net/net_manager.h"
#include "orders/beach_market_data.h"
#include "orders/order_analytics.h"
#include "orders/order_data.h"
#include "player/expend_discount_data.h"
#include "player/user_data_module.h"
#include "protos/order.h"
#include "protos/order_records.h"
#include "sdk/ads/ad_manager.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/CostDiscount.h"

namespace thornvale {
namespace {

constexpr float kCompletionTimeoutSeconds = 5;
constexpr const char* kDiamondRestoreSound = "1039";

int64_t SelfUid() { return Injected<IUserDataModule>()->UiD; }

// With the ad card, or an ad ready to show (without saying so when none is).
bool ExistAd() {
  const Injected<IADVIPImp> vip;
  return (vip && vip->isADVIP()) || AdManager::CanShow(false);
}

// Ends the wait in SendCompletion with false when the server stays silent. An answer that comes
// sooner cancels it.
Task<> ExpireAfter(CompletionSource<bool> result) {
  co_await DelayReal(kCompletionTimeoutSeconds);
  result.SetResult(false);
}

}  // namespace

template <class Kind>
void DeliveryBoard<Kind>::SetUp() {
  // Only the first of the values split by '|' is used: "60|30" gives 60 seconds. An empty setting
  // keeps the time the field already has, and text that is not a number makes stoi throw.
  const std::vector<std::string> deliver =
      Split(CommonCfg::Instance().Get("OrderDeliverSecond"), '|');
  if (!deliver.empty() && !deliver.front().empty())
    _orderDeliverTime = static_cast<float>(std::stoi(deliver.front()));
  this->BindEvent(LocalMessageType::ITEM_CHANGED);
  this->BindEvent(LocalMessageType::CC_GUIDE_END_OF_VOYAGE);
  if constexpr (kOwnsBoat) {
    RedManager::Instance().RegisterRedType(RedConst::order_monthcard_rednum,
                                           {this, &DeliveryBoard::GetRedCountCallBack});
  }
  InitTips();
}

template <class Kind>
void DeliveryBoard<Kind>::handleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::ITEM_CHANGED)) OnItemCountChanged();
  if (eventObject.Is(LocalMessageType::CC_GUIDE_END_OF_VOYAGE)) ForceEndOfVoyageInGuide();
}

template <class Kind>
void DeliveryBoard<Kind>::ClearAllData(bool) {
  // Closed without running its callback, so that no delivery is announced for a board being
  // emptied.
  CloseDeliverTimer(false);
  LastSelectIndex = 0;
  LastOrderId = 0;
  // The orders are disposed before the map lets go of them. Otherwise a refresh timer still open
  // could ask for a restore on an emptied board.
  for (const auto& [id, order] : _allOrders.entries()) RefCast<Record>(order)->Dispose();
  _allOrders.Clear();
  _filling.clear();
  _deleting.clear();
  if constexpr (kOwnsBoat) RedManager::Instance().UnRegister(RedConst::order_monthcard_rednum);
}

template <class Kind>
void DeliveryBoard<Kind>::ShutDown() {
  ClearAllData(true);
  _isCanReceiveStatus.Set({false, nullptr});
  this->UnBindEvent(LocalMessageType::ITEM_CHANGED);
  // ClearAllData leaves the boat's data alone, so it can still be saved at this point.
  if constexpr (kOwnsBoat) SaveMonthCardEffLocalDataTime();
}

// Adds or replaces the orders named in the list and leaves the others as they are, so a partial
// list does not empty the board.
template <class Kind>
void DeliveryBoard<Kind>::StoreOrders(const std::vector<Ref<typename Kind::Grid>>& grids) {
  for (const auto& grid : grids) {
    // The order being replaced may still be waiting. Its timer is closed first, or both the old
    // and the new order could ask for a restore of the same slot.
    if (const Ref<Record> old = FindOrder(grid->orderId)) old->Dispose();
    _allOrders.Set(grid->orderId,
                   MakeRef<Record>(*grid, Callback<void(int)>(this, [this](int orderId) {
                     SendRestore(orderId, false, {});
                   })));
  }
}

template <class Kind>
void DeliveryBoard<Kind>::SetReceiveStatus(const typename Kind::Section& transData) {
  if (transData.ReceiveOrder) {
    // A delivery still under way is finished early with its callback run, so its order becomes
    // receivable before the next wait begins.
    CloseDeliverTimer(true);
    OpenDeliverTimer(MakeRef<Record>(*transData.ReceiveOrder, nullptr), false);
  } else if (_isCanReceiveStatus.Get() != ReceiveStatus{false, nullptr}) {
    // The flag falls first with the order still in place, and the order is dropped in a second
    // step, so whoever watches the first change can still read which order it was.
    _isCanReceiveStatus.Set({false, _isCanReceiveStatus.Get().second});
    _isCanReceiveStatus.Set({false, nullptr});
  }
}

// The length is read once, at the start, so a buff that begins or ends later does not change a
// running delivery. The callback holds the order, which keeps it alive until the end even if the
// board has replaced it.
template <class Kind>
void DeliveryBoard<Kind>::OpenDeliverTimer(Ref<IRecord> delivered, bool announce) {
  _lockTimer =
      Timer::OpenOneTimerWithSecond(GetDeliverTime(), {this, [this, delivered, announce] {
                                                         // Cleared before the status is set, so that
                                                         // observers of the status already find
                                                         // HasDeliverOrder false.
                                                         _lockTimer = 0;
                                                         _isCanReceiveStatus.Set({true, delivered});
                                                         if (announce)
                                                           this->Broadcast(Kind::OverWait);
                                                       }});
}

template <class Kind>
void DeliveryBoard<Kind>::CloseDeliverTimer(bool trigger) {
  // The field is emptied before the close, because the close may run the callback; an id stored
  // during that call is then not wiped out.
  const int timer = std::exchange(_lockTimer, 0);
  if (timer != 0) Timer::CloseOneTimer(timer, trigger);
}

template <class Kind>
void DeliveryBoard<Kind>::OnItemCountChanged() {
  for (const auto& [id, order] : _allOrders.entries()) RefCast<Record>(order)->TryChangedStatus();
}

template <class Kind>
Ref<BoardOrder<Kind>> DeliveryBoard<Kind>::FindOrder(int orderId) const {
  const Ref<IRecord>* order = _allOrders.entries().Find(orderId);
  return order ? RefCast<Record>(*order) : nullptr;
}

// The status alone is not enough. A waiting slot that names no items is an ad order with status
// Completed, and it would be counted without the check for waiting.
template <class Kind>
int DeliveryBoard<Kind>::GetCanCompletedOrderCount() const {
  return static_cast<int>(std::ranges::count_if(_allOrders.entries(), [](const auto& entry) {
    return !entry.second->IsWaitRefreshing() &&
           entry.second->OrderStatus().Get() == Kind::Status::Completed;
  }));
}

// Uses the same test as GetCanCompletedOrderCount, so it gives null just when that count is 0.
template <class Kind>
Ref<IBoardOrder<Kind>> DeliveryBoard<Kind>::GetFirstCompletedOrder() const {
  for (const auto& [id, order] : _allOrders.entries()) {
    if (!order->IsWaitRefreshing() && order->OrderStatus().Get() == Kind::Status::Completed)
      return order;
  }
  return nullptr;
}

template <class Kind>
bool DeliveryBoard<Kind>::HasDeliverOrder() const {
  return _lockTimer != 0 && Timer::IsTimerOpen(_lockTimer);
}

template <class Kind>
Ref<ExpendDiscountInfo> DeliveryBoard<Kind>::FirstOrderBuff() const {
  const auto buffs =
      Game::Data().ExpendDiscount->GetActiveDiscountInfo(ExpendDiscountType::OrderBuff);
  return buffs.empty() ? nullptr : buffs.front();
}

// A buff counts while it has no end or still has seconds left. Only the first active buff is
// looked at, here as in the other buff methods.
template <class Kind>
bool DeliveryBoard<Kind>::IsQuicklyDeliver() const {
  const Ref<ExpendDiscountInfo> buff = FirstOrderBuff();
  return buff && (buff->GetTS() == ExpendDiscountInfo::kNoEnd || buff->GetTimerEndSecond() > 0);
}

// A buff without an end counts as paid whatever ispay says, while one with an end needs both time
// left and ispay.
template <class Kind>
bool DeliveryBoard<Kind>::IsPayOrderBuff() const {
  const Ref<ExpendDiscountInfo> buff = FirstOrderBuff();
  return buff && (buff->GetTS() == ExpendDiscountInfo::kNoEnd ||
                  (buff->GetTimerEndSecond() > 0 && buff->ispay));
}

template <class Kind>
float DeliveryBoard<Kind>::GetDeliverTime() const {
  const Ref<ExpendDiscountInfo> buff = FirstOrderBuff();
  // IsQuicklyDeliver is asked first because it is false without a buff, which guards the use of
  // buff after it. The discount is the delivery time itself and not a share of it: a value of 10
  // means 10 seconds, whatever _orderDeliverTime holds.
  if (IsQuicklyDeliver() && buff->GetLocalDiscount())
    return static_cast<float>(buff->GetLocalDiscount()->discount);
  return _orderDeliverTime;
}

// With 15 of 60 seconds left this gives 0.75, and with no delivery under way 1. The clamp is
// needed because the total may change during a delivery: 50 seconds left against a new total of 10
// would give -4 and is shown as 0. A total of 0 gives 1, which avoids the division.
template <class Kind>
float DeliveryBoard<Kind>::GetDeliverFillAmount() const {
  const float left = HasDeliverOrder() ? Timer::GetRemainTimeToFloat(_lockTimer) : 0;
  const float total = GetDeliverTime();
  return total > 0 ? std::clamp(1 - left / total, 0.0f, 1.0f) : 1.0f;
}

template <class Kind>
std::string DeliveryBoard<Kind>::GetDeliverStateDesc() const {
  return Game::Localize(HasOrderVip() ? "xiaochuan_btn_vipsonghuo" : "xiaochuan_btn_jiasu");
}

template <class Kind>
std::string DeliveryBoard<Kind>::GetRefreshButtonDesc() const {
  return Game::Localize(HasOrderVip() ? "xiaochuan_btn_vipshuaxin" : "xiaochuan_btn_shuaxin");
}

template <class Kind>
bool DeliveryBoard<Kind>::HasOrderVip() const {
  return PrivilegeCards::HasMonthCard(PrivilegeCard::ShipVip);
}

template <class Kind>
bool DeliveryBoard<Kind>::IsOrderVipAvailable() const {
  return !HasOrderVip() && PrivilegeCards::HasUnlock(PrivilegeCard::ShipVip);
}

template <class Kind>
bool DeliveryBoard<Kind>::HasMonthCard() const {
  return PrivilegeCards::HasMonthCard(PrivilegeCard::MonthCard) ||
         PrivilegeCards::HasMonthCard(PrivilegeCard::GoldMonthCard) ||
         PrivilegeCards::HasMonthCard(PrivilegeCard::SubscriptionMonthCard);
}

// Answers true once the order is filled, and false on a refusal, a failed request or the time-out.
// A reply after the time-out still frees the id and resets the selection, but the caller has gone
// on with false by then.
template <class Kind>
Task<bool> DeliveryBoard<Kind>::SendCompletion(Ref<Record> order) {
  const CompletionSource<bool> result;
  // Copied before the wait, because new data from the server may replace and dispose the order
  // meanwhile, which empties its list. The broadcast at the end needs the items as they were
  // delivered.
  const OrderedMap<int, int> delivered = order->Consumables();
  // Stops the time-out left by an earlier completion before a new one takes its place.
  _tween.Cancel();
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    _tween = ExpireAfter(result);
    typename Kind::CompleteRequest request;
    request.uid = SelfUid();
    request.orderId = order->Id();
    request.existAd = ExistAd();
    // The order stays being filled until the server answers, even after the time-out.
    const int orderId = order->Id();
    // Marked before the request goes out, so that the erase in either answer comes after it.
    _filling.insert(orderId);
    NetManager::Post(
        request,
        {this,
         [this, result, orderId](const Ref<typename Kind::CompleteRequest::Reply>& reply) {
           _filling.erase(orderId);
           LastSelectIndex = 0;
           LastOrderId = 0;
           result.SetResult(reply->result);
           _tween.Cancel();
         }},
        {this, [this, result, orderId] {
           _filling.erase(orderId);
           result.SetResult(false);
           _tween.Cancel();
         }});
  } else {
    // Without the server the guide makes the next orders itself, and the completion succeeds at
    // once.
    GuideDataManager::Instance().checkMainTaskStatus(0, 0);
    GuideDataManager::Instance().CreateHardCodeOrderData();
    if constexpr (std::is_same_v<Kind, BeachOrders>)
      GuideDataManager::Instance().CreateHardCodeBeachMarketData();
    LastSelectIndex = 0;
    LastOrderId = 0;
    result.SetResult(true);
  }
  const bool filled = co_await result.task();
  if (filled) {
    // The delivery starts before the broadcast, so listeners already find HasDeliverOrder true.
    // After a false answer neither happens.
    OpenDeliverTimer(order, true);
    this->Broadcast(Kind::Completed, delivered);
  }
  co_return filled;
}

// Answers false without asking the server when the order is unknown, its slot is waiting, or it is
// already being ended.
template <class Kind>
Task<bool> DeliveryBoard<Kind>::SendDelete(int orderId) {
  const Ref<Record> order = FindOrder(orderId);
  if (!order || order->IsWaitRefreshing() || IsEnding(orderId)) co_return false;
  typename Kind::DeleteRequest request;
  request.uid = SelfUid();
  request.orderId = orderId;
  _deleting.insert(orderId);
  // A refused delete answers false, so that the button that asked works again.
  const auto reply = co_await NetManager::Ask(request);
  _deleting.erase(orderId);
  // Runs for any reply, even one that refuses; a request that brings no reply skips it.
  if (reply) OnDeleteAnswered();
  co_return reply && reply->result;
}

template <class Kind>
void DeliveryBoard<Kind>::TryDeleteOrder(Ref<IRecord> orderData) {
  if (IsEnding(orderData->Id())) return;
  if (orderData->AdOrder())
    SdkService->AnalyticsTrigger(AE_OrderAD{orderData->Id(), "AdOrderDelete_广告订单删除"});
  // The answer is not awaited, so the click and the analytics below are reported whatever the
  // server says.
  SendDelete(orderData->Id());
  SdkService->ViewButtonClick("OrderView", Kind::DeleteButton, std::to_string(orderData->Id()));
  SdkService->AnalyticsTrigger(AE_OrderDelete{DescribeOrder(*orderData)});
}

template <class Kind>
void DeliveryBoard<Kind>::SendRestore(int orderId, bool isUseDiamond,
                                      Callback<void(bool, int)> callBack) {
  const Ref<Record> order = FindOrder(orderId);
  // Diamonds buy off a wait, so a paid restore for a slot that is not waiting is refused before it
  // is sent. An unpaid one must not be held to that: when an order's own timer asks, it has
  // already cleared its wait.
  if (!order || (isUseDiamond && !order->IsWaitRefreshing())) return callBack(false, orderId);
  typename Kind::RestoreRequest request;
  request.uid = SelfUid();
  request.orderId = orderId;
  request.isUseDiamond = isUseDiamond;
  request.existAd = ExistAd();
  NetManager::Post(
      request,
      {this,
       [isUseDiamond, callBack](const Ref<typename Kind::RestoreRequest::Reply>& reply) {
         if (isUseDiamond) PlayUISound(kDiamondRestoreSound);
         callBack(reply->result, reply->orderId);
       }},
      // A refusal answers too, so that whoever waits goes on.
      {this, [orderId, callBack] { callBack(false, orderId); }});
}

// Wraps the callback form so that it can be awaited. This counts on that form calling back when it
// refuses, when a reply comes and when the request fails, or the wait would not end.
template <class Kind>
Task<std::pair<bool, int>> DeliveryBoard<Kind>::SendRestore(int orderId, bool isUseDiamond) {
  const CompletionSource<std::pair<bool, int>> answer;
  SendRestore(orderId, isUseDiamond,
              {kNoOwner, [answer](bool result, int id) { answer.SetResult(result, id); }});
  co_return co_await answer.task();
}

template <class Kind>
void DeliveryBoard<Kind>::LoadBoatLocalData() {
  _boatLocalData = Game::Storage()->UserLoad<BoatLocalData>(StorageTag::OrderBoatNum);
}

template <class Kind>
void DeliveryBoard<Kind>::SetMonthCardEffLocalData(bool isAdd) {
  // The count stops at 0: taking one from 0 leaves 0. The red dot is refreshed afterwards so that
  // it reads the new count.
  _boatLocalData.Item2 = std::max(_boatLocalData.Item2 + (isAdd ? 1 : -1), 0);
  RedManager::Instance().Refresh(RedConst::order_monthcard_rednum);
}

template <class Kind>
void DeliveryBoard<Kind>::SetMonthCardEffLocalDataNum(int num) {
  _boatLocalData.Item2 = std::max(num, 0);
}

template <class Kind>
void DeliveryBoard<Kind>::SaveMonthCardEffLocalDataTime() {
  // Item1 is the time of saving and Item2 the count; both are stored as one value, so the stamp is
  // set before the save.
  _boatLocalData.Item1 = TimeUtil::GetNowTimeStamp();
  Game::Storage()->UserSave(StorageTag::OrderBoatNum, _boatLocalData);
}

template <class Kind>
void DeliveryBoard<Kind>::TryStartGuide(const std::string& guideGroup) {
  // A guide already running is not interrupted; the request is then dropped and not kept for
  // later.
  if (!Game::Guide()->HasGoingGuide()) Game::Guide()->StartGuide(guideGroup);
}

// The members are defined in this file, so each kind of board has to be named here for other files
// to link against it.
template class DeliveryBoard<PierOrders>;
template class DeliveryBoard<BeachOrders>;

}  // namespace thornvale
