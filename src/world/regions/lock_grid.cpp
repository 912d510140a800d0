/*
 * Draws the island's ground as open or locked, and keeps a map from each cell to the region that
 * locks it, which taps are resolved against. RefreshLockGrid is the full pass: it gathers the rows
 * by lock kind, clears the old state, opens the white ground and then draws the other kinds,
 * giving up the frame at intervals and reporting progress to the loading bar. After that, events
 * open single regions or start a refresh. SetTile and SetTileUnlock change the world and the lock
 * map together, so cells should be changed through them.
 */
#include <algorithm>

#include "battle/boss_cfg.h"
#include "config/tile_cfg.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/region_data_module.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Type = CConst::GroundLockType;

constexpr int kWhiteBatch = 100;

constexpr char kProgressText[] = "Loading_Region";

// Which pass writes how many cells between two frames, for open and for locked ground.
struct Batches {
  // A larger batch ends the pass in fewer frames but makes each one longer: 6000 cells take 20
  // waits at 300 and 2 waits at 3000.
  int open;
  int locked;
};
constexpr Batches kGridBatches{300, 3000};
constexpr Batches kGuideBatches{100, 100};
constexpr Batches kTaskBatches{100, 3000};
constexpr Batches kBuyBatches{100, 3000};

// Counts the cells from the separators without parsing them: "a|b|c" has two, so three cells. The
// empty text needs its own case, or it would count as one.
int CountItems(const std::string& tilePos) {
  return tilePos.empty() ? 0 : static_cast<int>(std::ranges::count(tilePos, '|')) + 1;
}

}  // namespace

// Cells lie column by column, so x = 2, y = 3 is at 2 * Height + 3. Outside the map the answer is
// 0, the same as for a cell that holds no id.
int LockMap::operator()(int x, int y) const { return Contains(x, y) ? _values[x * Height + y] : 0; }

void LockMap::Set(Vec3i cell, int value) {
  if (Contains(cell.x, cell.y)) _values[cell.x * Height + cell.y] = value;
}

WorldLockController::WorldLockController() {
  using enum LocalMessageType;
  // Each id bound here has a case in handleEvent; a new one needs both, since the switch ignores
  // ids that it does not know.
  for (const LocalMessageType id :
       {CC_ENTER_FARMSCENE, CompletedTask, CC_Unlock_Building, CC_RepaireFinishedBuilding,
        RegionUnlock, CC_RefreshGridLayer}) {
    BindEvent(id);
  }
}

int WorldLockController::InstanceId() const {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->InstanceId : 0;
}

// With no user loaded the account counts as normal, so the stricter rules about big regions apply.
bool WorldLockController::IsNormalAccount() const {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return !self || self->AccountType == static_cast<int>(CConst::AccountType::Normal);
}

void WorldLockController::handleEvent(const EventObject& event) {
  // Without an island (between runs, or before the login) there is no ground to redraw.
  const Ref<IInstanceDataModule> instances = GameApp::Resolve<IInstanceDataModule>();
  if (!instances || instances->IsSwitching) return;
  using enum LocalMessageType;
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case CC_ENTER_FARMSCENE:
      if (!IsNormalAccount()) return;
      RefreshLockGround();
      return TryRefreshTaskLockGround();
    case CompletedTask:
      return TryRefreshTaskLockGround();
    case CC_Unlock_Building:
    case CC_RepaireFinishedBuilding:
      return RefreshLockGround();
    case RegionUnlock:
      // The payload's type is checked before it is read, and an event that carries anything else
      // is ignored.
      if (event.m_eventData.Is<std::vector<int>>()) {
        const auto regions = event.Data<std::vector<int>>();
        if (!regions.empty()) OnUnLockDataChangeEvent(regions);
      }
      return;
    case CC_RefreshGridLayer:
      if (IsGM::Get()) RefreshLockLayer();
      return;
    default:
      return;
  }
}

void WorldLockController::Init() {
  _cacheUnlockTileDict.clear();
  if (const Handle<World> world = World::Current()) world->ClearSimGrid();
}

void WorldLockController::RefreshMap() {
  if (const Handle<World> world = World::Current()) world->ClearSimGrid();
}

