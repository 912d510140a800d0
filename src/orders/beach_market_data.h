#pragma once

#include "core/local_message_type.h"
#include "orders/board_order.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class BeachMarketDataModule;

ENGINE_ENUM(BeachMarketStatus, Wip, Completed);
ENGINE_ENUM(BeachMarketQuality, Normal, Rare, Epic);
// What the begging bird does: fly off, idle, cheer at an order that can be filled, or sulk.
ENGINE_ENUM(OrderState, Flying, Idle, Completable, Deleting);

// The elves' beach market, whose orders pay an item and the market's points.
struct BeachOrders {
  using Row = BeachMarket_Data;
  using Status = BeachMarketStatus;
  using Quality = BeachMarketQuality;
  using RewardKey = int;  // An item id, or 4 for the points.
  using Grid = protos::OrderElvesGrid;
  using Section = protos::OrderElves;
  using CompleteRequest = protos::TryCompletedOrderElves_C;
  using DeleteRequest = protos::TryDelOrderElves_C;
  using RestoreRequest = protos::TryRestoreOrderElves_C;
  static constexpr LocalMessageType Completed = LocalMessageType::EVENT_BEACHMARKET_COMPLETED;
  static constexpr LocalMessageType OverWait = LocalMessageType::EVENT_BEACHMARKET_OVER_WAIT;
  using Module = BeachMarketDataModule;
  static constexpr const char* View = "BeachMarketView";
  static constexpr bool OwnsBoat = false;
  static constexpr const char* DeleteButton = "OnTakeDelBtnClicked_订单删除按钮";
};

using IBeachMarketData = IBoardOrder<BeachOrders>;
using BeachMarketData = BoardOrder<BeachOrders>;

extern template class BoardOrder<BeachOrders>;

}  // namespace thornvale
