/*
 * Keeps the market's state on the client, synced from protos::MarketBean, and serves it to the
 * views through IMarketDataModule. Stalls and well slots are held in two maps by index and handed
 * out as interfaces of const methods, so a view reads a grid but does not change it. Purchases go
 * out as tasks that end in a bool, and UpdateData takes in the beans.
 */
#pragma once

#include <set>

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "orders/market/market_data_module.h"
#include "orders/market/market_grid.h"

namespace thornvale {

class MarketDataModuleImpl : public SyncNetSystemDataModule<protos::MarketBean>,
                             public IMarketDataModule {
 public:
  static constexpr const char* RedKey = "MarketRedKey";
  static constexpr const char* InitStatus = "Initialize";
  static constexpr const char* PayStatus = "Pay";

  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;

  // Returns the field by reference, so a caller can set the selection through it as well as read
  // it.
  int& SelectItemId() override { return _selectItemId; }
  int NextRefreshTimer() const override { return _nextRefreshTimer; }
  bool IsCanUseWell() const override;
  Ref<IMarketGrid> GetGrid(int index) const override;
  Ref<IMarketWellGrid> GetWellGrid(int index) const override;
  Task<bool> TryPayGrid(int index) override;
  Task<bool> TryPayWellGrid(int index) override;
  Task<bool> TryPayGridAssets(int index) override;
  Task<bool> TryPayWellGridAssets(int index) override;
  bool TrtGet(int itemId) override;
  void TryRefreshGrid() override;
  int GetResetPrice() const override;
  int GetRedNode() const override;
  bool isOpen() const override;

 protected:
  void UpdateData(const Ref<protos::MarketBean>& bean, bool hasLoginSyncAllData) override;

 private:
  void BuildGrids();
  void ResetGrids();
  void RestartGridTimer(int64_t endMilliseconds);
  void RestartWellTimer(int64_t endMilliseconds);
  void ApplyGrids(const protos::MarketBean& bean);
  void ApplyWellGrids(const protos::MarketBean& bean);
  void OnGridRefreshTime();
  void OnWellRefreshTime();
  template <class Grids>
  bool CanOpen(const Grids& grids, int index) const;
  // The pointer to member names which set of indices the purchase works with; stalls and well
  // slots have one each, so stall 2 and well slot 2 do not collide.
  template <class Request>
  bool PostPurchaseOnce(std::set<int> MarketDataModuleImpl::* beingBought, int index);

  int _nextRefreshTimer = 0;
  OrderedMap<int, Ref<MarketGrid>> _grids;
  OrderedMap<int, Ref<MarketWellGrid>> _wellGrids;
  std::set<int> _stallsBeingBought;
  std::set<int> _wellSlotsBeingBought;
  int _selectItemId = 0;
  bool isInit = false;
};

}  // namespace thornvale
