#pragma once

#include "battle/battle_boss_selected_view_param.h"
#include "ui/layer_bases.h"

namespace thornvale {

class BattleBossSelectedDataModule;
class BuildingbattleModel;
struct Boss_Boss;

// Which bosses the progress view shows: those of a monster building, or of a balloon task.
class BattleBossProcessData : public RefCounted {
 public:
  explicit BattleBossProcessData(Ref<BuildingbattleModel> building)
      : tp(CConst::BattleBossType::Building), model(std::move(building)) {}
  explicit BattleBossProcessData(int balloonBossId)
      : tp(CConst::BattleBossType::Activity), curBossId(balloonBossId) {}

  CConst::BattleBossType tp;
  int curBossId = 0;
  int lockPanelId = 0;
  Ref<BuildingbattleModel> model;
};

// How far a chain of bosses is beaten: up to ten heads along a track, each beaten, the one to
// fight, or locked.
class BattleBossProcessView : public BasePopup {
 public:
  static constexpr int kMostHeads = 10;
  enum class LockState { Pass = 0, UnLock = 1, Lock = 2, None = 3 };

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  std::vector<Ref<Boss_Boss>> Bosses() const;
  void RefreshNode(int node, const Ref<Boss_Boss>& boss);
  LockState StateOf(int node, const Ref<Boss_Boss>& boss) const;
  void DrawHead(const Handle<Node>& holder, const Ref<Boss_Boss>& boss, LockState state);
  Handle<Node> ShownHead(const Handle<Node>& holder, const char* kind);

  Ref<BattleBossProcessData> _data;
  Ref<BattleBossSelectedDataModule> _model;
};

// A boss's picture, name and story.
class BattleBossInfoTip : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
