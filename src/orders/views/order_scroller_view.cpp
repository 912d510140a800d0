/*
 * Shows a list of orders as cells and keeps one index selected. Clicks, the selection and cached
 * positions meet in one context, made on first use and handed to each cell. New data or a new
 * selection throws the cells away and builds them afresh, so handles taken from Cells() go stale
 * after either. Dispose drops the context too, and with it the callback and the selection.
 */
#include "orders/views/order_scroller_view.h"

#include "engine/widgets/layout.h"
#include "orders/views/order_context.h"
#include "orders/views/order_grid_view.h"
#include "ui/view_kit.h"

namespace thornvale {

Ref<OrderContext> OrderScrollerView::Context() {
  if (!_context) _context = MakeRef<OrderContext>();
  return _context;
}

void OrderScrollerView::SetData(std::vector<Ref<IOrderData>> orders) {
  _orders = std::move(orders);
  Refresh();
}

void OrderScrollerView::Refresh() {
  for (const auto& cell : _cells) {
    if (cell) cell->Dispose();
  }
  _cells.clear();
  const Handle<Node> grid = Find("Cells");
  ClearAll();
  for (size_t index = 0; index < _orders.size(); ++index) {
    _cells.push_back(AddItem<OrderGridView>(kCellTemplate, grid));
    _cells.back()->Initialize(static_cast<int>(index), Context());
  }
  // Layout comes between creating and binding, so the cells have their places before their content
  // is set.
  RebuildLayout(grid);
  for (size_t index = 0; index < _orders.size(); ++index)
    _cells.at(index)->UpdateContent(_orders.at(index));
}

void OrderScrollerView::SelectCell(int index) {
  if (_orders.empty() || index == Context()->SelectIndex) return;
  Context()->SelectIndex = index;
  Refresh();
}

void OrderScrollerView::OnCellClicked(Callback<void(int, int)> callback) {
  Context()->BtnClicked = std::move(callback);
}

Vec2 OrderScrollerView::GetSelectGridPos() const {
  if (!_context || _context->SelectIndex < 0) return {};
  const auto found = _context->CachePos.find(_context->SelectIndex);
  return found == _context->CachePos.end() ? Vec2() : found->second;
}

void OrderScrollerView::Dispose() {
  for (const auto& cell : _cells) {
    if (cell) cell->Dispose();
  }
  _cells.clear();
  _orders.clear();
  ClearAll();
  _context = nullptr;
}

}  // namespace thornvale
