/*
 * Turns one grid from the server into an order that the views can show, for the pier and the beach
 * market alike. The constructor picks the rewards by quality, starts the wait for the next order
 * if there is one, and sets the first status. Later, TryChangedStatus follows the player's items,
 * and the end of the wait hands the order's id to the callback. Dispose ends the wait without that
 * call.
 */
#include "orders/board_order.h"

#include <algorithm>
#include <stdexcept>

#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/format.h"
#include "orders/beach_market_data.h"
#include "orders/order_data.h"
#include "player/item_data_module.h"
#include "protos/assets.h"
#include "protos/order_records.h"
#include "tables/BeachMarket.h"
#include "tables/Order.h"

namespace thornvale {
namespace {

// The slot asks for its next order a little after the server's moment, so that it is ready.
constexpr int kRefreshGraceSeconds = 2;
constexpr int kPoints = 4;

std::vector<OrderReward> RewardsOf(const protos::OrderGrid& grid) {
  return {{CurrencyType::Ex, grid.rewardExp}, {CurrencyType::Co, grid.rewardCoin}};
}

// A beach order pays its item and the market's points, which are its experience.
std::vector<IBeachMarketData::Reward> RewardsOf(const protos::OrderElvesGrid& grid) {
  return {{grid.rewardItemId, grid.rewardItemCount}, {kPoints, grid.rewardExp}};
}

}  // namespace

template <class Kind>
BoardOrder<Kind>::BoardOrder(const Grid& grid, RefreshCallback tryRefreshOrder)
    : _tryRefreshOrder(std::move(tryRefreshOrder)), _id(grid.orderId) {
  _data = Row::Get(grid.orderId);
  // An order without its row is never built, so Data is null only for a locked slot.
  if (!_data) throw std::runtime_error(Format("order data is null. id:{0}", grid.orderId));
  _quality = grid.quality;
  constexpr int kEpic = static_cast<int>(Kind::Quality::Epic);
  // The unsigned comparison sends negative values past both branches to the throw. With Epic at 2,
  // qualities 0 and 1 pay currencies, 2 gives the item, and -1 turns into a huge number and is
  // refused.
  if (static_cast<unsigned>(_quality) < static_cast<unsigned>(kEpic)) {
    _rewardCurrencies = RewardsOf(grid);
  } else if (_quality == kEpic) {
    _rewardItem = {grid.rewardItemId, grid.rewardItemCount};
  } else {
    throw std::out_of_range(Format("order {0} has quality {1}", grid.orderId, grid.quality));
  }
  if (grid.countDown > 0) OpenRefreshTimer(grid.countDown);
  for (const auto& item : grid.consumables) {
    if (_consumables.Find(item->cid))
      throw std::invalid_argument(Format("order {0} names item {1} twice", _id, item->cid));
    _consumables.Add(item->cid, item->num);
  }
  _titleId = grid.titleId;
  // Needs the items read above, since an empty list makes this an ad order.
  TryChangedStatus();
  _defaultId = grid.defaultId;
  // TryChangedStatus passes over ad orders, so their status is set here once and later item
  // changes leave it alone.
  if (AdOrder()) _orderStatus.Set(Status::Completed);
}

template <class Kind>
void BoardOrder<Kind>::OpenRefreshTimer(int64_t refreshMilliseconds) {
  const int64_t left = TimeUtil::SecondsUntil(refreshMilliseconds);
  // A moment 30 seconds ahead waits 32, and one already past still waits 2.
  const auto seconds = static_cast<float>(std::max<int64_t>(left, 0) + kRefreshGraceSeconds);
  _timer = Timer::OpenOneTimerWithSecond(seconds, {this, [this] {
                                                     // Cleared before the callback, so the order no
                                                     // longer counts as waiting while the callback runs.
                                                     _timer = 0;
                                                     if (_tryRefreshOrder) _tryRefreshOrder(_id);
                                                   }});
}

template <class Kind>
bool BoardOrder<Kind>::IsWaitRefreshing() const {
  return _timer != 0 && Timer::IsTimerOpen(_timer);
}

template <class Kind>
int BoardOrder<Kind>::GetRefreshTimerSecond() const {
  return IsWaitRefreshing() ? static_cast<int>(Timer::GetRemainTimeToFloat(_timer)) : 0;
}

template <class Kind>
void BoardOrder<Kind>::Dispose() {
  // From here on AdOrder is true for an order that is not a locked slot, so whoever still needs
  // the items has to copy them beforehand.
  _consumables.clear();
  Timer::CloseOneTimer(_timer);
  _timer = 0;
}

template <class Kind>
void BoardOrder<Kind>::TryChangedStatus() {
  if (AdOrder()) return;
  const Ref<IItemDataModule> items = Injected<IItemDataModule>();
  // Holding exactly the needed number is enough: of 3 needed, 3 held gives Completed and 2 gives
  // Wip.
  const bool held = std::ranges::all_of(_consumables, [&](const auto& entry) {
    return items->getItemNumById(entry.first) >= entry.second;
  });
  _orderStatus.Set(held ? Status::Completed : Status::Wip);
}

// The members are defined in this file, so a new kind of board needs its own line here to link.
template class BoardOrder<PierOrders>;
template class BoardOrder<BeachOrders>;

}  // namespace thornvale
