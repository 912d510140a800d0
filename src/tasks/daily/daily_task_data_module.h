#pragma once

#include <set>
#include <utility>
#include <vector>

#include "core/system_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The older board of daily tasks: tasks done a number of times each, the day's liveness that
// their claims add up to, and four boxes along it. It holds what the server last answered to the
// board's request and claims.
class DailyTaskDataModule : public SystemDataModule {
 public:
  static constexpr int kClaimable = -2;
  static constexpr int kInProgress = -1;
  static constexpr int kClaimed = 1;
  static constexpr int kLocked = 2;
  static constexpr char kRedPath[] = "Main.DailyTask.Center";

  // The player's level from which the board is offered.
  static int OpenLevel();
  static bool IsOpen();

  // The tasks that wait to be claimed.
  int GetRedCount() const { return _curShowRedNum; }
  // Counts down to the next day of the board; 0 before the first answer.
  int DailtyTimer() const { return _dailtyTimer; }
  void RequestBoard() const;
  // What a claim of the board asks for: a finished task, or a box that the liveness has reached.
  enum class ClaimKind : int { Box = 1, Task = 2 };
  // Asks for a task's rewards or a box's contents, unless the same claim is still on its way: asked
  // again before its answer, the server would refuse what the first one pays.
  void Claim(ClaimKind kind, int id);

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;

  int countDownTime = 1000;
  int dayLiveness = 0;
  int dayLivenessMAX = 500;
  std::vector<Ref<protos::TaskLivenessEntity>> dayLivenessList;
  std::vector<Ref<protos::TaskDartyEntity>> taskList;

 private:
  void refrashDailyTask(const protos::TaskDarty_S& reply);
  void upDataDailyTask(const protos::TakeOutResult_S& reply);
  void CountRed();

  int _curShowRedNum = 0;
  int _dailtyTimer = 0;
  std::set<std::pair<ClaimKind, int>> _claimsOnTheirWay;
};

}  // namespace thornvale
