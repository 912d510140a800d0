#include "activities/activity_info.h"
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
  Ref<LimitTimeActivity_LimitTime> GetLimitTimeActivityTableData(ActivityType, int) const override {
    return nullptr;
  }
  void RegistActivity(ActivityType, StateCallback, int) override {}
  void RegistActivity(ActivityType, Handle<Node> object, StateCallback, int) override {
    Hide(object);
  }
  void RegistActivity(ActivityType, const Objects& objects, StateCallback, int) override {
    for (const auto& object : objects) Hide(object);
  }
  void UnRegisterActivity(ActivityType, StateCallback, int) override {}
  void UnRegisterActivity(ActivityType, Handle<Node>, StateCallback, int) override {}
  void UnRegisterActivity(ActivityType, const Objects&, StateCallback, int) override {}
  ActivityState GetActivityState(ActivityType, int) const override { return ActivityState::Close; }
  Ref<ActivityInfo> GetActivityInfo(ActivityType, int) const override { return nullptr; }
  std::vector<Ref<ActivityInfo>> GetActivityInfoForTheme() const override { return {}; }
  Ref<ActivityInfo> GetActivityInfoForThemeByGroundId(int) const override { return nullptr; }
  int ActivityTimeID(ActivityType, int) const override { return -1; }
  int GetActivityEndTime(ActivityType, int) const override { return 0; }
  std::vector<Ref<ActivityInfo>> GetActivityInfoList() const override { return {}; }
  std::vector<Ref<ActivityInfo>> GetOpenActivityInfoList() const override { return {}; }
  bool EnterMajorScene(ActivityType& type) override {
    type = selectedType = ActivityType::Unknow;
    return false;
  }
  ActivityType& SelectActivityType() override { return selectedType; }
  void RefreshScoreCdTime(ActivityType, int) override {}
  int GetOpenInstanceSid(int) const override { return 0; }
  bool isOpenActivitysid(int sid) const override { return sid == 0; }
  bool IsUnlock(ActivityType) const override { return false; }
  int LevelForDuolidate() const override { return 999; }
  int& CurrentSelectInstanceId() override { return selectedInstance; }
  Ref<LimitTimeActivity_LimitTime> GetLocalActivitydata(
      const Ref<protos::ActivityReward>&) const override {
    return nullptr;
  }
  int CannotUnlockLevel(ActivityType) const override { return -1; }
  std::string GetActivityNameKey(int) const override { return {}; }
  int GetInstanceId() const override { return 0; }
  int GetServerActivityID(int) const override { return 0; }
  bool LimitTimeActivityIsOpen(ActivityType, bool) const override { return false; }
  void RefreshAll() override {}

  static void Hide(const Handle<Node>& object) {
    if (object) object->SetActive(false);
  }

  int selectedInstance = 0;
  ActivityType selectedType = ActivityType::Unknow;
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
void ActivityInfo::SetActivityState(ActivityState state) { _activityState = state; }
UnlockConst::Status ActivityInfo::ObjState() const { return UnlockConst::Status::Lock; }
int ILimitTimeActivityImp::GetFishingActivityUnlockLevel() const { return 999; }

void RegisterPendingActivities(ClassRegistry& registry) {
  registry.AddNeutral<PendingLotteryTickets, ILotteryTicketDataImpl>();
  registry.AddNeutral<PendingActivityGate, ILimitTimeActivityMag>();
  registry.AddNeutral<PendingActivities, ILimitTimeActivityImp>();
  registry.AddNeutral<PendingGathererCamp, IGathererCampModule>();
  registry.AddNeutral<PendingInvitations, InvitationDataImpl>();
  registry.AddNeutral<PendingLuckyOar, ILuckyOarDataImpl>();
  registry.AddNeutral<ActivityGiftDuplicateModule>();
}

void ActivityGiftDuplicateModule::UpDataPigGiftTimer(const std::string&, int, int, int) {}

}  // namespace thornvale
