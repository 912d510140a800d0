#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

template <class Kind>
class IBoardOrder;
struct PierOrders;
using IOrderData = IBoardOrder<PierOrders>;

// The signs on the pier, one for each order of the board, marked while the order can be filled.
class OrderPanelEntity : public Component {
 public:
  void Init();
  void Dispose();

 private:
  void AddEntities();
  void RefreshStatus();
  void OnOrderAdd(int orderId, Ref<IOrderData> order);
  void OnOrderReplace(int orderId, Ref<IOrderData> old, Ref<IOrderData> order);
  void Unsubscribe();

  std::map<int, Handle<Node>> _orderEntities;
};

}  // namespace thornvale
