// The running duplicates and, per duplicate, its tasks, score gifts, stage score and rankings: the
// replies and pushes that fill them, and the throttled requests that ask for them.
#include "instances/time_limit_duplicate_data_module.h"

#include <algorithm>
#include <climits>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "farm/store/store_counts.h"
#include "instances/duplicate_run.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/duplicate.h"
#include "protos/instance.h"
#include "protos/login.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "protos/task_records.h"
#include "tables/ActivityGroup.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kName[] = "TimeLimitDuplicateDataModule";
// Serves both as the activityType that marks a duplicate among the activities and as the type sent
// with the ranking requests, so a change here alters filters and requests together.
constexpr int kDuplicateActivity = 2;
constexpr int kRunning = 1;
// State of an island that a running duplicate only names in its instanceIdList.
// GetDuplicateInfoItemsNew starts each entry with it and sets kRunning on the duplicates that run.
constexpr int kListed = 2;
// The row of ActivityGroup_Data whose GroupSize is a duplicate's group.
constexpr int kDuplicateGroupRow = 2;
constexpr int kTaskRequestGuardMs = 2000;
constexpr char kRobotName[] = "name_duplicaterobot";

void RefreshTaskRed(int instanceId) {
  RedManager::Instance().Refresh(TimeLimitDuplicateDataModule::kTaskRedPath,
                                 std::to_string(instanceId));
}

// Asks IsCompleteTask, whereas IsTaskCompleted below compares the task's status. IsGroupPassed
// relies on this one and GetCurrentActivityId on the other, so swapping them needs a check that
// both give the same answer.
bool IsTaskDone(int taskId) { return GameApp::Resolve<IMainTaskModule>()->IsCompleteTask(taskId); }

bool IsTaskCompleted(int taskId) {
  return GameApp::Resolve<IMainTaskModule>()->GetTaskStatus(taskId) == MainTaskStatus::Completed;
}

int64_t OwnUid() { return Injected<IUserDataModule>()->UiD; }

template <class Bean>
Ref<Bean> Robot(int rank) {
  const auto robot = MakeRef<Bean>();
  robot->userName = Game::Localize(kRobotName);
  robot->userId = 0;
  robot->ranking = rank;
  robot->totalNumber = 0;
  // Lets one template serve both bean types: the field is set only where the bean has it, and the
  // line vanishes for the other type.
  if constexpr (requires { robot->isReality; }) robot->isReality = 0;
  return robot;
}

// Replaces the stored list, finds the player's own entry, and pads the list with robots.
template <class Bean>
void FillRanking(std::vector<Ref<Bean>>& stored, Ref<Bean>& own, const std::vector<Ref<Bean>>& list,
                 int size) {
  stored = list;
  // Cleared before the search, or a player who has dropped out of the list would keep the old
  // entry.
  own = nullptr;
  const int64_t uid = OwnUid();
  // The search has to come before the padding: robots carry userId 0, and a player id of 0 would
  // otherwise match a robot.
  const auto mine = std::ranges::find(stored, uid, [](const auto& bean) { return bean->userId; });
  if (mine != stored.end()) own = *mine;
  // A list of 3 with size 5 gets robots ranked 4 and 5. A size of 0 adds none, and a list longer
  // than size is not cut.
  while (static_cast<int>(stored.size()) < size)
    stored.push_back(Robot<Bean>(static_cast<int>(stored.size()) + 1));
}

