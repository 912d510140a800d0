/*
 * Keeps the client in step with things the server makes appear over time: free resources by area,
 * the box an elf drops, and collectables by type. For resources and collectables, a server time
 * starts a timer, the end of the timer posts a request, and the reply redraws the cells it names.
 * For collectables the reply also carries the next end time, which closes the loop. A time already
 * past is asked about directly, with PastTimes stopping repeats. The box module uses its timer
 * only as a cooldown.
 */
#include "world/objects/free_res_data_module.h"

#include <algorithm>

#include "core/client_state.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/elves.h"
#include "protos/map_objects.h"
#include "protos/map_records.h"
#include "protos/plant_growth.h"
#include "world/objects/replies.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kHomeIsland = 100000;

Vec3i CellOf(const protos::PVection3& cell) {
  // The casts cut off fractions, and z is always 0.
  return {static_cast<int>(cell.x), static_cast<int>(cell.y), 0};
}

std::vector<Vec3i> CellsOf(const std::vector<Ref<protos::PVection3>>& cells) {
  std::vector<Vec3i> found;
  for (const auto& cell : cells) found.push_back(CellOf(*cell));
  return found;
}

void Redraw(const std::vector<Ref<protos::PVection3>>& cells, bool isJump = false) {
  if (const Handle<World> world = World::Current())
    world->ClearAndUpdateBuilding(CellsOf(cells), isJump);
}

}  // namespace

void FreeResDataModule::UpdateData(
    const std::vector<Ref<protos::FreeResourceAreaRefreshTime>>& rows, bool) {
  freeResData = rows;
  for (const auto& row : rows) SetTimer(*row);
}

// A time that has passed is asked about once: the server answers with the area's next time, and
// were that past again, asking at every answer would never end.
void FreeResDataModule::SetTimer(const protos::FreeResourceAreaRefreshTime& row) {
  // A zero time is asked about at once with isFocus true, which is sent as isRefreshNow; the timer
  // and past-time paths send false.
  if (row.refreshTime == 0) return ReqFreashAreaTimer(row.areaId, true);
  const int seconds = SecondsUntilUnixMs(row.refreshTime);
  if (seconds < 1) {
    if (_askedAt.FirstAsk(row.areaId, row.refreshTime)) ReqFreashAreaTimer(row.areaId, false);
    return;
  }
  // The old timer goes first, so an area has at most one running and asks once when it ends.
  CloseTimer(row.areaId);
  const int area = row.areaId;
  freeResTimeData[area] =
      Timer::OpenOneTimerWithSecond(float(seconds), {this, [this, area] {
                                                       // The id is erased before the request, as the timer
                                                       // has fired and CloseTimer must not find it again.
                                                       freeResTimeData.erase(area);
                                                       OnTimerCountDown(area);
                                                     }});
}

void FreeResDataModule::CloseTimer(int area) {
  if (const auto running = freeResTimeData.find(area); running != freeResTimeData.end()) {
    Timer::CloseOneTimer(running->second);
    freeResTimeData.erase(running);
  }
}

void FreeResDataModule::ResetAllTimer() {
  // Loops over a copy, so replacing freeResData while SetTimer posts requests cannot upset the
  // loop.
  for (const auto& row : std::vector(freeResData)) SetTimer(*row);
}

void FreeResDataModule::ReqFreashAreaTimer(int area, bool isFocus) {
  const Handle<World> world = World::Current();
  if (!world) return;
  for (const Vec3i cell : GroundLockCfg::Instance().Get(kHomeIsland, area)) {
    // The first cell of the area that passes CheckPos is enough: one request is posted for the
    // whole area. If no cell passes, nothing is sent.
    if (!world->CheckPos(cell.x, cell.y, true)) continue;
    protos::RefreshResource_C request;
    request.areaId = area;
    request.isRefreshNow = isFocus;
    NetManager::Post(request);
    return;
  }
}

void FreeResDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::RefreshResource_C::kId);
  BindEvent(protos::RefreshResourceArea_C::kId);
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE);
}

void FreeResDataModule::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_ENTER_FARMSCENE)) {
    // Cells from a RefreshResourceArea reply wait here until the farm scene is entered. The
    // exchange empties the field, so entering again does not redraw them.
    if (CatchLoginData) Redraw(std::exchange(CatchLoginData, nullptr)->vection);
    return;
  }
  if (!InstanceDataModule->ExistMajorCity()) return;
  if (event.Is(protos::RefreshResource_C::kId)) {
    if (const auto reply = ReplyInEvent<protos::RefreshResource_S>(event)) Redraw(reply->vection);
  } else if (event.Is(protos::RefreshResourceArea_C::kId)) {
    if (const auto reply = ReplyInEvent<protos::RefreshResourceArea_S>(event))
      CatchLoginData = reply;
  }
}

