/*
 * Keeps one scraps paper per island in step with the activity registry and the server. SetUp
 * indexes the tables; after that, activity lists, level gains and state changes lead to
 * RequestServerData, which adds or drops papers and posts a data request. The replies reach
 * OnData, OnGift and OnReward, which change the paper first and broadcast afterwards, so listeners
 * read the new state. Lookups turn gift, milestone and group ids into island ids, with 0 standing
 * for not found.
 */
#include "activities/scraps/scraps_data_module.h"

#include <algorithm>
#include <optional>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/event_object.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/scraps_paper.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kScrapsType = static_cast<int>(ActivityType::Scraps);
constexpr int kDuplicateInstance = 3;
// Data requests closer together than this are dropped; the earlier reply brings the data.
constexpr float kRequestGapSeconds = 2.0f;
constexpr char kScrapsView[] = "ScrapsView";
constexpr char kPassView[] = "ScrapsBattlePassView";

// Handlers are bound to the id of the request (_C) and read the matching reply (_S) here. Event
// data that is not a net package gives null, and the handler then does nothing.
template <class Reply>
Ref<Reply> ReplyIn(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

Ref<LimitTimeActivity_LimitTime> UnlockRow() {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == kScrapsType) return row;
  }
  return nullptr;
}

bool Starting(const Ref<ActivityInfo>& info) {
  return info && info->GetActivityState() == ActivityState::Starting;
}

// A run past its end, or one the registry no longer holds. A run not yet started keeps its paper.
bool HasEnded(const Ref<ActivityInfo>& info) { return !info || info->ActivityData().Today() < 0; }

// The island whose duplicate carries the group, while the registry lists it.
std::optional<int> InstanceOfGroup(int groupId) {
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    const auto& record = info->activityDataInfo;
    // The type is checked along with the group, so an entry of another activity type with the same
    // group number is not taken for an island.
    if (record && record->activityType == static_cast<int>(ActivityType::Duplicate) &&
        record->giftGroupId == groupId) {
      return record->instanceId;
    }
  }
  return std::nullopt;
}

}  // namespace

void ScrapsDataModule::SetUp() {
  for (const auto& row : ScrapsPaper_ScoreData::All()) scoreDataDic[row->Gid].push_back(row);
  for (const auto& row : ScrapsPaper_ScoreReward::All()) rewardDataDic[row->GroupID].push_back(row);
  doubleBuildingCidList.clear();
  scoreIdList.clear();
  for (const auto& theme : ScrapsPaper_ThemeConfig::All()) {
    // Ids of 0 or less are left out: with 501, 0 and 502 only 501 and 502 enter the set, so
    // IsDouble(0) stays false.
    for (const int cid : {theme->ReplaceCid_S, theme->ReplaceCid_M, theme->ReplaceCid_L}) {
      if (cid > 0) doubleBuildingCidList.insert(cid);
    }
    scoreIdList.insert(theme->PointID);
  }
}

// Nothing is asked while the feature is locked. The level event is bound because a gain may reach
// the unlock level, and the papers are then fetched without waiting for the next activity list.
void ScrapsDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetAllActivity_C::kId, {this, [this] {
                                              if (IsUnlock()) RequestServerData();
                                            }});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, [this] {
                                                         if (IsUnlock()) RequestServerData();
                                                       }});
  BindEvent(LocalMessageType::LimitActivityStateChange, {this, &ScrapsDataModule::OnStateChange});
  BindEvent(protos::TryGetScrapsPaperData_C::kId, {this, &ScrapsDataModule::OnData});
  BindEvent(protos::TryGetScrapsPaperGift_C::kId, {this, &ScrapsDataModule::OnGift});
  BindEvent(protos::TryGetScrapsPaperReward_C::kId, {this, &ScrapsDataModule::OnReward});
}

// Drops the papers but keeps the table indexes from SetUp. Setting the time to 0 lets the next
// data request out at once, however recent the last one was.
void ScrapsDataModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  paperDataDic.clear();
  lastPostTime = 0;
}

