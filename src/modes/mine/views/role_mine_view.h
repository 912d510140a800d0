#pragma once

#include <optional>
#include <vector>

#include "modes/mine/mine_data_module.h"
#include "modes/mine/views/role_mine_grid_view.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {
class McAvatar;
}

namespace thornvale {

class CurrencyBlank;
class IRoleMineToolView;
class RoleMineToolView;

// The mine's dialog: the layer's cells, the role that walks and digs them, the tools, the pickaxes
// left for this layer and the balances, and the buttons that save and leave, end the run, or shop.
class RoleMineView : public BaseDialog {
 public:
  // What the role does at the end of its walk.
  enum class MoveToTargetBehaviour { Mining, EnterNextLayer, Move, Npc, Tool };
  static constexpr char kMiningParticlePath[] = "Prefab/Effect/uitx_wakuang";
  // The facing up the grid, which the role and the characters take when a layer is laid out.
  static constexpr int kFaceUp = 2;

  void Refresh();
  Handle<BaseRoleMineGridView> GetMineGridViewByPoint(MinePoint point) const;
  int ShowPickaxeCount() const { return _showPickaxeCount; }
  void SetShowPickaxeCount(int count);
  // Where a coin, a diamond or dust that the layer gives lands: the icon of its counter here.
  std::optional<Vec2> CounterIcon(CurrencyType type) const;
  // The back key leaves as the end button does, so that no dig is lost with the game's next quit.
  void OnEscape() override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  struct ToolEffect {
    MinePoint centre;
    MinePath targets;
  };

  void ShutDown();
  void CalibrationCell();
  void InitializePickaxeCount();
  Task<> CreateGrids();
  Handle<BaseRoleMineGridView> AddGridView(const Ref<MineGridData>& cell);
  void CreateTools();
  void OnToolClicked(int itemId);
  void OnSelectToolsChanged(Ref<IMineTool> mineTool);
  void OnLayerTakenFromTheServer();
  void LeaveTheMine();
  Task<> OnEndProgressBtnClicked();
  Task<> OnResetBtnClicked();
  Task<> OnShopBtnClick();
  void OnCurrencySpent(const EventObject& event);
  void OnViewClosed(const EventObject& event);
  void OnCurrencyLanded(const EventObject& event);
  void AddToShown(CurrencyType type, int amount, bool stopCounting);
  void SyncBalances();
  void LightStones(bool isLight);
  Task<> TriggerGuide();

  // In role_mine_walk.cpp.
  Task<> InitializeRole();
  void OnGridViewClicked(Ref<MineGridData> gridData);
  void OnTapGrid(const Ref<MineGridData>& gridData);
  void OnUseTool(const Ref<MineGridData>& gridData);
  Task<> TryUseMintTool(Ref<IMineTool> mineTool, Ref<MineGridData> gridData);
  bool GetPickaxeIsEnough() const;
  void MoveRoleToTargetPoint(MinePath path, MinePoint targetPoint, MoveToTargetBehaviour behaviour,
                             std::optional<ToolEffect> param);
  Task<> MoveRoleToTargetPointIEnumerator(MinePath rolePath, MinePoint targetPoint,
                                          MoveToTargetBehaviour behaviour,
                                          std::optional<ToolEffect> param);
  Task<> EnterGridView(bool isLast, MinePoint currentPoint, MinePoint endPoint,
                       MoveToTargetBehaviour behaviour, std::optional<ToolEffect> param);
  Task<> Mine(MinePoint endPoint);
  Task<> PlayAGameWithNpc(MinePoint selfPoint, MinePoint npcPoint);
  Task<> TryEnterNextLayer();
  float PlayAnimator(int index);
  void RotationRole(int index, Handle<McAvatar> target = {});
  void RotationRole(MinePoint self, MinePoint next, Handle<McAvatar> target = {});
  Vec3 PositionOf(MinePoint point) const;

  Injected<IMineDataModule> _mine;
  std::vector<Handle<BaseRoleMineGridView>> _allGridViews;
  std::vector<Handle<RoleMineToolView>> _allRoleMineToolViews;
  Ref<IRoleMineToolView> _roleMineToolView;
  Handle<Node> _mineGridRoot;
  Handle<Node> _roleGo;
  Handle<McAvatar> _theBestRoleAnimator;
  Handle<CurrencyBlank> _coCtrl;
  Handle<CurrencyBlank> _diCtrl;
  Handle<CurrencyBlank> _dustCtrl;
  int _showPickaxeCount = 0;
  float _xPower = 1;
  float _yPower = 1;
  int _co = 0;
  int _di = 0;
  int _dust = 0;
  // Set while the role walks, or a tool waits for the server.
  bool _busy = false;
  // Set from a press of the end button, or the back key, while it waits for the miner's work to
  // end.
  bool _leavingWaitsForTheMiner = false;
  // The start over that waits for the server's answer, if any.
  Task<bool> _reset;
  // Each rebuild of the layer; a walk or a cell routine of an older one stops.
  int _generation = 0;
};

}  // namespace thornvale
