/*
 * Works out which island the player is on, which one comes next, and how islands hang together as
 * a main line and as groups. ReloadConfigData builds the main line and the theme index from the
 * tables, and InstanceGroupInit builds the group maps after login. The queries combine these with
 * the task module's progress and the list of running activities, and mostly walk an ordered list
 * to the first island not yet done. The first-open and first-complete checks differ from the
 * queries in that they write: each stores a flag under a key built by GetStorageKey.
 */
#include "instances/instance_data_module_impl.h"

#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/instance.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using CConst::InstanceType;

// Rows with this Level are kept out of the main line by IsInMainLine, even when their type is
// normal.
constexpr int kLevelOfRetiredIslands = 999;
constexpr int kDeleted = 1;

// Parts that are no numbers are left out.
std::vector<int> ChildrenOf(const Instance_Data& head) { return ToInts(head.ChildInstance); }

// Logs an id without a row and returns null, so callers must handle null; they fall back to the id
// they were given, skip the island or end their walk.
Ref<Instance_Data> FindRow(int instanceId) {
  const Ref<Instance_Data> row = Instance_Data::Get(instanceId);
  if (!row) Log::Error("Instance_Data has no row {0}", instanceId);
  return row;
}

}  // namespace

// Gives 0 while there is no user, an id that GetInstanceType refuses with an exception.
int InstanceDataModuleImpl::InstanceId() const {
  const Ref<UserData> user = UserDataModule->GetSelfUser();
  return user ? user->InstanceId : 0;
}

Ref<Instance_Data> InstanceDataModuleImpl::InstanceData() const {
  return Instance_Data::Get(InstanceId());
}

// Throws for ids below 1 and for ids without a row. The id overloads of IsFirstOpen and
// IsFirstComplete rely on this: once it has returned, they use the row without a check.
InstanceType InstanceDataModuleImpl::GetInstanceType(int instanceId) const {
  if (instanceId < 1) throw std::invalid_argument("Instance id is less 0.");
  const Ref<Instance_Data> row = Instance_Data::Get(instanceId);
  if (!row)
    throw std::invalid_argument(Format("Instance id '{0}' is not exist in excel.", instanceId));
  return static_cast<InstanceType>(row->InstanceType);
}

Ref<Instance_Theme> InstanceDataModuleImpl::GetThemeData(int themeId, int instanceId) const {
  const auto found = _themeDict.find({themeId, instanceId});
  return found == _themeDict.end() ? nullptr : found->second;
}

// Asks IsCompleteTask, whereas HasReachedItsGoal compares the task's status with Completed. The
// group queries by id and GetCurrentInstanceId(type) use the latter, the searches for an
// unfinished island this one; swapping them changes which question is put to the task module.
bool InstanceDataModuleImpl::IsFinished(const Instance_Data& row) const {
  return _tasks->IsCompleteTask(row.FinishTask);
}

bool InstanceDataModuleImpl::HasReachedItsGoal(const Instance_Data& row) const {
  return _tasks->GetTaskStatus(row.FinishTask) == MainTaskStatus::Completed;
}

// An island with an empty Task has no precondition and is never locked.
bool InstanceDataModuleImpl::IsTaskLocked(const Instance_Data& row) const {
  return !row.Task.empty() && !_tasks->IsCompleteTask(row.Task);
}

bool InstanceDataModuleImpl::IsInMainLine(const Instance_Data& row) const {
  if (row.InstanceType != InstanceType::NormalInstance || row.Level == kLevelOfRetiredIslands)
    return false;
  // An island the server sent no deletion record for stays in the line.
  const auto found = _cacheInstanceDeleteData.find(row.Id);
  if (found == _cacheInstanceDeleteData.end()) return true;
  const protos::MainLineInstance& deletion = *found->second;
  // An endTime of 0 or less sets no end. Otherwise at least 1000 must remain on the server's
  // clock: at 5000, an endTime of 6000 keeps the island and 5999 drops it. This is judged when
  // ReloadConfigData runs, not at each query.
  return deletion.instanceState != kDeleted &&
         (deletion.endTime <= 0 || deletion.endTime - TimeUtil::GetServerSeconds() >= 1000);
}

