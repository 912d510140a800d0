/*
 * Keeps the pier board's orders up to date, picks the tips shown with them and sends filled orders
 * off. Server data enters through UpdateData and the guide's local data through LocalOrderUpdate;
 * both store the orders first and then the delivery status. SaveOrder2Local writes the board back
 * in the server's own format, so it can be loaded again by the same path. A daily count of filled
 * orders, kept in user storage, decides when the privilege guide appears.
 */
#include "orders/order_data_module.h"

#include "activities/shop_mall/privilege_cards.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "guide/guide_data_manager.h"
#include "protos/assets.h"
#include "protos/order_records.h"
#include "tables/Order.h"

namespace thornvale {
namespace {

constexpr const char* kVipGuide = "dingdanvip_4";
// After the first guide of a day, every third filled order shows it again.
constexpr int kVipGuideEvery = 3;

}  // namespace

void OrderDataModule::InitTips() {
  _normalTips.clear();
  _vipTips.clear();
  for (const auto& tip : Order_Tips::All())
    (tip->IsVip > 0 ? _vipTips : _normalTips).push_back(tip);
}

void OrderDataModule::UpdateData(const Ref<protos::Order>& transData, bool hasLoginSyncAllData) {
  // While this check fails the server's board is ignored entirely, and neither orders nor red dots
  // change.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  StoreOrders(transData->Grid);
  RefreshBoardReds();
  // An ordinary update goes through SetReceiveStatus. Only the full sync at login sets the
  // delivery directly and then loads the boat's saved data.
  if (!hasLoginSyncAllData) return SetReceiveStatus(*transData);
  if (transData->ReceiveOrder)
    _isCanReceiveStatus.Set({true, MakeRef<OrderData>(*transData->ReceiveOrder, nullptr)});
  LoadBoatLocalData();
}

void OrderDataModule::RefreshBoardReds() {
  RedManager::Instance().Refresh(RedConst::MAIN_UI_ORDER);
  RedManager::Instance().Refresh(RedConst::farm_Order);
}

std::string OrderDataModule::GetPopMessage() const {
  const auto& tips = HasOrderVip() ? _vipTips : _normalTips;
  if (tips.empty()) return {};
  const int pick = Random::Range(0, static_cast<int>(tips.size()));
  return Game::Localize(tips.at(pick)->Content);
}

Task<bool> OrderDataModule::TryCompletedOrder(int orderId) {
  // Switched off before the first wait and on again after the reply, so the order task stays
  // blocked while a completion is under way.
  IsOrderTaskInteractable = false;
  const Ref<OrderData> order = FindOrder(orderId);
  const bool fillable = !HasDeliverOrder() && order && !order->IsWaitRefreshing() &&
                        !IsEnding(orderId) && order->OrderStatus().Get() == OrderStatus::Completed;
  // The request is sent only if every check passed; otherwise && skips the wait and the result is
  // false at once.
  const bool filled = fillable && co_await SendCompletion(order);
  IsOrderTaskInteractable = true;
  co_return filled;
}

void OrderDataModule::LocalOrderUpdate(const Ref<protos::Order>& transData) {
  StoreOrders(transData->Grid);
  SetReceiveStatus(*transData);
  // Saved last, so that the file holds the board as just stored.
  SaveOrder2Local();
}

void OrderDataModule::SaveOrder2Local() {
  const auto board = MakeRef<protos::Order>();
  for (const auto& [id, order] : _allOrders.entries()) {
    const auto grid = MakeRef<protos::OrderGrid>();
    grid->orderId = order->Id();
    const auto& rewards = order->RewardCurrencies();
    // Orders that pay an item have no currencies, and their reward fields are left as they are.
    if (rewards.size() > 1) {
      grid->rewardExp = rewards.at(0).second;
      grid->rewardCoin = rewards.at(1).second;
    }
    grid->titleId = order->TitleId();
    // Any value above 0 makes the OrderData constructor open a wait. As 1 lies far in the past,
    // the wait is cut to the 2 seconds of grace.
    grid->countDown = 1;
    for (const auto& [item, count] : order->Consumables()) {
      const auto needed = MakeRef<protos::Item>();
      needed->sid = item;
      // The constructor reads the item from cid.
      needed->cid = item;
      needed->num = count;
      grid->consumables.push_back(needed);
    }
    board->Grid.push_back(grid);
  }
  GuideDataManager::Instance().SaveOrder2Local(board);
}

void OrderDataModule::TryStartGuideOnFinishOrderByTimes() {
  if (!IsOrderVipAvailable() || PrivilegeCards::IsCanGet(PrivilegeCard::MonthCard) ||
      PrivilegeCards::IsCanGet(PrivilegeCard::GoldMonthCard))
    return;
  const std::vector<std::string> trigger =
      Split(CommonCfg::Instance().Get("OrderTimeTrigger"), '|');
  const int today = DateTime::Now().DayOfYear();
  auto times = Game::Storage()->UserLoad<OrderVipTimes>(StorageTag::OrderVIPTimes);
  // A new day starts again at 1, since the order just filled counts. On day 40, a saved {40, 2}
  // becomes {40, 3}, and {39, 7} becomes {40, 1}.
  times = times.Item1 == today ? OrderVipTimes{today, times.Item2 + 1} : OrderVipTimes{today, 1};
  Game::Storage()->UserSave(StorageTag::OrderVIPTimes, times);
  // The count is already saved here, so it goes on even when no trigger is configured.
  if (trigger.empty() || trigger.front().empty()) return;
  // Only the part before the first bar is used. With a trigger of 5 the guide starts at the 5th,
  // 8th and 11th order of the day.
  const int beyond = times.Item2 - std::stoi(trigger.front());
  if (beyond == 0 || (beyond > 0 && beyond % kVipGuideEvery == 0)) TryStartGuide(kVipGuide);
}

}  // namespace thornvale