template <class Value>
const Value* FindIn(const std::map<int, Value>& map, int key) {
  // Looks up without inserting, which const methods need, and tells a missing key (null) from a
  // stored 0. The pointer leads into the map and ends with the entry.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Stamps the entry with the present time, so a new one counts as just requested and
// GetCurrentViewData holds back the next request for the interval.
TimeLimitDuplicateAwardViewData::TimeLimitDuplicateAwardViewData(
    Ref<LimitTimeActivity_ActivityData> activityData, int instanceId)
    : localAcitivityData(std::move(activityData)),
      curinstanceid(instanceId),
      lastTime(static_cast<float>(engine::Clock::RealTime())) {}

void TimeLimitDuplicateDataModule::Loaded() { LoadFinishRewards(); }

void TimeLimitDuplicateDataModule::subscribeEvents(EventSystem&) {
  using Self = TimeLimitDuplicateDataModule;
  // Replies are bound under the id of the request, the _C message, and each reply handler reads
  // the matching _S type. These handlers fill the lists kept per island, while the callbacks
  // passed to Post fill the view data.
  BindEvent(protos::GetAllDuplicateInfo_C::kId, {this, &Self::OnAllDuplicateInfo});
  BindEvent(protos::GetDuplicateAward_C::kId, {this, &Self::OnTaskAwards});
  BindEvent(protos::LimitFinishTask_C::kId, {this, &Self::OnTaskFinished});
  BindEvent(protos::TryGetDuplicateGift_C::kId, {this, &Self::OnGiftTaken});
  BindEvent(protos::GetGroupPerson_C::kId, {this, &Self::OnGroupPersons});
  BindEvent(protos::GetRanking_C::kId, {this, &Self::OnFinalRanking});
  BindEvent(protos::GetAllActivity_C::kId, {this, &Self::OnAllActivities});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &Self::OnLogin});
  BindEvent(protos::TrySendReward_C::kId, {this, &Self::OnFinishReward});
  BindEvent(LocalMessageType::PlayNextCardPack, {this, &Self::OnNextCardPack});
}

// Id 0 stands for all duplicates, so this takes the branch of OnActivityClose that empties the
// maps whole and broadcasts the rank change.
void TimeLimitDuplicateDataModule::ClearAllData(bool) { OnActivityClose(0); }

// --- The running duplicates ---

bool TimeLimitDuplicateDataModule::RunsForPlayer(const ActivityInfo& activity) const {
  // The data has to be tested for null before its type is read; the list of activities can hold
  // other kinds and entries without data.
  if (!activity.activityDataInfo || activity.activityDataInfo->activityType != kDuplicateActivity)
    return false;
  if (!IsDuplicateRunning(activity)) return false;
  const auto& row = activity.localActivityData;
  // An activity without a local row has no level to wait for and passes.
  return !row || row->UnLockLv <= PlayerLevel();
}

const std::vector<Ref<protos::DuplicateInfoItem>>&
TimeLimitDuplicateDataModule::GetDuplicateInfoItems() {
  // The list is built anew on each call, and the caller gets a reference to the member itself. A
  // later call, SetDuplicateInfoItems or a full close changes what that reference shows.
  _duplicateInfoItems.clear();
  // Keeps each duplicate's icon value for the sort, since the items themselves have no field
  // filled with it.
  std::map<int, int> runOf;
  for (const auto& activity : _activityImp->GetActivityInfoList()) {
    if (!RunsForPlayer(*activity)) continue;
    const auto item = MakeRef<protos::DuplicateInfoItem>();
    item->duplicateID = activity->activityDataInfo->instanceId;
    item->duplicateState = kRunning;
    runOf[item->duplicateID] = activity->activityDataInfo->icon;
    _duplicateInfoItems.push_back(item);
  }
  // Unpassed groups come first in rising icon order, passed ones after them in falling order.
  // Unpassed 3 and 1 with passed 2 and 5 end up as 1, 3, 5, 2.
  std::ranges::stable_sort(_duplicateInfoItems, [&](const auto& x, const auto& y) {
    const bool xPassed = IsGroupPassed(x->duplicateID);
    const bool yPassed = IsGroupPassed(y->duplicateID);
    if (xPassed != yPassed) return !xPassed;
    const int xRun = runOf[x->duplicateID];
    const int yRun = runOf[y->duplicateID];
    return xPassed ? xRun > yRun : xRun < yRun;
  });
  return _duplicateInfoItems;
}

void TimeLimitDuplicateDataModule::SetDuplicateInfoItems(
    const std::vector<Ref<protos::DuplicateInfoItem>>& infoList) {
  _duplicateInfoItems = infoList;
}

