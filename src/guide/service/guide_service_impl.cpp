/*
 * Tracks how far the player is in each guide group, decides whether a guide may start and reports
 * on the running one. _guideDic maps a group to its first Guide2 id, and _guideProgress maps it to
 * 0 for not begun, a positive id for the saved step or a negative number for finished. Login data
 * or GuideDataManager fills the progress, and step events then move it on through
 * SaveGuideBeginnerProgress, which stores it on the server or on the device.
 */
#include "guide/service/guide_service_impl.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "edit/edit_mode_manager.h"
#include "guide/guide_data_manager.h"
#include "guide/work_flow.h"
#include "guide/work_flow_service.h"
#include "guide/workflow/guide_work_flow_engines.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/guide.h"
#include "protos/login.h"
#include "services/activities/activity_type.h"
#include "services/input/gesture_service.h"
#include "social/other_build_farm_state_param.h"
#include "tables/AccountLevelUp.h"
#include "tables/GroundLock.h"
#include "tables/Guide2.h"
#include "tables/Instance.h"
#include "tables/MainTask.h"
#include "tables/Unlock.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// Guides that run again after they are over.
constexpr const char* kRepeatedGroups[] = {"taskForceGuide", "dingdanvip_3", "dingdanvip_4"};
// Instances of this InstanceType are also checked against the state of their activity before a
// guide may start there.
constexpr int kDuplicateInstanceType = 3;
// The Guide2 type of the steps that Next may advance; Next leaves other steps alone.
constexpr int kEmptyStep = 101;

Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }

int CurrentInstanceId() {
  const Ref<IInstanceDataModule> instances = Instances();
  return instances ? instances->InstanceId() : 0;
}

bool InMainCity() {
  // The id is 0 when no module is resolved, so this test must come before the module is
  // dereferenced.
  const int instance = CurrentInstanceId();
  return instance != 0 && Instances()->ExistMajorCity();
}

Ref<const Guide2_GuideData> RowOf(int id) { return Guide2_GuideData::Get(id); }

}  // namespace

void GuideServiceImpl::Loaded() { _activity = true; }

void GuideServiceImpl::ShutDown() {
  _guideDic.clear();
  _guideProgress.clear();
  _queueGuideGroup.clear();
  _curRunningWOrkFlow = nullptr;
}

void GuideServiceImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::EVENT_GUIDE_GROUP_OVER, {this, &GuideServiceImpl::OnGuideGroupOver});
  BindEvent(LocalMessageType::EVENT_GUIDE_START_ACTION, {this, &GuideServiceImpl::OnStepStarted});
  BindEvent(LocalMessageType::EVENT_GUIDE_END_ACTION, {this, &GuideServiceImpl::OnStepEnded});
  BindEvent(LocalMessageType::WorkFlow_Only_FARM, {this, [this](const EventObject& event) {
                                                     onlyFarmSid =
                                                         event.m_eventData.GetOr<std::string>();
                                                   }});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &GuideServiceImpl::OnLogin});
  BindEvent(LocalMessageType::LimitActivityStateChange,
            {this, &GuideServiceImpl::OnActivityChanged});
}

// What the running guide is doing.

Ref<WorkFlow> GuideServiceImpl::CurRunningGuide() const {
  return HasGoingGuide() ? _curRunningWOrkFlow : nullptr;
}

// A running flow with no current node, or with a node that carries no row, still counts as going.
// A row whose ID is 0 or less does not, which hides that flow from CurRunningGuide too.
bool GuideServiceImpl::HasGoingGuide() const {
  const Ref<WorkFlow>& flow = _curRunningWOrkFlow;
  if (!flow || flow->IsDestroyed() || !flow->IsRunning()) return false;
  const Ref<WorkNode> current = flow->CurrentNode();
  if (!current || current->Data.empty()) return true;
  const auto row = current->Data.front().GetOr<Ref<Guide2_GuideData>>();
  return !row || row->ID > 0;
}

