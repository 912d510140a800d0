#include "orders/order_data_module.h"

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
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "guide/guide_data_manager.h"
#include "guide/guide_service.h"
#include "net/net_manager.h"
#include "orders/order_analytics.h"
#include "player/expend_discount_data.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "protos/order.h"
#include "protos/order_records.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/CostDiscount.h"
#include "tables/Order.h"

namespace thornvale {
namespace {

constexpr float kCompletionTimeoutSeconds = 5;
constexpr const char* kVipGuide = "dingdanvip_4";
// After the first guide of a day, every third filled order shows it again.
constexpr int kVipGuideEvery = 3;

int64_t SelfUid() { return Injected<IUserDataModule>()->UiD; }

bool ExistAd() {
  const Injected<IADVIPImp> vip;
  return (vip && vip->isADVIP()) || AdManager::CanShow(false);
}

std::vector<int> IntList(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, '|')) {
    if (!part.empty()) numbers.push_back(std::stoi(part));
  }
  return numbers;
}

Task<> ExpireAfter(CompletionSource<bool> result) {
  co_await DelayReal(kCompletionTimeoutSeconds);
  result.SetResult(false);
}

}  // namespace

void OrderDataModule::SetUp() {
  const std::vector<int> deliver = IntList(CommonCfg::Instance().Get("OrderDeliverSecond"));
  if (!deliver.empty()) _orderDeliverTime = static_cast<float>(deliver.at(0));
  BindEvent(LocalMessageType::ITEM_CHANGED);
  BindEvent(LocalMessageType::CC_GUIDE_END_OF_VOYAGE);
  RedManager::Instance().RegisterRedType(RedConst::order_monthcard_rednum,
                                         {this, &OrderDataModule::GetRedCountCallBack});
  InitTips();
}

void OrderDataModule::InitTips() {
  _normalTips.clear();
  _vipTips.clear();
  for (const auto& tip : Order_Tips::All())
    (tip->IsVip > 0 ? _vipTips : _normalTips).push_back(tip);
}

void OrderDataModule::handleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::ITEM_CHANGED)) OnItemCountChanged();
  if (eventObject.Is(LocalMessageType::CC_GUIDE_END_OF_VOYAGE)) ForceEndOfVoyageInGuide();
}

void OrderDataModule::ClearAllData(bool) {
  CloseDeliverTimer(false);
  LastSelectIndex = 0;
  LastOrderId = 0;
  for (const auto& [id, order] : _allOrders.entries()) RefCast<OrderData>(order)->Dispose();
  _allOrders.Clear();
  RedManager::Instance().UnRegister(RedConst::order_monthcard_rednum);
}

void OrderDataModule::ShutDown() {
  ClearAllData(true);
  _isCanReceiveStatus.Set({false, nullptr});
  UnBindEvent(LocalMessageType::ITEM_CHANGED);
  SaveMonthCardEffLocalDataTime();
}

void OrderDataModule::UpdateData(const Ref<protos::Order>& transData, bool hasLoginSyncAllData) {
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  StoreOrders(*transData);
  RefreshBoardReds();
  if (!hasLoginSyncAllData) return SetReceiveStatus(*transData);
  if (transData->ReceiveOrder)
    _isCanReceiveStatus.Set({true, MakeRef<OrderData>(*transData->ReceiveOrder, nullptr)});
  LoadBoatLocalData();
}

void OrderDataModule::StoreOrders(const protos::Order& transData) {
  for (const auto& grid : transData.Grid) {
    if (const Ref<OrderData> old = FindOrder(grid->orderId)) old->Dispose();
    _allOrders.Set(
        grid->orderId,
        MakeRef<OrderData>(*grid, Callback<void(int)>(this, &OrderDataModule::TryRefreshOrder)));
  }
}

void OrderDataModule::RefreshBoardReds() {
  RedManager::Instance().Refresh(RedConst::MAIN_UI_ORDER);
  RedManager::Instance().Refresh(RedConst::farm_Order);
}