// Unlike GetDuplicateInfoItems this also lists islands that do not run but are named by a running
// duplicate, and it returns a fresh list without touching the stored one. It works in three
// passes: gather, fill in the sort values, sort.
std::vector<Ref<protos::DuplicateInfoItem>> TimeLimitDuplicateDataModule::GetDuplicateInfoItemsNew()
    const {
  struct DuplicateInfoItemNew {
    int seasonId = 0;
    int duplicateID = 1;
    int duplicateState = kListed;
    // The highest value puts islands that are only listed behind the running ones of their season,
    // as they never get an icon value.
    int iconValue = INT_MAX;
    int lvDupUnlockSeq = 0;
  };
  const auto activities = _activityImp->GetActivityInfoList();
  // Leaves out the player's level, which RunsForPlayer tests. It therefore also finds a running
  // duplicate that this player has not unlocked yet.
  const auto runningActivityOf = [&](int instanceId) -> Ref<ActivityInfo> {
    for (const auto& activity : activities) {
      if (activity->activityDataInfo &&
          activity->activityDataInfo->activityType == kDuplicateActivity &&
          activity->activityDataInfo->instanceId == instanceId && IsDuplicateRunning(*activity)) {
        return activity;
      }
    }
    return nullptr;
  };
  std::vector<DuplicateInfoItemNew> infoList;
  const auto listed = [&](int id) {
    return std::ranges::any_of(infoList, [id](const auto& item) { return item.duplicateID == id; });
  };
  for (const auto& activity : activities) {
    if (!RunsForPlayer(*activity)) continue;
    const auto& record = *activity->activityDataInfo;
    infoList.push_back({.seasonId = record.seasonId,
                        .duplicateID = record.instanceId,
                        .duplicateState = kRunning});
    for (const int id : record.instanceIdList) {
      // Skips an island with a running duplicate of its own: it gets its entry from that activity,
      // or none at all if the player's level is too low. The second test keeps an island named by
      // several duplicates from appearing twice.
      if (runningActivityOf(id) || listed(id)) continue;
      infoList.push_back({.seasonId = record.seasonId, .duplicateID = id});
    }
  }
  for (auto& item : infoList) {
    if (item.duplicateState != kRunning) continue;
    const auto activity = runningActivityOf(item.duplicateID);
    if (!activity) continue;
    item.iconValue = activity->activityDataInfo->icon;
    item.lvDupUnlockSeq =
        activity->localActivityData ? activity->localActivityData->LvDupUnlockSeq : 0;
  }
  // Entries with an unlock sequence of at least 1 go first, but the sequence numbers are not
  // compared with each other. Then season and icon decide: with a season 2 entry of sequence 1, a
  // season 1 entry of icon 4 and a listed season 1 island, the order is just that.
  std::ranges::stable_sort(infoList, [](const auto& x, const auto& y) {
    const bool xFirst = x.lvDupUnlockSeq >= 1;
    const bool yFirst = y.lvDupUnlockSeq >= 1;
    if (xFirst != yFirst) return xFirst;
    if (x.seasonId != y.seasonId) return x.seasonId < y.seasonId;
    return x.iconValue < y.iconValue;
  });
  std::vector<Ref<protos::DuplicateInfoItem>> items;
  // Only the id and the state leave the method; season, icon and unlock sequence served the sort
  // alone.
  for (const auto& entry : infoList) {
    const auto item = MakeRef<protos::DuplicateInfoItem>();
    item->duplicateID = entry.duplicateID;
    item->duplicateState = entry.duplicateState;
    items.push_back(item);
  }
  return items;
}

