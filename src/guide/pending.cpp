#include "core/class_registry.h"
#include "guide/guide_data_manager.h"
#include "guide/guide_service.h"

namespace thornvale {
namespace {

struct PendingGuides : RefCounted, IGuideService {
  bool HasGoingGuide() const override { return false; }
  void InitLocalGuideData() override {}
  void ClearAllData() override {}
};

}  // namespace

bool GuideDataManager::CheckLocalTaskInfo() const { return true; }
void GuideDataManager::SetUId(int64_t) {}
void GuideDataManager::ParseServerTaskData(const std::vector<int>&,
                                           const std::vector<Ref<protos::Task>>&,
                                           const std::vector<Ref<protos::User>>&) {}
bool GuideDataManager::GetBPlantWheatAgain() const { return false; }
void GuideDataManager::ResetSynStatus() {}

void RegisterPendingGuide(ClassRegistry& registry) {
  registry.AddNeutral<PendingGuides, IGuideService>();
}

}  // namespace thornvale