void OrderDataModule::SetReceiveStatus(const protos::Order& transData) {
  if (transData.ReceiveOrder) {
    CloseDeliverTimer(true);
    OpenDeliverTimer(MakeRef<OrderData>(*transData.ReceiveOrder, nullptr), false);
  } else if (_isCanReceiveStatus.Get() != ReceiveStatus{false, nullptr}) {
    _isCanReceiveStatus.Set({false, _isCanReceiveStatus.Get().second});
    _isCanReceiveStatus.Set({false, nullptr});
  }
}

void OrderDataModule::OpenDeliverTimer(Ref<IOrderData> delivered, bool announce) {
  _lockTimer = Timer::OpenOneTimerWithSecond(
      GetDeliverTime(), {this, [this, delivered, announce] {
                           _lockTimer = 0;
                           _isCanReceiveStatus.Set({true, delivered});
                           if (announce) Broadcast(LocalMessageType::EVENT_ORDER_OVER_WAIT);
                         }});
}

void OrderDataModule::CloseDeliverTimer(bool trigger) {
  const int timer = std::exchange(_lockTimer, 0);
  if (timer != 0) Timer::CloseOneTimer(timer, trigger);
}

void OrderDataModule::OnItemCountChanged() {
  for (const auto& [id, order] : _allOrders.entries())
    RefCast<OrderData>(order)->TryChangedStatus();
}

void OrderDataModule::ForceEndOfVoyageInGuide() { CloseDeliverTimer(true); }

Ref<OrderData> OrderDataModule::FindOrder(int orderId) const {
  const Ref<IOrderData>* order = _allOrders.entries().Find(orderId);
  return order ? RefCast<OrderData>(*order) : nullptr;
}

int OrderDataModule::GetCanCompletedOrderCount() const {
  return static_cast<int>(std::ranges::count_if(_allOrders.entries(), [](const auto& entry) {
    return !entry.second->IsWaitRefreshing() &&
           entry.second->OrderStatus().Get() == OrderStatus::Completed;
  }));
}

int OrderDataModule::GetRedNumFromOrder(const std::string&) const {
  return GetCanCompletedOrderCount();
}

Ref<IOrderData> OrderDataModule::GetFirstCompletedOrder() const {
  for (const auto& [id, order] : _allOrders.entries()) {
    if (!order->IsWaitRefreshing() && order->OrderStatus().Get() == OrderStatus::Completed)
      return order;
  }
  return nullptr;
}

bool OrderDataModule::HasDeliverOrder() const {
  return _lockTimer != 0 && Timer::IsTimerOpen(_lockTimer);
}

Ref<ExpendDiscountInfo> OrderDataModule::FirstOrderBuff() const {
  const auto buffs =
      Game::Data().ExpendDiscount->GetActiveDiscountInfo(ExpendDiscountType::OrderBuff);
  return buffs.empty() ? nullptr : buffs.front();
}

bool OrderDataModule::IsQuicklyDeliver() const {
  const Ref<ExpendDiscountInfo> buff = FirstOrderBuff();
  return buff && (buff->GetTS() == ExpendDiscountInfo::kNoEnd || buff->GetTimerEndSecond() > 0);
}

bool OrderDataModule::IsPayOrderBuff() const {
  const Ref<ExpendDiscountInfo> buff = FirstOrderBuff();
  return buff && (buff->GetTS() == ExpendDiscountInfo::kNoEnd ||
                  (buff->GetTimerEndSecond() > 0 && buff->ispay));
}

float OrderDataModule::GetDeliverTime() const {
  const Ref<ExpendDiscountInfo> buff = FirstOrderBuff();
  if (IsQuicklyDeliver() && buff->GetLocalDiscount())
    return static_cast<float>(buff->GetLocalDiscount()->discount);
  return _orderDeliverTime;
}

float OrderDataModule::GetDeliverFillAmount() const {
  const float left = HasDeliverOrder() ? Timer::GetRemainTimeToFloat(_lockTimer) : 0;
  const float total = GetDeliverTime();
  return total > 0 ? std::clamp(1 - left / total, 0.0f, 1.0f) : 1.0f;
}

std::string OrderDataModule::GetDeliverStateDesc() const {
  return Game::Localize(HasOrderVip() ? "xiaochuan_btn_vipsonghuo" : "xiaochuan_btn_jiasu");
}

