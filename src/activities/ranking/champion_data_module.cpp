/*
 * Holds the champion rankings by activity type: total and group lists, the player's own entries
 * and the standings that the server pushes. Loaded empties the lists and collects the followed
 * types, without which replies are dropped; the login callback then parses the table's rows.
 * Replies are stored, padded with robots where a group row gives a size, and broadcast to the
 * views. UpdateData takes pushed standings and carries over gifts not yet shown. Reads with Unknow
 * follow _curActivityType, which a stored list or a held-back request sets.
 */
#include "activities/ranking/champion_data_module.h"

#include <algorithm>
#include <stdexcept>

#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "tables/ActivityGroup.h"
#include "tables/Champion.h"
#include "tables/EnterGame.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {
namespace {

// How a RecordRank is kept: its type, its instance and the ranks last seen.
struct StoredRanks {
  int ActType = 0;
  int ActId = 0;
  std::map<int64_t, int> Ranks;

  // Each field is passed by name and as itself, not as a copy, so a visitor can fill it as well as
  // read it.
  void Fields(auto& visit) {
    visit("ActType", ActType);
    visit("ActId", ActId);
    visit("Ranks", Ranks);
  }
};

struct InstructionPage {
  const char* icon;
  const char* desc;
};

// Three pages for each ActivityRankType, in its order.
constexpr InstructionPage kInstructions[6][3] = {
    {{"Texture/Rank/Rank_Common_ui_icon_ShengChan", "ActivityCenterView_desc_11"},
     {"Texture/Rank/Rank_Common_ui_icon_2_shengchan", "ActivityCenterView_desc_13"},
     {"Texture/Rank/Rank_Common_ui_icon_3", "Activity_desc_produce"}},
    {{"Texture/Rank/Rank_Common_ui_icon_BaiFang", "visit_text_01"},
     {"Texture/Rank/Rank_Common_ui_icon_2_hongxindazhan", "visit_text_02"},
     {"Texture/Rank/Rank_Common_ui_icon_3", "visit_text_03"}},
    {{"Texture/Rank/Rank_Common_ui_icon_zhongzhi", "ActivityCenterView_desc_10"},
     {"Texture/Rank/Rank_Common_ui_icon_2_zhongzhi", "ActivityCenterView_desc_12"},
     {"Texture/Rank/Rank_Common_ui_icon_3", "Activity_desc_plant"}},
    {{"Texture/Rank/Rank_Common_ui_icon_jinhaidingdan1", "Order_text_01"},
     {"Texture/Rank/Rank_Common_ui_icon_2_daxiaochuan", "Order_text_02"},
     {"Texture/Rank/Rank_Common_ui_icon_jinhaidingdan3", "Order_text_03"}},
    {{"Texture/Rank/Rank_Common_ui_icon_yuanyangmaoyi1", "ShipOrde_text_01"},
     {"Texture/Rank/Rank_Common_ui_icon_2_hongxindazhan", "ShipOrde_text_02"},
     {"Texture/Rank/Rank_Common_ui_icon_yuanyangmaoyi3", "ShipOrde_text_03"}},
    {{"Texture/Rank/Rank_Prosperity_1", "Prosperity_desc_text_01"},
     {"Texture/Rank/Rank_Prosperity_2", "Prosperity_desc_text_02"},
     {"Texture/Rank/Rank_Prosperity_3", "Prosperity_desc_text_03"}},
};

// The index counts from 1, while the table counts from 0: ActPlant with index 3 reads
// kInstructions[2][2]. The bounds here must follow the table's size; anything outside them gives
// null.
const InstructionPage* Page(ActivityRankType rankType, int index) {
  const int kind = static_cast<int>(rankType);
  if (kind < 0 || kind >= 6 || index < 1 || index > 3) return nullptr;
  return &kInstructions[kind][index - 1];
}

// Robots fill a list up to its size, numbered on from the last real row.
template <class Bean>
void FillWithRobots(std::vector<Ref<Bean>>& list, int size) {
  const std::string name = Game::Localize("name_duplicaterobot");
  // The numbers follow from the count of rows: 3 rows and a size of 5 add robots ranked 4 and 5. A
  // list already at or above the size gains none.
  for (int ranking = static_cast<int>(list.size()) + 1; ranking <= size; ++ranking) {
    const auto robot = MakeRef<Bean>();
    robot->userName = name;
    robot->userHeadPhoto = -1;
    robot->ranking = ranking;
    list.push_back(robot);
  }
}

// Returns a copy, or the type's empty value when the key is absent: 0, a null reference, an empty
// list. Using find keeps a read from adding an entry.
template <class Map>
auto Lookup(const Map& map, ActivityType type) -> typename Map::mapped_type {
  const auto found = map.find(type);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

// Tiers are written as pairs: "1_3|4_10" gives RankUp {1, 4} and RankDown {3, 10}. Both bounds are
// checked before either is stored, so the two lists stay equally long.
ChampionData ChampionData::From(const Champion_Data& row) {
  ChampionData data;
  data.Type = row.Type;
  data.Title = row.Title;
  data.ImageUrl = Split(row.ImageUrl, '|');
  data.GroupName = Split(row.GroupName, '|');
  data.RewardLst = Split(row.GroupReward, ';');
  // A row without tiers is valid and must not reach the throw below.
  if (row.RankGroup.empty()) return data;
  for (const std::string& tier : Split(row.RankGroup, '|')) {
    const auto bounds = Split(tier, '_');
    const auto up = bounds.size() == 2 ? TryParseInt(bounds[0]) : std::nullopt;
    const auto down = bounds.size() == 2 ? TryParseInt(bounds[1]) : std::nullopt;
    if (!up || !down) throw std::invalid_argument("RankGroup");
    data.RankUp.push_back(*up);
    data.RankDown.push_back(*down);
  }
  return data;
}

// Walks from the last tier up and takes the first that starts at or before the rank, so RankUp has
// to ascend. With starts 1, 4 and 11, rank 7 fails at 11 and takes the second reward. RankDown is
// not read, so rank 500 still gets the last tier's reward.
std::string ChampionData::RewardOfRank(int ranking) const {
  if (RewardLst.empty()) return {};
  const size_t tiers = std::min(RankUp.size(), RewardLst.size());
  for (size_t tier = tiers; tier-- > 0;) {
    if (RankUp[tier] <= ranking) return RewardLst[tier];
  }
  return RewardLst.front();
}

void RecordRank::CleanData() {
  _oldRankInfoDic.clear();
  _newRankInfoDic.clear();
}

int RecordRank::GetOldData(int64_t uid) const {
  const auto found = _oldRankInfoDic.find(uid);
  return found == _oldRankInfoDic.end() ? -1 : found->second;
}

void RecordRank::ReadData() {
  const Ref<IStorageService> storage = Game::Storage();
  if (!storage->UserHas(ToSaveName())) return;
  const auto stored = storage->UserLoad<StoredRanks>(ToSaveName());
  // The stored instance id comes back with the ranks, so that SetAllGroupRankData can tell whether
  // they belong to the instance of its next reply.
  ActType = stored.ActType;
  ActId = stored.ActId;
  _oldRankInfoDic = stored.Ranks;
}

void RecordRank::SaveData() {
  // The new ranks are copied, not moved: they stay as the base onto which the next reply writes.
  _oldRankInfoDic = _newRankInfoDic;
  Game::Storage()->UserSave(ToSaveName(), StoredRanks{ActType, ActId, _oldRankInfoDic});
}

bool IChampionImp::CanGetGift(ActivityType activityType) const {
  const auto ships = ChampionMyRankInfo(activityType);
  return ships && ships->isHaveGift;
}

// The row's parameter is read as an activity type, which must be both unlocked and in its Starting
// state.
bool ChampionDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  const auto type = static_cast<ActivityType>(row->data_param);
  const auto activities = Injected<ILimitTimeActivityImp>();
  return activities->IsUnlock(type) &&
         activities->GetActivityState(type, 0) == ActivityState::Starting;
}

void ChampionDataModule::Loaded() {
  _filterTypes.clear();
  _championData.clear();
  _championRankDic.clear();
  _championGroupRankDic.clear();
  _championMyScore.clear();
  _mineRank.clear();
  _mineGroupRank.clear();
  _championInfo.clear();
  for (const auto& row : Champion_Data::All()) {
    const auto type = static_cast<ActivityType>(row->Type);
    // Types below 1 are not followed, and a type with several rows is listed once.
    if (row->Type >= 1 && std::ranges::find(_filterTypes, type) == _filterTypes.end())
      _filterTypes.push_back(type);
  }
}

void ChampionDataModule::OnLoginCallBack() {
  // For rows of the same type the last one wins. A malformed tier throws out of this loop, leaving
  // the rows after it unparsed.
  for (const auto& row : Champion_Data::All())
    _championData.insert_or_assign(static_cast<ActivityType>(row->Type), ChampionData::From(*row));
}

void ChampionDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetGroupPerson_C::kId, {this, &ChampionDataModule::OnGroupReply});
  BindEvent(protos::GetRanking_C::kId, {this, &ChampionDataModule::OnRankingReply});
}

