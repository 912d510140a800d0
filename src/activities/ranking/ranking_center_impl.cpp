/*
 * Works out which season of ranking days is current and which of its days is today, and answers
 * questions about the rankings and their building from that. Records from the login or an activity
 * reply are grouped by season, sorted by start, and checked at once and then on a timer. The
 * season's id, its day types and today's type and state are updated before the UI is told. Many
 * methods read those day types in start order, where the last is the final day and the rest are
 * group days. SetUp must run before exchange or integral rows can be found.
 */
#include "activities/ranking/ranking_center_impl.h"

#include <fmt/format.h>
#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/champion_ranking.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "hud/drop_targets.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/login.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityGroup.h"
#include "tables/ActivityIntegral.h"
#include "tables/Champion.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kHudRankingIcon = -100;
constexpr int kAnimatedDay = 2;
constexpr int kStillClip = 1;
constexpr int kAnimatedClip = 2;

int64_t NowMs() { return TimeUtil::GetNowTimeStampMillisecond(); }

void RefreshBuildingRed() { RedManager::Instance().Refresh(RedConst::magicPot_building, ""); }

// Every cost item is held in its count; the kind of a cost is not looked at.
bool Affordable(const ActivityIntegral_Exchange& offer) {
  const Ref<IItemDataModule> items = Game::DataItem();
  return std::ranges::all_of(CovertToMultAssets(offer.cost), [&](const AssetsEntry& cost) {
    const Ref<ItemData> held = items->GetItemDataById(cost.id);
    return (held ? held->itemNum : 0) >= cost.count;
  });
}

}  // namespace

// Joins the stored rank and score to the player's present name, picture and level, as the stored
// data holds none of these. Without a user those fields keep their defaults, while isReality, rank
// and score are still set.
Ref<protos::PersonBean> RankingOldData::CreateNewPersonBean() const {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  const auto bean = MakeRef<protos::PersonBean>();
  if (self) {
    bean->userId = self->Uid;
    bean->userName = self->Name;
    bean->userHeadPhoto = self->Icon;
    bean->userHeadFrame = self->IconBg;
    bean->level = self->ExpLevel;
  }
  bean->isReality = 1;
  bean->ranking = Raking;
  bean->totalNumber = Score;
  return bean;
}

void RankingCenterImpl::SetUp() {
  _exchangeBeans.clear();
  _integralBeans.clear();
  for (const auto& row : ActivityIntegral_Exchange::All())
    _exchangeBeans[row->ActivityType].push_back(row);
  for (const auto& row : ActivityIntegral_Integral::All())
    _integralBeans[row->ActivityId].push_back(row);
}

void RankingCenterImpl::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(LoginSuccessful, {this, &RankingCenterImpl::OnLogin});
  BindEvent(protos::GetAllActivity_C::kId, {this, &RankingCenterImpl::OnAllActivity});
  BindEvent(RankingActivityReward_Buy, {this, &RankingCenterImpl::OnRewardBuy});
  BindEvent(PayFaile, {this, &RankingCenterImpl::OnPayFailed});
  BindEvent(ITEM_CHANGED, {this, &RankingCenterImpl::OnItemChanged});
}

void RankingCenterImpl::OnLogin(const EventObject& event) {
  const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  if (!login) return;
  TimeUtil::UTCHours() = login->UTCHours;
  SetActivityTypes(login->ActivityData);
}

void RankingCenterImpl::OnAllActivity(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivity_S>())
    SetActivityTypes(reply->ActivityInfos);
}

void RankingCenterImpl::OnRewardBuy(const EventObject& event) {
  const auto row = event.m_eventData.GetOr<Ref<ShopMall_Purchase>>();
  if (!row) return;
  // The lambda holds its own Ref to the row, so the success event can still name it whenever the
  // purchase completes. A failure comes in as a PayFaile event and is passed on without a row.
  _sdkServer->Purchase(
      row->ID,
      {this, [row] { Broadcast(LocalMessageType::RankingActivityReward_Buy_Success, row); }});
}

void RankingCenterImpl::OnPayFailed() {
  Broadcast(LocalMessageType::RankingActivityReward_Buy_Failure);
}

