#pragma once

#include "core/prelude.h"

namespace thornvale {

class IMarketGrid;
class IMarketWellGrid;

// The market's stalls and its wishing well. The server fills, prices and refreshes them.
class IMarketDataModule {
 public:
  virtual ~IMarketDataModule() = default;

  // The item that the next wish asks for; 0 for none.
  virtual int& SelectItemId() = 0;
  // Of the countdown to the stalls' free refresh.
  virtual int NextRefreshTimer() const = 0;
  virtual bool IsCanUseWell() const = 0;
  virtual Ref<IMarketGrid> GetGrid(int index) const = 0;
  virtual Ref<IMarketWellGrid> GetWellGrid(int index) const = 0;

  // Open a stall or a well slot for diamonds.
  virtual Task<bool> TryPayGrid(int index) = 0;
  virtual Task<bool> TryPayWellGrid(int index) = 0;
  // Buy the goods of a stall or a well slot.
  virtual Task<bool> TryPayGridAssets(int index) = 0;
  virtual Task<bool> TryPayWellGridAssets(int index) = 0;
  // Make a wish: false while the well cools down.
  virtual bool TrtGet(int itemId) = 0;
  // Refresh the stalls for diamonds, after asking.
  virtual void TryRefreshGrid() = 0;
  // Falls as the countdown runs; 0 without one.
  virtual int GetResetPrice() const = 0;

  // 1 while the market is open and the well can be drawn from.
  virtual int GetRedNode() const = 0;
  virtual bool isOpen() const = 0;

  // The id of the Timer that runs while the well cools down.
  int WellRefreshTimer = 0;
};

}  // namespace thornvale
