/*
 * Keeps the map's tile records in memory, keyed by cell, and merges server and local changes into
 * them layer by layer. The update that carries a whole reply writes no records itself: when the
 * reply opens regions, it starts a refresh that is spread over frames. That refresh draws from the
 * stored records, so the tiles must have been applied before it reaches them. SetUp gathers the
 * tagged ground rows that the tag lookup later filters.
 */
#include "world/tile_data_module.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/container.h"
#include "engine/base/task.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "protos/envelope.h"
#include "protos/map_records.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "util/world_util.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/region_data_module_impl.h"
#include "world/world.h"
#include "world/world_controller.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

// Replies after which the island on show is another one, and no region of this one opens.
constexpr int kSwitchInstanceReply = 6914;
constexpr int kFriendMapReply = 7004;
// How many lock cells, and how many buildings and tiles, go in one frame.
constexpr int kLockCellsPerFrame = 30;
constexpr int kStepsPerFrame = 3;

// Dropping z lets a lookup with any z find the record of its column and row.
Vec3i KeyOf(int x, int y) { return {x, y, 0}; }

// Counts the steps of one region refresh, and waits a frame after every `per` of them.
struct Pace {
  int dealt = 0;

  // Counts before it tests, so with `per` at 3 the steps 3, 6 and 9 wait and the first one does
  // not.
  bool Due(int per) { return ++dealt % per == 0; }
};

}  // namespace

Ref<TileData> TileDataModuleImpl::GetData(Vec3i key) const {
  return _tileDates.GetOr(KeyOf(key.x, key.y));
}

void TileDataModuleImpl::Apply(const Ref<protos::Tile>& tile) {
  // The index makes an empty entry for a new cell, which is filled just below. A record that
  // exists keeps its uid and position.
  Ref<TileData>& record = _tileDates[KeyOf(tile->x, tile->y)];
  if (!record) {
    record = MakeRef<TileData>();
    record->x = tile->x;
    record->y = tile->y;
    record->uid = tile->uid;
  }
  record->ServerTile = tile;
  // This is a merge: layers that the tile does not mention keep their old entries, and leave only
  // through Remove or when the whole record is erased.
  for (const auto& info : tile->infos) {
    TileLayerData& entry = record->tileInfos[info->layer];
    entry = {record->x, record->y, info->layer, info->cid, info->sid};
  }
}

Vec3i TileDataModuleImpl::GetKey(const protos::TilePK& tile) { return KeyOf(tile.x, tile.y); }

void TileDataModuleImpl::Remove(const Ref<protos::TilePK>& key) {
  const Ref<TileData> record = _tileDates.GetOr(GetKey(*key));
  if (!record) return;
  // The record stays even when its last layer goes, so readers must allow for an empty tileInfos,
  // as the refresh does.
  for (const int layer : key->layer) record->tileInfos.erase(layer);
}

void TileDataModuleImpl::RemoveRectAndUpdate(const Tiles& listTile, int maxX, int minX, int maxY,
                                             int minY) {
  // Both bounds are included: minX 2 and maxX 4 clear columns 2, 3 and 4. Clearing comes first
  // because Apply merges, and old layers would otherwise outlive the new list.
  for (int x = minX; x <= maxX; ++x) {
    for (int y = minY; y <= maxY; ++y) _tileDates.erase(KeyOf(x, y));
  }
  UpdateData(listTile, false);
}

ITileDataModule::Tiles TileDataModuleImpl::ToDataCacheProvider() const {
  Tiles tiles;
  for (const auto& [key, record] : _tileDates) tiles.push_back(record->ServerTile);
  return tiles;
}

void TileDataModuleImpl::LocalUpdateData(const Tiles& updateData, bool needSave2Local) {
  for (const auto& tile : updateData) Apply(tile);
  if (needSave2Local) GuideDataManager::Instance().UpdateTileDataByRunTile(SnapshotForGuide());
}

// Builds new messages from tileInfos instead of handing out ServerTile, so removed layers are gone
// and layers merged from several tiles are all there.
ITileDataModule::Tiles TileDataModuleImpl::SnapshotForGuide() const {
  Tiles tiles;
  for (const auto& [key, record] : _tileDates) {
    const auto tile = tiles.emplace_back(MakeRef<protos::Tile>());
    tile->x = record->x;
    tile->y = record->y;
    tile->uid = record->uid;
    for (const auto& [layer, entry] : record->tileInfos) {
      const auto info = tile->infos.emplace_back(MakeRef<protos::TileInfo>());
      info->layer = entry.layer;
      info->cid = entry.cid;
      info->sid = entry.sid;
    }
  }
  return tiles;
}

void TileDataModuleImpl::LocalRemoveData(const Keys& updateData) {
  for (const auto& key : updateData) Remove(key);
  Broadcast(LocalMessageType::EVENT_REMOVE, updateData, this);
}