void FreeResDataModule::ShutDown() {
  freeResData.clear();
  for (const auto& [area, timer] : freeResTimeData) Timer::CloseOneTimer(timer);
  freeResTimeData.clear();
  // Forgetting the asked times lets the same past time be asked about again after a reset.
  _askedAt.Clear();
}

bool DailyBuildingBuildingBoxDataModuleImpl::TryCreateBox(int sid, Vec3i cellPos) {
  const Handle<World> world = World::Current();
  // A cell of all zeros stands for no cell and is refused.
  if (cellPos == Vec3i(0) || Timer::IsTimerOpen(timer) || !world) return false;
  if (world->IsLockTile(cellPos, false) || world->HasBuilding(cellPos)) return false;
  protos::TryCreateBuildingBox_C request;
  request.x = cellPos.x;
  request.y = cellPos.y;
  request.sid = sid;
  NetManager::Post(request);
  // True means that the request was posted, not that the box exists; the cooldown starts with the
  // reply.
  return true;
}

void DailyBuildingBuildingBoxDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(protos::TryCreateBuildingBox_C::kId,
            {this, &DailyBuildingBuildingBoxDataModuleImpl::OnBoxCreated});
}

void DailyBuildingBuildingBoxDataModuleImpl::OnBoxCreated(const EventObject& event) {
  const auto reply = ReplyInEvent<protos::TryCreateBuildingBox_S>(event);
  if (!reply) return;
  const int seconds = TimeUtil::InterVal(reply->countDownTime);
  // The callback is empty because TryCreateBox only checks whether the timer is still open.
  if (seconds > 0) timer = Timer::OpenOneTimerWithSecond(float(seconds), {});
}

void DailyBuildingBuildingBoxDataModuleImpl::ShutDown() {
  if (Timer::IsTimerOpen(timer)) Timer::CloseOneTimer(timer);
  timer = 0;
}

void CollectGrowthDataModule::StartTimer(const Ref<protos::PlantGrowthData>& plantGrowthData) {
  if (!plantGrowthData) return;
  const int type = plantGrowthData->type;
  const int seconds = SecondsUntilUnixMs(plantGrowthData->endTime);
  // The running timer is closed even if the new end time is past, so an outdated one cannot fire
  // later.
  if (const auto running = collectGrowthTimeDic.find(type); running != collectGrowthTimeDic.end()) {
    Timer::CloseOneTimerImmediately(running->second);
    collectGrowthTimeDic.erase(running);
  }
  if (seconds <= 0) {
    // If the server answers with end time 1000, already past, it is asked once; another 1000 is
    // ignored, while a 2000 that is also past is asked about again.
    if (_askedAt.FirstAsk(type, plantGrowthData->endTime)) ReqCollectGrowth(type);
    return;
  }
  collectGrowthTimeDic[type] =
      Timer::OpenOneTimerWithSecond(float(seconds), {this, [this, type] {
                                                       collectGrowthTimeDic.erase(type);
                                                       ReqCollectGrowth(type);
                                                     }});
}

void CollectGrowthDataModule::ReqCollectGrowth(int type) {
  // When this check fails nothing is posted, and the type gets no new timer until other growth
  // data arrives.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  protos::GetPlantGrowthInfo_C request;
  request.type = type;
  NetManager::Post(request);
}

void CollectGrowthDataModule::Growth(const Ref<protos::PVection3>& pVection3) {
  // A cell whose x and y both truncate to 0 means that nothing has grown.
  if (!pVection3 || (int(pVection3->x) == 0 && int(pVection3->y) == 0)) return;
  // Outside the farm state the cell is dropped rather than kept for later.
  if (!ClientState::IsCurrent(ClientState::STATE_BUILDFARM)) return;
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) return;
  Redraw({pVection3}, true);
}

void CollectGrowthDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetPlantGrowthInfo_C::kId, {this, &CollectGrowthDataModule::OnOneGrown});
  BindEvent(protos::GetAllPlantGrowthInfo_C::kId, {this, &CollectGrowthDataModule::OnAllGrown});
}

void CollectGrowthDataModule::OnOneGrown(const EventObject& event) {
  const auto reply = ReplyInEvent<protos::GetPlantGrowthInfo_S>(event);
  if (!reply) return;
  StartTimer(reply->plantData);
  Growth(reply->pVection);
}

void CollectGrowthDataModule::OnAllGrown(const EventObject& event) {
  const auto reply = ReplyInEvent<protos::GetAllPlantGrowthInfo_S>(event);
  if (!reply) return;
  // Null rows and cells need no check here, since StartTimer and Growth return on them.
  for (const auto& row : reply->plantDataInfos) StartTimer(row);
  for (const auto& cell : reply->pVections) Growth(cell);
}

void CollectGrowthDataModule::ShutDown() {
  for (const auto& [type, timer] : collectGrowthTimeDic) Timer::CloseOneTimerImmediately(timer);
  collectGrowthTimeDic.clear();
  _askedAt.Clear();
}

}  // namespace thornvale