std::string OrderDataModule::GetRefreshButtonDesc() const {
  return Game::Localize(HasOrderVip() ? "xiaochuan_btn_vipshuaxin" : "xiaochuan_btn_shuaxin");
}

std::string OrderDataModule::GetPopMessage() const {
  const auto& tips = HasOrderVip() ? _vipTips : _normalTips;
  if (tips.empty()) return {};
  const int pick = Random::Range(0, static_cast<int>(tips.size()));
  return Game::Localize(tips.at(pick)->Content);
}

bool OrderDataModule::HasOrderVip() const {
  return PrivilegeCards::HasMonthCard(PrivilegeCard::ShipVip);
}

bool OrderDataModule::IsOrderVipAvailable() const {
  return !HasOrderVip() && PrivilegeCards::HasUnlock(PrivilegeCard::ShipVip);
}

bool OrderDataModule::HasMonthCard() const {
  return PrivilegeCards::HasMonthCard(PrivilegeCard::MonthCard) ||
         PrivilegeCards::HasMonthCard(PrivilegeCard::GoldMonthCard) ||
         PrivilegeCards::HasMonthCard(PrivilegeCard::SubscriptionMonthCard);
}

int OrderDataModule::GetRedCountCallBack(const std::string&) const { return _boatLocalData.Item2; }

Task<bool> OrderDataModule::TryCompletedOrder(int orderId) {
  IsOrderTaskInteractable = false;
  const Ref<OrderData> order = FindOrder(orderId);
  if (HasDeliverOrder() || !order || order->IsWaitRefreshing() ||
      order->OrderStatus().Get() == OrderStatus::Wip) {
    IsOrderTaskInteractable = true;
    co_return false;
  }
  const CompletionSource<bool> result;
  const OrderedMap<int, int> delivered = order->Consumables();
  _tween.Cancel();
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    _tween = ExpireAfter(result);
    protos::TryCompletedOrder_C request;
    request.uid = SelfUid();
    request.orderId = orderId;
    request.existAd = ExistAd();
    NetManager::Post(request,
                     {this,
                      [this, result](const Ref<protos::TryCompletedOrder_S>& reply) {
                        LastSelectIndex = 0;
                        LastOrderId = 0;
                        result.SetResult(reply->result);
                        _tween.Cancel();
                      }},
                     {this, [this, result] {
                        result.SetResult(false);
                        _tween.Cancel();
                      }});
  } else {
    GuideDataManager::Instance().checkMainTaskStatus(0, 0);
    GuideDataManager::Instance().CreateHardCodeOrderData();
    LastSelectIndex = 0;
    LastOrderId = 0;
    result.SetResult(true);
  }
  const bool filled = co_await result.task();
  if (filled) {
    OpenDeliverTimer(order, true);
    Broadcast(LocalMessageType::EVENT_ORDER_COMPLETED, delivered);
  }
  IsOrderTaskInteractable = true;
  co_return filled;
}

Task<bool> OrderDataModule::TryDelOrder(int orderId) {
  const Ref<OrderData> order = FindOrder(orderId);
  if (!order || order->IsWaitRefreshing()) co_return false;
  protos::TryDelOrder_C request;
  request.uid = SelfUid();
  request.orderId = orderId;
  const auto reply = co_await NetManager::Ask(request);
  co_return reply && reply->result;
}

void OrderDataModule::TryDeleteOrder(Ref<IOrderData> orderData) {
  if (orderData->AdOrder())
    SdkService->AnalyticsTrigger(AE_OrderAD{orderData->Id(), "AdOrderDelete_广告订单删除"});
  TryDelOrder(orderData->Id());
  SdkService->ViewButtonClick("OrderView", "OnTakeDelBtnClicked_订单删除",
                              std::to_string(orderData->Id()));
  SdkService->AnalyticsTrigger(AE_OrderDelete{DescribeOrder(*orderData)});
}

