/*
 * Keeps the lists of open regions and big regions, and plays out the opening of a big region.
 * Region ids come from the server or the offline guide; outside the login sync they pass through
 * AddNew, which stores the new ones and broadcasts them unless the map is loading. Reported lists
 * for the home island and one other are kept apart from these. A big region opens as a chain of
 * coroutines that clears its cover, draws the locked ground, places buildings and redraws tiles,
 * spreading the work over frames.
 */
#include "world/regions/region_data_module_impl.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "core/crash_reporter.h"
#include "core/log.h"
#include "engine/render/tile_map.h"
#include "engine/scene/node.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "net/net_response_package.h"
#include "protos/building.h"
#include "protos/instance.h"
#include "protos/map_records.h"
#include "tables/GroundLock.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/lock_anim.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kMainIsland = 100000;
constexpr int kCellsPerFrame = 30;
constexpr int kPiecesPerFrame = 3;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

int CurrentIsland() { return Injected<IInstanceDataModule>()->InstanceId(); }

}  // namespace

bool RegionDataModuleImpl::IsUnlockRegion(int regionId) const {
  return Contains(_allUnlockRegions, regionId);
}

// Has no index from cell to region, so it searches the cells of each open region on the current
// island until one contains the cell.
bool RegionDataModuleImpl::IsUnlockRegion(Vec3i cell) const {
  const int island = InstanceDataModule->InstanceId();
  return std::ranges::any_of(_allUnlockRegions, [&](int regionId) {
    return std::ranges::count(GroundLockCfg::Instance().Get(island, regionId), cell) > 0;
  });
}

bool RegionDataModuleImpl::IsDuplicateUnlockRegion(int regionId) const {
  return IsUnlockRegion(regionId) ||
         Injected<IUnlockTileDataModule>()->IsUnlockDuplicateRegion(regionId);
}

void RegionDataModuleImpl::UpdateData(const Ref<protos::UnlockTile>& updateData,
                                      bool hasLoginSyncAllData) {
  // When this check fails, the server's update is dropped whole, login list included.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  if (hasLoginSyncAllData) {
    // The login list is appended without a broadcast; later updates go through AddNew.
    _allUnlockRegions.insert(_allUnlockRegions.end(), updateData->cids.begin(),
                             updateData->cids.end());
    return;
  }
  AddNew(updateData->cids);
}

void RegionDataModuleImpl::LocalUpdateData(const Ref<protos::UnlockTile>& updateData) {
  AddNew(updateData->cids);
  // Nothing is saved while no region is open. Otherwise the full list is written, not just the ids
  // in this update.
  if (_allUnlockRegions.empty()) return;
  protos::UnlockTile saved;
  saved.isClear = false;
  saved.cids = _allUnlockRegions;
  GuideDataManager::Instance().SaveRegionData2Local(saved);
}

// An id is stored as soon as it is met, so a repeat within the same update is caught too: with 5
// held, {3, 3, 5} adds and announces just 3.
void RegionDataModuleImpl::AddNew(const std::vector<int>& cids) {
  _tempUnlockRegionsOnce.clear();
  for (const int id : cids) {
    if (Contains(_allUnlockRegions, id)) continue;
    _allUnlockRegions.push_back(id);
    _tempUnlockRegionsOnce.push_back(id);
  }
  // During map loading the ids are still stored, but no RegionUnlock goes out for them.
  if (!InstanceDataModule->IsLoadingMap && !_tempUnlockRegionsOnce.empty())
    Broadcast(LocalMessageType::RegionUnlock, _tempUnlockRegionsOnce);
}

Ref<protos::UnlockTile> RegionDataModuleImpl::ToDataCacheProvider() const {
  const auto copy = MakeRef<protos::UnlockTile>();
  copy->cids = _allUnlockRegions;
  return copy;
}

const std::vector<int>& UnlockTileDataModule::GetUnlockLTileInfo() const {
  // The function returns a reference, so the empty list must outlive the call; hence a static.
  static const std::vector<int> none;
  return _recordUnlockTileInfo ? *_recordUnlockTileInfo : none;
}

bool UnlockTileDataModule::IsUnlockDuplicateRegion(int regionId) const {
  return _recordDuplicateUnlockTileInfo && Contains(*_recordDuplicateUnlockTileInfo, regionId);
}

const std::vector<int>& UnlockTileDataModule::GetUnlockDuplicateRegions() const {
  static const std::vector<int> none;
  return _recordDuplicateUnlockTileInfo ? *_recordDuplicateUnlockTileInfo : none;
}

void UnlockTileDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetUnlockRegion_C::kId, {this, &UnlockTileDataModule::OnRegionsReported});
}

void UnlockTileDataModule::ShutDown() {
  _recordUnlockTileInfo.reset();
  _recordDuplicateUnlockTileInfo.reset();
}

void UnlockTileDataModule::OnRegionsReported(const EventObject& event) {
  using Reports = std::vector<Ref<protos::GetUnlockRegion_S>>;
  // An event with any other payload is ignored, since Get relies on the type tested here.
  if (!event.m_eventData.Is<Reports>()) return;
  for (const auto& report : event.m_eventData.Get<Reports>()) {
    // Every island but 100000 shares the second record, so reports for two others in turn leave
    // just the later one. A report replaces the list rather than adding to it.
    auto& list =
        report->instanceId == kMainIsland ? _recordUnlockTileInfo : _recordDuplicateUnlockTileInfo;
    list = report->regionIds;
  }
}