bool TimeLimitDuplicateDataModule::IsGroupPassed(int instanceId) const {
  auto row = Instance_Data::Get(instanceId);
  if (!row) return false;
  // A child is judged by its head, so each island of a group gets the same answer. A head may name
  // itself or have 0 here.
  if (row->MainInstance != 0 && row->MainInstance != instanceId) {
    row = Instance_Data::Get(row->MainInstance);
    if (!row) return false;
  }
  // A lone island without a finishing task counts as passed.
  if (row->ChildInstance.empty()) return row->FinishTask == 0 || IsTaskDone(row->FinishTask);
  const auto children = Split(row->ChildInstance, '|');
  // Only the last child decides: for "11|12|13" the finishing task of 13 is asked about, and the
  // state of 11 and 12 plays no part.
  const std::optional<int> last = children.empty() ? std::nullopt : TryParseInt(children.back());
  if (!last) {
    Log::Error("{0}: island {1} names its children '{2}'", kName, row->Id, row->ChildInstance);
    return false;
  }
  const auto child = Instance_Data::Get(*last);
  return child && IsTaskDone(child->FinishTask);
}

int TimeLimitDuplicateDataModule::GetCurrentActivityId(
    const LimitTimeActivity_ActivityData& activityData) const {
  // Finds the island of the group that the player is at: the head until its task is completed,
  // then the first child not yet completed. With head 10 and children "11|12", a completed 10 and
  // an open 11 give 11; with all completed the result is 12. The result is an island id, which
  // GetCurrentViewData uses as its key.
  int current = activityData.instanceId;
  const auto own = Instance_Data::Get(current);
  if (own && own->MainInstance != 0) current = own->MainInstance;
  const auto head = Instance_Data::Get(current);
  if (!head || !IsTaskCompleted(head->FinishTask) || head->ChildInstance.empty()) return current;
  for (const std::string& part : Split(head->ChildInstance, '|')) {
    const std::optional<int> child = TryParseInt(part);
    // A part that is no number is passed over and leaves the last good id in place.
    if (!child) continue;
    current = *child;
    const auto row = Instance_Data::Get(current);
    // A child without a row stops the walk as an unfinished one would, and its id is returned all
    // the same.
    if (!row || !IsTaskCompleted(row->FinishTask)) return current;
  }
  return current;
}

bool TimeLimitDuplicateDataModule::IsFirstInGroup(int groupId, int instanceId) const {
  for (const auto& activity : _activityImp->GetActivityInfoList()) {
    const auto& record = activity->activityDataInfo;
    // The first duplicate of the season in list order settles the answer, whether it matches or
    // not. It need not be running.
    if (record && record->activityType == kDuplicateActivity && record->seasonId == groupId)
      return record->instanceId == instanceId;
  }
  return false;
}

// --- Requests ---

// Only a clock that went back re-arms early; two calls in one frame send once.
Ref<TimeLimitDuplicateAwardViewData> TimeLimitDuplicateDataModule::GetCurrentViewData(
    const Ref<LimitTimeActivity_ActivityData>& activityData, bool& needRequest) {
  // Dereferences activityData, so callers have to rule out null first, as both request methods do.
  const int key = GetCurrentActivityId(*activityData);
  // Creates an empty slot for a new key; the null test below then fills it and asks for a first
  // request.
  auto& data = _awardDict[key];
  if (!data) {
    data = MakeRef<TimeLimitDuplicateAwardViewData>(activityData, key);
    needRequest = true;
    return data;
  }
  const auto now = static_cast<float>(engine::Clock::RealTime());
  needRequest = data->lastTime + ReconnectInterval < now || data->lastTime > now;
  // Saying yes also renews the stamp, so the caller is expected to send. Task rewards and rankings
  // share one entry and one stamp per island, so a yes to one of them holds back both for the
  // interval.
  if (needRequest) data->lastTime = now;
  return data;
}

