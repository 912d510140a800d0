#pragma once

#include <map>
#include <vector>

#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class BattleBossSelectedDataModule;
struct EventObject;

// The bosses that the balloon flies to: the kinds of flight the server offers with their
// challenges, the tasks of the kind fetched last and the player's progress in each kind.
class BallonDuplicateDataModule : public SystemDataModule {
 public:
  void Loaded() override;
  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool) override;

  // Whether any of them may still be challenged.
  bool isChallengeChance() const;
  // Every flight has used its challenges, and the balloon waits for them to renew; not while it
  // has no flights at all.
  bool WaitsForRenewal() const { return !_allDuplicateShow.empty() && !isChallengeChance(); }
  // Whole seconds until the bosses are renewed.
  int GetRefreshSeconds() const;
  // The server's record of each balloon type, by type.
  std::map<int, Ref<protos::GetBallonDuplicateInfoItem>> AllDuplicateShow() const;
  // The tasks of that balloon type in table order; with `levelLimit`, only those the player's
  // level allows.
  std::vector<Ref<BallonDuplicate_Boss>> GetBossList(int type, bool levelLimit) const;
  // The task ids of the type fetched last, ascending.
  const std::vector<int>& AllTask() const { return _allTask; }
  // The player's progress in each type; -1 until its tasks have been fetched.
  const std::map<int, int>& AllDuplicateTypeDic() const { return _allDuplicateTypeDic; }
  int CurChooseTaskType() const { return _curChooseTaskType; }
  int CurChooseTaskId() const { return _curChooseTaskId; }
  int CurChooseBossId() const { return _curChooseBossId; }
  void SetCurBattleId(int id) { _curChooseTaskId = id; }
  void SetCurChooseBossId(int id) { _curChooseBossId = id; }
  // The record of the type fetched last, if the server sent one.
  Ref<protos::GetBallonDuplicateInfoItem> CurChooseInfo() const;

  // Whether a team is chosen.
  bool CanFight = false;

 private:
  void OnLogin(const EventObject& event);
  void OnInfo(const EventObject& event);
  void OnTasks(const EventObject& event);
  void Store(const std::vector<Ref<protos::GetBallonDuplicateInfoItem>>& items);
  void ArmRefresh(int64_t nextRefreshTime);
  void OpenTaskView();

  std::map<int, Ref<protos::GetBallonDuplicateInfoItem>> _allDuplicateShow;
  std::vector<int> _allTask;
  int _curChooseTaskType = 0;
  std::map<int, int> _allDuplicateTypeDic;
  int _curChooseTaskId = 0;
  Ref<BattleBossSelectedDataModule> _bossDataModule;
  int _refreshTimerId = 0;
  int64_t _refreshTime = 0;
  int _curChooseBossId = 0;
};

// The ids of the bosses a balloon task fights, in order: its levels.
std::vector<int> BallonTaskBosses(const BallonDuplicate_Boss& task);
// Those of the task being fought; none when it is not in the tables.
std::vector<int> BallonChosenTaskBosses();

}  // namespace thornvale