void ChampionDataModule::ClearAllData(bool) { _championMyScore.clear(); }

ActivityType ChampionDataModule::Resolve(ActivityType type) const {
  return type == ActivityType::Unknow ? _curActivityType : type;
}

bool ChampionDataModule::IsFollowed(int type) const {
  return std::ranges::find(_filterTypes, static_cast<ActivityType>(type)) != _filterTypes.end();
}

// Takes the type as given, without Resolve, so Unknow does not lead to the current type's score.
int ChampionDataModule::ChampionMyScore(ActivityType activityType) const {
  return Lookup(_championMyScore, activityType);
}

int ChampionDataModule::ChampionMyRank(ActivityType activityType) const {
  return Lookup(_championMyRank, activityType);
}

Ref<protos::RankingBean> ChampionDataModule::GetChampionMineInfo(ActivityType activityType) const {
  return Lookup(_mineRank, Resolve(activityType));
}

Ref<protos::PersonBean> ChampionDataModule::GetChampionMineGroupInfo(
    ActivityType activityType) const {
  return Lookup(_mineGroupRank, Resolve(activityType));
}

Ref<RecordRank> ChampionDataModule::GetRecordRank(ActivityType activityType) const {
  const auto found = _recordRank.find(static_cast<int>(activityType));
  return found == _recordRank.end() ? nullptr : found->second;
}

