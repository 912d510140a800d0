/*
 * Declares the popup that shows the wishing well's slots and lets the player pick an item and wish
 * for it. The base popup drives it through the four overrides, and everything else hangs on those
 * and on button callbacks. Cells, the running reveal and the busy flag belong to one opening,
 * while the chosen item and the grids live in the market module.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IMarketDataModule;
class IMarketWellGrid;
class TimerComponent;
class WishingWellItem;

// The wishing well's slots. At each opening they are revealed one after another, each flickering
// through random goods, while a mask keeps the popup from being used.
class WishingWellView : public BasePopup {
 public:
  static constexpr const char* MarketGridItemPath = "Prefab/UI/Market/WishingWellItem";
  // Time from the start of one cell's reveal to the start of the next.
  static constexpr double kRevealSeconds = 1.2;

  // True from onOpen until PlayGridListEffect has gone through its cells; grid clicks and the
  // close buttons do nothing meanwhile.
  bool iseffecting = false;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& eventObject) override;

 private:
  void RefreshGrids(bool reveal);
  Task<> PlayGridListEffect();
  void RefreshTimer(int timer);
  void RefreshSelectItem();
  static std::vector<std::string> GetRandomSprite();
  static std::vector<int> GetRandomNum();
  static std::vector<int> GetRandomCurrencyNum();
  void OnWishBtnClicked();
  void OnChoiceBtnClicked();
  void OnCloseBtnClicked();
  void OnSelectViewCallBack(int itemId);
  void OnMarketGridClicked(Ref<IMarketWellGrid> grid);
  void DisposeCells();

  Injected<IMarketDataModule> MarketDataModule;
  Handle<Node> _gridRoot;
  Handle<Button> _choiceBtn, searchBtn, _wishBtn, _closeBtn;
  Handle<Image> _choiceImg;
  Handle<Node> _selectStatic, _choiceNullImg;
  Handle<TimerComponent> _timerComponent;
  Handle<Node> _closemask;
  // Kept so that closing or opening again can cancel the reveal.
  Task<> _effect;
  // Keyed by grid index, which is the table row's id less one. A handle may outlive its cell, so
  // test it before use.
  OrderedMap<int, Handle<WishingWellItem>> _gridItems;
};

}  // namespace thornvale
