#include "activities/activity_info.h"
#include "activities/come_back/leave_return_reward_data_module.h"
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/invitation/invitation_data_impl.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingActivityGate : RefCounted, ILimitTimeActivityMag {
  bool LimitTimeActivityIsOpen(ActivityType, int) const override { return false; }
};

struct PendingActivities : RefCounted, ILimitTimeActivityImp {
  ActivityState GetActivityState(ActivityType, int) const override { return ActivityState::Close; }
  int GetServerActivityID(int) const override { return 0; }
  std::vector<Ref<ActivityInfo>> GetActivityInfoList() const override { return {}; }
  Ref<ActivityInfo> GetActivityInfo(ActivityType, int) const override { return nullptr; }
  int GetInstanceId() const override { return 0; }
  Ref<ActivityInfo> GetActivityInfoForThemeByGroundId(int) const override { return nullptr; }
  bool LimitTimeActivityIsOpen(ActivityType, bool) const override { return false; }
  void RefreshAll() override {}
  int& CurrentSelectInstanceId() override { return selectedInstance; }
  int selectedInstance = 0;
  void RefreshScoreCdTime(ActivityType, int) override {}
};

struct PendingLotteryTickets : RefCounted, ILotteryTicketDataImpl {
  Ref<protos::LotteryTicketBean> GetTicketBean(int) const override { return nullptr; }
  bool IsActivityOpenAndLevelEnough() const override { return false; }
  bool IsIncludeInstance(int) const override { return false; }
};

struct PendingGathererCamp : RefCounted, IGathererCampModule {
  void SetGathererCampBeans(const std::vector<Ref<protos::GathererCampBean>>&) override {}
  void ReqGathererCampBean(int) override {}
  int GetGathererCampState(int) const override { return 0; }
};

struct PendingInvitations : RefCounted, InvitationDataImpl {
  void SetInvitationData(Ref<protos::InviteRewardDataBean>) override {}
};

struct PendingLuckyOar : RefCounted, ILuckyOarDataImpl {
  void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S>) override {}
  bool IsActivityOpenAndLevelEnough() const override { return false; }
  bool IsIncludeInstance(int) const override { return false; }
};

}  // namespace

ActivityState ActivityInfo::GetActivityState() const { return ActivityState::Close; }

void RegisterPendingActivities(ClassRegistry& registry) {
  registry.AddNeutral<PendingLotteryTickets, ILotteryTicketDataImpl>();
  registry.AddNeutral<PendingActivityGate, ILimitTimeActivityMag>();
  registry.AddNeutral<PendingActivities, ILimitTimeActivityImp>();
  registry.AddNeutral<PendingGathererCamp, IGathererCampModule>();
  registry.AddNeutral<PendingInvitations, InvitationDataImpl>();
  registry.AddNeutral<PendingLuckyOar, ILuckyOarDataImpl>();
  registry.AddNeutral<LeaveReturnRewardDataModule>();
  registry.AddNeutral<ActivityGiftDuplicateModule>();
}

void ActivityGiftDuplicateModule::UpDataPigGiftTimer(const std::string&, int, int, int) {}

}  // namespace thornvale
