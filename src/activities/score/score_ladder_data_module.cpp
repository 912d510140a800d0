/*
 * Follows a score activity's term and works out which part of its score has yet to be played. The
 * activity list, the login and state changes supply server records, from which Follow takes the
 * gift group and the score item; the score is the player's count of that item. OldTotalExp is the
 * total already shown and NewTotalExp the current count. A new term sets the shown total to 0, and
 * the reply to PostLastPaid may then raise it through ShownFrom. The two subclasses add their
 * rules and their own messages.
 */
#include "activities/score/score_ladder_data_module.h"

#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "activities/score/elf_temple_data_module.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/limit_time_activity_mag.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/log.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/login.h"
#include "protos/sanctuary.h"
#include "tables/ElvesSanctuary.h"
#include "tables/LimitTimeActivity.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kSequenceTag[] = "Show ElfTemple View";
constexpr char kHubView[] = "OperatingCenterView";
constexpr char kNoSid[] = "noSid";

}  // namespace

// The default score item lets ScoreCount work before a server record has named one.
ScoreLadderDataModule::ScoreLadderDataModule(const ScoreLadderRules& rules)
    : scoreID(rules.defaultScoreItem), _rules(rules) {}

void ScoreLadderDataModule::Loaded() {
  SystemDataModule::Loaded();
  RedManager::Instance().RegisterRedType(
      RedConst::Main_ui_SpiritTemple_rednum,
      {this, [this](const std::string& sid) { return IsRed(sid); }}, kNoSid);
}

void ScoreLadderDataModule::ClearAllData(bool) {
  // The type and sid must match those in Loaded, because the handler registered there captures
  // this module.
  RedManager::Instance().UnRegister(RedConst::Main_ui_SpiritTemple_rednum, kNoSid);
}

void ScoreLadderDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // A reply is bound under the id of its request, the _C message, while the handler reads the _S
  // message from it.
  BindEvent(protos::GetAllActivity_C::kId, {this, &ScoreLadderDataModule::OnAllActivities});
  BindEvent(_rules.lastPaidEvent, {this, &ScoreLadderDataModule::OnLastPaid});
  // Any item's change makes the module read its own item's count again, so the event needn't be
  // examined. OldTotalExp stays as it was, which leaves the gain for the view to play.
  BindEvent(ITEM_CHANGED, {this, [this](const EventObject&) { NewTotalExp = ScoreCount(); }});
  BindEvent(LimitActivityStateChange, {this, &ScoreLadderDataModule::OnStateChange});
  BindEvent(ActivityDataGetEnd, {this, &ScoreLadderDataModule::OnLoginActivities});
}

ActivityState ScoreLadderDataModule::State() const {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(_rules.type, 0);
}

int ScoreLadderDataModule::ScoreCount() const {
  return Injected<IItemDataModule>()->getItemNumById(scoreID);
}

// Besides the unlock and the state, the shown total decides: with a top threshold of 600 the
// ladder is open at 599 and closed at 600, even while the term runs. A gift group without rows has
// a top of 0 and so counts as closed at a total of 0.
bool ScoreLadderDataModule::IsOpen(int) const {
  return GetIsUnlock(_rules.type) && State() != ActivityState::Close && IsNotMax();
}

bool ScoreLadderDataModule::GetIsUnlock(ActivityType activityType) const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(activityType, 0);
}

bool ScoreLadderDataModule::IsNotMax() const { return OldTotalExp < GetCurGroupMaxData().first; }

std::vector<ScoreLadderDataModule::Row> ScoreLadderDataModule::GroupRows() const {
  std::vector<Row> rows;
  for (const Row& row : ElvesSanctuary_Data::All()) {
    if (row->Gid == giftGroupId) rows.push_back(row);
  }
  return rows;
}

std::pair<int, ScoreLadderDataModule::Row> ScoreLadderDataModule::GetCurGroupMaxData() const {
  const std::vector<Row> rows = GroupRows();
  if (rows.empty()) return {0, nullptr};
  // The last row is taken as the top, so the table must list a group's levels by rising threshold.
  // GetLevel and IsNotMax depend on this order too.
  return {rows.back()->AllExperience, rows.back()};
}

// Gives the level being climbed, not the last one completed. With levels 1, 2 and 3 at thresholds
// 100, 300 and 600, a total of 0 gives 1, 100 gives 2, and both 599 and 600 give 3. Without rows
// the result is 0.
int ScoreLadderDataModule::GetLevel(int exp) const {
  const auto [top, topRow] = GetCurGroupMaxData();
  if (topRow && exp >= top) return topRow->Level;
  for (const Row& row : GroupRows()) {
    if (row->AllExperience > exp) return row->Level;
  }
  return 0;
}