int ScrapsDataModule::GetInstanceIdByScoreDataId(int scoreDataId) const {
  const auto row = ScrapsPaper_ScoreData::Get(scoreDataId);
  if (!row) {
    Log::Error("{0}.GetInstanceIdByScoreDataId() not found scoreDataId:{1}", getName(),
               scoreDataId);
    return 0;
  }
  return GetInstanceIdByGroupId(row->Gid);
}

int ScrapsDataModule::GetInstanceIdByScoreRewardId(int scoreRewardId) const {
  const auto row = ScrapsPaper_ScoreReward::Get(scoreRewardId);
  if (!row) {
    Log::Error("{0}.GetInstanceIdByScoreRewardId() rewardData is null, RewardId={1}", getName(),
               scoreRewardId);
    return 0;
  }
  return GetInstanceIdByGroupId(row->GroupID);
}

int ScrapsDataModule::GetGroupIdByInstanceId(int instanceId) const {
  const auto info = GetActivityInfo(instanceId, true);
  const int group = info && info->activityDataInfo ? info->activityDataInfo->giftGroupId : 0;
  if (group == 0)
    Log::Error("{0}.GetGroupIdByInstanceId() not found instanceId:{1}", getName(), instanceId);
  return group;
}

int ScrapsDataModule::GetThemeIdByInstanceId(int instanceId) const {
  const auto info = GetActivityInfo(instanceId, true);
  const int theme = info && info->activityDataInfo ? info->activityDataInfo->show : 0;
  if (theme == 0)
    Log::Error("{0}.GetThemeIdByInstanceId() not found instanceId:{1}", getName(), instanceId);
  return theme;
}

// Works only while the registry lists the island, even if a paper is still held. OnData uses
// InstanceOfGroup directly, since a missing island is expected there and earns only a warning.
int ScrapsDataModule::GetInstanceIdByGroupId(int groupId) const {
  if (const std::optional<int> instanceId = InstanceOfGroup(groupId)) return *instanceId;
  Log::Error("{0}.GetInstanceIdByGroupId() paperData is null, groupId={1}", getName(), groupId);
  return 0;
}

// Picks in order: the island ScrapsConst gives for the replace id, the player's main island if
// open, the first open island among the papers, and last the main island even though it is not
// open. The result may therefore have no paper, or be 0.
int ScrapsDataModule::GetScrapsInstanceId(int scReplaceTbGroupId) const {
  if (const int replaced = ScrapsConst::GetInstanceIdByReplaceId(scReplaceTbGroupId))
    return replaced;
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const auto island = user ? user->InstanceData : nullptr;
  // MainInstance 300 with Id 301 gives 300; MainInstance 0 with Id 300 also gives 300.
  const int main = island ? (island->MainInstance > 0 ? island->MainInstance : island->Id) : 0;
  // The test against 0 matters, because IsOpen(0) asks about any island and would let 0 through as
  // the answer.
  if (main != 0 && IsOpen(main)) return main;
  for (const auto& [instanceId, paper] : paperDataDic) {
    if (IsOpen(instanceId)) return instanceId;
  }
  if (island && island->InstanceType == kDuplicateInstance)
    Log::Warning("{0}.GetScrapsInstanceId() not found instanceId:{1}", getName(), island->Id);
  return main;
}

Ref<ScrapsPaperData> ScrapsDataModule::GetPaperData(int instanceId) const {
  if (instanceId == 0) {
    if (paperDataDic.empty()) return nullptr;
    return paperDataDic.GetOr(GetScrapsInstanceId(0));
  }
  const auto paper = paperDataDic.GetOr(instanceId);
  if (!paper) Log::Warning("{0}.GetPaperData() not found instanceId:{1}", getName(), instanceId);
  return paper;
}

// Id 0 stands for the first island that has a paper; with no papers, 0 goes to the registry as it
// is. A miss is logged only if a paper is held for the island, and callers that look for ended
// runs pass false to keep it quiet.
Ref<ActivityInfo> ScrapsDataModule::GetActivityInfo(int instanceId, bool logError) const {
  if (instanceId == 0 && !paperDataDic.empty()) instanceId = paperDataDic.begin()->first;
  const auto info =
      Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::Duplicate, instanceId);
  if (!info && paperDataDic.contains(instanceId) && logError)
    Log::Error("{0}.GetActivityInfo() not found instanceId:{1}", getName(), instanceId);
  return info;
}

