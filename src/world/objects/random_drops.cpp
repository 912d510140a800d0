/*
 * Runs the exchange with the server that puts dropped buildings on free ground, once for the
 * collectables and once for the other drops. When a timer ends, a module asks what to drop; the
 * reply names a building and a big region, the search lists cells with room for it, and the list
 * goes back. The server then names one cell, which is checked against the world as it stands by
 * then, and the last reply redraws it. Collectables keep a timer for each drop type and take turns
 * through _isRandoming; the other module has one timer and waits for _isinit.
 */
#include "world/objects/random_drops.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/direction_gift.h"
#include "config/common_cfg.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "launch/states/login_state.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/instance.h"
#include "protos/map_objects.h"
#include "protos/map_records.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "tables/RandomCollecting.h"
#include "world/objects/replies.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kRange[] = "RandomDropRange";
constexpr int kEnterIsland = 4003;
constexpr float kRetrySeconds = 1;
// A search whose answer never came stops holding back the next one after this long.
constexpr double kStaleSearchSeconds = 30;

// Size in cells, columns along x and rows along y. An id without a table row counts as one cell by
// one.
Vec2i Extent(int buildcid) {
  const Ref<Ground_tile> row = Ground_tile::Get(buildcid);
  return row ? Vec2i(row->Col, row->Row) : Vec2i(1);
}

// Every ring cell round the footprint, out to `rings`, must be free too.
std::optional<Vec3i> FirstBlockedRingCell(Vec3i origin, Vec2i footprint, int rings) {
  // Goes from the innermost ring outwards, so the cell returned lies on the nearest blocked ring.
  // A footprint of 2 by 1 at (5, 5) has as its first ring the border of x 4 to 7 and y 4 to 6,
  // which is 10 cells.
  for (int ring = 1; ring <= rings; ++ring) {
    for (int x = origin.x - ring; x < origin.x + footprint.x + ring; ++x) {
      for (int y = origin.y - ring; y < origin.y + footprint.y + ring; ++y) {
        // The loops cover the whole rectangle; this leaves out its inside, which is the footprint
        // and the rings already looked at.
        const bool onRing = x == origin.x - ring || x == origin.x + footprint.x + ring - 1 ||
                            y == origin.y - ring || y == origin.y + footprint.y + ring - 1;
        if (onRing && !EmptyCellSearch::IsFree({x, y, 0}, 1, 1)) return Vec3i(x, y, 0);
      }
    }
  }
  return std::nullopt;
}

// Does nothing while there is no world, as when a reply comes after the map was left.
void RedrawCell(int x, int y) {
  if (const Handle<World> world = World::Current())
    world->ClearAndUpdateBuilding(std::vector<Vec3i>{{x, y, 0}}, false);
}

}  // namespace

// The cell is the corner with the lowest x and y, and its z plays no part. Without a world nothing
// counts as free, so a search then finds no cells.
bool EmptyCellSearch::IsFree(Vec3i cell, int width, int height) {
  const Handle<World> world = World::Current();
  if (!world) return false;
  for (int x = cell.x; x < cell.x + width; ++x) {
    for (int y = cell.y; y < cell.y + height; ++y) {
      if (!world->CheckPos(x, y, true)) return false;
    }
  }
  return true;
}

// Works in two passes: the first gathers the region's free single cells on the current island
// without a pause, the second tests the room around each and spreads over frames. The result is
// empty if no cell has room.
Task<std::vector<Ref<protos::PVection3>>> EmptyCellSearch::Run(int buildcid, int regionID,
                                                               int range) {
  const Vec2i footprint = Extent(buildcid);
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  std::vector<Vec3i> candidates;
  for (const Ref<GroundLock_tile>& row : GroundLockCfg::Instance().GetAll(island)) {
    if (row->BigRegionId != regionID) continue;
    for (const Vec3i cell : GroundLockCfg::Instance().Get(row->ID)) {
      if (IsFree(cell, 1, 1)) candidates.push_back(cell);
    }
  }
  std::vector<Vec3i> blocked;
  std::vector<Ref<protos::PVection3>> grids;
  for (const Vec3i cell : candidates) {
    if (std::ranges::count(blocked, cell) > 0) continue;
    // The block is tested before the rings because it is the smaller check. For a 2 by 2 building
    // with a range of 1 it is 3 by 3 cells from the candidate; then 3 rings round the 2 by 2
    // footprint must be free, 8 by 8 cells in all.
    if (!IsFree(cell, range + footprint.x, range + footprint.y)) continue;
    if (const auto stop = FirstBlockedRingCell(cell, footprint, range + footprint.x)) {
      blocked.push_back(*stop);
    } else {
      const auto grid = grids.emplace_back(MakeRef<protos::PVection3>());
      grid->x = float(cell.x);
      grid->y = float(cell.y);
      grid->z = float(cell.z);
    }
    // Reached just by candidates that passed the block test; the others are skipped within the
    // same frame. The world can change during these waits, which is why the callers check their
    // conditions again afterwards.
    co_await NextFrame();
  }
  co_return grids;
}