bool ScoreLadderDataModule::GetIsPat(ActivityType activityType) const {
  const auto rows = LimitTimeActivity_LimitTime::All();
  const auto row = std::ranges::find_if(rows, [&](const auto& candidate) {
    return candidate->tpye == static_cast<int>(activityType);
  });
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // The end check comes first because the row is dereferenced last; no row for the type, or no
  // user yet, means false.
  return row != rows.end() && user && user->Level >= (*row)->PatLv;
}

bool ScoreLadderDataModule::IsPopup(const Ref<EnterGame_Popup>&) {
  return IsOpen(0) && GetIsPat(_rules.type);
}

void ScoreLadderDataModule::OpenView(bool sequence, const Payload& param) {
  if (!IsOpen(0)) {
    if (_rules.logsClosedOpening) Log::Info("圣殿没开");
    return;
  }
  // The namespace is spelled out because this method's name hides the free function, and an
  // unqualified call would look for the member.
  if (!sequence) return void(thornvale::OpenView(_rules.viewKey, param));
  Game::Sequence()->Insert(ShowUIFormChunkSetting(_rules.viewKey, param).Tagged(kSequenceTag));
}

// Closes the window named by kHubView, not the one named by _rules.viewKey.
void ScoreLadderDataModule::CloseView() { BaseUIView::CloseView(kHubView); }

int ScoreLadderDataModule::RewardItemOf(const ElvesSanctuary_Data& row) const {
  if (_rules.blindBoxIsReward && !row.BlindBoxID.empty()) return ParseInt(row.BlindBoxID);
  return CovertToAssets(row.RewardItemTeam).id;
}

// Judges one level, the first whose threshold lies above the shown total. With thresholds 100 and
// 300 and a shown total of 100, the row of 300 decides; if its reward is another item the answer
// is false, even when a later level gives the wanted one.
bool ScoreLadderDataModule::SkipElfTempleByItemId(int itemid) {
  if (!IsOpen(0)) return false;
  for (const Row& row : GroupRows()) {
    if (row->AllExperience <= OldTotalExp) continue;
    if (RewardItemOf(*row) != itemid) return false;
    OpenView(false, false);
    return true;
  }
  return false;
}

void ScoreLadderDataModule::GetElvesSanctuaryReward() { PostClaim(); }

void ScoreLadderDataModule::Follow(const protos::ActivityInfo& record) {
  // The kept clone also marks the current term: later records are compared with its icon to tell
  // whether a new term has begun.
  templeSeverActivityInfo = record.Clone();
  termIds = record.termIds;
  giftGroupId = record.giftGroupId;
  scoreID = record.scoreID;
}

// A new term, or the first, from the whole list: shown afresh from 0, after the server has said
// how far it has paid.
void ScoreLadderDataModule::OnAllActivities(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivity_S>();
  if (!reply) return;
  for (const auto& record : reply->ActivityInfos) {
    if (record->activityType != static_cast<int>(_rules.type)) continue;
    // An equal icon means the same term, so a repeated list, or one that follows the login's
    // record, doesn't reset the shown total.
    if (templeSeverActivityInfo && templeSeverActivityInfo->icon == record->icon) continue;
    Follow(*record);
    Log::Debug(_rules.adoptedLog);
    // Follow has to come before this, as ScoreCount reads the item it sets, and the reset before
    // IsOpen, which would otherwise measure the old term's total against the new group's top.
    OldTotalExp = 0;
    NewTotalExp = ScoreCount();
    IsWaitOpenElfTemple = false;
    if (IsOpen(0)) PostLastPaid();
  }
}

// What passed a threshold since the server last paid is played again and claimed again.
void ScoreLadderDataModule::OnLastPaid(const EventObject& event) {
  if (!IsOpen(0) || !event.m_eventData.Is<NetResponsePackage>()) return;
  const std::optional<int> last = LastPaidIn(event.Data<NetResponsePackage>());
  if (!last) return;
  OldTotalExp = ShownFrom(*last, ScoreCount(), GroupRows());
}