// Does not ask HasGoingGuide, so a flow that has stopped but is not destroyed can still give its
// row. Callers that need a live guide check that first.
Ref<const Guide2_GuideData> GuideServiceImpl::GetCurRunningGuideData() const {
  return _curRunningWOrkFlow ? GetCurRunningGuideData(*_curRunningWOrkFlow) : nullptr;
}

Ref<const Guide2_GuideData> GuideServiceImpl::GetCurRunningGuideData(const WorkFlow& flow) {
  if (flow.IsDestroyed()) return nullptr;
  const Ref<WorkNode> current = flow.CurrentNode();
  // A node with several data entries gives no row, although HasGoingGuide reads the first of them.
  // A guide can therefore be going while this returns null, and callers must test the row as well.
  if (!current || current->Data.size() != 1) return nullptr;
  return current->Data.front().GetOr<Ref<Guide2_GuideData>>();
}

bool GuideServiceImpl::GetCurRunningTypeIsEmptyType() const {
  // No guide at all counts as the empty type, so true does not prove that a guide is running.
  if (!HasGoingGuide()) return true;
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData();
  return row && row->type == kEmptyStep;
}

bool GuideServiceImpl::IsRunningGuideGroup(const std::string& group) const {
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData();
  return row && row->Group == group;
}

void GuideServiceImpl::Next() {
  if (!HasGoingGuide()) return;
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData();
  if (row && row->type == kEmptyStep) _curRunningWOrkFlow->Root()->Next();
}

bool GuideServiceImpl::CheckCurGuideCanFinished() {
  if (!HasGoingGuide()) return false;
  const Ref<WorkNode> current = _curRunningWOrkFlow->CurrentNode();
  // The node itself decides whether it can be skipped; when OnJumpNode refuses, the flow stays
  // where it is and the caller gets false.
  if (!current || !current->OnJumpNode()) return false;
  // Read before Root()->Next(), which may move the flow off the step being logged.
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData();
  Log::Debug("新手引导 跳过当前步骤的新手引导！id = {0}", row ? row->ID : 0);
  _curRunningWOrkFlow->Root()->Next();
  return true;
}

std::optional<int> GuideServiceImpl::AvailableOf(int Guide2_GuideData::* column) const {
  if (!HasGoingGuide()) return std::nullopt;
  const Ref<const Guide2_GuideData> row = GetCurRunningGuideData();
  if (!row) return std::nullopt;
  const int id = (*row).*column;
  // Zero is passed on as a value and a negative column means none: 0 gives 0, -1 gives nullopt.
  // Callers must test the optional, not the number.
  return id >= 0 ? std::optional(id) : std::nullopt;
}

std::optional<int> GuideServiceImpl::GetAvailableBuildingID() const {
  return AvailableOf(&Guide2_GuideData::AvailableBuildingID);
}
std::optional<int> GuideServiceImpl::GetAvailableBossID() const {
  return AvailableOf(&Guide2_GuideData::AvailableBossLockID);
}
std::optional<int> GuideServiceImpl::GetAvailableFlagID() const {
  return AvailableOf(&Guide2_GuideData::AvailableFlagID);
}
std::optional<int> GuideServiceImpl::GetAvailableElfID() const {
  return AvailableOf(&Guide2_GuideData::AvailableElfID);
}

// Progress.

void GuideServiceImpl::LoadAllGuide() {
  for (const Ref<Guide2_GuideData>& row : Guide2_GuideData::All()) {
    // The first row in table order wins, so rows 201 and 202 of one group record 201. Existing
    // entries are kept too, which is why both callers clear the map before loading.
    if (!_guideDic.contains(row->Group)) _guideDic[row->Group] = row->ID;
  }
}

std::optional<int> GuideServiceImpl::FirstId(const std::string& group) const {
  const auto found = _guideDic.find(group);
  return found == _guideDic.end() ? std::nullopt : std::optional(found->second);
}

bool GuideServiceImpl::HasGuideGroup(const std::string& group) const {
  return FirstId(group).has_value();
}