const TileDataModuleImpl::Rows& TileDataModuleImpl::GetGroundTiles(const std::string& tag) {
  // The rows are filtered once for each tag, and an empty result is cached too. The returned
  // reference points into _tagLists, so it must not be used after ShutDown.
  const auto [cached, isNew] = _tagLists.try_emplace(tag);
  if (!isNew) return cached->second;
  for (const auto& row : _tagTiles) {
    if (WorldUtility::ContainsTag(row, std::string_view(tag))) cached->second.push_back(row);
  }
  return cached->second;
}

void TileDataModuleImpl::SetUp() {
  SyncNetSystemDataModuleListGeneric::SetUp();
  _tileDates.clear();
  _tagTiles.clear();
  for (const auto& row : Ground_tile::All()) {
    if (!row->BuildingTag.empty()) _tagTiles.push_back(row);
  }
}

void TileDataModuleImpl::ShutDown() {
  _tileDates.clear();
  _tagTiles.clear();
  _tagLists.clear();
}

// Server changes are dropped while the guide's check fails; LocalUpdateData applies its tiles
// without asking.
void TileDataModuleImpl::UpdateData(const Tiles& updateData, bool) {
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  for (const auto& tile : updateData) Apply(tile);
}

void TileDataModuleImpl::UpdateData(const Tiles& updateData, bool,
                                    const Ref<protos::Common_response_S>& responseS) {
  if (!responseS || !responseS->data) return;
  const int replyId = responseS->data->protoId;
  if (replyId == kSwitchInstanceReply || replyId == kFriendMapReply) return;
  const Ref<protos::Updates>& updates = responseS->updates;
  if (!updates || updates->building.empty()) return;
  const bool opensRegions = updates->bigRegionUnlock && !updates->bigRegionUnlock->cids.empty();
  const Handle<WorldController> controller = WorldController::Instance();
  if (!opensRegions || updates->tile.empty() || !controller || !controller->WorldMap) return;
  // The call is not awaited, so it returns while the refresh may still be waiting for frames. The
  // coroutine therefore takes its references and lists by value.
  RefreshUnlockedRegions(updates->bigRegionUnlock, updates->building, updateData);
}

void TileDataModuleImpl::RemoveData(const Keys& updateData) {
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  for (const auto& key : updateData) Remove(key);
  Broadcast(LocalMessageType::EVENT_REMOVE, updateData, this);
}

// Lays the lock tiles of the regions that opened, then places the reply's buildings with the lock
// mask set aside, then draws the tiles that changed.
Task<> TileDataModuleImpl::RefreshUnlockedRegions(Ref<protos::BigRegionUnlock> regionData,
                                                  std::vector<Ref<protos::Building>> buildingDatas,
                                                  Tiles updateData) {
  // One counter serves all three loops. After 31 lock cells the first building is step 32, and the
  // second is step 33 and waits.
  Pace pace;
  const int instanceId = Injected<IInstanceDataModule>()->InstanceId();
  for (const int bigRegionId : regionData->cids) {
    co_await Injected<BigRegionDataModuleImpl>()->ClearBigRegionMask(bigRegionId);
    for (const auto& row : GroundLockCfg::Instance().GetAll(instanceId)) {
      if (row->BigRegionId != bigRegionId) continue;
      for (const Vec3i cell : GroundLockCfg::Instance().Get(instanceId, row->RegionId)) {
        if (pace.Due(kLockCellsPerFrame)) co_await NextFrame();
        // The world can go away during a wait, so it is asked for again before every write to the
        // map.
        if (!World::Current()) co_return;
        WorldLockController::Instance().SetTile(cell, row->RegionId);
      }
    }
    Broadcast(LocalMessageType::CC_FREE_MAP_BUILDING, true);
  }
  for (const auto& building : buildingDatas) {
    // The stored record is placed, not the reply's message; a building without a record is skipped
    // and uses up no step.
    const Ref<BuildingData> record = Injected<IBuildingDataModule>()->GetBuilding(building->sid);
    if (!record) continue;
    if (pace.Due(kStepsPerFrame)) co_await NextFrame();
    if (!World::Current()) co_return;
    World::Current()->SetBuildingTile(record, false);
  }
  Broadcast(LocalMessageType::CC_FREE_MAP_BUILDING, false);
  for (const auto& tile : updateData) {
    // Reading the record back draws the merged layers, including those that this reply left out.
    const Ref<TileData> record = GetData(KeyOf(tile->x, tile->y));
    if (!record || record->tileInfos.empty()) continue;
    if (pace.Due(kStepsPerFrame)) co_await NextFrame();
    if (!World::Current()) co_return;
    World::Current()->RefreshTileMap(*record);
  }
}

}  // namespace thornvale