// With thresholds 100 and 300, a paid total of 50 and a count of 120 have 100 between them, so
// playing starts from 50. A paid total of 100 and a count of 250 pass no threshold, so the view
// starts at 250 with nothing to replay. A count exactly on a threshold has passed it.
int ScoreLadderDataModule::ShownFrom(int lastPaid, int count, const std::vector<Row>& rows) {
  const bool pending = std::ranges::any_of(rows, [&](const Row& row) {
    return lastPaid < row->AllExperience && row->AllExperience <= count;
  });
  return pending ? lastPaid : count;
}

void ScoreLadderDataModule::OnLoginActivities(const EventObject& event) {
  const auto login = event.Data<Ref<protos::LoginResponseData>>();
  if (!login) return;
  for (const auto& record : login->ActivityData) {
    // The shown total is left alone here, unlike on a new term.
    if (record->activityType == static_cast<int>(_rules.type)) Follow(*record);
  }
  NewTotalExp = ScoreCount();
  if (IsOpen(0)) IsLoginOpenState = State();
}

void ScoreLadderDataModule::OnStateChange(const EventObject& event) {
  if (const auto info = event.m_eventData.As<ActivityInfo>()) RefreshTempleActivity(*info);
}

// The server owns the score item's count, so a new term only starts the shown totals afresh.
void ScoreLadderDataModule::RefreshTempleActivity(const ActivityInfo& activityInfo) {
  const auto& record = activityInfo.activityDataInfo;
  if (!record || record->activityType != static_cast<int>(_rules.type)) return;
  // Without a followed record there is no term to replace; a first term is adopted from the login
  // or the whole list instead.
  if (!templeSeverActivityInfo || templeSeverActivityInfo->icon == record->icon) return;
  if (UIManager::Instance()->IsOpened(_rules.viewKey)) CloseView();
  // In any other state the old record stays, so its icon still differs and a later change event
  // for the new term gets past the check above.
  if (State() == ActivityState::Starting) Follow(*record);
  OldTotalExp = 0;
  IsWaitOpenElfTemple = false;
  Log::Debug(_rules.changedLog);
  NewTotalExp = ScoreCount();
  if (IsOpen(0)) IsLoginOpenState = State();
}

ElfTempleDataModule::ElfTempleDataModule()
    : ScoreLadderDataModule({.type = ActivityType::ElfTemple,
                             .defaultScoreItem = 43040008,
                             .viewKey = "ElfTempleView",
                             .lastPaidEvent = protos::getElvesSanctuaryLastGetNum_C::kId,
                             .adoptedLog = "前端主动清 精灵圣殿 积分数据1",
                             .changedLog = "前端主动清 精灵圣殿 积分数据2",
                             .logsClosedOpening = false,
                             .blindBoxIsReward = false}) {}

void ElfTempleDataModule::PostLastPaid() {
  NetManager::Post(protos::getElvesSanctuaryLastGetNum_C{});
}
void ElfTempleDataModule::PostClaim() { NetManager::Post(protos::TryGetElvesSanctuaryReward_C{}); }

std::optional<int> ElfTempleDataModule::LastPaidIn(const NetResponsePackage& package) const {
  const auto reply = package.GetData<protos::getElvesSanctuaryLastGetNum_S>();
  // None makes OnLastPaid return early, so the shown total keeps its value.
  return reply ? std::optional(reply->lastGetNum) : std::nullopt;
}

AdorablePetSanctuaryDataModule::AdorablePetSanctuaryDataModule()
    : ScoreLadderDataModule({.type = ActivityType::AdorablePetSanctuary,
                             .defaultScoreItem = 43040012,
                             .viewKey = "AdorablePetSanctuaryView",
                             .lastPaidEvent = protos::getElvesPetSanctuaryLastGetNum_C::kId,
                             .adoptedLog = "前端主动清 萌宠圣殿 积分数据1",
                             .changedLog = "前端主动清 萌宠圣殿 积分数据2",
                             .logsClosedOpening = true,
                             .blindBoxIsReward = true}) {}

void AdorablePetSanctuaryDataModule::PostLastPaid() {
  NetManager::Post(protos::getElvesPetSanctuaryLastGetNum_C{});
}
void AdorablePetSanctuaryDataModule::PostClaim() {
  NetManager::Post(protos::TryGetElvesPetSanctuaryReward_C{});
}

std::optional<int> AdorablePetSanctuaryDataModule::LastPaidIn(
    const NetResponsePackage& package) const {
  const auto reply = package.GetData<protos::getElvesPetSanctuaryLastGetNum_S>();
  return reply ? std::optional(reply->lastGetNum) : std::nullopt;
}

}  // namespace thornvale