void RandomCollectionDataModule::OnLoginCallBack() {
  _randomDropRange = CommonCfg::Instance().GetInt(kRange);
  _limitLevel.clear();
  // Sorted upwards, so that front() is the lowest level at which a collection unlocks.
  for (const auto& row : RandomCollecting_Main::All()) _limitLevel.push_back(row->UnlockLevel);
  std::ranges::sort(_limitLevel);
}

void RandomCollectionDataModule::subscribeEvents(EventSystem&) {
  // Replies are heard under the id of their request: the handlers are bound to the _C ids and read
  // the matching _S messages.
  BindEvent(protos::GetRandomDropTime_C::kId, {this, &RandomCollectionDataModule::OnTimes});
  BindEvent(protos::GetRandomCollectionBuildingInfo_C::kId,
            {this, &RandomCollectionDataModule::OnInfo});
  BindEvent(protos::GetRandomCollectionBuildingXY_C::kId,
            {this, &RandomCollectionDataModule::OnPlace});
  BindEvent(protos::CanSaveCollectionToDB_C::kId, {this, &RandomCollectionDataModule::OnSaved});
  BindEvent(LocalMessageType::AlreadyEnterScene, {this, &RandomCollectionDataModule::OnEnterScene});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
            {this, &RandomCollectionDataModule::OnLevelUp});
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE, {this, &RandomCollectionDataModule::OnEnterFarm});
}

bool RandomCollectionDataModule::MaySend() const {
  return LoginState::LoginIsOver() && InstanceDataModule->ExistMajorCity();
}

void RandomCollectionDataModule::OnTimes(const EventObject& event) {
  // Times kept from an earlier reply go first, so a reply that failed leaves none of them to be
  // applied later.
  _saveLoginDropTime.clear();
  if (const auto reply = ReplyInEvent<protos::GetRandomDropTime_S>(event))
    ApplyTimes(reply->timeBean);
}

// Times that come before requests may be sent are kept whole, and OnEnterScene applies them once a
// scene has been entered.
void RandomCollectionDataModule::ApplyTimes(
    const std::vector<Ref<protos::RandomDropTimeBean>>& beans) {
  if (!MaySend()) {
    _saveLoginDropTime = beans;
    return;
  }
  for (const auto& bean : beans) SetTime(bean->type, bean->time);
}

void RandomCollectionDataModule::OnEnterScene() {
  if (_saveLoginDropTime.empty()) return;
  if (!MaySend()) {
    return Log::Warning(
        "RandomCollectionDataModule AlreadyEnterScene _saveLoginDropTime count = {0}",
        _saveLoginDropTime.size());
  }
  // The exchange empties the kept list before the times are applied, so the next scene entered
  // does not start the same timers again.
  ApplyTimes(std::exchange(_saveLoginDropTime, {}));
}

void RandomCollectionDataModule::OnLevelUp() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  // Counts just when the new level is exactly one of the unlock levels. With _isReq set, the next
  // entry to the farm skips the activity view.
  if (self && std::ranges::count(_limitLevel, self->Level) > 0) _isReq = true;
}

void RandomCollectionDataModule::OnEnterFarm() {
  if (_isReq) return;
  // Set before the checks below, so they run once until ShutDown clears the flag, whether or not
  // the view opens.
  _isReq = true;
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  // With unlock levels 8, 12 and 20, a player at level 7 goes on and one at level 8 stops here.
  if (_limitLevel.empty() || !self || self->Level >= _limitLevel.front()) return;
  if (Injected<IEnterGamePopupImpl>()->IsEnabled()) return;
  const Ref<DirectionGiftDataModule> gifts = Injected<DirectionGiftDataModule>();
  if (!gifts->IsFirstEnterGame) return;
  // Cleared before the view opens, so a later entry stops at the check above.
  gifts->IsFirstEnterGame = false;
  gifts->ShowIntegralActivityView(true);
}

