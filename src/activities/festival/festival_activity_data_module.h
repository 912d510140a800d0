#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The player's progress in the festivals.
class IFestivalActivityDataModule {
 public:
  virtual ~IFestivalActivityDataModule() = default;

  // By the sid of its building.
  virtual Ref<protos::QingRenJieDataBean> GetFestivalBeanBySid(const std::string& sid) const = 0;
  virtual Ref<protos::QingRenJieDataBean> FestivalBean(int groupId) const = 0;
  virtual void RequestFestivalData(Callback<> callback) = 0;
  virtual bool IsFestivalBuilding(int cid) const = 0;
  // Every stage of the group is done.
  virtual bool IsStagesCompleted(int groupId) const = 0;
  // The group's stage rewards, in order, and how many of them its progress has reached.
  virtual std::vector<Ref<FestivalActivity_StageReward_Stage>> GetStageRewardList(
      int groupId) const = 0;
  virtual int GetRewardScore(int groupId) const = 0;
  virtual bool IsStageRewardReceived(int groupId, int rewardId) const = 0;
};

}  // namespace thornvale