ChampionData ChampionDataModule::ChampionData(ActivityType activityType) const {
  return Lookup(_championData, Resolve(activityType));
}

std::vector<Ref<protos::RankingBean>> ChampionDataModule::ChampionRank(
    ActivityType activityType) const {
  return Lookup(_championRankDic, Resolve(activityType));
}

std::vector<Ref<protos::PersonBean>> ChampionDataModule::ChampionGroupRank(
    ActivityType activityType) const {
  return Lookup(_championGroupRankDic, Resolve(activityType));
}

Ref<protos::ChampionShips> ChampionDataModule::ChampionMyRankInfo(ActivityType activityType) const {
  return Lookup(_championInfo, Resolve(activityType));
}

// A time ahead of now (a clock that went back) does not hold the request back.
bool ChampionDataModule::WaitsForRefresh(ActivityType type) const {
  // Cut to float as the stored time was: against a full double, a stored time that was rounded up
  // could seem to lie ahead of now. With an interval of 10, a request at 100 holds others back at
  // 109 but not at 110.
  const auto now = static_cast<float>(engine::Clock::RealTime());
  const auto last = lastTimes.find(type);
  return last != lastTimes.end() && last->second <= now && now < last->second + refreshInterval;
}

// Checks and notes the time in one step. A request held back does not move the time, so repeated
// asking cannot prolong the wait. Total and group requests of a type share the one time, so either
// can hold back the other.
bool ChampionDataModule::WaitRefresh(ActivityType type) {
  if (WaitsForRefresh(type)) return true;
  lastTimes[type] = static_cast<float>(engine::Clock::RealTime());
  return false;
}

// The held lists answer a request held back: they are what the asker draws next.
void ChampionDataModule::ReqRanking(ActivityType activityType) {
  // The list is checked first: while it is empty the request goes out whatever the time, and no
  // time is noted for it.
  if (HasFinalRank(activityType) && WaitRefresh(activityType)) {
    _curActivityType = activityType;
    return;
  }
  protos::GetRanking_C request;
  request.rankingType = static_cast<int>(activityType);
  NetManager::Post(request);
}