bool BigRegionDataModuleImpl::IsUnlock(int bigRegionId) const {
  return bigRegionId < 1 || Contains(_allUnlockBigRegions, bigRegionId);
}

Ref<protos::BigRegionUnlock> BigRegionDataModuleImpl::ToDataCacheProvider() const {
  const auto copy = MakeRef<protos::BigRegionUnlock>();
  copy->cids = _allUnlockBigRegions;
  return copy;
}

void BigRegionDataModuleImpl::UpdateData(const Ref<protos::BigRegionUnlock>& updateData, bool) {
  _allUnlockBigRegions.insert(_allUnlockBigRegions.end(), updateData->cids.begin(),
                              updateData->cids.end());
}

void BigRegionDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(protos::TryGetUnlockBigRegion_C::kId,
            {this, [this](const EventObject& event) { Reveal(event); }});
}

// The event is taken by value so that the coroutine keeps its own copy while it waits over many
// frames.
Task<> BigRegionDataModuleImpl::Reveal(EventObject event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) co_return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGetUnlockBigRegion_S>();
  if (!reply) co_return;
  // The steps below share this counter. They run strictly in turn: the cover has finished before
  // ground is drawn, and buildings are placed between the two broadcasts, true before and false
  // after.
  _work = 0;
  co_await ClearBigRegionMask(reply->bigRegionId);
  co_await DrawLockedGround(reply->bigRegionId);
  Broadcast(LocalMessageType::CC_FREE_MAP_BUILDING, true);
  co_await PlaceBuildings(reply->buildingSids);
  Broadcast(LocalMessageType::CC_FREE_MAP_BUILDING, false);
  co_await RedrawTiles(reply->tileKey);
}

Task<> BigRegionDataModuleImpl::Count(int every) {
  // The count runs on from step to step: if the ground ends at 31, the first wait for buildings
  // comes at 33, the next multiple of 3.
  if (++_work % every == 0) co_await NextFrame();
}

Task<> BigRegionDataModuleImpl::DrawLockedGround(int bigRegionId) {
  // Read once before the first wait, so the whole drawing uses the same island.
  const int island = InstanceDataModule->InstanceId();
  for (const Ref<GroundLock_tile>& row : GroundLockCfg::Instance().GetAll(island)) {
    if (row->BigRegionId != bigRegionId) continue;
    for (const Vec3i cell : GroundLockCfg::Instance().Get(island, row->RegionId)) {
      co_await Count(kCellsPerFrame);
      WorldLockController::Instance().SetTile(cell, row->RegionId);
    }
  }
}

Task<> BigRegionDataModuleImpl::PlaceBuildings(std::vector<std::string> sids) {
  for (const std::string& sid : sids) {
    const Ref<BuildingData> building = BuildingDataModule->GetBuilding(sid);
    // Unknown buildings are skipped before counting, so they use up none of the frame's share.
    if (!building) continue;
    co_await Count(kPiecesPerFrame);
    // The world is fetched afresh after each wait, as it may have changed or gone in the meantime.
    if (const Handle<World> world = World::Current()) world->SetBuildingTile(building, false);
  }
}

Task<> BigRegionDataModuleImpl::RedrawTiles(std::vector<std::string> tileKeys) {
  for (const std::string& key : tileKeys) {
    const std::vector<std::string> parts = Split(key, '|');
    // "12|7" is cell (12, 7). A key without exactly two parts throws and ends the redraw, leaving
    // the remaining keys undone, whereas a missing or empty tile is just passed over.
    if (parts.size() != 2) throw std::runtime_error(Format("Bad tile key '{0}'.", key));
    const Vec3i cell{ParseInt(parts[0]), ParseInt(parts[1]), 0};
    const Ref<TileData> tile = TileDataModule->GetData(cell);
    if (!tile || tile->tileInfos.empty()) continue;
    co_await Count(kPiecesPerFrame);
    if (const Handle<World> world = World::Current()) world->RefreshTileMap(*tile);
  }
}

std::vector<Vec3i> BigRegionDataModuleImpl::CellsOf(int bigRegionId) const {
  std::vector<Vec3i> cells;
  for (const Ref<GroundLock_tile>& row : GroundLockCfg::Instance().GetAll(CurrentIsland())) {
    if (row->BigRegionId != bigRegionId) continue;
    // Caught row by row, so a region whose cells cannot be read is logged and recorded while the
    // others still count.
    try {
      const std::vector<Vec3i> region = GroundLockCfg::Instance().Get(row->ID);
      cells.insert(cells.end(), region.begin(), region.end());
    } catch (const std::exception& error) {
      Log::Error("The cells of region {0} do not read: {1}", row->ID, error.what());
      CrashReporter::Instance().Record(error.what());
    }
  }
  return cells;
}

Task<> BigRegionDataModuleImpl::ClearBigRegionMask(int bigRegionId) {
  const Handle<World> world = World::Current();
  if (!world) co_return;
  const LockAnims anims = FindLockAnims(CConst::TileMapType::BigRegionMask, CellsOf(bigRegionId));
  // With no covers to play there is nothing to wait for, and the next step starts at once.
  if (anims.empty()) co_return;
  // The covers play together, so the wait is the longest time, not the sum: 0.5, 1.2 and 0.8 wait
  // 1.2.
  float longest = 0;
  for (const Handle<ILockAnim>& anim : anims) {
    anim->PlayUnlockAnim();
    longest = std::max(longest, anim->GetAnimTimes());
  }
  co_await Delay(longest);
}

}  // namespace thornvale
