#pragma once

#include "engine/base/ordered_map.h"
#include "heroes/photos/views/album_side_views.h"
#include "ui/layer_bases.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

class IMarketDataModule;
class IMarketGrid;
class MarketGridItem;
class TimerComponent;

// The market: its open stalls and the next one to buy, the countdown to new goods with the price of
// refreshing now, and the wishing well with its cooldown.
class MarketView : public BasePopup {
 public:
  static constexpr const char* MarketGridItemPath = "Prefab/UI/Market/MarketGridItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void handleEvent(const EventObject& eventObject) override;

 private:
  void RefreshGrids();
  void RefreshWishTimer();
  void SetRefreshValue(int value);
  void OnRefreshBtnClicked();
  void WishingWellBtnClicked();
  Task<bool> OnMarketGridClicked(Ref<IMarketGrid> grid);
  void DisposeCells();

  Injected<IMarketDataModule> MarketDataModule;
  Handle<Node> _gridRoot;
  Handle<TimerComponent> _refreshNextGridTimer;
  Handle<Button> _refreshBtn, _closeBtn, _wishingWellViewBtn, WishingWellBtn, _intrButton;
  Handle<Text> WishingWellBtnText, _refreshTex;
  Handle<Image> _refreshImg;
  Handle<Skeleton> roleSpine;
  OrderedMap<int, Handle<MarketGridItem>> _gridItems;
  int _refreshValue = 0;
};

// What the market is about, a page at a time as the album's introduction; shown unasked at the
// first visit.
class MarketViewTips : public JouneryPhotosIntrView {
 protected:
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
