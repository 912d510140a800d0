#pragma once

#include <vector>

#include "ui/layer_bases.h"

namespace thornvale {

class BuildingModel;
struct Merge_Reward;

// One piece in a level's row of the entrance: its picture and what it pays.
class MergeGameEntranceUnlockItem : public baseObject {
 public:
  void SetData(const Ref<Merge_Reward>& data, bool isSatisfyLevel);
};

// One level of the magic sandbox and the pieces that it brings onto the board.
class MergeGameEntranceItem : public BaseItem {
 public:
  void SetData(const std::vector<Ref<Merge_Reward>>& mergeLst, int level);
};

// Opened from the magic sandbox while no game runs: its level, the pieces of each level, the
// merge power's recharge, and the ways to start a game, upgrade the sandbox or change its skin.
class MergeGameEntranceView : public BasePopup {
 public:
  static constexpr char mergeGameEntranceItemPath[] = "Prefab/UI/MergeGame/MergeGameEntranceItem";

  void RefreshContent();
  void GetRemainTime();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnEntranceBtnClicked();
  void OnUpgradeBtnClick();
  void OnPower(const EventObject& event);
  void ShowReady();
  void OnRechargeCallBack();
  void ShowUpgradeState();
  void PointAtUpgradeForTask();

  int _timer = 0;
  int _totalTime = 0;
  int level = 0;
  Ref<BuildingModel> _buildingModel;
};

}  // namespace thornvale