// Returns the stored view data at once and does not wait for the server; taskAwards keeps its
// previous content until the reply comes in. A null activity gives null.
Ref<TimeLimitDuplicateAwardViewData> TimeLimitDuplicateDataModule::RequestTaskRewards(
    const Ref<LimitTimeActivity_ActivityData>& activityData) {
  if (!activityData) return nullptr;
  bool needRequest = false;
  const auto data = GetCurrentViewData(activityData, needRequest);
  if (!needRequest) return data;
  const int64_t now = TimeUtil::GetServerSeconds();
  const int id = activityData->instanceId;
  if (const int64_t* last = FindIn(lastDictionary, id); last && now - *last <= kTaskRequestGuardMs)
    return data;
  lastDictionary[id] = now;
  protos::GetDuplicateAward_C request;
  // Here activityType carries the island's id, whereas the group request below sends the kind of
  // activity in its field of that name.
  request.activityType = id;
  // The callback holds its own reference to the entry, so a reply can still be written after
  // OnActivityClose has dropped the entry from the map. An empty reply keeps the earlier awards.
  NetManager::Post(request, {this, [data](const Ref<protos::GetDuplicateAward_S>& reply) {
                               if (reply) data->taskAwards = reply;
                             }});
  return data;
}

Ref<TimeLimitDuplicateAwardViewData> TimeLimitDuplicateDataModule::RequestGroupRankings(
    const Ref<LimitTimeActivity_ActivityData>& activityData) {
  if (!activityData) return nullptr;
  bool needRequest = false;
  const auto data = GetCurrentViewData(activityData, needRequest);
  if (!needRequest) return data;
  // One permission covers two requests, for the group and for the final ranking. Their replies
  // fill separate fields, so either may arrive first or fail without touching the other.
  protos::GetGroupPerson_C group;
  group.activityType = kDuplicateActivity;
  group.instanceId = activityData->instanceId;
  NetManager::Post(group, {this, [data](const Ref<protos::GetGroupPerson_S>& reply) {
                             if (reply) data->groupRankings = reply;
                           }});
  protos::GetRanking_C final;
  final.rankingType = kDuplicateActivity;
  final.duplicateId = activityData->instanceId;
  NetManager::Post(final, {this, [data](const Ref<protos::GetRanking_S>& reply) {
                             if (reply) data->finalRankings = reply;
                           }});
  return data;
}

// --- What the server sent ---

int TimeLimitDuplicateDataModule::GetInstanceStageScore(int instanceId) const {
  const int* score = FindIn(_instanceStageScores, instanceId);
  return score ? *score : 0;
}

void TimeLimitDuplicateDataModule::SetInstanceStageScore(int instanceId, int score) {
  _instanceStageScores[instanceId] = score;
}

const std::vector<Ref<protos::DuplicateItem>>& TimeLimitDuplicateDataModule::GetInstanceTaskList(
    int instanceId) {
  // Indexing adds an empty list for an unknown island, which gives the method something to return
  // a reference to. The reference ends when OnActivityClose removes the entry.
  return instanceTaskDict[instanceId];
}

void TimeLimitDuplicateDataModule::SetInstanceTaskList(
    int instanceId, const std::vector<Ref<protos::DuplicateItem>>& tasks) {
  // Replaces the whole list and sorts the stored copy, so the caller's vector keeps its order. The
  // items themselves are shared through their Ref.
  auto& stored = instanceTaskDict[instanceId];
  stored = tasks;
  SortTask(stored);
}

const std::vector<Ref<protos::DuplicateGiftItem>>&
TimeLimitDuplicateDataModule::GetInstanceGiftList(int instanceId) {
  return instanceGiftDict[instanceId];
}

void TimeLimitDuplicateDataModule::SetInstanceGiftList(
    int instanceId, const std::vector<Ref<protos::DuplicateGiftItem>>& giftList) {
  auto& stored = instanceGiftDict[instanceId];
  stored = giftList;
  SortGift(stored);
}

void TimeLimitDuplicateDataModule::SortTask(std::vector<Ref<protos::DuplicateItem>>& tasks) {
  std::ranges::stable_sort(tasks, [](const auto& x, const auto& y) {
    // Higher states come first and equal states go by rising key: (1, key 5), (2, key 9), (2, key
    // 3) become (2, 3), (2, 9), (1, 5).
    if (x->taskState != y->taskState) return x->taskState > y->taskState;
    return x->pramaryKey < y->pramaryKey;
  });
}