void GuideServiceImpl::OnLogin(const EventObject& event) {
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  if (const auto login = event.m_eventData.As<protos::LoginResponseData>()) InitGuideData(*login);
}

// A group that the reply names twice keeps its first value.
void GuideServiceImpl::InitGuideData(const protos::LoginResponseData& login) {
  _guideDic.clear();
  _guideProgress.clear();
  LoadAllGuide();
  if (const Ref<protos::GuideData>& data = login.GuideData) {
    // The declared size is not relied on alone: a negative one becomes 0, and a size of 5 with 4
    // keys and 3 values reads 3 pairs.
    const size_t size = std::min(
        {static_cast<size_t>(std::max(data->size, 0)), data->key.size(), data->value.size()});
    for (size_t i = 0; i < size; ++i) {
      if (!_guideProgress.contains(data->key[i])) _guideProgress[data->key[i]] = data->value[i];
    }
  }
  for (const auto& [group, first] : _guideDic) {
    // Groups the reply does not name need an explicit 0, because IsCanRunGuideInternal refuses a
    // group with no entry.
    if (!_guideProgress.contains(group)) _guideProgress[group] = 0;
  }
  // Sent last, so that listeners find both maps filled.
  Broadcast(LocalMessageType::InitGuideDataFinish);
}

void GuideServiceImpl::InitLocalGuideData() {
  Log::Guard([this] {
    _guideProgress.clear();
    for (const auto& [group, index] : GuideDataManager::Instance().InitGuideData()) {
      _guideProgress[group] = index;
    }
    _guideDic.clear();
    LoadAllGuide();
    // As in InitGuideData, groups without saved progress start at 0, so both sources leave an
    // entry for every group in the table.
    for (const auto& [group, first] : _guideDic) {
      if (!_guideProgress.contains(group)) _guideProgress[group] = 0;
    }
    Broadcast(LocalMessageType::InitGuideDataFinish);
  });
}

// An id without a row counts as completed, a group without progress does not. The comparison
// relies on ids rising along a group: with 205 saved, 203 is completed, while 205 itself and 206
// are not.
bool GuideServiceImpl::CheckGuideIsCompleted(int id) const {
  const Ref<const Guide2_GuideData> row = RowOf(id);
  if (!row) return true;
  const auto progress = _guideProgress.find(row->Group);
  if (progress == _guideProgress.end()) return false;
  return progress->second < 0 || (progress->second != 0 && progress->second > id);
}

bool GuideServiceImpl::CheckGuideIsCompleted(const std::string& group) const {
  const auto progress = _guideProgress.find(group);
  if (progress == _guideProgress.end() || progress->second == 0) return false;
  if (progress->second < 0) return true;
  const Ref<const Guide2_GuideData> row = RowOf(progress->second);
  // A saved step also completes the group if its row is gone from the table or its nextId is -1. A
  // nextId of 0 does not, so such a group stays open here.
  return !row || row->nextId == -1;
}

bool GuideServiceImpl::CheckGuideIsStart(int id) const {
  const Ref<const Guide2_GuideData> row = RowOf(id);
  return !row || CheckGuideIsStart(row->Group);
}

bool GuideServiceImpl::CheckGuideIsStart(const std::string& group) const {
  const auto progress = _guideProgress.find(group);
  // A finished group also counts as started, since its progress is negative and not 0.
  return progress != _guideProgress.end() && progress->second != 0;
}

bool GuideServiceImpl::IsSaveGuide(int id) const {
  const Ref<const Guide2_GuideData> row = RowOf(id);
  if (!row) return false;
  const auto progress = _guideProgress.find(row->Group);
  // True for a group not yet begun as well as one in progress; only a finished or absent one gives
  // false.
  return progress != _guideProgress.end() && progress->second >= 0;
}

void GuideServiceImpl::SaveGuide(int id) {
  const Ref<const Guide2_GuideData> row = RowOf(id);
  if (row) SaveGuideBeginnerProgress(row->Group, id);
}

