/*
 * Builds a pier order from the server's grid and keeps its status in step with the items the
 * player holds. The constructor checks the grid, sorts the reward by quality, starts the wait if
 * there is one and works out the first status. When the wait ends, the timer calls back with the
 * order's id so that the owner can ask for a new order.
 */
#include "orders/order_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/format.h"
#include "player/item_data_module.h"
#include "protos/assets.h"
#include "protos/order_records.h"
#include "tables/Order.h"

namespace thornvale {
namespace {

// The slot asks for its next order a little after the server's moment, so that it is ready.
constexpr int kRefreshGraceSeconds = 2;

}  // namespace

OrderData::OrderData(const protos::OrderGrid& grid, RefreshCallback tryRefreshOrder)
    : _tryRefreshOrder(std::move(tryRefreshOrder)), _id(grid.orderId) {
  _data = Order_Data::Get(grid.orderId);
  if (!_data) throw std::runtime_error(Format("order data is null. id:{0}", grid.orderId));
  _quality = grid.quality;
  // The unsigned cast sends negative values past Epic into the throwing branch. Qualities 0 and 1
  // pay currencies, 2 pays an item, and -1 or 3 throws.
  if (static_cast<unsigned>(_quality) < static_cast<unsigned>(OrderQuality::Epic)) {
    // The order matters: SaveOrder2Local reads experience at position 0 and coins at position 1.
    _rewardCurrencies = {{CurrencyType::Ex, grid.rewardExp}, {CurrencyType::Co, grid.rewardCoin}};
  } else if (_quality == static_cast<int>(OrderQuality::Epic)) {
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
  // Needs the consumables filled in above, as an empty list would count as held.
  TryChangedStatus();
  _defaultId = grid.defaultId;
  // TryChangedStatus leaves ad orders alone, so their status is set here, whatever the player
  // holds.
  if (AdOrder()) _orderStatus.Set(OrderStatus::Completed);
}

OrderData::OrderData(int unlockLevel) : _unlockLevel(unlockLevel) {}

// The timer's callback captures this, so it must not outlive the order.
OrderData::~OrderData() { Timer::CloseOneTimer(_timer); }

void OrderData::OpenRefreshTimer(int64_t refreshMilliseconds) {
  const int64_t left = (refreshMilliseconds - TimeUtil::GetServerSeconds()) / 1000;
  // A moment already past counts as 0, which leaves just the grace: -5 gives 0 + 2 = 2 seconds.
  const auto seconds = static_cast<float>(std::max<int64_t>(left, 0) + kRefreshGraceSeconds);
  _timer = Timer::OpenOneTimerWithSecond(seconds, {this, [this] {
                                                     // Cleared before the callback, so the order no
                                                     // longer counts as waiting while its refresh is
                                                     // requested.
                                                     _timer = 0;
                                                     if (_tryRefreshOrder) _tryRefreshOrder(_id);
                                                   }});
}

bool OrderData::IsWaitRefreshing() const { return _timer != 0 && Timer::IsTimerOpen(_timer); }

int OrderData::GetRefreshTimerSecond() const {
  // Cut to whole seconds: 3.9 left shows as 3.
  return IsWaitRefreshing() ? static_cast<int>(Timer::GetRemainTimeToFloat(_timer)) : 0;
}

void OrderData::Dispose() {
  _consumables.clear();
  Timer::CloseOneTimer(_timer);
  _timer = 0;
}

// One short item is enough for Wip: holding 2 of 3 needed keeps the order open, however plentiful
// the others are.
void OrderData::TryChangedStatus() {
  if (AdOrder()) return;
  const Ref<IItemDataModule> items = ItemDataManager;
  const bool held = std::ranges::all_of(_consumables, [&](const auto& entry) {
    return items->getItemNumById(entry.first) >= entry.second;
  });
  _orderStatus.Set(held ? OrderStatus::Completed : OrderStatus::Wip);
}

}  // namespace thornvale