void TimeLimitDuplicateDataModule::SortGift(std::vector<Ref<protos::DuplicateGiftItem>>& gifts) {
  std::ranges::stable_sort(gifts, {}, [](const auto& gift) { return gift->giftID; });
}

const std::vector<Ref<protos::PersonBean>>& TimeLimitDuplicateDataModule::GetGroupRankingList(
    int instanceId) {
  return _duplicateRankLst[instanceId];
}

void TimeLimitDuplicateDataModule::SetGroupRankingList(
    int instanceId, const std::vector<Ref<protos::PersonBean>>& list) {
  // Without the table row the size is 0, which leaves the list as the server sent it, with no
  // robots.
  const auto row = ActivityGroup_Data::Get(kDuplicateGroupRow);
  // The list and the player's own entry are filled in one step so that they stem from the same
  // reply; GetMineGroupRanking reads the second.
  FillRanking(_duplicateRankLst[instanceId], _mineRanks[instanceId], list,
              row ? row->GroupSize : 0);
}

Ref<protos::PersonBean> TimeLimitDuplicateDataModule::GetMineGroupRanking(int instanceId) const {
  const auto* own = FindIn(_mineRanks, instanceId);
  return own ? *own : nullptr;
}

const std::vector<Ref<protos::RankingBean>>& TimeLimitDuplicateDataModule::GetFinalRankingList(
    int instanceId) {
  return _championRankDic[instanceId];
}

void TimeLimitDuplicateDataModule::SetFinalRankingList(
    int instanceId, const std::vector<Ref<protos::RankingBean>>& list, int rankingType) {
  // The row is chosen by the type named in the reply, not by a fixed one as for the group list,
  // and the padding uses LeaderboardGroupSize.
  const auto row = ActivityGroup_Data::Get(rankingType);
  FillRanking(_championRankDic[instanceId], _MineChampionRanks[instanceId], list,
              row ? row->LeaderboardGroupSize : 0);
}

Ref<protos::RankingBean> TimeLimitDuplicateDataModule::GetMineFinalRanking(int instanceId) const {
  const auto* own = FindIn(_MineChampionRanks, instanceId);
  return own ? *own : nullptr;
}

int TimeLimitDuplicateDataModule::MineRankValue(int instanceId) const {
  // Ranks get in here through UpdateData alone, not from the ranking lists, so 0 means that no
  // rank has been pushed for the island.
  const int* rank = FindIn(distanceRankDict, instanceId);
  return rank ? *rank : 0;
}

// Writes one reward per rank: rows for ranks 1 to 1 with A and 2 to 4 with B give A, B, B, B.
// Index 0 is rank 1 only as long as the rows start at 1, follow in order and leave no gap. Earlier
// content of rewardList is lost.
void TimeLimitDuplicateDataModule::GetRewardList(int instanceId,
                                                 std::vector<std::string>& rewardList) const {
  rewardList.clear();
  for (const auto& row : TimeLimitDuplicate_Ranking::All()) {
    if (row->DupID != instanceId) continue;
    for (int rank = row->RankingDown; rank <= row->RankingUP; ++rank)
      rewardList.push_back(row->Reward);
  }
}

