#pragma once

#include <optional>
#include <vector>

#include "engine/base/observable.h"
#include "modes/mine/mine_grid_data.h"
#include "tables/fwd.h"

namespace thornvale {

using MinePath = std::vector<MinePoint>;

// What using a tool did: whether it acted, the role's walk (none when it did not move) and the
// cells it opened.
struct MineToolUse {
  bool done = false;
  std::optional<MinePath> rolePath;
  std::optional<MinePath> targets;
};

// A bomb or a broach that the player holds ready.
class IMineTool : public RefCounted {
 public:
  virtual int Id() const = 0;
  virtual bool IsInHand() const = 0;
  virtual thornvale::MineToolType MineToolType() const = 0;
  virtual Task<MineToolUse> TryUseTool(MinePoint selectPoint) = 0;
  virtual void Dispose() = 0;
};

// The mine: the layer that is being dug, the role's cell, the tool in hand, and the requests that
// start, save, deepen and end a run.
class IMineDataModule {
 public:
  virtual ~IMineDataModule() = default;

  // 0 while no run is going.
  virtual int Layer() const = 0;
  // Null while no run is going.
  virtual Ref<Mine_Data> MineData() const = 0;
  virtual const Observable<Ref<IMineTool>>& SelectMineTool() const = 0;
  // Tells that a request of the run failed and the layer, or the run's end, was taken over from
  // the server, whose run it is.
  virtual Signal<>& LayerTakenFromTheServer() = 0;
  int Count() const { return Width() * Height(); }
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual thornvale::MineStatus MineStatus() const = 0;
  virtual const std::vector<int>& StorageLayer() const = 0;
  // While a run is going, or with a full stock of pickaxes.
  virtual bool IsCanEnterTheMine() const = 0;
  // The full stock at the player's level.
  virtual int MaxPickax() const = 0;
  // Paid digs of this layer that no save has brought to the server yet, so not yet charged.
  virtual int UnsavedDigs() const = 0;

  // The paid dig. False for a cell that cannot be dug; throws for a point outside the grid.
  virtual bool TapMineGrid(MinePoint point) = 0;
  bool TapMineGrid(int x, int y) { return TapMineGrid(MinePoint(x, y)); }
  virtual bool DestroyMineGridByTool(MineToolType toolType, MinePoint point) = 0;
  bool DestroyMineGridByTool(MineToolType toolType, int x, int y) {
    return DestroyMineGridByTool(toolType, MinePoint(x, y));
  }
  // Empty the list and fill it in walk order: x outer, y inner.
  virtual void GetAllNullGridDates(std::vector<Ref<MineGridData>>& collection) const = 0;
  virtual void GetAllGridDates(std::vector<Ref<MineGridData>>& collection) const = 0;
  // Null outside the grid.
  virtual Ref<MineGridData> GetMineGridData(MinePoint point) const = 0;
  Ref<MineGridData> GetMineGridData(int x, int y) const { return GetMineGridData(MinePoint(x, y)); }

  virtual Task<bool> CreateNewMine(int layer) = 0;
  virtual Task<bool> TrySaveProgress() = 0;
  virtual Task<bool> TryEnterNextLayer() = 0;
  virtual Task<bool> TryResetCurLayer() = 0;
  virtual Task<bool> TryEndProgress() = 0;

  // Throws when the role stands nowhere.
  virtual MinePoint GetRolePoint() const = 0;
  // Moves the role's mark at once to the end of its walk towards the target, and gives the walk.
  virtual std::optional<MinePath> UpdateRolePoint(MinePoint targetPoint) = 0;
  // The walk that UpdateRolePoint would take, without moving the mark.
  virtual std::optional<MinePath> FindRolePath(MinePoint targetPoint) const = 0;
  virtual bool TrySelectMineTool(int itemId) = 0;
  virtual void ClearSelectMineTool() = 0;
  // The open cell around the centre that is nearest the target, or MinePoint::None.
  virtual MinePoint FindUnlockPointWithDistanceMin(MinePoint centre, MinePoint target,
                                                   MineDir dir) const = 0;
  // The open cells in rings (EightDir) or along a cross (FourDir) around the centre, `redis`
  // deep; a negative one reaches across the grid.
  virtual std::vector<MinePoint> FindUnlockPointByCentre(MinePoint centre, MineDir dir,
                                                         int redis) const = 0;
};

}  // namespace thornvale