void RankingCenterImpl::OnItemChanged() { RefreshBuildingRed(); }

// The first record of a type in a season wins; duplicates and unseasoned records form none.
void RankingCenterImpl::SetActivityTypes(const std::vector<Ref<protos::ActivityInfo>>& list) {
  // The new list replaces the held one whole. Repeated types are dropped in arrival order, before
  // the sort: of two records of one type with starts 200 and 100, the first to arrive stays even
  // though it starts later.
  _activityInfos.clear();
  for (const Ref<protos::ActivityInfo>& record : list) {
    if (!record || record->activityType == static_cast<int>(ActivityType::Duplicate) ||
        record->seasonId <= 0)
      continue;
    auto& season = _activityInfos[record->seasonId];
    const bool known = std::ranges::any_of(
        season, [&](const auto& held) { return held->activityType == record->activityType; });
    if (!known) season.push_back(record);
  }
  for (auto& [id, season] : _activityInfos) {
    // Later code takes the first record as the season's start and the last as its final day, so
    // each season must be sorted before the timer pass below.
    std::ranges::stable_sort(season, {}, [](const auto& record) { return record->startTime; });
  }
  OpenTypeTimer();
}

// A season that vanished from the list has to be ended here, because RefreshActivityTypes walks
// the held seasons and would not come across it.
void RankingCenterImpl::OpenTypeTimer() {
  if (_seasonId != 0 && !_activityInfos.contains(_seasonId)) EndSeason();
  OnTypeTimer();
}

// Serves as both the first pass and the timer's tick. Closing the old timer first keeps at most
// one pending when a new list arrives between ticks. With no seasons left no timer is opened, and
// the next list that holds one starts it again.
void RankingCenterImpl::OnTypeTimer() {
  if (_typeTimerId != 0) Timer::CloseOneTimer(_typeTimerId);
  _typeTimerId = 0;
  RefreshActivityTypes();
  if (!_activityInfos.empty()) {
    _typeTimerId = Timer::OpenOneTimerWithSecond(_typeInterval, {this, [this] { OnTypeTimer(); }});
  }
}

// At most one season is current: the first running one in the order the server listed them.
void RankingCenterImpl::RefreshActivityTypes() {
  const int64_t now = NowMs();
  for (const auto& [id, season] : _activityInfos) {
    if (season.empty()) continue;
    // A season lasts from the start of its first day to the showTime of its last, so a gap between
    // days doesn't end it.
    const int64_t start = season.front()->startTime;
    const int64_t end = season.back()->showTime;
    if (end < now) {
      // Queued for the loop below, as erasing from the map here would disturb the iteration.
      _removeQueue.push_back(id);
      continue;
    }
    if (start > now) continue;
    if (id == _seasonId) {
      PublishToday();
    } else {
      EnterSeason(id, season);
    }
    break;
  }
  // Removal comes after a new season may have been entered. When season 3 has expired and 4 runs,
  // _seasonId is already 4 here, so 3 goes without EndSeason and the UI is sent no closed state in
  // between. With no season to follow, _seasonId is still 3 and EndSeason clears it.
  while (!_removeQueue.empty()) {
    const int id = _removeQueue.front();
    _removeQueue.pop_front();
    if (_activityInfos.erase(id) == 0) continue;
    if (id == _seasonId) EndSeason();
  }
}

// The day types are filled before today's type is worked out, since GetTodayActivityType walks
// them, and all fields are set before the broadcast so that listeners read the new season.
void RankingCenterImpl::EnterSeason(int seasonId,
                                    const std::vector<Ref<protos::ActivityInfo>>& records) {
  _seasonId = seasonId;
  _activityTypes.clear();
  for (const auto& record : records)
    _activityTypes.push_back(static_cast<ActivityType>(record->activityType));
  _todayType = GetTodayActivityType();
  _todayState = GetActivityState(_todayType);
  Broadcast(LocalMessageType::RefreshRankingCenterUI,
            QueryChampion_Data(static_cast<int>(_todayType)));
  RefreshBuildingRed();
}