bool WorldLockController::IsLastBoss(int passLevel) const {
  return BossCfg::Instance().IsLastBossInLevel(passLevel);
}

// While the region module cannot be resolved, every region counts as locked.
bool WorldLockController::IsUnlockGround(int regionId) const {
  const Ref<IRegionDataModule> regions = GameApp::Resolve<IRegionDataModule>();
  return regions && std::ranges::count(regions->GetAllUnlockRegion(), regionId) > 0;
}

// A 0 in the map means that no region claimed the cell, which is treated as locked for good.
int WorldLockController::LockIdAt(Vec3i cell) const {
  const int lockId = _gridLockMap[cell];
  return lockId == 0 ? CConst::ForeverLockTileId : lockId;
}

// Gives the row's key, not its region id, and 0 for a cell that is off the map, not locked or
// without a row.
int WorldLockController::GetTapRegionInfo(Vec3i cell) const {
  if (!LockMap::Contains(cell.x, cell.y) || !IsLockTile(cell)) return 0;
  const Ref<GroundLock_tile> row =
      GroundLockCfg::Instance().GetCfgDataById(InstanceId(), LockIdAt(cell));
  return row ? row->ID : 0;
}

void WorldLockController::SetTile(Vec3i cell, int regionId) {
  SetTile(cell, TileCfg::Instance().GetCfgDataById(regionId), regionId);
}

void WorldLockController::SetTile(Vec3i cell, Ref<Ground_tile> row, int regionId) {
  // A region without a ground row of its own gets the common lockable tile, but the lock map still
  // receives the real region id, so a tap finds the right region.
  if (!row) row = TileCfg::Instance().GetCfgDataById(CConst::Can_Lock_GroundTile_ID);
  if (const Handle<World> world = World::Current()) world->SetGroundTile(row, cell);
  Save2LockMap(cell, regionId);
}

void WorldLockController::SetTileUnlock(Vec3i cell, int tileType) {
  if (const Handle<World> world = World::Current()) world->SetTileUnlockStatus(cell, tileType);
  Save2LockMap(cell, CConst::UnlockTileId);
}

void WorldLockController::OnUnLockDataChangeEvent(const std::vector<int>& unlockRegions) {
  const GroundLockCfg& regions = GroundLockCfg::Instance();
  for (const int regionId : unlockRegions) {
    const Ref<GroundLock_tile> row = regions.GetCfgDataById(InstanceId(), regionId);
    // A region of another island opens nothing here.
    if (!row) continue;
    for (const Vec3i cell : regions.Get(InstanceId(), regionId)) SetTileUnlock(cell, row->TileType);
  }
}

void WorldLockController::RefeshIslandTile(int islandId) {
  const GroundLockCfg& regions = GroundLockCfg::Instance();
  const std::string island = std::to_string(islandId);
  // These rows belong to instance 0, not to the island that InstanceId() gives.
  for (const Ref<GroundLock_tile>& row : regions.GetAll(0, Type::IslandUnLock)) {
    if (std::to_string(row->RegionId).find(island) == std::string::npos) continue;
    for (const Vec3i cell : regions.Get(0, row->RegionId)) SetTileUnlock(cell, row->TileType);
  }
}

int WorldLockController::GetAllCount(const Rows& rows) const {
  int count = 0;
  for (const Ref<GroundLock_tile>& row : rows) {
    // The same test as in Visible(), so regions that are left undrawn there do not hold the
    // loading bar back.
    if (IsNormalAccount() && !BigRegionDataModule->IsUnlock(row->BigRegionId)) continue;
    count += CountItems(row->TilePos);
  }
  return count;
}

int WorldLockController::GetProgressAllCount() const {
  return GetAllCount(_whiteCfgDatas) + GetAllCount(_gridLockCfgDatas) +
         GetAllCount(_guideLockCfgDates) + GetAllCount(_taskLockCfgDates) +
         GetAllCount(_buyLockCfgDatas);
}