const std::vector<Ref<ScrapsPaper_ScoreData>>* ScrapsDataModule::GetScoreDataList(
    int groupId) const {
  const auto* rows = scoreDataDic.Find(groupId);
  if (!rows) Log::Error("{0}.GetScoreDataList() not found groupId:{1}", getName(), groupId);
  return rows;
}

const std::vector<Ref<ScrapsPaper_ScoreReward>>* ScrapsDataModule::GetRewardDataList(
    int groupId) const {
  const auto* rows = rewardDataDic.Find(groupId);
  if (!rows) Log::Error("{0}.GetRewardDataList() not found groupId:{1}", getName(), groupId);
  return rows;
}

// The message is posted with no group set, so the gap counts for all islands together. After a
// post at 10.0, calls at 11.5 and 12.0 are dropped and one at 12.5 goes out. A time of 0 means
// nothing was posted since the last clearing.
void ScrapsDataModule::RequestPaperData(const std::vector<int>&) {
  const auto now = static_cast<float>(Clock::RealTime());
  if (lastPostTime > 0 && now - lastPostTime <= kRequestGapSeconds) return;
  lastPostTime = now;
  NetManager::Post(protos::TryGetScrapsPaperData_C{});
}

void ScrapsDataModule::RequestGift(int giftId) {
  protos::TryGetScrapsPaperGift_C request;
  request.getGiftId = giftId;
  NetManager::Post(request);
}

void ScrapsDataModule::RequestReward(int rewardId) {
  protos::TryGetScrapsPaperReward_C request;
  request.GiftId = rewardId;
  NetManager::Post(request);
}

// Open means unlocked, in any state but Close, and with a paper that has something left to
// exchange or receive. Ids 0 and -1 ask whether any island qualifies. IsRunning is stricter about
// the state: it wants Starting.
bool ScrapsDataModule::IsOpen(int instanceId) const {
  if (!IsUnlock()) return false;
  const auto isOpen = [this](int id, bool logError) {
    const auto info = GetActivityInfo(id, logError);
    const auto paper = paperDataDic.GetOr(id);
    return info && info->GetActivityState() != ActivityState::Close && paper && paper->IsNotMax();
  };
  if (instanceId != 0 && instanceId != -1) return isOpen(instanceId, false);
  return std::ranges::any_of(paperDataDic,
                             [&](const auto& entry) { return isOpen(entry.first, true); });
}

// The level is written as soon as the row is found, so a caller can show it to a player who is
// still too low. Without a row the argument stays untouched and the feature is locked.
bool ScrapsDataModule::IsUnlock(std::optional<int>* unlockLevel) const {
  const auto row = UnlockRow();
  if (!row) return false;
  if (unlockLevel) *unlockLevel = row->UnLockLv;
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user && user->Level >= row->UnLockLv;
}

// IsGetAllReward answers true for an id without a paper. Ids below 1 skip that test, or they would
// look finished; for a named island a missing paper means not running.
bool ScrapsDataModule::IsRunning(int instanceId) const {
  return IsUnlock() && Starting(GetActivityInfo(instanceId, false)) &&
         (instanceId < 1 || !IsGetAllReward(instanceId));
}

// Finds the first island with a milestone row that contains the item. The island id is handed out
// even when the result is false because its run is not in the Starting state; 0 means no match or
// locked.
bool ScrapsDataModule::IsRunning(int itemId, int& instanceId) const {
  instanceId = 0;
  if (!IsUnlock()) return false;
  for (const auto& [id, paper] : paperDataDic) {
    const auto* rows = rewardDataDic.Find(GetGroupIdByInstanceId(id));
    if (!rows) continue;
    for (const auto& row : *rows) {
      if (!ScrapsConst::ContainsItemId(*row, itemId)) continue;
      instanceId = id;
      return Starting(GetActivityInfo(id, false));
    }
  }
  return false;
}