// Runs on each pass within the same season, so the comparison keeps the UI from being refreshed on
// every tick. The state is compared too, as a day can end and still be today's while its results
// are on show.
void RankingCenterImpl::PublishToday() {
  const ActivityType today = GetTodayActivityType();
  const ActivityState state = GetActivityState(today);
  if (today == _todayType && state == _todayState) return;
  _todayType = today;
  _todayState = state;
  Broadcast(LocalMessageType::RefreshRankingCenterUI,
            QueryChampion_Data(static_cast<int>(_todayType)));
  RefreshBuildingRed();
}

void RankingCenterImpl::EndSeason() {
  _seasonId = 0;
  _activityTypes.clear();
  _todayType = ActivityType::Unknow;
  _todayState = ActivityState::Close;
  Broadcast(LocalMessageType::RefreshRankingCenterUI);
  RefreshBuildingRed();
}

std::vector<Ref<Champion_Ranking>> RankingCenterImpl::QueryChampion_Rankings() const {
  std::vector<Ref<Champion_Ranking>> tabs;
  for (const auto& row : Champion_Ranking::All()) {
    if (row->display_order > 0 && row->group == 1) tabs.push_back(row);
  }
  std::ranges::stable_sort(tabs, {}, [](const auto& row) { return row->display_order; });
  return tabs;
}

Ref<Champion_Ranking> RankingCenterImpl::QueryChampion_Ranking(int activityType) const {
  for (const auto& row : Champion_Ranking::All()) {
    if (row->Type == activityType) return row;
  }
  return nullptr;
}

Ref<Champion_Data> RankingCenterImpl::QueryChampion_Data(int activityType) const {
  for (const auto& row : Champion_Data::All()) {
    if (row->Type == activityType) return row;
  }
  return nullptr;
}

Ref<Champion_Data> RankingCenterImpl::FinalChampion_Data() const {
  if (_activityTypes.empty()) return nullptr;
  return QueryChampion_Data(static_cast<int>(_activityTypes.back()));
}

// A groupid of 0 takes the rows of every group, a positive one just that group's, and a negative
// one nothing. Rows come by rising level.
std::vector<Ref<Champion_TimeLimit>> RankingCenterImpl::QueryChampion_TimeLimits(
    int activityType, int groupid) const {
  std::vector<Ref<Champion_TimeLimit>> rows;
  if (groupid < 0) return rows;
  for (const auto& row : Champion_TimeLimit::All()) {
    if (row->Type != activityType) continue;
    if (groupid > 0 && row->groupId != groupid) continue;
    rows.push_back(row);
  }
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Level; });
  return rows;
}

std::vector<Ref<ActivityIntegral_Integral>> RankingCenterImpl::QueryActivityIntegral_Integrals(
    int activityType) const {
  const auto found = _integralBeans.find(activityType);
  return found == _integralBeans.end() ? std::vector<Ref<ActivityIntegral_Integral>>{}
                                       : found->second;
}

std::vector<Ref<ActivityIntegral_Exchange>> RankingCenterImpl::QueryActivityIntegral_Exchanges(
    int activityType) const {
  const auto found = _exchangeBeans.find(activityType);
  return found == _exchangeBeans.end() ? std::vector<Ref<ActivityIntegral_Exchange>>{}
                                       : found->second;
}

ActivityState RankingCenterImpl::GetActivityState(ActivityType type) const {
  const auto info = _limitTimeImp->GetActivityInfo(type, 0);
  return info ? info->RealState() : ActivityState::Close;
}

// The record comes from the limited-time activities, not from _activityInfos, and is null when
// they have no entry for the type, so callers have to allow for that.
Ref<protos::ActivityInfo> RankingCenterImpl::ServerRecord(ActivityType type) const {
  const auto info = _limitTimeImp->GetActivityInfo(type, 0);
  return info ? info->activityDataInfo : nullptr;
}

// Differs from GetTodayActivityType in the bound alone: here a day ends at endTime, there at
// showTime. With start 0, end 100 and show 150, at time 120 the day is still today's but no longer
// running.
ActivityType RankingCenterImpl::GetRunningActivityType() const {
  const int64_t now = NowMs();
  for (auto type = _activityTypes.rbegin(); type != _activityTypes.rend(); ++type) {
    const auto record = ServerRecord(*type);
    if (record && record->startTime <= now && now < record->endTime) return *type;
  }
  return ActivityType::Unknow;
}

