#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/system_data_module.h"
#include "modes/mine/mine_data_module.h"

namespace protos {
struct MineData;
}

namespace thornvale {

// The mine's layer, its rules and its requests. The grid is held in walk order: x outer, y inner.
class MineDataModuleImpl : public SystemDataModule, public IMineDataModule {
 public:
  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  int Layer() const override { return IsRunning() ? _layer : 0; }
  Ref<Mine_Data> MineData() const override { return IsRunning() ? _mineData : nullptr; }
  const Observable<Ref<IMineTool>>& SelectMineTool() const override { return _selectMineTool; }
  Signal<>& LayerTakenFromTheServer() override { return _layerTaken; }
  int Width() const override { return _width; }
  int Height() const override { return _height; }
  thornvale::MineStatus MineStatus() const override;
  const std::vector<int>& StorageLayer() const override { return _storageLayer; }
  bool IsCanEnterTheMine() const override;
  int MaxPickax() const override;
  int UnsavedDigs() const override;

  using IMineDataModule::DestroyMineGridByTool;
  using IMineDataModule::GetMineGridData;
  using IMineDataModule::TapMineGrid;
  bool TapMineGrid(MinePoint point) override;
  bool DestroyMineGridByTool(MineToolType toolType, MinePoint point) override;
  void GetAllNullGridDates(std::vector<Ref<MineGridData>>& collection) const override;
  void GetAllGridDates(std::vector<Ref<MineGridData>>& collection) const override;
  Ref<MineGridData> GetMineGridData(MinePoint point) const override;

  Task<bool> CreateNewMine(int layer) override;
  Task<bool> TrySaveProgress() override;
  Task<bool> TryEnterNextLayer() override;
  Task<bool> TryResetCurLayer() override;
  Task<bool> TryEndProgress() override;

  MinePoint GetRolePoint() const override;
  std::optional<MinePath> UpdateRolePoint(MinePoint targetPoint) override;
  std::optional<MinePath> FindRolePath(MinePoint targetPoint) const override;
  bool TrySelectMineTool(int itemId) override;
  void ClearSelectMineTool() override;
  MinePoint FindUnlockPointWithDistanceMin(MinePoint centre, MinePoint target,
                                           MineDir dir) const override;
  std::vector<MinePoint> FindUnlockPointByCentre(MinePoint centre, MineDir dir,
                                                 int redis) const override;

  // Loads a layer that a reply brought; a record without cells keeps the grid.
  void InitWithStorage(const std::optional<MineStorage>& storage);
  // The first row that reaches the layer, else the last; throws below 1 and for no rows.
  static Ref<Mine_Data> GetMineDataByLayer(int layer);
  // Every cell is open.
  bool CheckEnterNextLayer() const;
  // The grid's points in walk order; throws without a grid.
  std::vector<MinePoint> ForeachCount() const;
  // An empty cell drawn evenly from the grid's, or from those of the list in its order; none
  // without one.
  Ref<MineGridData> GetRandomNullMineGridData() const;
  static Ref<MineGridData> GetRandomNullMineGridData(const std::vector<Ref<MineGridData>>& cells);
  // A cell whose assets were taken is empty floor from then on.
  static void OnAssetsGridByTap(const Ref<MineGridData>& cell);
  // Whether the point lies inside the grid.
  bool CheckOutOfRange(int x, int y) const;

 private:
  bool IsRunning() const { return _mineData && _loaded; }
  void TapMineGridInternal(const Ref<MineGridData>& cell);
  Ref<MineGridData> RequireCell(MinePoint point) const;
  void ForeachGridData(const std::function<void(const Ref<MineGridData>&)>& visit) const;
  std::vector<MinePoint> FindUnlockPointForEightDirByCentre(MinePoint centre, int redis) const;
  std::vector<MinePoint> FindUnlockGirdForFourDirByCentre(MinePoint centre, int redis) const;
  bool IsUnlockedCell(MinePoint point) const;
  void DropGrid();
  int MarkedDigs() const;

  // In mine_server_progress.cpp.
  Task<> GetCunningMineInternal();
  void RequireRunning(const char* error) const;
  bool ReplaceLayer(const Ref<protos::MineData>& mineData);
  Task<bool> StartRun(int layer);
  Task<bool> SaveRun();
  Task<> TakeTheServersRun();
  Task<bool> GoDown();
  Task<bool> ResetLayer();
  Task<bool> EndRun();

  Observable<Ref<IMineTool>> _selectMineTool;
  Signal<> _layerTaken;
  Ref<Mine_Data> _mineData;
  std::vector<Ref<MineGridData>> _allMineGridDates;
  bool _loaded = false;
  int _layer = 0;
  std::vector<int> _storageLayer;
  // Marked digs that the last successful save brought.
  int _savedDigs = 0;
  int _width = 0;
  int _height = 0;
};

}  // namespace thornvale
