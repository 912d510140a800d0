/*
 * Opens a locked region of the island: it asks the server or, when local guide data is in charge,
 * records the change there, then plays the covers off and redraws the ground. RemoveRuinsTile with
 * a callback chooses between these two ways, while its one-argument form and LocalRemoveRuinsTile
 * draw at once and send nothing. All of them end in OpenOnMap, which works from the row, cells and
 * rectangle that Find gathers. Later steps, such as the region's guide and the caller's callback,
 * go onto the sequence line. Unforced requests share one list of region ids until they are
 * answered or refused.
 */
#include "world/regions/farm_net_helper.h"

#include <algorithm>

#include "core/game.h"
#include "core/log.h"
#include "farm/crops/farm_utils.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/GroundLock.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "world/regions/farm_unlock_helper.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kOpenSound[] = "1025";

// The regions whose request is in flight.
std::vector<int> unlockRegionIdList;

int CurrentIsland() { return Injected<IInstanceDataModule>()->InstanceId(); }

bool IsInFlight(int regionId) { return std::ranges::count(unlockRegionIdList, regionId) > 0; }

// Does nothing for an id that is not listed, so forced requests and regions opened without a
// request may call it too.
void Forget(int regionId) { std::erase(unlockRegionIdList, regionId); }

struct Region {
  Ref<GroundLock_tile> row;
  std::vector<Vec3i> cells;
  Rect rect;
};

// An unknown region comes back with a null row and no cells, and a row without TilePos has no
// cells and a default rect. Callers must check the part that they use.
Region Find(int regionId) {
  Region region;
  region.row = GroundLockCfg::Instance().GetCfgDataById(
      GroundLockCfg::Instance().GetPk(CurrentIsland(), regionId));
  if (region.row && !region.row->TilePos.empty())
    region.cells = FarmUtils::FormatPos(region.row->TilePos);
  if (!region.cells.empty()) region.rect = FarmUtils::GetRect(region.cells);
  return region;
}

void Queue(Callback<> step) {
  if (step) Game::Sequence()->Insert(RunSyncFuncChunkSetting(step));
}

// Starts the region's guide once the line reaches it; meanwhile, with `lockInput`, the world
// takes no touches.
void QueueGuide(const GroundLock_tile& row, bool lockInput) {
  if (row.Guide <= 0) return;
  const Ref<IGuideService> guide = Game::Guide();
  const Ref<IGestureService> gestures = GameApp::Resolve<IGestureService>();
  // Only a call that locks input while no guide is going takes the lock; the queued step below
  // releases it once it has started the guide.
  if (lockInput && !guide->HasGoingGuide()) gestures->LockScreen(LockType::OnlyWorld);
  guide->SaveGuide(row.Guide);
  // Copied out because the step runs later, when the row reference may no longer be valid.
  const int guideId = row.Guide;
  Queue({kNoOwner, [guideId, gestures] {
           Game::Guide()->StartGuide(guideId, SequenceLineChunkGroupType::Other);
           gestures->UnlockScreen(LockType::OnlyWorld);
         }});
}

// Lifts the covers and draws the region's buildings and ground again.
void OpenOnMap(const Region& region, bool lockInput) {
  if (!region.row) return;
  QueueGuide(*region.row, lockInput);
  // The callback can run after the covers have played, when `region` is gone, so it holds its own
  // copy of the rectangle.
  const Rect rect = region.rect;
  // Started before the tiles are redrawn, since the redraw takes the covers' objects with it. The
  // map effect is dispatched only for a region that had no covers to play.
  FarmUnlockHelper::OnPanelUnlock(region.row->ID, {kNoOwner, [rect](bool played) {
                                                     if (!played)
                                                       EventSystem::Instance().Dispatch(
                                                           LocalMessageType::OnUnLockMapEffectShow,
                                                           rect);
                                                   }});
  const Handle<World> world = World::Current();
  if (!world) return;
  if (!region.cells.empty()) world->ClearAndUpdateBuilding(region.cells, false);
  world->ClearAndUpdateTile(rect);
  world->ClearSimGrid();
}

void Announce() { EventSystem::Instance().Dispatch(LocalMessageType::UPDATE_WORLD_UNLOCK); }

// The server's consent: the region leaves the list first, then the map opens, and the guide's step
// is handed to the line before `cb`.
void OnRemoved(int regionId, Callback<> cb) {
  Forget(regionId);
  PlayUISound(kOpenSound);
  OpenOnMap(Find(regionId), true);
  Queue(cb);
  Announce();
  FarmNetHelper::RunInstanceFollowUps(regionId);
}

}  // namespace

void FarmNetHelper::RemoveRuinsTile(int regionId, Callback<> cb, const Ref<GroundLock_tile>& row,
                                    bool isForceSend) {
  protos::UpdateRuinsTile_C request;
  request.cid = {regionId};
  request.flag = RuinsTileFlag_Remove;
  request.instanceId = row ? row->InstanceId : CurrentIsland();
  if (const Handle<World> world = World::Current()) world->ClearBorderLine();
  GuideDataManager& guide = GuideDataManager::Instance();
  const bool online =
      !Injected<IInstanceDataModule>()->ExistMajorCity() || guide.CheckLocalTaskInfo();
  // Reached when a major city exists and CheckLocalTaskInfo() is false. Nothing is sent, and the
  // in-flight list is not touched.
  if (!online) {
    // The guide's own area stays shut until its cooking task is finished; `cb` is then not queued.
    if (regionId == GuideDataManager::UnlockArea && !guide.CookTaskFinish()) return;
    guide.UpdateTileData(regionId);
    PlayUISound(kOpenSound);
    OpenOnMap(Find(regionId), false);
    Queue(cb);
    return Announce();
  }
  // With region 12 in flight, a second unforced call stops here, while a forced one posts again
  // and adds no entry of its own.
  if (!isForceSend) {
    if (IsInFlight(regionId)) return;
    unlockRegionIdList.push_back(regionId);
  }
  // A refusal leaves the region free to be asked for again.
  NetManager::Post(request, {kNoOwner, [regionId, cb](const auto&) { OnRemoved(regionId, cb); }},
                   {kNoOwner, [regionId] { Forget(regionId); }});
}

void FarmNetHelper::RemoveRuinsTile(int regionId) {
  const Region region = Find(regionId);
  // Both the row and its cells are needed here; without them nothing is played, announced or
  // followed up.
  if (!region.row || region.cells.empty()) return Log::Error("posList is null");
  Forget(regionId);
  PlayUISound(kOpenSound);
  OpenOnMap(region, true);
  Announce();
  RunInstanceFollowUps(regionId);
}

// Records the opening in the guide data before drawing. Unlike the other ways it neither announces
// the unlock nor runs the instance follow-ups.
void FarmNetHelper::LocalRemoveRuinsTile(int regionId, Callback<> cb) {
  if (const Handle<World> world = World::Current()) world->ClearBorderLine();
  const Region region = Find(regionId);
  GuideDataManager::Instance().UpdateTileData(regionId);
  PlayUISound(kOpenSound);
  OpenOnMap(region, true);
  Queue(cb);
}

bool FarmNetHelper::TestRemoveRuinsTile(int regionId) {
  const Region region = Find(regionId);
  const Handle<World> world = World::Current();
  return world && !region.cells.empty() && world->GetBuildingCanCreteCountInRect(region.cells);
}

void FarmNetHelper::DisposeUnlockRegionList() { unlockRegionIdList.clear(); }

}  // namespace thornvale
