/*
 * Registers a gatherer camp module that does nothing: beans handed to it are dropped, a request
 * sends nothing and the state reads 0 for each argument.
 */
#include "activities/activity_info.h"
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingGathererCamp : RefCounted, IGathererCampModule {
  void SetGathererCampBeans(const std::vector<Ref<protos::GathererCampBean>>&) override {}
  void ReqGathererCampBean(int) override {}
  int GetGathererCampState(int) const override { return 0; }
};

}  // namespace

void RegisterPendingActivities(ClassRegistry& registry) {
  registry.AddNeutral<PendingGathererCamp, IGathererCampModule>();
}

}  // namespace thornvale