void OrderDataModule::TryRestoreOrder(int orderId, bool isUseDiamond,
                                      Callback<void(bool, int)> callBack) {
  const Ref<OrderData> order = FindOrder(orderId);
  if (!order || (isUseDiamond && !order->IsWaitRefreshing())) return callBack(false, orderId);
  protos::TryRestoreOrder_C request;
  request.uid = SelfUid();
  request.orderId = orderId;
  request.isUseDiamond = isUseDiamond;
  request.existAd = ExistAd();
  NetManager::Post(request,
                   {this,
                    [isUseDiamond, callBack](const Ref<protos::TryRestoreOrder_S>& reply) {
                      if (isUseDiamond) PlayUISound("1039");
                      callBack(reply->result, reply->orderId);
                    }},
                   {this, [orderId, callBack] { callBack(false, orderId); }});
}

Task<std::pair<bool, int>> OrderDataModule::TryRestoreOrder(int orderId, bool isUseDiamond) {
  const CompletionSource<std::pair<bool, int>> answer;
  TryRestoreOrder(orderId, isUseDiamond,
                  {kNoOwner, [answer](bool result, int id) { answer.SetResult(result, id); }});
  co_return co_await answer.task();
}

Task<> OrderDataModule::ReceiveOrderReward() { co_return; }

void OrderDataModule::LocalOrderUpdate(const Ref<protos::Order>& transData) {
  StoreOrders(*transData);
  SetReceiveStatus(*transData);
  SaveOrder2Local();
}

void OrderDataModule::SaveOrder2Local() {
  const auto board = MakeRef<protos::Order>();
  for (const auto& [id, order] : _allOrders.entries()) {
    const auto grid = MakeRef<protos::OrderGrid>();
    grid->orderId = order->Id();
    const auto& rewards = order->RewardCurrencies();
    if (rewards.size() > 1) {
      grid->rewardExp = rewards.at(0).second;
      grid->rewardCoin = rewards.at(1).second;
    }
    grid->titleId = order->TitleId();
    grid->countDown = 1;
    for (const auto& [item, count] : order->Consumables()) {
      const auto needed = MakeRef<protos::Item>();
      needed->sid = item;
      needed->cid = item;
      needed->num = count;
      grid->consumables.push_back(needed);
    }
    board->Grid.push_back(grid);
  }
  GuideDataManager::Instance().SaveOrder2Local(board);
}

void OrderDataModule::LoadBoatLocalData() {
  _boatLocalData = Game::Storage()->UserLoad<BoatLocalData>(StorageTag::OrderBoatNum);
}

void OrderDataModule::SetMonthCardEffLocalData(bool isAdd) {
  _boatLocalData.Item2 = std::max(_boatLocalData.Item2 + (isAdd ? 1 : -1), 0);
  RedManager::Instance().Refresh(RedConst::order_monthcard_rednum);
}

void OrderDataModule::SetMonthCardEffLocalDataNum(int num) {
  _boatLocalData.Item2 = std::max(num, 0);
}

void OrderDataModule::SaveMonthCardEffLocalDataTime() {
  _boatLocalData.Item1 = TimeUtil::GetNowTimeStamp();
  Game::Storage()->UserSave(StorageTag::OrderBoatNum, _boatLocalData);
}

void OrderDataModule::TryStartGuideOnFinishOrderByTimes() {
  if (!IsOrderVipAvailable() || PrivilegeCards::IsCanGet(PrivilegeCard::MonthCard) ||
      PrivilegeCards::IsCanGet(PrivilegeCard::GoldMonthCard))
    return;
  const std::vector<int> trigger = IntList(CommonCfg::Instance().Get("OrderTimeTrigger"));
  const int today = DateTime::Now().DayOfYear();
  auto times = Game::Storage()->UserLoad<OrderVipTimes>(StorageTag::OrderVIPTimes);
  times = times.Item1 == today ? OrderVipTimes{today, times.Item2 + 1} : OrderVipTimes{today, 1};
  Game::Storage()->UserSave(StorageTag::OrderVIPTimes, times);
  if (trigger.empty()) return;
  const int beyond = times.Item2 - trigger.at(0);
  if (beyond == 0 || (beyond > 0 && beyond % kVipGuideEvery == 0)) TryStartGuide(kVipGuide);
}

void OrderDataModule::TryStartGuide(const std::string& guideGroup) {
  if (!Game::Guide()->HasGoingGuide()) Game::Guide()->StartGuide(guideGroup);
}

}  // namespace thornvale