ActivityType RankingCenterImpl::GetTodayActivityType() const {
  const int64_t now = NowMs();
  // Walks from the last day back, so that a day that has begun wins over an earlier one whose
  // results are still on show.
  for (auto type = _activityTypes.rbegin(); type != _activityTypes.rend(); ++type) {
    const auto record = ServerRecord(*type);
    if (record && record->startTime <= now && now < record->showTime) return *type;
  }
  return ActivityType::Unknow;
}

// Takes the first of three types that the season contains, in this fixed order; whether that day
// runs now plays no part.
ActivityType RankingCenterImpl::GetFishingActivityType() const {
  if (_activityTypes.empty()) return ActivityType::Unknow;
  for (const ActivityType type :
       {ActivityType::AnglingChampion, ActivityType::SeafoodDay, ActivityType::FiShingReward}) {
    if (std::ranges::find(_activityTypes, type) != _activityTypes.end()) return type;
  }
  return ActivityType::Unknow;
}

bool RankingCenterImpl::IsFishingActivityStarting() const {
  return GetActivityState(ActivityType::FiShingReward) == ActivityState::Starting;
}

ActivityType RankingCenterImpl::GetFinalActivityType() const {
  return _activityTypes.empty() ? ActivityType::Unknow : _activityTypes.back();
}

int RankingCenterImpl::GetLastRanking(ActivityType type, int64_t userId, int lastRanking) const {
  const auto record = _championImp->GetRecordRank(type);
  if (!record) return lastRanking;
  const auto found = record->OldRankInfoDic().find(userId);
  return found == record->OldRankInfoDic().end() ? lastRanking : found->second;
}

bool RankingCenterImpl::IsRankingActivity(ActivityType type) const {
  return std::ranges::find(_activityTypes, type) != _activityTypes.end();
}

// True for any type but the last day's, even one outside the season, so IsRankingActivity is the
// test for belonging to it. GetRankingActivityType follows the same split.
bool RankingCenterImpl::IsGroupRankingActivity(ActivityType type) const {
  return !_activityTypes.empty() && type != _activityTypes.back();
}

bool RankingCenterImpl::IsFinalRankingActivity(ActivityType type) const {
  return !_activityTypes.empty() && type == _activityTypes.back();
}

RankingActivityType RankingCenterImpl::GetRankingActivityType(ActivityType type) const {
  if (_activityTypes.empty()) return RankingActivityType::Unknow;
  return IsFinalRankingActivity(type) ? RankingActivityType::Final : RankingActivityType::Group;
}

Ref<protos::PersonBean> RankingCenterImpl::NewSelfBean(bool) const {
  return RankingOldData(0, -1, 0).CreateNewPersonBean();
}

Ref<protos::ChampionShips> RankingCenterImpl::NewSelfChampionShips(int activityType) const {
  const auto ships = MakeRef<protos::ChampionShips>();
  ships->type = activityType;
  return ships;
}

// The final day's list holds RankingBean and the others PersonBean, so the type picks the kind.
// Fields other than the name, photo and rank keep their defaults.
RankingRecord RankingCenterImpl::NewRobotBean(ActivityType type, int ranking) const {
  const std::string name = Game::Localize("name_duplicaterobot");
  if (IsFinalRankingActivity(type)) {
    const auto robot = MakeRef<protos::RankingBean>();
    robot->userName = name;
    robot->userHeadPhoto = -1;
    robot->ranking = ranking;
    return robot;
  }
  const auto robot = MakeRef<protos::PersonBean>();
  robot->userName = name;
  robot->userHeadPhoto = -1;
  robot->ranking = ranking;
  return robot;
}

Ref<Champion_TimeLimit> RankingCenterImpl::NewChampion_TimeLimit(
    const Champion_TimeLimit& timeLimit, int level) const {
  const auto row = MakeRef<Champion_TimeLimit>();
  row->id = timeLimit.id;
  row->Type = timeLimit.Type;
  row->Experience = timeLimit.Experience;
  row->RewardItemTeam = timeLimit.RewardItemTeam;
  row->Icon = timeLimit.Icon;
  row->Level = level;
  return row;
}

