#pragma once

#include <string>

#include "characters/reward/role_dress.h"
#include "core/prelude.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct JumpFunc;

enum class BallonTaskState { Enable = 0, Disable_Level = 1, Disable_Progress = 2 };

// A balloon task: the boss fought last, the level it asks, its rewards or why it is closed, and
// once chosen the button that starts its fights.
class BallonDuplicateTaskItem : public BaseItem {
 public:
  void SetData(int id, BallonTaskState state, Callback<void(int)> chooseAction);
  void Choose(bool on);
  void ResetFightBtn();
  int Id() const { return _id; }
  BallonTaskState State() const { return _curState; }

 private:
  void RefreshInfo();
  void RefreshState();
  void RefreshRewards();
  void OnFightClick();

  int _id = 0;
  BallonTaskState _curState = BallonTaskState::Enable;
  Ref<BallonDuplicate_Boss> _boss;
  std::string _awardStr;
  int _assetsCount = 0;
  Callback<void(int)> _chooseAction;
};

// The tasks of the balloon flight fetched last, with the boss of the chosen one.
class BallonDuplicateTaskView : public BasePopup {
 public:
  static constexpr char kItem[] =
      "Prefab/UI/BallonDuplicate/BallonDuplicateTaskView/BallonDuplicateTaskItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  // A go-to link leads to the flight it names, or to where the balloon is won, or says it is not
  // open yet; the view itself then closes.
  void FollowLink(const JumpFunc& link);
  // The tasks and the name of the flight that the balloon's data holds.
  void ShowTheFlight();
  void RefreshTaskItem();
  void OnChooseTaskItem(int id);
  void SetBossInfo(const Boss_Boss& info);
  void ShowBossFigure(const Boss_Boss& info);
  void SetDefaultSquad();

  bool _isneedOpenParent = true;
  int _curTaskId = 0;
  int _chooseProgressId = 0;
  int _orgBossId = 0;
  Ref<Boss_Boss> _bossInfo;
  int _enemyAttack = 0;
  RoleDress bossItem;
  std::vector<Handle<BallonDuplicateTaskItem>> _chooseItemLst;
};

}  // namespace thornvale
