/*
 * Keeps the era tasks the server sends and answers which era row, or group of rows, belongs to a
 * level. SetUp indexes the level table first; the lookups then clamp to its bounds and read its
 * groups. UpdateData feeds the task list, from which EraUpgradable decides, together with the
 * cottage's state and the player's level, whether the next upgrade may start. The upgrade itself
 * is a building request for the cottage, and LevelUpProgress presents the result once the new
 * level is in.
 */
#include "tasks/era_upgrade_impl.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/factory.h"
#include "protos/player_records.h"
#include "protos/task_records.h"
#include "tables/AgeLevelUp.h"
#include "tasks/era_upgrade_extensions.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/task_handler.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kModule[] = "EraUpgradeImpl";
constexpr int kCottage = EraUpgradeConst::PostUpgradeMainBuildingId;
constexpr int kMainIsland = 100000;
constexpr int kPartialUpdate = 0;
constexpr int kWholeList = 1;
// A task is done by its taskState alone; a full curNum is not enough for EraUpgradable.
constexpr int kDone = 0;
constexpr float kCelebrationDelay = 2;
constexpr char kRedPath[] = "Main.Farm.PlantUPLev";
// Counted done once the beginner guide that leads through them is told to the server.
constexpr int kGuideTasks[] = {50010005, 50010008};

void DispatchEvent(LocalMessageType type, Payload data = {}) {
  EventSystem::Instance().Dispatch(type, std::move(data));
}

// Without a self user this is 0, which LevelOrOwn then clamps into the table's range.
int OwnLevel() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->Level : 0;
}

bool OnHomeIsland() { return Injected<IInstanceDataModule>()->InstanceId() == kMainIsland; }

}  // namespace

void EraUpgradeImpl::SetUp() {
  // The bounds start reversed so that the first row sets both. With no rows they stay reversed,
  // which ClampLevel tests for, as std::clamp is undefined when the low bound exceeds the high
  // one.
  _minLevel = std::numeric_limits<int>::max();
  _maxLevel = std::numeric_limits<int>::min();
  _bigEraDataDic.clear();
  for (const Ref<AgeLevelUp_Data>& row : AgeLevelUp_Data::All()) {
    _minLevel = std::min(_minLevel, row->id);
    _maxLevel = std::max(_maxLevel, row->id);
    // Rows keep the table's order within their big era, and GetFirstEraId and GetEraUpgradeDesc
    // read front() and back() as its first and last level, so the table has to list levels in
    // ascending order.
    _bigEraDataDic[row->EraLeapID].push_back(row);
  }
}

// An empty table has no bounds to clamp to.
int EraUpgradeImpl::ClampLevel(int level) const {
  if (_minLevel > _maxLevel) return level;
  return std::clamp(level, _minLevel, _maxLevel);
}

// Level 0 stands for the player's own. With a table of 1 to 30 and a player at 12, 0 gives 12 and
// 45 gives 30.
int EraUpgradeImpl::LevelOrOwn(int level) const {
  return ClampLevel(level == 0 ? OwnLevel() : level);
}

// The row can still be null after clamping, when the table has a gap or is empty, so callers check
// it.
Ref<AgeLevelUp_Data> EraUpgradeImpl::GetEraData(int level) const {
  const int clamped = LevelOrOwn(level);
  const Ref<AgeLevelUp_Data> row = AgeLevelUp_Data::Get(clamped);
  if (!row) Log::Error("{0}.GetEraData() level={1}, eraData is null! ", kModule, clamped);
  return row;
}

// An unknown id gives an empty list, not an error.
IEraUpgradeModule::Rows EraUpgradeImpl::BigEra(int eraLeapId) const {
  const auto found = _bigEraDataDic.find(eraLeapId);
  return found == _bigEraDataDic.end() ? Rows{} : found->second;
}

IEraUpgradeModule::Rows EraUpgradeImpl::GetEraDataList(int level) const {
  return GetEraDataList(GetEraData(level));
}

IEraUpgradeModule::Rows EraUpgradeImpl::GetEraDataList(const Ref<AgeLevelUp_Data>& eraData) const {
  return eraData ? BigEra(eraData->EraLeapID) : Rows{};
}

// At the top level the step up is clamped back, so the last row is returned rather than null.
Ref<AgeLevelUp_Data> EraUpgradeImpl::GetNextEraData(int level) const {
  return GetEraData(LevelOrOwn(level) + 1);
}