// The player's id is part of the key, so each account keeps its own flags. User 42 in season 7 has
// 42-7, and DayKey adds the type, as in 42-7-3. Without a user the id is 0.
std::string RankingCenterImpl::SeasonKey() const {
  const auto self = _userModule->GetSelfUser();
  return fmt::format("{}-{}", self ? self->Uid : 0, _seasonId);
}

std::string RankingCenterImpl::DayKey(int activityType) const {
  return fmt::format("{}-{}", SeasonKey(), activityType);
}

// A missing entry loads as true, and FirstOpen writes false. While a guide runs the answer is
// false but nothing is stored, so the first opening is still to come afterwards.
bool RankingCenterImpl::IsFirst() const {
  if (Game::Guide()->HasGoingGuide()) return false;
  return Game::Storage()->UserLoad(SeasonKey(), true);
}

void RankingCenterImpl::FirstOpen() { Game::Storage()->UserSave(SeasonKey(), false); }

bool RankingCenterImpl::IsFirst(int activityType) const {
  if (Game::Guide()->HasGoingGuide()) return false;
  return Game::Storage()->UserLoad(DayKey(activityType), true);
}

void RankingCenterImpl::FirstOpen(int activityType) {
  Game::Storage()->UserSave(DayKey(activityType), false);
}

// The final day's row sets the unlock level for the whole season; without that row the level isn't
// checked, and with it a missing user counts as locked. After that the time must lie between the
// first day's start and the last day's showTime, and a missing record leaves its side open.
bool RankingCenterImpl::IsOpen() const {
  if (_activityTypes.empty()) return false;
  const ActivityType final = _activityTypes.back();
  const auto row = _limitTimeImp->GetLimitTimeActivityTableData(final, 0);
  const auto self = _userModule->GetSelfUser();
  if (row && (!self || self->Level < row->UnLockLv)) return false;
  const int64_t now = NowMs();
  const auto first = ServerRecord(_activityTypes.front());
  if (first && first->startTime > now) return false;
  const auto last = ServerRecord(final);
  return !(last && last->showTime <= now);
}

int RankingCenterImpl::GetRedNum() const {
  return static_cast<int>(std::ranges::count_if(
      _activityTypes, [this](ActivityType type) { return GetRedNum(static_cast<int>(type)) > 0; }));
}

// Gives 0 or 1, so the overload without a type counts the days with a gift, not the gifts.
int RankingCenterImpl::GetRedNum(int activityType) const {
  const auto ships = _championImp->ChampionMyRankInfo(static_cast<ActivityType>(activityType));
  return ships && ships->isHaveGift ? 1 : 0;
}

int RankingCenterImpl::GetRankingNumber(int activityType, bool group) const {
  const auto row = ActivityGroup_Data::Get(activityType);
  if (!row) return 0;
  return group ? row->GroupSize : row->LeaderboardGroupSize;
}

int RankingCenterImpl::GetRankingDayIndex(ActivityType type) const {
  const auto found = std::ranges::find(_activityTypes, type);
  return found == _activityTypes.end() ? -1 : static_cast<int>(found - _activityTypes.begin());
}

void RankingCenterImpl::RequestScoreExchange(int exchangeId) {
  protos::ExchangeBattleChampionship_C request;
  request.exchangeId = exchangeId;
  NetManager::Post(request);
}

// 0 without a day on show, 2 while a day marked as animated runs, else 1. The clip below instead
// counts an animated day anywhere in the season, running or not, so state 1 can go with the
// animated clip.
int RankingCenterImpl::GetBuildingState() const {
  if (_todayType == ActivityType::Unknow) return 0;
  if (!_activityInfos.contains(_seasonId)) return 1;
  return AnyDayAnimated(true) ? 2 : 1;
}

int RankingCenterImpl::GetBuildingSpineClip() const {
  if (_todayType == ActivityType::Unknow) return kStillClip;
  return AnyDayAnimated(false) ? kAnimatedClip : kStillClip;
}

