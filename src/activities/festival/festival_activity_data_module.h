#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// A gift pack that a festival sells: its purchase and how often it may be bought (0 when the row
// says nothing).
struct FestivalGiftData {
  int purchaseId = 0;
  int purchaseTimes = 0;
};

// The player's progress in the festivals whose building is raised stage by stage.
class IFestivalActivityDataModule {
 public:
  virtual ~IFestivalActivityDataModule() = default;

  virtual Ref<protos::QingRenJieDataBean> FestivalBean(int groupId) const = 0;
  // The record of the festival that runs now; none while none does.
  virtual Ref<protos::QingRenJieDataBean> RunningFestivalBean() const = 0;
  // By the sid of its building.
  virtual Ref<protos::QingRenJieDataBean> GetFestivalBeanBySid(const std::string& sid) const = 0;
  virtual Ref<FestivalActivity_Config_Stage> FestivalData(int groupId) const = 0;
  // Whether a festival is open to this player.
  virtual bool IsUnlock() const = 0;
  // The group's stages, in order; empty for group 0. Throws for a group that is not held.
  virtual std::vector<Ref<FestivalActivity_Reward_Stage>> GetRewardList(int groupId) const = 0;
  // How many of the group's stages are done.
  virtual int GetRewardScore(int groupId) const = 0;
  virtual bool IsLastStageId(int groupId, int stageId) const = 0;
  // The stage being raised is the last one.
  virtual bool IsLastStage(int groupId) const = 0;
  // Every stage of the group is done.
  virtual bool IsStagesCompleted(int groupId) const = 0;
  // The group's stage rewards, in order; empty for group 0. Throws for a group that is not held.
  virtual std::vector<Ref<FestivalActivity_StageReward_Stage>> GetStageRewardList(
      int groupId) const = 0;
  virtual bool IsStageRewardReceived(int groupId, int rewardId) const = 0;
  virtual FestivalGiftData GetGiftData(int groupId, int index) const = 0;
  virtual std::vector<FestivalGiftData> GetGiftList(int groupId) const = 0;
  // Buys a gift pack that is not bought yet.
  virtual void PostPay(int purchaseId) = 0;
  // Asks for every record while a festival is open; the callback follows a successful answer.
  virtual void RequestFestivalData(Callback<> callback) = 0;
  virtual void RequestFestivalLevelUp(const Ref<FestivalActivity_Reward_Stage>& stage) = 0;
  virtual void RequestFestivalStageReward(
      const Ref<FestivalActivity_StageReward_Stage>& reward) = 0;
  virtual bool IsCanPay(int purchaseId) const = 0;
  virtual bool IsFestivalBuilding(int cid) const = 0;
};

}  // namespace thornvale