// Works on its own copy, so the stored lists stay whole. Accounts that are not normal see every
// row.
WorldLockController::Rows WorldLockController::Visible(Rows rows) const {
  if (IsNormalAccount()) {
    std::erase_if(
        rows, [&](const auto& row) { return !BigRegionDataModule->IsUnlock(row->BigRegionId); });
  }
  return rows;
}

Task<> WorldLockController::CountCell(int batch) {
  ++_progress;
  // The count runs on across the passes and is not reset between them. After 250 white cells, the
  // first wait at a batch of 300 comes 50 cells later.
  if (++_cellCount % batch != 0) co_return;
  if (batch == kWhiteBatch) Log::Debug("{0} cells of open ground", _cellCount);
  co_await NextFrame();
  // The pass fills the bar from 0.8 to 0.85: 500 of 1000 cells give 0.5 * 0.05 + 0.8 = 0.825. A
  // total of 0 counts as finished and avoids the division.
  const float share = _progressTotal > 0 ? float(_progress) / float(_progressTotal) : 1.f;
  LoaderBarUI::SendDownloadParam(share * 0.05f + 0.8f, kProgressText, 0);
}

Task<> WorldLockController::RefreshLockGrid() {
  const GroundLockCfg& regions = GroundLockCfg::Instance();
  const int island = InstanceId();
  _whiteCfgDatas = regions.GetAll(island, Type::WhiteTile);
  _gridLockCfgDatas = regions.GetAll(island, Type::GridUnlock);
  _guideLockCfgDates = regions.GetAll(island, Type::GuideUnlock);
  _taskLockCfgDates = regions.GetAll(island, Type::TaskUnLock);
  _buyLockCfgDatas = regions.GetAll(island, Type::BuyUnLock);
  _whiteCfgRegionId = regions.GetInitGegionId(island, Type::WhiteTile);
  _world = World::Current();
  // The old map goes before any drawing, so cells that no region claims any more fall back to 0.
  _gridLockMap = LockMap();
  _cellCount = _progress = 0;
  // Needs the five lists above, as the total is counted from them.
  _progressTotal = GetProgressAllCount();
  if (_world) _world->SetAllNullGrid();
  // The passes are awaited one after another, so where two regions list the same cell, the later
  // pass writes it last.
  co_await OpenWhiteGround();
  co_await DrawRegions(Visible(_gridLockCfgDatas), kGridBatches.open, kGridBatches.locked);
  co_await DrawRegions(Visible(_guideLockCfgDates), kGuideBatches.open, kGuideBatches.locked);
  co_await DrawRegions(Visible(_taskLockCfgDates), kTaskBatches.open, kTaskBatches.locked);
  // Land for sale is drawn as well, so that a tap on it finds its row and offers its price.
  co_await DrawRegions(Visible(_buyLockCfgDatas), kBuyBatches.open, kBuyBatches.locked);
  if (IsGM::Get()) SeedEditorData();
}

Task<> WorldLockController::OpenWhiteGround() {
  // Loops over a copy, because the coroutine is suspended between cells and the member list could
  // be replaced meanwhile.
  for (const Ref<GroundLock_tile>& row : Rows(_whiteCfgDatas)) {
    for (const Vec3i cell : GroundLockCfg::Instance().Get(row->ID)) {
      SetTileUnlock(cell, row->TileType);
      co_await CountCell(kWhiteBatch);
    }
  }
}

// `rows` is taken by value so that it lives in the coroutine through its waits; the callers pass
// temporaries.
Task<> WorldLockController::DrawRegions(Rows rows, int openBatch, int lockedBatch) {
  for (const Ref<GroundLock_tile>& row : rows) {
    // The ground row and the open state are the same for the whole region, so both are looked up
    // once, not for each cell.
    const Ref<Ground_tile> ground = TileCfg::Instance().GetCfgDataById(row->RegionId);
    const bool open = IsUnlockGround(row->RegionId);
    for (const Vec3i cell : GroundLockCfg::Instance().Get(InstanceId(), row->RegionId)) {
      if (open) {
        SetTileUnlock(cell, row->TileType);
      } else {
        SetTile(cell, ground, row->RegionId);
      }
      co_await CountCell(open ? openBatch : lockedBatch);
    }
  }
}

}  // namespace thornvale
