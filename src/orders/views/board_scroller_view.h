#pragma once

#include <vector>

#include "orders/board_order.h"
#include "ui/base_item.h"

namespace thornvale {

struct OrderContext;
struct PierOrders;
struct BeachOrders;
template <class Kind>
class BoardGridView;

// The grid of a board's slots. It never scrolls; a new selection binds every cell again.
template <class Kind>
class BoardScrollerView : public BaseItem {
 public:
  using Record = IBoardOrder<Kind>;
  using Cell = BoardGridView<Kind>;

  void SetData(std::vector<Ref<Record>> orders);
  void SelectCell(int index);
  void OnCellClicked(Callback<void(int index, int orderId)> callback);
  // Where the selected cell was last shown; zero without one.
  Vec2 GetSelectGridPos() const;
  // On the beach market, where a cell's item (1) or points (2) were; 0 or less is the selected.
  Vec2 GetSelectGridPos(int index, int curItemIndex) const;
  const std::vector<Handle<Cell>>& Cells() const { return _cells; }
  void Dispose();

 private:
  void Refresh();
  Ref<OrderContext> Context();

  Ref<OrderContext> _context;
  std::vector<Ref<Record>> _orders;
  std::vector<Handle<Cell>> _cells;
};

using OrderScrollerView = BoardScrollerView<PierOrders>;
using BeachMarketScrollerView = BoardScrollerView<BeachOrders>;

}  // namespace thornvale
