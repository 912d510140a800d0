#include "core/class_registry.h"
#include "core/singleton.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/farm_unlock_helper.h"
#include "world/regions/region_data_module.h"
#include "world/regions/unlock_manager.h"
#include "world/regions/unlock_util.h"
#include "world/regions/views/unlock_notice_view.h"
#include "world/regions/views/unlocking_conditions_view.h"
#include "world/world_lock_controller.h"

namespace thornvale {

void UnlockingConditionsView::Show(UnlockingConditionsData) {}
bool UnlockNoticeView::OpenUnlockNoticeView(int, int) { return false; }

namespace {

struct PendingRegions : RefCounted, IRegionDataModule {
  bool IsUnlockRegion(int) const override { return false; }
  const std::vector<int>& GetAllUnlockRegion() const override { return none; }
  bool IsUnlockRegion(Vec3i) const override { return false; }
  bool IsDuplicateUnlockRegion(int) const override { return false; }
  void LocalUpdateData(const Ref<protos::UnlockTile>&) override {}
  std::vector<int> none;
  void ClearAllRegion() override {}
  Ref<protos::UnlockTile> ToDataCacheProvider() const override { return nullptr; }
};

struct PendingBigRegions : RefCounted, IBigRegionDataModule {
  bool IsUnlock(int) const override { return true; }
  void ClearAllRegion() override {}
  Ref<protos::BigRegionUnlock> ToDataCacheProvider() const override { return nullptr; }
};

}  // namespace

void FarmNetHelper::DisposeUnlockRegionList() {}
void FarmNetHelper::RegionalTriggerPigGift() {}

bool BuildingUnLock::OnTap() { return {}; }
bool BuildingUnLock::IsOnlyLock() const { return {}; }
void BuildingUnLock::Dispose() {}
void BuildingUnLock::OnEnable() {}
void BuildingUnLock::OnDisable() {}

void FarmNetHelper::RemoveRuinsTile(int, Callback<>, const Ref<GroundLock_tile>&, bool) {}
void FarmNetHelper::RemoveRuinsTile(int) {}

float FarmUnlockHelper::PlayUnlockAnim(const LockAnims&, bool, int) { return {}; }

int LockMap::operator()(int, int) const { return -1; }

bool WorldLockController::IsLockTile(Vec3i) const { return {}; }

void RegisterPendingRegions(ClassRegistry& registry) {
  registry.AddNeutral<PendingRegions, IRegionDataModule>();
  registry.AddNeutral<PendingBigRegions, IBigRegionDataModule>();
}

}  // namespace thornvale
