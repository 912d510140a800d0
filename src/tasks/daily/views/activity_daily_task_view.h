#pragma once

#include <set>
#include <string>
#include <vector>

#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ActivityDailyData;
class ActivityDailyRewardVO;
class ActivityDailyTaskVO;

// An activity's daily tasks with their claim and go-to buttons, the score bar with its reward
// boxes, a button that claims every finished task, and the time to the daily reset.
class ActivityDailyTaskView : public BaseDialog {
 public:
  static constexpr char taskItemPath[] =
      "Prefab/UI/ActivityDailyTaskView/ActivityDailyTaskView_TaskItem";
  static constexpr char rewardItemPath[] =
      "Prefab/UI/ActivityDailyTaskView/ActivityDailyTaskView_RewardItem";

  // The share of the bar for a score: each box owns an equal part of it.
  static float BarValue(const ActivityDailyData& page, int score);

 private:
  struct TaskCell {
    Handle<Node> node;
    Ref<ActivityDailyTaskVO> task;
  };
  struct RewardCell {
    Handle<Node> node;
    Ref<ActivityDailyRewardVO> box;
    std::string tipRewards;  // What the box's tip lists.
  };

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override;
  void onClose() override;
  void RefreshUI(const Ref<ActivityDailyData>& page);
  void SetTaskData(const TaskCell& cell);
  void SetGray(const TaskCell& cell, bool gray);
  void SetRewardDefault(const RewardCell& cell);
  void SetRewardData(RewardCell& cell);
  void RefreshClaimAll();
  void StopClaims();
  bool ListIsStill() const;
  void ClaimAll();
  void ClaimBox(const Ref<ActivityDailyRewardVO>& box);
  Task<> PlayClaims(Ref<protos::GetDailyTaskReward_S> reply);
  void RefreshRewards(float seconds);
  void OnBoxClaimed(Ref<protos::TryGetDailyTaskGift_S> reply);
  void ReleaseTask(const TaskCell& cell);

  Ref<ActivityDailyData> dailydata;
  std::vector<TaskCell> dailyTaskList;
  std::vector<RewardCell> rewardList;
  std::set<int> boxesAsked;  // Boxes claimed and not yet answered, by row id.
  // The claims playing: a page shown afresh ends them, for it shows what they claimed already.
  Routines claims;
  int curScore = 0;
  int scoreId = 0;
  // Until then the task list is still moving from a claim, or has only just stopped.
  double listStillAt = 0;
};

}  // namespace thornvale