// Time is a Unix time in milliseconds. One that is negative or already past asks the server at
// once instead of starting a timer.
void RandomCollectionDataModule::SetTime(int dropType, int64_t time) {
  const int seconds = time >= 0 ? SecondsUntilUnixMs(time) : 0;
  if (seconds <= 0) return RequestInfo(dropType);
  // The older timer of this type must be closed before its id is overwritten, or both would fire
  // and nothing could close the first.
  if (const auto open = _dropTimeDic.find(dropType); open != _dropTimeDic.end())
    Timer::CloseOneTimer(open->second);
  _dropTimeDic[dropType] =
      Timer::OpenOneTimerWithSecond(float(seconds), {this, [this, dropType] {
                                                       // The timer has ended, so its id leaves the map
                                                       // before the request, and ShutDown does not close an
                                                       // id that is no longer its own.
                                                       _dropTimeDic.erase(dropType);
                                                       RequestInfo(dropType);
                                                     }});
}

void RandomCollectionDataModule::RequestInfo(int dropType) {
  if (!MaySend()) return;
  protos::GetRandomCollectionBuildingInfo_C request;
  request.dropType = dropType;
  NetManager::Post(request);
}

void RandomCollectionDataModule::OnInfo(const EventObject& event) {
  const auto info = ReplyInEvent<protos::GetRandomCollectionBuildingInfo_S>(event);
  if (!info) return;
  // A negative dropTime needs no search: the ids go straight back without a list of cells. Any
  // other value starts the search.
  if (info->dropTime < 0) {
    if (!MaySend()) return;
    protos::GetRandomCollectionBuildingXY_C request;
    request.buildingCid = info->buildingCid;
    request.dropType = info->dropType;
    request.groupId = info->groupId;
    NetManager::Post(request);
    return;
  }
  SearchAndSend(info);
}

// Searches take turns. The flag is raised here and lowered when a reply in OnPlace or OnSaved ends
// the round, not when the search itself is done, so it also covers the exchange that follows.
Task<> RandomCollectionDataModule::SearchAndSend(
    Ref<protos::GetRandomCollectionBuildingInfo_S> info) {
  const double since = Clock::RealTime();
  co_await WaitUntil({this, [this, since] {
                        return !_isRandoming || Clock::RealTime() - since > kStaleSearchSeconds;
                      }});
  _isRandoming = true;
  auto grids =
      co_await EmptyCellSearch::Run(info->buildingCid, info->bigRegionId, _randomDropRange);
  // Checked again because the search took frames, in which the player may have left for an island
  // without the major city.
  if (!MaySend()) co_return;
  protos::GetRandomCollectionBuildingXY_C request;
  request.buildingCid = info->buildingCid;
  request.emptyGrids = std::move(grids);
  request.dropType = info->dropType;
  request.groupId = info->groupId;
  NetManager::Post(request);
}

void RandomCollectionDataModule::OnPlace(const EventObject& event) {
  const auto place = ReplyInEvent<protos::GetRandomCollectionBuildingXY_S>(event);
  if (!place) return;
  // A time above 0 means that no place was chosen: the round ends and the timer starts for the
  // next try.
  if (place->dropTime > 0) {
    _isRandoming = false;
    return SetTime(place->dropType, place->dropTime);
  }
  // The server picked from a list that may be out of date, so the cell is tested again with its
  // margin: a 2 by 3 building with a range of 1 needs 3 by 4 free cells. The result goes back in
  // isSave, and a cell that was taken is reported too.
  const Vec2i size = Extent(place->buildingCid) + Vec2i(_randomDropRange);
  const bool free = EmptyCellSearch::IsFree({place->x, place->y, 0}, size.x, size.y);
  if (!InstanceDataModule->ExistMajorCity()) return;
  protos::CanSaveCollectionToDB_C request;
  request.x = place->x;
  request.y = place->y;
  request.dropType = place->dropType;
  request.buildingCid = place->buildingCid;
  request.groupId = place->groupId;
  request.isSave = free;
  NetManager::Post(request);
}

void RandomCollectionDataModule::OnSaved(const EventObject& event) {
  const auto saved = ReplyInEvent<protos::CanSaveCollectionToDB_S>(event);
  if (!saved) return;
  if (saved->dropTime > 0) SetTime(saved->dropType, saved->dropTime);
  // Coordinates of 0 and 0 stand for no cell.
  const bool named = saved->x != 0 || saved->y != 0;
  const bool home = InstanceDataModule->ExistMajorCity();
  if (saved->isRefresh && named && home) RedrawCell(saved->x, saved->y);
  // Without a refresh the round is over. With one, it ends here if the cell could be redrawn;
  // otherwise the flag stays up, and a waiting search goes on after kStaleSearchSeconds.
  if (!saved->isRefresh || (named && home)) _isRandoming = false;
}