void InstanceDataModuleImpl::ReloadConfigData() {
  // Reading a table may reload it, which comes back here; so the members are replaced last.
  std::vector<Ref<Instance_Data>> line;
  for (const auto& row : Instance_Data::All()) {
    if (IsInMainLine(*row)) line.push_back(row);
  }
  // The walks over the main line stop at the first match, so this order decides which island comes
  // next; rows with equal order keep their table order.
  std::ranges::stable_sort(line, {}, [](const Ref<Instance_Data>& row) { return row->order; });

  decltype(_themeDict) themes;
  for (const auto& row : Instance_Theme::All()) {
    // For a repeated pair the later row replaces the earlier one, and the repeat is logged.
    if (!themes.insert_or_assign({row->ThemeId, row->InstanceId}, row).second) {
      Log::Error("Instance_Theme repeats theme {0} of island {1}", row->ThemeId, row->InstanceId);
    }
  }
  mainInstances = std::move(line);
  _themeDict = std::move(themes);
}

// Turns each head row into a list and a reverse lookup. A row with MainInstance 20 and children 21
// and 22 gives instanceGroup[20] = {20, 21, 22}, and childInstanceKey maps 21 and 22 to 20. Since
// emplace keeps what is there, running again after another login leaves existing groups unchanged.
void InstanceDataModuleImpl::InstanceGroupInit() {
  for (const auto& row : Instance_Data::All()) {
    // A row already entered as a child of an earlier group does not start a group of its own.
    if (row->InstanceType != InstanceType::DuplicateInstance || row->MainInstance <= 0 ||
        row->ChildInstance.empty() || childInstanceKey.contains(row->Id)) {
      continue;
    }
    std::vector<int> members = {row->MainInstance};
    for (const int child : ChildrenOf(*row)) {
      members.push_back(child);
      childInstanceKey.emplace(child, row->MainInstance);
    }
    instanceGroup.emplace(row->MainInstance, std::move(members));
  }
}

// Groups are looked up by head only: given a head, being on any island of its group counts, while
// given a child only that very island does. ExistMajorCity() makes the answer true for every id.
bool InstanceDataModuleImpl::OnActivityInstance(int activityInstanceid) const {
  if (ExistMajorCity() || InstanceId() == activityInstanceid) return true;
  const auto group = instanceGroup.find(activityInstanceid);
  return group != instanceGroup.end() && std::ranges::count(group->second, InstanceId()) > 0;
}

bool InstanceDataModuleImpl::IsInInstanceGroup(int instanceid) const {
  return instanceGroup.contains(instanceid) || childInstanceKey.contains(instanceid);
}

bool InstanceDataModuleImpl::IsOpenInInstanceGroup(int instanceid) const {
  const auto head = childInstanceKey.find(instanceid);
  // Heads and islands outside the groups have no predecessor to wait for, so they count as open.
  if (head == childInstanceKey.end()) return true;
  const std::vector<int>& members = instanceGroup.at(head->second);
  const auto place = std::ranges::find(members, instanceid);
  // In {20, 21, 22}, island 22 opens once 21 has reached its goal. The test for the first place
  // comes first because std::prev must not be applied to begin(), which happens when a head is
  // listed among its own children.
  return place == members.begin() || HasReachedItsGoal(*Instance_Data::Get(*std::prev(place)));
}

// For a child, gives the first member of its group that has not reached its goal: asked for 22
// with 20 done and 21 not, it returns 21. A head or an island outside the groups gets its own id
// back, and so does a child whose whole group is done.
int InstanceDataModuleImpl::GetCurrentInstanceIdInGroup(int instanceid) const {
  const auto head = childInstanceKey.find(instanceid);
  if (head == childInstanceKey.end()) return instanceid;
  for (const int member : instanceGroup.at(head->second)) {
    if (!HasReachedItsGoal(*Instance_Data::Get(member))) return member;
  }
  return instanceid;
}