// Moves up one level first and then takes the big era after that level's row, so the result
// depends on where the next level falls.
IEraUpgradeModule::Rows EraUpgradeImpl::GetNextEraDataList(int level) const {
  return GetNextEraDataList(GetEraData(LevelOrOwn(level) + 1));
}

IEraUpgradeModule::Rows EraUpgradeImpl::GetNextEraDataList(
    const Ref<AgeLevelUp_Data>& eraData) const {
  if (!eraData) return {};
  // With big eras 1 to 3, a row of era 2 gives the rows of era 3, and a row of era 3 gives its
  // own, as there is no era 4. Callers thus get a list to show even at the end of the table.
  return _bigEraDataDic.contains(eraData->EraLeapID + 1) ? BigEra(eraData->EraLeapID + 1)
                                                         : BigEra(eraData->EraLeapID);
}

Ref<AgeLevelUp_Data> EraUpgradeImpl::GetPreEraData(int level) const {
  return GetEraData(LevelOrOwn(level) - 1);
}

IEraUpgradeModule::Rows EraUpgradeImpl::GetPreEraDataList(int level) const {
  return GetPreEraDataList(GetEraData(LevelOrOwn(level) - 1));
}

IEraUpgradeModule::Rows EraUpgradeImpl::GetPreEraDataList(
    const Ref<AgeLevelUp_Data>& eraData) const {
  if (!eraData) return {};
  return _bigEraDataDic.contains(eraData->EraLeapID - 1) ? BigEra(eraData->EraLeapID - 1)
                                                         : BigEra(eraData->EraLeapID);
}

std::string EraUpgradeImpl::GetEraName(int level) const {
  const Ref<AgeLevelUp_Data> row = GetEraData(level);
  return row ? EraUpgradeExtensions::GetEraName(*row) : std::string();
}

Ref<AgeLevelUp_Task> EraUpgradeImpl::GetEraTask(int taskId) const {
  const Ref<AgeLevelUp_Task> row = AgeLevelUp_Task::Get(taskId);
  if (!row) Log::Error("{0}.GetEraTask() taskId={1}, eraTask is null! ", kModule, taskId);
  return row;
}

// A partial update changes the stored records in place, matched by taskId, and a whole list
// replaces them. The whole list has to come first, since a partial update adds no tasks: an
// unknown id is logged and skipped while the rest still apply.
void EraUpgradeImpl::UpdateData(const Ref<protos::AgeTaskBean>& updateData,
                                bool hasLoginSyncAllData) {
  if (!updateData) return;
  if (updateData->type == kPartialUpdate) {
    for (const Ref<protos::AgeTaskList>& update : updateData->ageTaskList) {
      const auto stored =
          std::ranges::find(_taskList, update->taskId, &protos::AgeTaskList::taskId);
      if (stored == _taskList.end()) {
        Log::Error("{0}.UpdateData() Invalid taskId: {1}", kModule, update->taskId);
        continue;
      }
      (*stored)->curNum = update->curNum;
      (*stored)->taskState = update->taskState;
    }
  } else if (updateData->type == kWholeList) {
    _taskList = updateData->ageTaskList;
  } else {
    Log::Error("{0}.UpdateData() Invalid data type: {1}", kModule, updateData->type);
  }
  // During the login sync only the data is stored; the red mark and the ready event are left out.
  if (hasLoginSyncAllData) return;
  RedManager::Instance().Refresh(kRedPath, "");
  if (EraUpgradable()) DispatchEvent(LocalMessageType::TASK_UPDATE_READY_STATE);
}

// The checks run from cheap to costly: the cottage is looked up only once all tasks are done. At
// the highest level the answer is false even with every task done, because there is no era to go
// to.
bool EraUpgradeImpl::EraUpgradable() const {
  const bool allDone = std::ranges::all_of(
      _taskList, [](const Ref<protos::AgeTaskList>& task) { return task->taskState == kDone; });
  return allDone && !AgeIsInUpgrade() && OwnLevel() < _maxLevel;
}

bool EraUpgradeImpl::AgeIsInUpgrade() const {
  const Ref<BuildingData> cottage = Injected<IBuildingDataModule>()->GetBuildingByCid(kCottage);
  if (!cottage) {
    // Only the home island has the cottage; while another island is shown its absence is no fault.
    if (OnHomeIsland())
      Log::Error("{0}.AgeIsInUpgrade() buildingCid={1}, buildingData is null! ", kModule, kCottage);
    return false;
  }
  // The era's upgrade is the cottage's own building upgrade, so its repairing state tells whether
  // one is running.
  return Injected<BuildingUpdataDataModuleImp>()->IsRepairing(cottage->sid);
}