void ChampionDataModule::ReqGroup(ActivityType activityType) {
  if (HasGroupRank(activityType) && WaitRefresh(activityType)) {
    _curActivityType = activityType;
    return;
  }
  protos::GetGroupPerson_C request;
  request.activityType = static_cast<int>(activityType);
  NetManager::Post(request);
}

void ChampionDataModule::OnGroupReply(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) return;
  const auto reply = package.GetData<protos::GetGroupPerson_S>();
  // Types that Loaded did not collect from the champion table are ignored.
  if (!reply || !IsFollowed(reply->activityType)) return;
  SetAllGroupRankData(*reply);
  // Sent after the data is stored, so that views which read the lists on this event get the new
  // ones.
  Broadcast(LocalMessageType::RefreshChampionGroup);
}

void ChampionDataModule::OnRankingReply(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) return;
  const auto reply = package.GetData<protos::GetRanking_S>();
  if (!reply || !IsFollowed(reply->rankingType)) return;
  SetAllRankData(*reply);
  Broadcast(LocalMessageType::RefreshChampionRank);
}

// A type without a group row keeps its list as the server sent it.
void ChampionDataModule::SetAllRankData(const protos::GetRanking_S& reply) {
  const auto type = static_cast<ActivityType>(reply.rankingType);
  // The list is copied, so the robots are added to the held list and not to the reply.
  std::vector<Ref<protos::RankingBean>> list = reply.ranking;
  if (const auto group = ActivityGroup_Data::Get(reply.rankingType))
    FillWithRobots(list, group->LeaderboardGroupSize);
  _curActivityType = type;
  _championRankDic[type] = std::move(list);
  _mineRank[type] = reply.mySelf;
}

void ChampionDataModule::SetAllGroupRankData(const protos::GetGroupPerson_S& reply) {
  const auto type = static_cast<ActivityType>(reply.activityType);
  auto& record = _recordRank[reply.activityType];
  if (!record) {
    record = MakeRef<RecordRank>(reply.activityType, reply.activityCurrent);
  } else if (record->ActType == reply.activityType && record->ActId != reply.activityCurrent) {
    // Another instance of the activity starts afresh. With a record of instance 7 and a reply of
    // 8, both the old and the new ranks are wiped, so ranks of two instances are not compared.
    record->ActId = reply.activityCurrent;
    record->CleanData();
  }
  // Ranks are recorded from the reply itself, before any robots exist. Users whom this reply
  // leaves out keep the rank recorded earlier.
  for (const auto& person : reply.person) record->SetNewData(person->userId, person->ranking);
  std::vector<Ref<protos::PersonBean>> list = reply.person;
  // Sorted before the robots are added, since they are numbered on from the end; players of equal
  // rank keep the server's order.
  std::ranges::stable_sort(list, {}, [](const auto& person) { return person->ranking; });
  const auto group = ActivityGroup_Data::Get(reply.activityType);
  // Without a group row the ranks above are still recorded, but the held list, the player's entry
  // and the current type stay as they were.
  if (!group) return;
  FillWithRobots(list, group->GroupSize);
  _curActivityType = type;
  _championGroupRankDic[type] = std::move(list);
  _mineGroupRank[type] = reply.myselfPerson;
}

void ChampionDataModule::UpdateData(const std::vector<Ref<protos::ChampionShips>>& list, bool) {
  const Injected<IRankingCenterModule> center;
  for (const Ref<protos::ChampionShips>& ships : list) {
    // Only a gain above 0 is handed to the ranking center.
    if (ships->updateScore > 0) center->DropScore(ships->type, ships->updateScore);
    const auto type = static_cast<ActivityType>(ships->type);
    _championMyRank[type] = ships->ranking;
    _championMyScore[type] = ships->score;
    // The held standing is merged into the new one before it is replaced. The merge changes the
    // new object itself, so the list broadcast below carries the kept gifts too.
    if (const auto held = _championInfo.find(type); held != _championInfo.end())
      KeepUnshownGifts(held->second, ships);
    _championInfo[type] = ships;
    DropLaterDays();
  }
  Broadcast(LocalMessageType::RefreshChampionMyRank);
  Broadcast(LocalMessageType::RefreshChampionTurnTableMyRank, list);
}

