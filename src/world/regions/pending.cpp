#include "core/class_registry.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/region_data_module.h"
#include "world/regions/unlock_manager.h"
#include "world/regions/unlock_util.h"
#include "world/regions/views/unlock_notice_view.h"

namespace thornvale {

void GroundLockCfg::SyncDataFromServer(Ref<protos::SaveInitRegion_S>) {}

bool UnlockNoticeView::OpenUnlockNoticeView(int, int) { return false; }

namespace {

struct PendingRegions : RefCounted, IRegionDataModule {
  bool IsUnlockRegion(int) const override { return false; }
  std::vector<int> GetAllUnlockRegions() const override { return {}; }
  void ClearAllRegion() override {}
  Ref<protos::UnlockTile> ToDataCacheProvider() const override { return nullptr; }
};

struct PendingBigRegions : RefCounted, IBigRegionDataModule {
  void ClearAllRegion() override {}
  Ref<protos::BigRegionUnlock> ToDataCacheProvider() const override { return nullptr; }
};

}  // namespace

void UnlockManager::UpdateUnlock(bool) {}
void FarmNetHelper::DisposeUnlockRegionList() {}
void FarmNetHelper::RegionalTriggerPigGift() {}

UnlockConst::State UnlockUtil::CheckUnlockStatusByID(Id) { return UnlockConst::State::Unlock; }

void RegisterPendingRegions(ClassRegistry& registry) {
  registry.AddNeutral<PendingRegions, IRegionDataModule>();
  registry.AddNeutral<PendingBigRegions, IBigRegionDataModule>();
}

}  // namespace thornvale
