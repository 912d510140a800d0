#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// One item that the selected order asks for: the count held against the count needed.
class OrderItemView : public BaseItem {
 public:
  // Throws for an item without its table row.
  void Init(int id, int maxCount);
  bool Enough() const { return _enough; }
  // Zero or less once enough is held.
  int NeedNum() const;
  // The where-to-get tip above the cell.
  void OnBtnClicked();
  void Dispose() {}

 private:
  void GoToSource();

  Handle<Image> _icon;
  Handle<Text> _count;
  Handle<Button> _btn;
  Handle<Node> _finishedGo;
  Ref<Item_items> _itemData;
  bool _enough = false;
  int _iid = 0;
  int _maxCount = 0;
};

}  // namespace thornvale