// Marks the whole group of the row as finished, whichever step the id names. The result is false
// in every case, so it says nothing about whether anything was saved.
bool GuideServiceImpl::OnlySaveGuide(int id) {
  if (const Ref<const Guide2_GuideData> row = RowOf(id)) SaveGroupFinished(row->Group);
  return false;
}

void GuideServiceImpl::SaveGroupFinished(const std::string& group) {
  SaveGuideBeginnerProgress(group, -1);
}

void GuideServiceImpl::SaveGuideBeginnerProgress(const std::string& group, int index) {
  const auto progress = _guideProgress.find(group);
  // Finished is final here: once -1 is held, a later step or a second finish is neither stored nor
  // posted.
  if (progress != _guideProgress.end() && progress->second == -1) return;
  _guideProgress[group] = index;
  // Progress goes to one place: to the device when this check is false, otherwise to the server.
  // The map above is updated in both cases, so queries see the new value at once.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) {
    GuideDataManager::Instance().SaveGuideData2Local(group, index);
    return;
  }
  protos::GuideBeginner_C request;
  request.guide_group = group;
  request.guide_index = index;
  NetManager::Post(request);
}

// A group is finished only after a row with a negative nextId or returnId; a last row with nextId
// 0 saves its own id.
void GuideServiceImpl::SaveGuideBeginnerProgress(int currentID) {
  if (!HasGoingGuide()) return;
  const Ref<const Guide2_GuideData> row = RowOf(currentID);
  if (!row) return;
  if (const auto progress = _guideProgress.find(row->Group); progress != _guideProgress.end()) {
    // Written even over -1, so a repeated group that runs again passes the finished test in the
    // other overload and is saved once more.
    progress->second = row->ID;
  }
  // Steps in the middle of a group change the map alone. Row 310 with nextId 311 and returnId 0
  // stops here; with returnId 305 it saves 310, and with returnId -1 it saves -1.
  const bool endsOrReturns = row->nextId < 1 || row->returnId != 0;
  if (!endsOrReturns || row->Group.empty()) return;
  const bool finished = row->nextId < 0 || row->returnId < 0;
  SaveGuideBeginnerProgress(row->Group, finished ? -1 : row->ID);
}

void GuideServiceImpl::SaveNext() {
  const Ref<const Guide2_GuideData> row = HasGoingGuide() ? GetCurRunningGuideData() : nullptr;
  // Goes through the lookup by id, so a nextId without a row saves nothing.
  if (row) SaveGuideBeginnerProgress(row->nextId);
}

void GuideServiceImpl::OnStepStarted(const EventObject& event) {
  // The event carries either a group with its index or a plain step id. A pair is saved just when
  // progress goes to the server, and causes no start broadcast or analytics.
  if (event.m_eventData.Is<GuideProgressPair>()) {
    const auto pair = event.m_eventData.Get<GuideProgressPair>();
    if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
      SaveGuideBeginnerProgress(pair.group, pair.index);
    }
    return;
  }
  const int id = event.m_eventData.GetOr<int>(0);
  if (id < 1) return;
  // Saved before the broadcast, so listeners that ask about progress already see this step.
  SaveGuideBeginnerProgress(id);
  Broadcast(LocalMessageType::CC_GUIDE_START, GetCurRunningGuideData());
  AnalyticsTriggerAEguild(id);
}

void GuideServiceImpl::OnStepEnded() {
  // The row comes from the running flow, not from the event, and can be null.
  Broadcast(LocalMessageType::CC_GUIDE_END, GetCurRunningGuideData());
}

void GuideServiceImpl::TryRemoveGuide(int taskId) {
  const Ref<MainTask_Data> task = MainTask_Data::Get(taskId);
  if (!task) return;
  if (task->FrontGuide > 0) {
    if (const Ref<const Guide2_GuideData> row = RowOf(task->FrontGuide)) {
      // Erasing differs from setting 0: without an entry IsCanRunGuideInternal refuses the group,
      // until a new entry is made.
      _guideProgress.erase(row->Group);
    }
  }
  if (task->AfterGuide < 1) return;
  // A repeatable task keeps the progress of its AfterGuide, but its FrontGuide has already been
  // removed above.
  if (task->isTaskGuideRepeat == 1) {
    Log::Debug(" task id : {0} task isTaskGuideRepeat == 1", taskId);
    return;
  }
  if (const Ref<const Guide2_GuideData> row = RowOf(task->AfterGuide)) {
    _guideProgress.erase(row->Group);
  }
}