bool ScrapsDataModule::IsBattlePass(int groupId) const {
  const auto config = ScrapsPaper_Config::Get(groupId);
  return config && config->BpGroupId != 0;
}

bool ScrapsDataModule::IsBattlePassBy(int instanceId) const {
  return IsBattlePassBy(GetActivityInfo(instanceId, true));
}

bool ScrapsDataModule::IsBattlePassBy(const Ref<ActivityInfo>& activityInfo) const {
  return activityInfo && activityInfo->activityDataInfo &&
         IsBattlePass(activityInfo->activityDataInfo->giftGroupId);
}

// The returned id comes from the record, not the argument: for 0 the first paper's activity is
// used, and the view needs that island's real id. An empty key means there is nothing to open.
std::pair<std::string, int> ScrapsDataModule::GetViewParam(int instanceId) const {
  const auto info = GetActivityInfo(instanceId, true);
  const auto& record = info ? info->activityDataInfo : nullptr;
  const auto config = record ? ScrapsPaper_Config::Get(record->giftGroupId) : nullptr;
  if (!config) return {};
  return {config->BpGroupId != 0 ? kPassView : kScrapsView, record->instanceId};
}

void ScrapsDataModule::OpenView(int instanceId) {
  const auto [key, id] = GetViewParam(instanceId);
  // The namespace is needed, as the member of the same name hides the free function here.
  if (!key.empty()) thornvale::OpenView(key, id);
}

// An island without a paper counts as finished. Otherwise the last exchanged gift must end the
// chain (NextID -1) and the received milestones must reach the group's number: two received of
// three gives false even at the chain's end.
bool ScrapsDataModule::IsGetAllReward(int instanceId) const {
  const auto paper = paperDataDic.GetOr(instanceId);
  if (!paper) return true;
  const auto last = ScrapsPaper_ScoreData::Get(paper->paperBean->lastGiftId);
  if (!last || last->NextID != -1) return false;
  return paper->getrewardIdList().size() >= paper->scoreRewardDataList.size();
}

bool ScrapsDataModule::IsPlainScraps(const ActivityInfo& activityInfo) const {
  const auto& record = activityInfo.activityDataInfo;
  return record && record->activityType == static_cast<int>(ActivityType::Duplicate) &&
         record->giftGroupId != 0 && !IsBattlePass(record->giftGroupId);
}

// Replaces a paper already held. Building one runs InitSeverData, which looks up activity, group
// and theme, so the registry should list the island by then.
void ScrapsDataModule::Add(int instanceId, Ref<protos::ScrapsPaperDataBean> bean) {
  paperDataDic.insert_or_assign(instanceId, MakeRef<ScrapsPaperData>(instanceId, std::move(bean)));
}

// Adds missing papers, drops those whose run is not in the Starting state, then asks the server. A
// new paper has no progress until OnData swaps in the server's bean.
void ScrapsDataModule::RequestServerData() {
  std::vector<int> requestGroupIds;
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    if (!IsPlainScraps(*info) || !Starting(info)) continue;
    const int instanceId = info->activityDataInfo->instanceId;
    if (!paperDataDic.contains(instanceId)) Add(instanceId);
    requestGroupIds.push_back(GetGroupIdByInstanceId(instanceId));
  }
  // A run that ended and left the registry's list is what this looks for, not a fault to log.
  std::deque<int> removeInstanceIds;
  // The ids are gathered first because RemoveServerData erases from the map this loop walks.
  for (const auto& [instanceId, paper] : paperDataDic) {
    if (!Starting(GetActivityInfo(instanceId, false))) removeInstanceIds.push_back(instanceId);
  }
  for (const int instanceId : removeInstanceIds) RemoveServerData(instanceId);
  if (requestGroupIds.empty()) return;
  RequestPaperData(requestGroupIds);
  std::vector<std::string> ids;
  for (const int id : requestGroupIds) ids.push_back(std::to_string(id));
  Log::Debug("{0}.RequestServerData() groupIds={1}", getName(), engine::Join(ids, ","));
}

