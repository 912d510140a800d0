/*
 * Declares the cell for one market stall. Its owner calls Initialize first, UpdateData when the
 * stall's state changes, and Dispose before giving the cell up, which removes the click handler
 * and the event binding.
 */
#pragma once

#include <optional>
#include <vector>

#include "orders/market/market_grid.h"
#include "ui/base_item.h"

namespace thornvale {

class IMarketGrid;

// One stall: its goods and price, sold out, or the diamonds that open it.
class MarketGridItem : public BaseItem {
 public:
  using ClickedCallBack = Callback<Task<bool>(Ref<IMarketGrid>)>;

  void Initialize(Ref<IMarketGrid> grid, ClickedCallBack clickedCallBack);
  void UpdateData(Ref<IMarketGrid> grid);
  void Dispose();

 private:
  void FindParts();
  void ShowGoods();
  void ShowLock();
  Task<> OnBtnClicked();
  void OnBought(const EventObject& event);

  Handle<Image> iconImg, sellingIconImg, lockPriceIconImg;
  Handle<Text> countTex, sellingCountTex, lockPriceCountTex;
  Handle<Node> boxRoot, notBoxRoot, boxContentRoot;
  Handle<Button> mainBtn;
  Handle<Node> fullStatusRoot, nullStatusRoot, lockStatusRoot;
  ClickedCallBack _clickedCallBack;
  Ref<IMarketGrid> _gridData;
  // Unset until goods have been shown and again after Dispose, which is not the same as an empty
  // list.
  std::optional<std::vector<AssetsEntry>> _cacheDropAssets;
};

}  // namespace thornvale