// The timers must be closed here, or they would go on to ask for drops after the data was cleared.
void RandomCollectionDataModule::ShutDown() {
  for (const auto& [type, timer] : _dropTimeDic) Timer::CloseOneTimer(timer);
  _dropTimeDic.clear();
  _isReq = false;
}

void RandomDropDataModel::OnLoginCallBack() {
  _randomDropRange = CommonCfg::Instance().GetInt(kRange);
}

void RandomDropDataModel::subscribeEvents(EventSystem&) {
  // Until this event comes, UpdateData ignores times and RequestBuilding keeps waiting.
  BindEvent(kEnterIsland, {this, [this] { _isinit = true; }});
  BindEvent(protos::GetRandomDropBuilding_C::kId, {this, &RandomDropDataModel::OnBuilding});
  BindEvent(protos::GetRandomDropBuildingXY_C::kId, {this, &RandomDropDataModel::OnPlace});
  BindEvent(protos::CanSaveToDB_C::kId, {this, &RandomDropDataModel::OnSaved});
}

void RandomDropDataModel::ClearAllData(bool) {
  _isinit = false;
  _time = -1;
}

// A negative time means no drop. A time already past asks at once; otherwise the request waits for
// the timer.
void RandomDropDataModel::UpdateData(const Ref<protos::RandomDropBuildings>& updateData, bool) {
  if (updateData->time < 0 || !_isinit || !InstanceDataModule->ExistMajorCity()) return;
  const int seconds = SecondsUntilUnixMs(updateData->time);
  if (seconds <= 0) return RequestBuilding();
  _timerId = Timer::OpenOneTimerWithSecond(float(seconds), {this, [this] {
                                                              _timerId = 0;
                                                              RequestBuilding();
                                                            }});
}

void RandomDropDataModel::RequestBuilding() {
  // The timer may end after ClearAllData has lowered the flag, so the request tries again every
  // kRetrySeconds until the island is entered.
  if (!_isinit) {
    DelayedCall(kRetrySeconds, {this, &RandomDropDataModel::RequestBuilding});
    return;
  }
  if (GuideDataManager::Instance().CheckLocalTaskInfo())
    NetManager::Post(protos::GetRandomDropBuilding_C());
}

void RandomDropDataModel::OnBuilding(const EventObject& event) {
  const auto info = ReplyInEvent<protos::GetRandomDropBuilding_S>(event);
  if (!info) return;
  // No building to place: the next request goes out with its fields unset, and no search is made.
  if (info->buildingCid == 0) {
    if (GuideDataManager::Instance().CheckLocalTaskInfo())
      NetManager::Post(protos::GetRandomDropBuildingXY_C());
    return;
  }
  if (InstanceDataModule->ExistMajorCity()) SearchAndSend(info);
}

Task<> RandomDropDataModel::SearchAndSend(Ref<protos::GetRandomDropBuilding_S> info) {
  auto grids =
      co_await EmptyCellSearch::Run(info->buildingCid, info->bigRegionId, _randomDropRange);
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) co_return;
  protos::GetRandomDropBuildingXY_C request;
  // If the major city was left during the search, the request still goes out, but empty, unlike
  // the collectables, which then send nothing.
  if (InstanceDataModule->ExistMajorCity()) {
    request.buildingCid = info->buildingCid;
    request.emptyGrids = std::move(grids);
    request.groupId = info->groupId;
  }
  NetManager::Post(request);
}

void RandomDropDataModel::OnPlace(const EventObject& event) {
  const auto place = ReplyInEvent<protos::GetRandomDropBuildingXY_S>(event);
  if (!place || (place->x == 0 && place->y == 0) || !InstanceDataModule->ExistMajorCity()) return;
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  const Handle<World> world = World::Current();
  protos::CanSaveToDB_C request;
  request.x = place->x;
  request.y = place->y;
  request.groupId = place->groupId;
  request.buildingCid = place->buildingCid;
  // Looks for a building on the one cell, without the margin that the collectables check. Without
  // a world the answer is false.
  request.isSave = world && !world->HasBuilding(Vec3i(place->x, place->y, 0));
  NetManager::Post(request);
}

void RandomDropDataModel::OnSaved(const EventObject& event) {
  const auto saved = ReplyInEvent<protos::CanSaveToDB_S>(event);
  // Redraws just what the server did save, at a cell other than (0, 0).
  if (!saved || (saved->x == 0 && saved->y == 0) || !saved->isSave) return;
  if (InstanceDataModule->ExistMajorCity()) RedrawCell(saved->x, saved->y);
}

}  // namespace thornvale
