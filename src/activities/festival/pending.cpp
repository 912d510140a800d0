#include "activities/festival/christmas_data_module.h"
#include "activities/festival/festival_activity_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingFestivalActivityDataModule : RefCounted, IFestivalActivityDataModule {
  Ref<protos::QingRenJieDataBean> GetFestivalBeanBySid(const std::string&) const override {
    return nullptr;
  }
};

}  // namespace

int ChristmasDataModule::GetActivityEndTime() const { return 0; }

void RegisterPendingFestivals(ClassRegistry& registry) {
  registry.AddNeutral<ChristmasDataModule>();
  registry.AddNeutral<PendingFestivalActivityDataModule, IFestivalActivityDataModule>();
}

}  // namespace thornvale