// The icon belongs to the head's activity row, so children share it; without a group or such a row
// the result is empty.
std::string InstanceDataModuleImpl::GetGroupIcon(int instanceid) const {
  if (!IsInInstanceGroup(instanceid)) return {};
  const int head =
      instanceGroup.contains(instanceid) ? instanceid : childInstanceKey.at(instanceid);
  const auto activity = LimitTimeActivity_ActivityData::Get(head);
  return activity ? activity->activityIcon : "";
}

int InstanceDataModuleImpl::GetMainInstanceId(int instanceId) const {
  const Ref<Instance_Data> row = FindRow(instanceId);
  return row ? GetMainInstanceId(*row) : instanceId;
}

// An island without a MainInstance above 0 is its own main island.
int InstanceDataModuleImpl::GetMainInstanceId(const Instance_Data& instanceData) const {
  return instanceData.MainInstance > 0 ? instanceData.MainInstance : instanceData.Id;
}

int InstanceDataModuleImpl::GetCurrentInstanceId(InstanceType type) const {
  if (type == InstanceType::DuplicateInstance) return _limitTimeActivityImp->GetInstanceId();
  if (type != InstanceType::NormalInstance) return static_cast<int>(CConst::MapVersion::MyCity);
  for (const auto& row : mainInstances) {
    // A locked island ends the walk even if later ones are open, and the result is then 0, as it
    // is when all have reached their goal.
    if (IsTaskLocked(*row)) break;
    if (!HasReachedItsGoal(*row)) return row->Id;
  }
  return 0;
}

// For a normal island the id only selects the main line: the result is its first unfinished
// island, locked or not. Ids without a row, and islands of other types, come back unchanged.
int InstanceDataModuleImpl::GetCurrentInstanceId(int instanceId) const {
  const Ref<Instance_Data> row = FindRow(instanceId);
  if (row && row->InstanceType == InstanceType::DuplicateInstance) return NextInGroupOf(row);
  if (!row || row->InstanceType != InstanceType::NormalInstance) return instanceId;
  const Ref<Instance_Data> next = GetUnfinishedMainInstanceData();
  return next ? next->Id : instanceId;
}

int InstanceDataModuleImpl::NextInGroupOf(Ref<Instance_Data> row) const {
  const int picked = row->Id;
  // A child is swapped for its head, so the walk starts at the top of the group whichever member
  // was picked. With 20 finished and 21 not, picking 22 gives 21.
  if (row->ChildInstance.empty() && row->MainInstance > 0) row = FindRow(row->MainInstance);
  if (!row || row->ChildInstance.empty()) return picked;
  if (!IsFinished(*row)) return row->Id;
  for (const int id : ChildrenOf(*row)) {
    const Ref<Instance_Data> child = FindRow(id);
    // A child without a row ends the search and the picked island is returned, while
    // FirstUnfinishedFrom passes over such a child and goes on.
    if (!child) break;
    if (!IsFinished(*child)) return id;
  }
  return picked;
}

Ref<Instance_Data> InstanceDataModuleImpl::FirstUnfinishedFrom(int headId) const {
  const Ref<Instance_Data> head = FindRow(headId);
  // Null stands for a head without a row as well as for a finished group;
  // FirstUnfinishedOfActivities moves on to the next activity in both cases.
  if (!head || !IsFinished(*head)) return head;
  for (const int id : ChildrenOf(*head)) {
    if (const Ref<Instance_Data> child = FindRow(id); child && !IsFinished(*child)) return child;
  }
  return nullptr;
}

Ref<Instance_Data> InstanceDataModuleImpl::FirstUnfinishedOfActivities(
    std::optional<int> skipped) const {
  for (const Ref<ActivityInfo>& activity : _limitTimeActivityImp->GetActivityInfoList()) {
    const int island = activity->activityDataInfo->instanceId;
    const bool isRunning =
        activity->activityDataInfo->activityType == static_cast<int>(ActivityType::Duplicate) &&
        _limitTimeActivityImp->GetActivityState(ActivityType::Duplicate, island) ==
            ActivityState::Starting;
    // With no value in skipped, no activity is left out for its SpecialInstance.
    if (!isRunning || (skipped && activity->localActivityData->SpecialInstance == *skipped))
      continue;
    if (const Ref<Instance_Data> row = FirstUnfinishedFrom(island)) return row;
  }
  return nullptr;
}