bool GuideServiceImpl::CheckDressUp() const {
  constexpr int kDressUpUnlock = 143;
  const Ref<Unlock_Data> unlock = Unlock_Data::Get(kDressUpUnlock);
  const Ref<UserData> user = Injected<IUserDataModule>()->GetSelfUser();
  // Reaching the level is enough: a user at exactly the row's Level passes. A missing row or user
  // gives false.
  return unlock && user && user->Level >= unlock->Level;
}

bool GuideServiceImpl::IsMainLevelOrGroundLockGuide(int id) const {
  const Ref<const Guide2_GuideData> row = RowOf(id);
  return row && IsMainLevelOrGroundLockGuide(row->Group);
}

bool GuideServiceImpl::IsMainLevelOrGroundLockGuide(const std::string& group) const {
  const std::optional<int> first = FirstId(group);
  if (!first) return false;
  const auto starts = [&](const auto& rows) {
    // Only the first step of the group is compared, so a table row that points at a later step
    // does not match.
    return std::ranges::any_of(rows, [&](const auto& row) { return row->Guide == *first; });
  };
  return starts(AccountLevelUp_Data::All()) || starts(GroundLock_tile::All());
}

// Whether a guide may start.

bool GuideServiceImpl::IsCanStartByActivity(const Guide2_GuideData& row) const {
  if (row.TriggerScene == -1) return true;
  const int instance = CurrentInstanceId();
  // Without a scene of its own the row may start in the main city, or where the ids agree apart
  // from the last digit: instance 101203 and BelongActivity 101208 both give 10120.
  if (row.TriggerScene <= 0) return InMainCity() || instance / 10 == row.BelongActivity / 10;
  if (row.TriggerScene != instance) return false;
  const Ref<Instance_Data> data = Instance_Data::Get(instance);
  if (!data || data->InstanceType != kDuplicateInstanceType) return true;
  // A MainInstance of 0 means the instance is its own main one; the activity state is looked up
  // under the main id.
  const int main = data->MainInstance != 0 ? data->MainInstance : instance;
  const ActivityState state =
      Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::Duplicate, main);
  return state == ActivityState::Starting || state == ActivityState::Delaying;
}

// The id serves to find the group; the decision rests on the group's saved progress, so any id of
// a group gets the same answer.
bool GuideServiceImpl::IsCanRunGuideInternal(int id) const {
  const Ref<const Guide2_GuideData> row = RowOf(id);
  if (!row) return false;
  const auto progress = _guideProgress.find(row->Group);
  if (progress == _guideProgress.end()) return false;
  const int saved = progress->second;
  // A group not yet begun passes without a look at the scene or the running guide; those are
  // checked only when resuming a saved step.
  if (saved == 0) return true;
  if (saved < 0) return std::ranges::count(kRepeatedGroups, row->Group) > 0;
  const Ref<const Guide2_GuideData> step = RowOf(saved);
  // The saved step must allow the present scene and have a successor, since a step with nextId
  // below 1 leaves nothing to resume.
  if (!step || !IsCanStartByActivity(*step) || step->nextId < 1) return false;
  const Ref<const Guide2_GuideData> current = GetCurRunningGuideData();
  // A group already on screen is not resumed a second time, while another running group does not
  // stand in the way.
  return !current || current->Group != row->Group;
}

bool GuideServiceImpl::CanStartGuide(int id) const { return IsCanRunGuideInternal(id); }

bool GuideServiceImpl::CanStartGuide(const std::string& group) const {
  const std::optional<int> first = FirstId(group);
  return first && IsCanRunGuideInternal(*first);
}

}  // namespace thornvale
