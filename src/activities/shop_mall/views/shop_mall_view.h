#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/shop_mall/shop_mall_rows.h"
#include "activities/shop_mall/views/shop_mall_cards.h"
#include "ui/layer_bases.h"

namespace engine {
class ScrollView;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class CurrencyBlank;

// The shop: its pages side by side in one scroll, tabs that scroll to a page and follow the
// scroll, and the player's diamonds, coins and energy.
class ShopMallView : public BaseDialog, public IShopMallView {
 public:
  void ReceshScroll() override;
  void RefeshSpecial();
  void RefeshElf();
  void RefeshCurrency();
  void RefeshSkin();
  void OnBtnClick(int index);
  void OnOpenSelect(int index);
  void SelectBtn(int index);
  // Counts the free gifts that wait again, on the preferential tab.
  void ShowFreeGiftCount();
  static int onSetToggleRedNum(const std::string& sid);
  void onChangeFreeRedPoint(int count);
  void PointFiveDiamondPanel(int binderId);
  int SelectedTab() const { return selectBtnIndex; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  struct ShopMallBtns {
    int index = 0;
    std::string txt;
    float Startpos = 0;
    float Endpos = 0;
  };

  void AddTab(int index, const char* key);
  void RefreshByPageType(ShopMallPageType page, Handle<Node> parent);
  void DrawSlot(int slot, ShopMallPageType page, const ShopMallRows& rows, Handle<Node> parent,
                int& child);
  void InitBtns();
  void OnScrollValueChanged();
  void UpdateCurrencyPanel();
  void ReweighDiamondPrices();
  void SetEn(int value);
  Task<> showui(int arg);

  std::map<ShopMallPageType, ShopMallRows> dic;
  std::vector<ShopMallBtns> btnList;
  int selectBtnIndex = 0;
  bool _buyPowerHandTip = false;
  int _enValue = 0;
  Handle<ScrollView> _scroll;
  Handle<Node> _tabs;
  std::map<ShopMallPageType, Handle<Node>> _pages;
  Handle<Text> _diamondText, _coinText;
  Handle<CurrencyBlank> _en;
  Handle<Slider> _enSlider, _virtualEnSlider;
  Ref<Tween> _enTween, _virtualTween;
};

}  // namespace thornvale