void TimeLimitDuplicateDataModule::CheckRankOrGroupIsOpen(Handle<Toggle> rankObj,
                                                          Handle<Toggle> groupObj,
                                                          Handle<Node> rankObjBg,
                                                          Handle<Node> groupObjBg) const {
  if (!_dataModule) {
    Log::Warning("{0} cannot show the ranking tabs without the islands", kName);
    return;
  }
  const auto island = _dataModule->InstanceData();
  const auto row = island ? LimitTimeActivity_ActivityData::Get(island->Id) : nullptr;
  // On an island without an activity row the tabs keep the state they had.
  if (!row) return;
  const auto show = [](Handle<Toggle> toggle, Handle<Node> background, bool shown) {
    // Either handle may be null, and the part it stands for is then left alone.
    if (toggle) {
      toggle->GetNode()->SetActive(shown);
      toggle->interactable = shown;
    }
    if (background) background->SetActive(shown);
  };
  // The row chooses the tabs: 1 shows both, 0 only the group tab, -1 neither. With another value
  // nothing is changed.
  switch (row->RankViewData) {
    case 1:
      show(rankObj, rankObjBg, true);
      show(groupObj, groupObjBg, true);
      break;
    case 0:
      show(rankObj, rankObjBg, false);
      // The null handle leaves the group tab's background as it is; only the toggle is switched
      // on.
      show(groupObj, nullptr, true);
      break;
    case -1:
      show(rankObj, rankObjBg, false);
      show(groupObj, groupObjBg, false);
      break;
    default:
      break;
  }
}

// Id 0 empties the data of all duplicates, another id only its own. A new map kept per island has
// to be added to both branches, or its old data outlives the activity.
void TimeLimitDuplicateDataModule::OnActivityClose(int instanceid) {
  if (instanceid == 0) {
    _duplicateInfoItems.clear();
    _instanceStageScores.clear();
    instanceTaskDict.clear();
    instanceGiftDict.clear();
    _duplicateRankLst.clear();
    _championRankDic.clear();
    _mineRanks.clear();
    _MineChampionRanks.clear();
    distanceRankDict.clear();
    _awardDict.clear();
    // Sent after the maps are empty, so that listeners who read the rank again see 0. Closing a
    // single duplicate sends no such message.
    Broadcast(LocalMessageType::DuplicateRankChange);
    return;
  }
  _instanceStageScores.erase(instanceid);
  instanceTaskDict.erase(instanceid);
  instanceGiftDict.erase(instanceid);
  _duplicateRankLst.erase(instanceid);
  _championRankDic.erase(instanceid);
  _mineRanks.erase(instanceid);
  _MineChampionRanks.erase(instanceid);
  distanceRankDict.erase(instanceid);
  _awardDict.erase(instanceid);
}

void TimeLimitDuplicateDataModule::UpdateData(
    const Ref<protos::TimeLimitDuplicateRanking>& updateData, bool) {
  // The ranks are stored before the broadcast, because listeners read them through MineRankValue.
  for (const auto& rank : updateData->myRanking) distanceRankDict[rank->instanceId] = rank->rankNum;
  Broadcast(LocalMessageType::DuplicateRankChange);
  for (const auto& pushed : updateData->timeLimitItem) {
    auto& tasks = instanceTaskDict[pushed->duplicateID];
    // A pushed task replaces the stored one with the same taskID, so no task appears twice, and it
    // goes to the end of the list. If one push holds a task twice, the later copy stays.
    const auto same = std::ranges::find(tasks, pushed->taskID, &protos::DuplicateItem::taskID);
    if (same != tasks.end()) tasks.erase(same);
    tasks.push_back(pushed);
    // Comes after the list has changed, for the red mark is to be worked out from the new tasks.
    RefreshTaskRed(pushed->duplicateID);
  }
}

// --- Replies ---

void TimeLimitDuplicateDataModule::OnAllDuplicateInfo(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllDuplicateInfo_S>();
  if (!reply) return;
  // Sent for each reply that has data, even before the first awards have arrived. The reply's own
  // map is not stored; it only picks the duplicates to ask about below.
  Broadcast(LocalMessageType::RefreshAllDuplicateInfo);
  // Until OnTaskAwards has seen a first reply, no awards are requested from here.
  if (!afterFirstRequestData) return;
  for (const auto& item : reply->duplicateInfoMap) {
    if (item->duplicateState != kRunning) continue;
    // The requests pass through the throttle of RequestTaskRewards, so a reply that comes again
    // soon does not send them all anew.
    if (const auto row = LimitTimeActivity_ActivityData::Get(item->duplicateID))
      RequestTaskRewards(row);
  }
}

