#include "activities/activity_info.h"
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingGathererCamp : RefCounted, IGathererCampModule {
  void SetGathererCampBeans(const std::vector<Ref<protos::GathererCampBean>>&) override {}
  void ReqGathererCampBean(int) override {}
  int GetGathererCampState(int) const override { return 0; }
};

struct PendingLuckyOar : RefCounted, ILuckyOarDataImpl {
  void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S>) override {}
  bool IsActivityOpenAndLevelEnough() const override { return false; }
  bool IsInstanceInclude(int) const override { return false; }
  Ref<ActivityInfo> GetActivityInfo(int, bool) const override { return nullptr; }
};

}  // namespace

void RegisterPendingActivities(ClassRegistry& registry) {
  registry.AddNeutral<PendingGathererCamp, IGathererCampModule>();
  registry.AddNeutral<PendingLuckyOar, ILuckyOarDataImpl>();
  registry.AddNeutral<ActivityGiftDuplicateModule>();
}

void ActivityGiftDuplicateModule::UpDataPigGiftTimer(const std::string&, int, int, int) {}

}  // namespace thornvale