// Returns 0 for a missing cottage or an sid that is not a number, each logged under the caller's
// name, and the callers take 0 as a reason to send nothing.
int EraUpgradeImpl::CottageSid(const char* caller) const {
  const Ref<BuildingData> cottage = Injected<IBuildingDataModule>()->GetBuildingByCid(kCottage);
  if (!cottage) {
    Log::Error("{0}.{1}() buildingCid={2}, buildingData is null! ", kModule, caller, kCottage);
    return 0;
  }
  const std::optional<int> sid = TryParseInt(cottage->sid);
  if (!sid)
    Log::Error("{0}.{1}() buildingCid={2}, buildingSid={3}", kModule, caller, kCottage,
               cottage->sid);
  return sid.value_or(0);
}

void EraUpgradeImpl::EraUpgrade() {
  const int sid = CottageSid("EraUpgrade");
  if (sid == 0) return;
  protos::FactoryBuildingUpTime_C request;
  request.sid = sid;
  NetManager::Post(request);
}

// Sends the same request as EraUpgrade, then moves the guide on and closes the era view. Without a
// usable cottage sid it returns before all three, so the view stays open.
void EraUpgradeImpl::EraUpgrade2() {
  const int sid = CottageSid("EraUpgrade2");
  if (sid == 0) return;
  protos::FactoryBuildingUpTime_C request;
  request.sid = sid;
  NetManager::Post(request);
  DispatchEvent(LocalMessageType::CC_GUIDE_MAINHOMEUPDATE);
  if (Game::UI()->IsOpened("EraUpgradeView")) Game::UI()->CloseView("EraUpgradeView");
}

Ref<ITaskHandler> EraUpgradeImpl::GetTaskHandler(int taskType) {
  return GetTaskHandler(static_cast<TaskType>(taskType));
}

Ref<ITaskHandler> EraUpgradeImpl::GetTaskHandler(TaskType type) {
  const auto cached = _taskHandlerDic.find(type);
  if (cached != _taskHandlerDic.end()) return cached->second;
  // The result is stored as it comes, null included, so a type is created once and callers must
  // test the handler.
  return _taskHandlerDic[type] = MainTaskModule::CreateTaskHandler(type);
}

// Touches the local records only: it sends nothing and does not raise the ready event that
// UpdateData does.
void EraUpgradeImpl::UpdateFourceGuide() {
  for (const Ref<protos::AgeTaskList>& task : _taskList) {
    if (std::ranges::find(kGuideTasks, task->taskId) == std::end(kGuideTasks)) continue;
    task->taskState = kDone;
    task->curNum = 1;
  }
}

// The record is applied already, so the player's level is the new one.
void EraUpgradeImpl::LevelUpProgress(const Ref<protos::User>& record) {
  const bool ownIsland = Utility::IsSelfCityScene();
  // Above level 1 the popup waits for the building's celebration, and on the home island
  // mPauseShowUI is set meanwhile. At level 1 or below there is no celebration, so the flag is
  // cleared and the popup goes into the sequence here.
  if (OwnLevel() > 1) {
    if (OnHomeIsland()) mPauseShowUI = true;
    DispatchEvent(LocalMessageType::Play_Fire_Action);
    Celebrate(record);
  } else {
    mPauseShowUI = false;
    ShowUIFormChunkSetting view(
        ownIsland ? SequenceLineChunkGroupType::Other : SequenceLineChunkGroupType::FarmState,
        "EraUpgrade2", std::pair(record->ageLevel, record->addViValueWhenLevelUp));
    view.Tagged("Open Level Up View");
    Game::Sequence()->Insert(view);
  }
  // Sent on both paths; Celebrate is not awaited, so listeners need not wait for its delay.
  DispatchEvent(LocalMessageType::EVENT_ERA_LEVEL_UP, record->ageLevel);
}

// The building's celebration queues the reward popup itself.
Task<> EraUpgradeImpl::Celebrate(Ref<protos::User> record) {
  co_await DelayReal(kCelebrationDelay);
  DispatchEvent(LocalMessageType::CelebratingBuilding, record);
}

}  // namespace thornvale