// The server pays a milestone's gift with the standing that crosses it and lists it there once. A
// later standing that moved past it, as an exchange brings before any view opened, would drop the
// gift unseen: it stays listed with the blind boxes it came with, and the bar runs from where it
// stood then, until a view shows it.
void ChampionDataModule::KeepUnshownGifts(const Ref<protos::ChampionShips>& held,
                                          const Ref<protos::ChampionShips>& next) {
  // Held at 100 with one gift, a next standing at 150 gets that gift in front of its own and is
  // set back to 100, so a third at 200 takes over both. Once ClearRewardInfo has emptied the
  // rewards, nothing is carried on.
  if (!held || held->reward.empty() || next->lastGetScore <= held->lastGetScore) return;
  next->reward.insert(next->reward.begin(), held->reward.begin(), held->reward.end());
  next->blindBoxAssets.insert(next->blindBoxAssets.begin(), held->blindBoxAssets.begin(),
                              held->blindBoxAssets.end());
  next->lastGetScore = held->lastGetScore;
  next->isHaveGift = true;
}

// A standing of a day after today is not the player's yet.
void ChampionDataModule::DropLaterDays() {
  const Injected<IRankingCenterModule> center;
  const auto& days = center->activityTypes();
  const auto today = std::ranges::find(days, center->GetTodayActivityType());
  // When today's type is not in the list, no day counts as later and nothing is dropped.
  if (today == days.end()) return;
  // Relies on the types being in day order: with four days and today the second, the standings of
  // the third and fourth go. Erasing a type that has no standing does nothing.
  for (auto later = today + 1; later != days.end(); ++later) _championInfo.erase(*later);
}

// Only a score already held is set to 0, so closing an unknown type adds no entry; the event goes
// out either way.
void ChampionDataModule::OnActivityClose(ActivityType activityType) {
  if (const auto score = _championMyScore.find(activityType); score != _championMyScore.end())
    score->second = 0;
  Broadcast(LocalMessageType::RefreshChampionMyRank);
}

std::vector<Ref<protos::Assets>> ChampionDataModule::MergeAsset(
    const std::vector<Ref<protos::Assets>>& assetList) const {
  std::vector<Ref<protos::Assets>> merged;
  for (const auto& asset : assetList) {
    const auto same = std::ranges::find_if(merged, [&](const auto& held) {
      // Both kind and id must match: 2 and 3 of the same asset become 5, while the same id under
      // another kind stays apart. The result keeps the order in which assets first appear.
      return held->AssetsType == asset->AssetsType && held->AssetsCid == asset->AssetsCid;
    });
    if (same != merged.end()) {
      (*same)->AssetsNum += asset->AssetsNum;
    } else {
      // A copy is stored because later matches add to it, which would otherwise change the
      // caller's asset.
      merged.push_back(MakeRef<protos::Assets>(*asset));
    }
  }
  return merged;
}

// Empties the rewards inside the held standing, so whoever shares that object sees them gone too.
// KeepUnshownGifts then has nothing to carry into the next standing.
void ChampionDataModule::ClearRewardInfo(ActivityType activityType) {
  if (const auto ships = ChampionMyRankInfo(activityType)) ships->reward.clear();
}

std::string ChampionDataModule::GetInstructionIcon(ActivityRankType rankType, int index) {
  const auto* page = Page(rankType, index);
  return page ? page->icon : "";
}

std::string ChampionDataModule::GetInstructionDesc(ActivityRankType rankType, int index) {
  const auto* page = Page(rankType, index);
  return page ? page->desc : "";
}

bool ChampionDataModule::GetChampionViewSkin(int skinId, std::string& capBG, std::string& titleBG,
                                             std::string& progressSkin) {
  // The texts are emptied before the lookup, so a false result leaves no skin from an earlier call
  // in them.
  capBG.clear();
  titleBG.clear();
  progressSkin.clear();
  const auto row = LimitTimeActivity_ChangeBg::Get(skinId);
  if (!row) return false;
  capBG = row->CupBG;
  titleBG = row->TitleBack;
  progressSkin = row->ProgressSkin;
  return true;
}

}  // namespace thornvale
