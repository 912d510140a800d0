#pragma once

#include "orders/ship/ship_order_records.h"
#include "ui/base_item.h"

namespace thornvale {

// A cell of the ship's track: still to load, loaded or dropped, and maybe the place of a gift box.
class ShipOrderView_GridItemScript : public BaseItem {
 public:
  static constexpr Color OutRangeColor{1, 0.6118f, 0.8118f, 1};

  // The first showing, with the cell's reward tip; only the last cell with rewards opens it at
  // once.
  Task<> Refresh(int boxIndex, bool isShowTip, Ref<BigOrder_GridData> data, Callback<> action);
  void Refresh(int boxIndex, Ref<BigOrder_GridData> data, bool isInitialize);
  static const char* GetIconPath(int boxIndex);

 private:
  void FindNodes();
  void AttachTip(bool isShowTip, Callback<> action);

  Ref<BigOrder_GridData> _gridData;
  int _boxIndex = 0;
  Handle<Image> bg_button, completeImage, rewardIcon;
  Handle<Node> cancelImage, rewardBg;
};

}  // namespace thornvale
