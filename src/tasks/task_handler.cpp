/*
 * Holds what the task handlers have in common: binding a task, letting events through to
 * DoTrigger, reading and writing its counts, and leaving a hint for the go-to. SetTask has to come
 * first for most of this, as an unbound handler ignores triggers and count changes and has no row.
 * FixBuildingCheckError sends the bound task's id to the server, then places the buildings of the
 * reply in the world and has the gift buildings asked for again.
 */
#include "tasks/task_handler.h"

#include <stdexcept>

#include "buildings/building_data.h"
#include "buildings/building_feeds.h"
#include "core/game.h"
#include "core/timer.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "protos/task.h"
#include "tables/Ground.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module_impl.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kRecheckSettleSeconds = 1;

void PlaceCheckedBuildings(const std::vector<Ref<protos::batchBuildInfo>>& buildings) {
  const Handle<World> world = World::Current();
  if (!world) return;
  for (const auto& building : buildings) {
    const Vec3i cell(building->x, building->y, 0);
    world->OnRecoveryBuilding(cell, building->cid > 0);
    world->SetBuildingTile(building->sid, Ground_tile::Get(building->cid), cell,
                           building->isTurn > 0);
  }
}

}  // namespace

// The int64_t 7 and the text "7" both give 7; the text "x" and an index past the end give 0.
// Callers thus cannot tell a real 0 from a missing value.
int ParamInt(const std::vector<Payload>& params, size_t index) {
  if (index >= params.size()) return 0;
  const Payload& param = params[index];
  if (param.Is<int64_t>()) return static_cast<int>(param.GetOr<int64_t>());
  if (param.Is<std::string>()) return TryParseInt(param.Get<std::string>()).value_or(0);
  return 0;
}

void BaseTaskHandler::SetTask(const Ref<MainTask>& task) {
  if (!task) throw std::invalid_argument("you set taskModel is empty");
  _task = task;
  // Init runs once _task is set, so an override may already use Row and the counts.
  Init();
}

bool BaseTaskHandler::GetTargetCurrentCount(Counts& counts) {
  if (!DoCheckTaskOnInitialize() || !_task) return false;
  // The full totals are handed out as the current counts, which is what makes the task start out
  // met.
  counts = _task->TotalCount();
  return true;
}

void BaseTaskHandler::Trigger(const std::vector<Payload>& params) {
  if (_task && _task->IsWiping() && !_task->HasDialog()) DoTrigger(params);
}

void BaseTaskHandler::CacheGuideParam(int index) {
  const auto [key, value] = CacheGuideParam();
  if (const auto module = GameApp::Resolve<IMainTaskModule>()) {
    // A hint value of 0 gives way to the index: {Farm, 0} with index 5 stores 5, {Farm, 8} stores
    // 8.
    module->SetGuideParam(key, value != 0 ? value : index);
  }
}

void BaseTaskHandler::SetCurrentCount(int id, int count) {
  if (_task) _task->SetCurrentCount(id, count);
}

int BaseTaskHandler::GetCurrentCount(int id) const {
  return _task ? _task->GetCurrentCount(id) : 0;
}

BaseTaskHandler::Counts BaseTaskHandler::IEnumerableTargetCount() const {
  return _task ? _task->TargetCount().entries() : Counts();
}

Ref<MainTask_Data> BaseTaskHandler::Row() const { return _task ? _task->MainTaskData() : nullptr; }

bool BaseTaskHandler::IscheckTaskBuildInFog(const BuildingData& building) const {
  const Ref<MainTask_Data> row = Row();
  // Only rows with isTaskFogComplete 1 are concerned; for them a '-' in the building's sid marks
  // it as standing in fog.
  return row && row->isTaskFogComplete == 1 && building.sid.find('-') != std::string::npos;
}

void BaseTaskHandler::FixBuildingCheckError() {
  const Ref<MainTask_Data> row = Row();
  if (isSend || !row) return;
  protos::CheckTaskFungas_C request;
  request.taskId = row->id;
  // Set before the post, so a second call returns early until a reply or a refusal clears it.
  isSend = true;
  // The callbacks hold this reference, which keeps the handler alive until the answer arrives.
  const Ref<BaseTaskHandler> self(this);
  NetManager::Post(
      request,
      {self,
       [self](const Ref<protos::CheckTaskFungas_S>& reply) {
         self->isSend = false;
         BuildingFeeds::Instance().RequestForAny(reply->buildingInfos);
         PlaceCheckedBuildings(reply->buildingInfos);
         // The timer has no owner and captures nothing, so it fires even if the handler has gone
         // by then.
         Timer::OpenOneTimerWithSecond(
             kRecheckSettleSeconds,
             {kNoOwner, [](const Payload&) {
                Game::Event().Dispatch(LocalMessageType::CC_RepaireFinishedBuilding);
                RequestData::RequestGiftBuildingInfo(Injected<IInstanceDataModule>()->InstanceId());
              }});
       }},
      // A refused check may be asked again, or the handler would never check again.
      {self, [self](int) { self->isSend = false; }});
}

}  // namespace thornvale
