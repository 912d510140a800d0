#pragma once

#include <vector>

#include "orders/order_data.h"
#include "ui/base_item.h"

namespace thornvale {

struct OrderContext;
class OrderGridView;

// The grid of the board's slots. It never scrolls; a new selection binds every cell again.
class OrderScrollerView : public BaseItem {
 public:
  static constexpr const char* kCellTemplate = "Prefab/UI/Order/OrderGridView";

  void SetData(std::vector<Ref<IOrderData>> orders);
  void SelectCell(int index);
  void OnCellClicked(Callback<void(int index, int orderId)> callback);
  // Where the selected cell was last shown; zero without one.
  Vec2 GetSelectGridPos() const;
  const std::vector<Handle<OrderGridView>>& Cells() const { return _cells; }
  void Dispose();

 private:
  void Refresh();
  Ref<OrderContext> Context();

  Ref<OrderContext> _context;
  std::vector<Ref<IOrderData>> _orders;
  std::vector<Handle<OrderGridView>> _cells;
};

}  // namespace thornvale
