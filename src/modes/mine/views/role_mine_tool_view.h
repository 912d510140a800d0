#pragma once

#include <vector>

#include "modes/mine/mine_data_module.h"
#include "modes/mine/views/role_mine_grid_view.h"
#include "ui/base_item.h"

namespace thornvale {

// A tool's button in the mine's tool bar: its icon, how many are held, and whether it is in hand.
class RoleMineToolView : public BaseItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/Mine/MineToolView";

  void OnInit(int itemId, Callback<void(int)> callBack);
  void RefreshCount();
  void RefreshSelect(int itemId);
  void ShutDown();
  int ItemId() const { return _itemId; }

 private:
  Callback<void(int)> _callBack;
  int _itemId = 0;
};

using MineGridViews = std::vector<Handle<BaseRoleMineGridView>>;

// What the tool in hand shows on the grid: the cells it may be used on, and its blast.
class IRoleMineToolView : public RefCounted {
 public:
  void Init(Handle<Node> particleRoot, MineGridViews allGrids, MineGridViewLookup lookup);
  void Dispose();
  void BySelect(bool select) { UpdateGridToolLight(select); }
  // Ends once every target has shown its dig.
  virtual Task<> PlayParticleWithTool(MinePoint rolePoint, MinePoint centre, MinePath targets) = 0;

 protected:
  void UpdateGridToolLight(bool activity);
  void ShowEffect(const std::string& path, MinePoint at, float angle = 0);
  void ShowDig(MinePoint point);

  MineGridViews _allGrids;
  MineGridViewLookup _getViewByPoint;
  Handle<Node> _particleRoot;
};

// Three waves 0.2 s apart: the centre, its sides, then its corners and the cells two steps away.
class BombRoleMineToolView final : public IRoleMineToolView {
 public:
  Task<> PlayParticleWithTool(MinePoint rolePoint, MinePoint centre, MinePath targets) override;
};

// A drill turned from the role towards the cells, as long as its reach.
class BroachRoleMineToolView final : public IRoleMineToolView {
 public:
  Task<> PlayParticleWithTool(MinePoint rolePoint, MinePoint centre, MinePath targets) override;
  static float GetBroachParticleRotation(MinePoint rolePoint, MinePoint centre);
  static int GetMaxLength(MinePoint centre, const MinePath& targets);
};

}  // namespace thornvale
