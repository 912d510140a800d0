#pragma once

#include "core/local_message_type.h"
#include "orders/board_order.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class OrderDataModule;

// Wip: some needed item is short. Completed: every one is held; the order can be filled.
ENGINE_ENUM(OrderStatus, Wip, Completed);
ENGINE_ENUM(OrderQuality, Normal, Rare, Epic);

// The pier's board, whose orders pay experience and coins.
struct PierOrders {
  using Row = Order_Data;
  using Status = OrderStatus;
  using Quality = OrderQuality;
  using RewardKey = CurrencyType;
  using Grid = protos::OrderGrid;
  using Section = protos::Order;
  using CompleteRequest = protos::TryCompletedOrder_C;
  using DeleteRequest = protos::TryDelOrder_C;
  using RestoreRequest = protos::TryRestoreOrder_C;
  static constexpr LocalMessageType Completed = LocalMessageType::EVENT_ORDER_COMPLETED;
  static constexpr LocalMessageType OverWait = LocalMessageType::EVENT_ORDER_OVER_WAIT;
  using Module = OrderDataModule;
  static constexpr const char* View = "OrderView";
  static constexpr bool OwnsBoat = true;
  static constexpr const char* DeleteButton = "OnTakeDelBtnClicked_订单删除";
};

using IOrderData = IBoardOrder<PierOrders>;
using OrderData = BoardOrder<PierOrders>;
using OrderReward = IOrderData::Reward;
using OrderItem = std::pair<int, int>;  // An item id and a count.

extern template class BoardOrder<PierOrders>;

}  // namespace thornvale
