#pragma once

#include <map>
#include <string>

#include "activities/shop_mall/shop_mall_rows.h"
#include "activities/shop_mall/views/shop_mall_cards.h"
#include "ui/layer_bases.h"

namespace thornvale {

class CurrencyBlank;

// A card of the mine's shop: its count or name, its icon and frame.
class ShopMallMineCardView : public ShopMallBaseCardView {
 public:
  void Init() override;
  void Fields(auto& visit) { visit("yellowFramePath", yellowFramePath); }

  std::string yellowFramePath;
};

// The mine's shop: its rows that are on sale, in one column, with the dust and diamonds held.
class MineShopView : public BaseDialog, public IShopMallView {
 public:
  void ReceshScroll() override;
  void RefeshMine();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshByPageType(ShopMallPageType page, Handle<Node> parent);
  void InitCurrencyPanel();
  void UpdateCurrencyPanel();

  std::map<ShopMallPageType, ShopMallRows> dic;
  Handle<Node> shopMallMineTemplate, mineSmallContent;
  Handle<CurrencyBlank> DiamondBlank, DustBlank;
};

}  // namespace thornvale