// Whether a day of the season has the animated building; with runningOnly, a day that runs now.
bool RankingCenterImpl::AnyDayAnimated(bool runningOnly) const {
  const auto isAnimated = [this](int type) {
    const auto row = QueryChampion_Data(type);
    return row && row->spineAnimType == kAnimatedDay;
  };
  if (!runningOnly) {
    return std::ranges::any_of(
        _activityTypes, [&](ActivityType type) { return isAnimated(static_cast<int>(type)); });
  }
  const int64_t now = NowMs();
  const auto* season = _activityInfos.Find(_seasonId);
  return season && std::ranges::any_of(*season, [&](const auto& record) {
           return isAnimated(record->activityType) && record->startTime <= now &&
                  now < record->endTime;
         });
}

// 0 when there is nothing to exchange now, 1 when offers exist but none can be paid, 2 when at
// least one can.
int RankingCenterImpl::GetBuildingPopupState() const {
  if (_todayType == ActivityType::Unknow) return 0;
  const auto offers = QueryActivityIntegral_Exchanges(static_cast<int>(_todayType));
  if (offers.empty() || GetActivityState(_todayType) != ActivityState::Starting) return 0;
  return std::ranges::any_of(offers, [](const auto& offer) { return Affordable(*offer); }) ? 2 : 1;
}

// The points of a running day fly from where they were earned to the HUD's ranking icon.
void RankingCenterImpl::DropScore(ActivityType type, int itemId, int score, Vec2 screenOriginPos,
                                  PosType posType) {
  if (!Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(type, 0)) return;
  if (GetActivityState(type) != ActivityState::Starting || score <= 0) return;
  // An itemId of 0 means the activity's own item from its table row; without one there, nothing
  // flies.
  if (itemId == 0) {
    const auto row = _limitTimeImp->GetLimitTimeActivityTableData(type, 0);
    if (!row || row->dressID == 0) return;
    itemId = row->dressID;
  }
  const int points =
      Game::Data().ExpendDiscount->GetDiscountAfter(ExpendDiscountType::RankScoreBuff, score);
  DropSetting drop(ChampionRanking::ToList({itemId, points}));
  drop.From(screenOriginPos, posType);
  const Vec3 target = ActivityStripDropTarget(kHudRankingIcon);
  drop.flyEndPos = {target.x, target.y};
  DropHelper::Drop(drop, {});
}

void RankingCenterImpl::DropScore(int activityType, int score) {
  DropScore(static_cast<ActivityType>(activityType), 0, score, Vec2(0), PosType::Screen);
}

int RankingCenterImpl::ActivityServerId(ActivityType type) const {
  const auto record = ServerRecord(type);
  return record ? record->icon : 0;
}

// Saves group standings alone: a final list's record holds the other bean kind and is passed over.
// All activities share one storage tag, so each save replaces the last, and the record's icon
// value is kept with it to tell which activity it belongs to.
void RankingCenterImpl::SaveOldRankData(const IChampionRankingModule& rankingModule) {
  const RankingRecord bean = rankingModule.GetRankingBean();
  const auto* own = std::get_if<Ref<protos::PersonBean>>(&bean);
  if (!own || !*own) return;
  const auto record = ServerRecord(rankingModule.activityType());
  if (!record) return;
  Game::Storage()->UserSave(StorageTag::RankingActivityOldData,
                            RankingOldData(record->icon, (*own)->ranking, (*own)->totalNumber));
}

std::optional<RankingOldData> RankingCenterImpl::ReadOldRankData(int activityType) const {
  const auto record = ServerRecord(static_cast<ActivityType>(activityType));
  if (!record) return std::nullopt;
  const Ref<IStorageService> storage = Game::Storage();
  if (!storage->UserHas(StorageTag::RankingActivityOldData)) return std::nullopt;
  const auto old = storage->UserLoad<RankingOldData>(StorageTag::RankingActivityOldData);
  // The stored rank may belong to another activity: saved under 31 and asked for 32, it counts as
  // absent.
  if (old.ActivityId != record->icon) return std::nullopt;
  return old;
}

}  // namespace thornvale
