#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

struct PierOrders;
struct BeachOrders;

// One item that the selected order asks for: the count held against the count needed.
template <class Kind>
class BoardItemView : public BaseItem {
 public:
  static constexpr bool kBeach = std::is_same_v<Kind, BeachOrders>;

  // Throws for an item without its table row.
  void Init(int id, int maxCount);
  bool Enough() const { return _enough; }
  // Zero or less once enough is held.
  int NeedNum() const;
  // The where-to-get tip above the cell.
  void OnBtnClicked();
  void Dispose() {}

 private:
  void ShowCounts(int owned);
  void GoToSource();

  Handle<Image> _icon;
  Handle<Text> _count, _countHave, _countNeed;
  Handle<Button> _btn;
  Handle<Node> _finishedGo;
  Ref<Item_items> _itemData;
  bool _enough = false;
  int _iid = 0;
  int _maxCount = 0;
};

using OrderItemView = BoardItemView<PierOrders>;
using BeachMarketItemView = BoardItemView<BeachOrders>;

}  // namespace thornvale