// Handles one activity and leaves the other islands alone. Any state but Starting removes the
// paper; several starts within the request gap share one post.
void ScrapsDataModule::RequestServerData(const ActivityInfo& activityInfo) {
  if (!IsPlainScraps(activityInfo)) return;
  const int instanceId = activityInfo.activityDataInfo->instanceId;
  if (activityInfo.GetActivityState() != ActivityState::Starting) {
    RemoveServerData(instanceId);
    return;
  }
  if (!paperDataDic.contains(instanceId)) Add(instanceId);
  RequestPaperData(activityInfo.activityDataInfo->giftGroupId);
}

// The island's scraps go with its paper.
bool ScrapsDataModule::RemoveServerData(int instanceId) {
  const auto paper = paperDataDic.GetOr(instanceId);
  if (!paper) return false;
  if (paper->scrapsItemId != 0) Injected<IItemDataModule>()->setItemNumById(paper->scrapsItemId, 0);
  paperDataDic.erase(instanceId);
  return true;
}

void ScrapsDataModule::OnStateChange(const EventObject& event) {
  if (!IsUnlock()) return;
  if (const auto info = event.m_eventData.As<ActivityInfo>()) RequestServerData(*info);
}

void ScrapsDataModule::OnData(const EventObject& event) {
  const auto reply = ReplyIn<protos::TryGetScrapsPaperData_S>(event);
  if (!reply) return;
  for (const auto& bean : reply->dataList) {
    // A reply that comes after its run has ended, as one sent before the days moved on, brings
    // the paper of an island that is gone: kept, it would stand with no run to answer for it.
    const std::optional<int> running = InstanceOfGroup(bean->groupId);
    if (!running || HasEnded(GetActivityInfo(*running, false))) {
      Log::Warning("{0}.OnData() the run of groupId={1} has ended", getName(), bean->groupId);
      continue;
    }
    const int instanceId = *running;
    // The paper object stays and only its bean is exchanged, so references from GetPaperData see
    // the new data. InitSeverData must follow, because the gift window and the counts are derived
    // from the bean.
    if (const auto paper = paperDataDic.GetOr(instanceId)) {
      paper->paperBean = bean;
      paper->InitSeverData();
      continue;
    }
    Log::Warning("{0}.RefreshServerData() instanceId:{1}", getName(), instanceId);
    Add(instanceId, bean);
  }
  Broadcast(LocalMessageType::Scraps_SeverGetData);
}

void ScrapsDataModule::OnGift(const EventObject& event) {
  const auto reply = ReplyIn<protos::TryGetScrapsPaperGift_S>(event);
  if (!reply) return;
  const int instanceId = GetInstanceIdByScoreDataId(reply->getGiftId);
  const auto paper = paperDataDic.GetOr(instanceId);
  if (!paper) {
    Log::Error("{0}.handleEvent() not found instanceId={1}", getName(), instanceId);
    return;
  }
  // Taken before the refresh, which moves curGiftData on to the next gift: listeners are told
  // which gift was exchanged. It is null if the window held no gift.
  const Ref<ScrapsPaper_ScoreData> exchanged = paper->curGiftData;
  paper->RefreshCurGiftData(reply->getGiftId);
  Broadcast(LocalMessageType::Scraps_SeverGetGift, exchanged);
}

void ScrapsDataModule::OnReward(const EventObject& event) {
  const auto reply = ReplyIn<protos::TryGetScrapsPaperReward_S>(event);
  if (!reply) return;
  const int instanceId = GetInstanceIdByScoreRewardId(reply->GiftId);
  const auto paper = paperDataDic.GetOr(instanceId);
  if (!paper) {
    Log::Error("{0}.handleEvent() not found instanceId:{1}", getName(), instanceId);
    return;
  }
  // A milestone already in the received list gives false, so a repeated reply is not announced
  // again.
  if (paper->RefreshRewardId(reply->GiftId))
    Broadcast(LocalMessageType::Scraps_SeverGetReward, reply->GiftId);
}

}  // namespace thornvale
