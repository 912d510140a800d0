#pragma once

#include <string>
#include <vector>

#include "orders/market/market_grid.h"
#include "ui/base_item.h"

namespace thornvale {

// One slot of the wishing well: its offer and price, the diamonds that open it, or sold out.
class WishingWellItem : public BaseItem {
 public:
  using ClickedCallBack = Callback<void(Ref<IMarketWellGrid>)>;

  // A slot that is to be revealed starts blank and closed; otherwise it is drawn at once.
  void Initialize(Ref<IMarketWellGrid> grid, ClickedCallBack callBack, bool reveal);
  void UpdateData(Ref<IMarketWellGrid> grid);
  void SetWishItemActive(bool active);
  // Flickers through random goods, then shows the real offer.
  Task<> ShowEffect(std::vector<std::string> sprites, std::vector<int> counts,
                    std::vector<int> prices);
  void Dispose();

 private:
  void FindParts();
  void ShowOffer();
  void SetLive(bool live);
  void OnBtnClicked();
  void OnBought(const EventObject& event);

  Handle<Node> fullRoot, nullRoot, lockRoot, soldOutRoot, pricePill;
  Handle<Image> iconImg, currencyImg, lockCurrencyImg;
  Handle<Text> countTex, currencyCountTex, lockCurrencyCountTex;
  Handle<Button> mainBtn;
  ClickedCallBack _clickedCallBack;
  Ref<IMarketWellGrid> _marketWellGrid;
  AssetsEntry _cacheDropAssets;
};

}  // namespace thornvale
