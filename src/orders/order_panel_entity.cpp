/*
 * Pairs the orders of the board with the child nodes of this node, one sign to an order, and keeps
 * each sign's visibility and Completed mark in step with its order. Init pairs the orders already
 * there; later additions and replacements arrive through the AllOrders events and end in
 * RefreshStatus.
 */
#include "orders/order_panel_entity.h"

#include "engine/scene/node.h"
#include "orders/order_data_module.h"

namespace thornvale {
namespace {

Ref<OrderDataModule> Orders() { return Injected<OrderDataModule>(); }

}  // namespace

void OrderPanelEntity::Init() {
  AddEntities();
  Orders()->AllOrders().onAdded.Add({this, &OrderPanelEntity::OnOrderAdd});
  Orders()->AllOrders().onReplaced.Add({this, &OrderPanelEntity::OnOrderReplace});
  RefreshStatus();
}

// Signs are handed out in the order of the entries; with 6 orders and 4 signs, the last 2 orders
// get none.
void OrderPanelEntity::AddEntities() {
  _orderEntities.clear();
  const auto signs = GetNode()->Children();
  size_t next = 0;
  for (const auto& [id, order] : Orders()->AllOrders().entries()) {
    if (next < signs.size()) _orderEntities[id] = signs[next++];
  }
}

void OrderPanelEntity::OnOrderAdd(int orderId, Ref<IOrderData>) {
  const size_t orders = Orders()->AllOrders().entries().size();
  if (GetNode()->ChildCount() < static_cast<int>(orders) || _orderEntities.contains(orderId))
    return;
  // Counts on the new order being in AllOrders already: as the fourth order it takes the sign at
  // index 3.
  _orderEntities[orderId] = GetNode()->Children().at(orders - 1);
  RefreshStatus();
}

void OrderPanelEntity::OnOrderReplace(int orderId, Ref<IOrderData>, Ref<IOrderData>) {
  if (_orderEntities.contains(orderId)) RefreshStatus();
}

void OrderPanelEntity::Unsubscribe() {
  for (const auto& [id, order] : Orders()->AllOrders().entries())
    order->OrderStatus().onChanged.RemoveAll(Owner(this));
}

void OrderPanelEntity::RefreshStatus() {
  // Drops the earlier status handlers first, so that repeated refreshes do not stack them on one
  // order.
  Unsubscribe();
  for (const Handle<Node>& sign : GetNode()->Children()) {
    sign->SetActive(std::ranges::any_of(_orderEntities,
                                        [&](const auto& entry) { return entry.second == sign; }));
  }
  for (const auto& [id, order] : Orders()->AllOrders().entries()) {
    const auto found = _orderEntities.find(id);
    if (found == _orderEntities.end()) continue;
    const Handle<Node> sign = found->second;
    // An order waiting to be refreshed hides its sign and gets no status handler until a later
    // refresh.
    sign->SetActive(!order->IsWaitRefreshing());
    if (order->IsWaitRefreshing()) continue;
    order->OrderStatus().Subscribe({this, [sign](OrderStatus status) {
                                      if (const auto mark = sign->Find("Completed"))
                                        mark->SetActive(status == OrderStatus::Completed);
                                    }});
  }
}

void OrderPanelEntity::Dispose() {
  Unsubscribe();
  Orders()->AllOrders().onAdded.RemoveAll(Owner(this));
  Orders()->AllOrders().onReplaced.RemoveAll(Owner(this));
  _orderEntities.clear();
}

}  // namespace thornvale