// Gives the head of the island the player is on, or 0 if the island has no row or names no head.
// There is no fallback to the island's own id, unlike TableExtension::MainInstance.
int TimeLimitDuplicateDataModule::ShownMainInstance() {
  const Ref<Instance_Data> island =
      Instance_Data::Get(Injected<IInstanceDataModule>()->InstanceId());
  return island ? island->MainInstance : 0;
}

// Opens the view without waiting for the reply, which later fills the same entry that the view was
// given. An id without an activity row opens the view with null rewards.
void TimeLimitDuplicateDataModule::OpenTaskRewards(int mainInstance, float progress) {
  const Ref<TimeLimitDuplicateAwardViewData> rewards =
      RequestTaskRewards(LimitTimeActivity_ActivityData::Get(mainInstance));
  OpenView("TimeLimitDuplicateAwardView",
           TimeLimitDuplicateAwardArgs{DuplicateEntryType::TaskRewards, rewards, progress});
}

void TimeLimitDuplicateDataModule::OnTaskAwards(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetDuplicateAward_S>();
  if (!reply) return;
  // Here the stage score comes from curLevel, while the two handlers below take it from score.
  // Score, tasks and gifts are all stored before the red mark is refreshed, so it never sees a
  // half-updated island.
  SetInstanceStageScore(reply->instanceId, reply->curLevel);
  SetInstanceTaskList(reply->instanceId, reply->duplicateItemMap);
  SetInstanceGiftList(reply->instanceId, reply->duplicateGiftItemMap);
  RefreshTaskRed(reply->instanceId);
  // Only the first reply gets past this line, to ask for the same island once more. The flag is
  // set in the same step, before that request, so its reply returns here and no loop arises.
  if (std::exchange(afterFirstRequestData, true)) return;
  if (const auto row = LimitTimeActivity_ActivityData::Get(reply->instanceId))
    RequestTaskRewards(row);
}

void TimeLimitDuplicateDataModule::OnTaskFinished(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::LimitFinishTask_S>();
  if (!reply) return;
  // This reply brings the score and the gifts but no tasks, so the stored task list stays as it
  // was; changed tasks come in through UpdateData.
  SetInstanceStageScore(reply->instanceId, reply->score);
  SetInstanceGiftList(reply->instanceId, reply->giftMap);
  RefreshTaskRed(reply->instanceId);
}

void TimeLimitDuplicateDataModule::OnGiftTaken(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryGetDuplicateGift_S>();
  if (!reply) return;
  SetInstanceStageScore(reply->instanceId, reply->score);
  SetInstanceGiftList(reply->instanceId, reply->giftItems);
  RefreshTaskRed(reply->instanceId);
}

void TimeLimitDuplicateDataModule::OnGroupPersons(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetGroupPerson_S>();
  // Replies for the groups of other activities come through the same message and must not land in
  // the duplicates' rankings.
  if (!reply || reply->activityType != kDuplicateActivity) return;
  SetGroupRankingList(reply->instanceId, reply->person);
}

void TimeLimitDuplicateDataModule::OnFinalRanking(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetRanking_S>();
  if (!reply) return;
  SetFinalRankingList(reply->duplicateId, reply->ranking, reply->rankingType);
  // Follows the storing, so that listeners find the new list and the player's own entry.
  Broadcast(LocalMessageType::RefreshChampionRank);
}

void TimeLimitDuplicateDataModule::OnAllActivities(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivity_S>();
  // An empty list is ignored here and leaves the finish data alone, while OnLogin below passes on
  // its list even when it is empty.
  if (reply && !reply->ActivityInfos.empty()) UpdateFinishData(reply->ActivityInfos);
}

void TimeLimitDuplicateDataModule::OnLogin(const EventObject& event) {
  if (const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>())
    UpdateFinishData(login->ActivityData);
}

void TimeLimitDuplicateDataModule::OnFinishReward(const EventObject& event) {
  if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::TrySendReward_S>())
    UpdateFinishData(*reply);
}

}  // namespace thornvale
