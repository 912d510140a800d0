/*
 * Builds the cells of a board's grid and keeps which one is selected. SetData and a changed
 * selection both go through Refresh, which throws the old cells away and creates new ones. What
 * must outlive them, namely the selected index, the click callback and the cached positions, sits
 * in one context that each new cell is given.
 */
#include "orders/views/board_scroller_view.h"

#include "engine/widgets/layout.h"
#include "orders/beach_market_data.h"
#include "orders/order_data.h"
#include "orders/views/board_context.h"
#include "orders/views/board_grid_view.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

Vec2 Cached(const std::map<int, Vec2>& places, int index) {
  const auto found = places.find(index);
  return found == places.end() ? Vec2() : found->second;
}

}  // namespace

template <class Kind>
Ref<OrderContext> BoardScrollerView<Kind>::Context() {
  // Made on first use and kept until Dispose. The position getters are const and test for null
  // instead of creating it.
  if (!_context) _context = MakeRef<OrderContext>();
  return _context;
}

template <class Kind>
void BoardScrollerView<Kind>::SetData(std::vector<Ref<Record>> orders) {
  _orders = std::move(orders);
  Refresh();
}

template <class Kind>
void BoardScrollerView<Kind>::Refresh() {
  for (const auto& cell : _cells) {
    if (cell) cell->Dispose();
  }
  _cells.clear();
  const Handle<Node> grid = Find("Cells");
  ClearAll();
  const std::string cellTemplate =
      std::string("Prefab/UI/Order/") +
      (std::is_same_v<Kind, BeachOrders> ? "BeachMarketGridView" : "OrderGridView");
  for (size_t index = 0; index < _orders.size(); ++index) {
    _cells.push_back(AddItem<Cell>(cellTemplate, grid));
    _cells.back()->Initialize(static_cast<int>(index), Context());
  }
  // The layout is rebuilt once the cells exist and before they are filled, so UpdateContent runs
  // on cells that already have their places.
  RebuildLayout(grid);
  for (size_t index = 0; index < _orders.size(); ++index)
    _cells.at(index)->UpdateContent(_orders.at(index));
}

template <class Kind>
void BoardScrollerView<Kind>::SelectCell(int index) {
  // On an empty board the index is not stored, so SetData has to come before a selection.
  if (_orders.empty() || index == Context()->SelectIndex) return;
  Context()->SelectIndex = index;
  Refresh();
}

template <class Kind>
void BoardScrollerView<Kind>::OnCellClicked(Callback<void(int, int)> callback) {
  Context()->BtnClicked = std::move(callback);
}

template <class Kind>
Vec2 BoardScrollerView<Kind>::GetSelectGridPos() const {
  if (!_context || _context->SelectIndex < 0) return {};
  return Cached(_context->CachePos, _context->SelectIndex);
}

template <class Kind>
Vec2 BoardScrollerView<Kind>::GetSelectGridPos(int index, int curItemIndex) const {
  if (!_context) return {};
  if (index <= 0) index = _context->SelectIndex;
  if (index < 0) return {};
  return Cached(curItemIndex == 1 ? _context->CacheCurrency1Pos : _context->CacheCurrency2Pos,
                index);
}

template <class Kind>
void BoardScrollerView<Kind>::Dispose() {
  for (const auto& cell : _cells) {
    if (cell) cell->Dispose();
  }
  _cells.clear();
  _orders.clear();
  ClearAll();
  // With the context go the selection and the click callback, so the next opening has to set both
  // again.
  _context = nullptr;
}

template class BoardScrollerView<PierOrders>;
template class BoardScrollerView<BeachOrders>;

}  // namespace thornvale