int InstanceDataModuleImpl::GetCurrentInstanceId() const {
  // Running activities come before the main line; 0 means that neither has an unfinished island.
  Ref<Instance_Data> next = FirstUnfinishedOfActivities();
  if (!next) next = GetUnfinishedMainInstanceData();
  return next ? next->Id : 0;
}

bool InstanceDataModuleImpl::HasProgressInstance() const {
  if (FirstUnfinishedOfActivities()) return true;
  for (const auto& row : mainInstances) {
    // Stops at a lock, which GetCurrentInstanceId() does not: with the first unfinished island
    // locked and no activity open, this is false although that method still names the island.
    if (IsTaskLocked(*row)) return false;
    if (!IsFinished(*row)) return true;
  }
  return false;
}

Ref<Instance_Data> InstanceDataModuleImpl::GetUnfinishedActivityInstanceData() const {
  // Two passes set the priority: activities whose SpecialInstance is not 1 are searched first, and
  // only if they yield nothing are those with 1 reached by the second pass.
  const Ref<Instance_Data> ordinary = FirstUnfinishedOfActivities(1);
  return ordinary ? ordinary : FirstUnfinishedOfActivities(0);
}

Ref<Instance_Data> InstanceDataModuleImpl::GetUnfinishedMainInstanceData() const {
  for (const auto& row : mainInstances) {
    if (!IsFinished(*row)) return row;
  }
  return nullptr;
}

// The id must have a row in the table, since the row is used without a check.
std::string InstanceDataModuleImpl::GetStorageKey(const std::string& key, int instanceId) const {
  return GetStorageKey(key, *Instance_Data::Get(instanceId));
}

std::string InstanceDataModuleImpl::GetStorageKey(const std::string& key,
                                                  const Instance_Data& instanceData) const {
  // Stays 0 except for a duplicate island with an activity, whose icon value goes into the key, so
  // an activity with another value starts with fresh flags. For example, "first_open" for user 42
  // on island 20 gives "first_open_42_7_20" with the value 7. Changing the format makes flags
  // already saved read as unset.
  int holding = 0;
  if (instanceData.InstanceType == InstanceType::DuplicateInstance) {
    if (const auto activity =
            _limitTimeActivityImp->GetActivityInfo(ActivityType::Duplicate, instanceData.Id)) {
      holding = activity->activityDataInfo->icon;
    } else {
      Log::Error("No activity runs on island {0}", instanceData.Id);
    }
  }
  return Format("{0}_{1}_{2}_{3}", key, UserDataModule->GetSelfUser()->Uid, holding,
                instanceData.Id);
}

// Asking uses the flag up: the first call saves it and returns true, later calls with the same key
// return false. Callers must therefore keep the answer instead of asking twice.
bool InstanceDataModuleImpl::TakeFlag(const std::string& flag, const Instance_Data& row) {
  const std::string key = GetStorageKey(flag, row);
  if (Game::Storage()->UserLoad(key, false)) return false;
  Game::Storage()->UserSave(key, true);
  return true;
}

bool InstanceDataModuleImpl::IsFirstOpen(int instanceId) {
  // The home island is never a first opening and gets no flag; the overload taking a row does not
  // make this check.
  return GetInstanceType(instanceId) != InstanceType::MajorCity &&
         IsFirstOpen(*Instance_Data::Get(instanceId));
}

bool InstanceDataModuleImpl::IsFirstOpen(const Instance_Data& dataModel) {
  return TakeFlag("first_open", dataModel);
}

bool InstanceDataModuleImpl::IsFirstComplete(int instanceId) {
  if (GetInstanceType(instanceId) != InstanceType::MajorCity)
    return IsFirstComplete(*Instance_Data::Get(instanceId));
  Log::Error("The home island is never completed");
  return false;
}

bool InstanceDataModuleImpl::IsFirstComplete(const Instance_Data& dataModel) {
  return TakeFlag("first_complete", dataModel);
}

}  // namespace thornvale
