/*
 * Fights a boss battle out before it is shown, then reports the result and repeats the report
 * until rewards or a refusal come. RequestData with a level resets the state, makes the reports
 * and starts the sending loop. An answer closes the loop's timer and goes to the callback that
 * waits for it, or is kept for one that asks later. The updates that come with a held reply wait
 * longer, until SyncData applies them. All of this shares one run-local Cache.
 */
#include "battle/game_battle_cache.h"

#include <algorithm>
#include <optional>

#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_state_param.h"
#include "battle/boss_cfg.h"
#include "battle/combat/report_controller.h"
#include "battle/game_manager.h"
#include "buildings/building_battle_model.h"
#include "buildings/building_event.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "heroes/player_data.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "net/error_code.h"
#include "net/net_manager.h"
#include "net/update_data_manager.h"
#include "player/user_data_module.h"
#include "protos/battle.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kResendSeconds = 5;
constexpr int kSingleReward = 1;
constexpr int kBuildingDuplicate = 1;

// RequestData clears the rewards, callbacks, fights and timer of the last battle, but not the held
// replies, so updates not yet applied survive the start of another battle.
struct Cache {
  // Absent means no reply yet; an empty list is a reply without rewards and ends the loop just the
  // same.
  std::optional<GameBattle_Cache::Rewards> awardLst;
  GameBattle_Cache::RewardCallback _awardLstCb;
  Callback<> _refusedCb;
  bool refused = false;
  int passLevel = 0;
  std::vector<int> userTeamIds;
  std::vector<int> userHeroIds;
  std::vector<Ref<Report>> reports;
  std::vector<Ref<BattleStateParam>> stateParams;
  uint64_t seed = 0;
  int timerId = 0;
  int _protoId = 0;
  Ref<protos::Updates> _updateData;
  bool _hasLoginSyncAllData = false;
  Ref<protos::Common_response_S> _responseS;
  // Replies that came before the one kept, as a report's first reply told again after the next
  // report's: they are applied first, so that none is lost.
  std::vector<Ref<protos::Common_response_S>> earlierReplies;
  // From the battle's start until the island has applied its replies; a reply that comes later is
  // the island's at once.
  bool islandWaits = false;
};

Cache& The() {
  static constinit RunLocal<Cache> cache;
  return *cache;
}

// A missing model counts as no levels, so iscanNextLevel finds nothing to go on to instead of
// reading through null.
int LevelCount(const BattleStateParam& stateParam) {
  return stateParam.buildingBattleModel
             ? static_cast<int>(stateParam.buildingBattleModel->bossLevelList.size())
             : 0;
}

// The boss of a balloon task that follows this one, while the task has one.
std::optional<int> NextBalloonBoss(int bossId) {
  // With bosses 11, 12 and 13, boss 12 gives 13, while 13 and a boss outside the task give none.
  const std::vector<int> bosses = BallonChosenTaskBosses();
  const auto at = std::ranges::find(bosses, bossId);
  if (at == bosses.end() || std::next(at) == bosses.end()) return std::nullopt;
  return *std::next(at);
}

int NextBossOf(const BattleStateParam& level) {
  switch (level.Tp) {
    case CConst::BattleBossType::Building:
      // Levels count from 1 and the list from 0, so the current level's number is the index of the
      // next boss: level 1 reads entry 1, the second one. The last level has no such entry, so
      // iscanNextLevel must hold first.
      return ParseInt(level.buildingBattleModel->bossLevelList.at(level.curLevelId));
    case CConst::BattleBossType::Activity:
      return NextBalloonBoss(level.curBossId).value_or(level.curBossId);
    case CConst::BattleBossType::Normal:
      break;
  }
  return level.curBossId + 1;
}

// Fighting stops at the first loss, so only the last report can be a lost one; if it is won, all
// are.
bool LastWon() { return !The().reports.empty() && The().reports.back()->AtkIsWin(); }

Handle<BuildingEvent> BuildingOf(const std::string& sid) {
  const auto world = World::Current();
  if (!world) return nullptr;
  for (const auto& [cell, building] : world->BuildingEventList()) {
    if (building && building->model && building->model->sid == sid) return building;
  }
  return nullptr;
}

}  // namespace

void GameBattle_Cache::RequestData(Ref<BattleStateParam> stateParam) {
  Cache& cache = The();
  // The last battle's resend must not fire into the new state. The id is zeroed in the same step,
  // so it is not closed a second time.
  Timer::CloseOneTimer(std::exchange(cache.timerId, 0));
  cache.awardLst.reset();
  cache._awardLstCb = {};
  cache._refusedCb = {};
  cache.refused = false;
  cache.passLevel = 0;
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  cache.userTeamIds = team->MyTeam();
  std::ranges::sort(cache.userTeamIds, std::greater());
  cache.userHeroIds.clear();
  for (const auto& [slot, hero] : team->mDicSelectedPlayer) cache.userHeroIds.push_back(hero->ID);
  cache.reports.clear();
  // Set before the report goes out, so that its reply is held and the island does not change ahead
  // of the replay.
  cache.islandWaits = true;
  // From here on stateParams and reports grow together: the same index in both means the same
  // level.
  cache.stateParams = {stateParam};
  cache.seed = Random::Bits();
  cache.reports.push_back(Fight(*stateParam));
  if (cache.reports.back()->AtkIsWin() && iscanNextLevel(*stateParam)) GoNextLevel(stateParam);
  RequestLoop();
}

Ref<Report> GameBattle_Cache::Fight(const BattleStateParam& stateParam) {
  Cache& cache = The();
  // The report is added only after its fight, so the count is the number of fights before this
  // one: the first uses the seed itself, the second the seed plus 1. A sum past the top of the
  // unsigned range just wraps.
  return ReportController::Instance().DoCombatAwake(
      cache.userTeamIds, BossCfg::Instance().GetBossTeam(stateParam.curBossId), CombatType::Normal,
      cache.seed + cache.reports.size());
}

void GameBattle_Cache::RequestData(RewardCallback awardLstCb) {
  // One callback is kept at a time: a second one registered before the reply replaces the first.
  if (The().awardLst) return awardLstCb(*The().awardLst);
  The()._awardLstCb = std::move(awardLstCb);
}

void GameBattle_Cache::OnRefused(Callback<> refusedCb) {
  if (The().refused) return refusedCb();
  The()._refusedCb = std::move(refusedCb);
}

bool GameBattle_Cache::iscanNextLevel(const BattleStateParam& stateParam) {
  switch (stateParam.Tp) {
    case CConst::BattleBossType::Building:
      // With three bosses, levels 1 and 2 have a next one and level 3 has none.
      return stateParam.curLevelId < LevelCount(stateParam);
    case CConst::BattleBossType::Normal:
      return stateParam.curLevelId < BossCfg::Instance().GetMaxBossLevel();
    case CConst::BattleBossType::Activity:
      return NextBalloonBoss(stateParam.curBossId).has_value();
  }
  return false;
}

Ref<BattleStateParam> GameBattle_Cache::NextLevelOf(const BattleStateParam& level) {
  // Works on a copy, as the given level stays in stateParams for the replay and the report.
  // UseBalloon is cleared, so only the level the battle began with can carry it.
  auto next = MakeRef<BattleStateParam>(level);
  next->curLevelId = level.curLevelId + 1;
  next->curBossId = NextBossOf(level);
  next->UseBalloon = false;
  return next;
}

// Expects a level that is won and has a next one. A lost level is recorded too before the walk
// ends: wins on levels 1 and 2 and a loss on 3 leave three levels and three reports.
void GameBattle_Cache::GoNextLevel(const Ref<BattleStateParam>& stateParam) {
  for (Ref<BattleStateParam> level = stateParam;;) {
    const Ref<BattleStateParam> next = NextLevelOf(*level);
    The().stateParams.push_back(next);
    The().reports.push_back(Fight(*next));
    if (!The().reports.back()->AtkIsWin() || !iscanNextLevel(*next)) return;
    level = next;
  }
}

void GameBattle_Cache::RequestLoop() {
  Cache& cache = The();
  // Closing the timer first keeps at most one resend pending, however the loop was entered.
  Timer::CloseOneTimer(std::exchange(cache.timerId, 0));
  if (cache.awardLst || cache.refused) return;
  // When there is nothing to send, no timer is opened and the loop ends here.
  if (!SendReport()) return;
  cache.timerId = Timer::OpenOneTimerWithSecond(kResendSeconds, [] { RequestLoop(); });
}

bool GameBattle_Cache::SendReport() {
  Cache& cache = The();
  // Only the last level fought is reported; its number stands for the ones won before it.
  const BattleStateParam& level = *cache.stateParams.back();
  if (level.Tp != CConst::BattleBossType::Building) {
    // The report of a balloon task carries no outcome, and the server pays it: a task whose
    // bosses did not all fall is nothing to report.
    if (level.Tp == CConst::BattleBossType::Activity && !LastWon()) return false;
    if (!GameApp::Resolve<IUserDataModule>()->IsAvailableUid()) return false;
    OnPassBossLevelNormal(level);
    return true;
  }
  // A first level lost is nothing to report.
  if (!LastWon() && cache.reports.size() == 1) return false;
  // A loss after earlier wins is still sent: a battle lost on level 3 after winning 2 reports
  // level 3 with isPass 0.
  OnPassBossLevelBuilding(level, LastWon());
  return true;
}

void GameBattle_Cache::OnPassBossLevelBuilding(const BattleStateParam& level, bool win) {
  protos::BossBattle_building_C request;
  request.boss_battle_level = level.curLevelId;
  request.double_reward = kSingleReward;
  request.sid = level.buildingSid;
  request.buildingCid = level.buildingBattleModel->buildingModel->cid;
  request.heros = The().userHeroIds;
  request.isPass = win ? 1 : 0;
  // The success callback is empty because ResponseData reads this reply's rewards, knowing it by
  // its protocol id.
  NetManager::Post(request, {}, [](int error) { RequestError(error); });
}

void GameBattle_Cache::OnPassBossLevelNormal(const BattleStateParam&) {
  protos::BossBattle_C request;
  // The level sent is the game manager's progress, not the number of the level fought.
  request.boss_battle_level = GameManager::Instance().CurrentBossProgress;
  request.double_reward = kSingleReward;
  request.fightingDuplicateType = kBuildingDuplicate;
  const auto balloon = GameApp::Resolve<BallonDuplicateDataModule>();
  request.fightingDuplicateId = balloon->CurChooseTaskType();
  request.fightingDuplicateTaskId = balloon->CurChooseTaskId();
  // Its reply is not held: it ends the loop here.
  NetManager::Post(
      request,
      [](const Ref<protos::BossBattle_S>& reply) {
        // Taken before the event goes out, so that listeners already find the rewards and the pass
        // level in place.
        TakeReply(reply->passLevel, reply->reward);
        EventSystem::Instance().Dispatch(LocalMessageType::OnBossLevelChange, reply->passLevel);
      },
      [](int error) { RequestError(error); });
}

void GameBattle_Cache::RequestError(int errorCode) {
  // A request that the network lost is sent again by the loop; a refusal is final.
  if (errorCode == 0 || errorCode == ErrorCode::kRequestFailed) return;
  Cache& cache = The();
  // Set before the callback runs, so an OnRefused that comes later is answered at once and
  // RequestLoop sends nothing more.
  cache.refused = true;
  Timer::CloseOneTimer(std::exchange(cache.timerId, 0));
  if (const auto refusedCb = std::exchange(cache._refusedCb, {})) refusedCb();
}

void GameBattle_Cache::ResponseData(int protoId, Ref<protos::Updates> updates, bool isLogin,
                                    Ref<protos::Common_response_S> reply) {
  Cache& cache = The();
  // There is one slot for the newest reply; the one it displaces moves to the earlier list, which
  // keeps the order of arrival.
  if (cache._updateData && cache._responseS) cache.earlierReplies.push_back(cache._responseS);
  cache._updateData = std::move(updates);
  cache._protoId = protoId;
  cache._responseS = reply;
  cache._hasLoginSyncAllData = isLogin;
  if (!cache.islandWaits) ApplyHeldReplies();
  // Other replies only bring updates here. The building reply also carries the rewards, which are
  // handed out at once even while its updates are held.
  if (protoId != protos::BossBattle_building_S::kId || !reply || !reply->data) return;
  const auto body =
      protos::Parse<protos::BossBattle_building_S>(reply->data->info.value_or(Bytes()));
  TakeReply(body->passLevel, body->reward);
}

void GameBattle_Cache::HoldReply(const Ref<protos::Common_response_S>& reply) {
  // The reply and its data must be present, since the protocol id is read from them without a
  // check.
  ResponseData(reply->data->protoId, reply->updates, false, reply);
}

void GameBattle_Cache::TakeReply(int passLevel, const Rewards& reward) {
  Cache& cache = The();
  cache.awardLst = reward;
  cache.passLevel = passLevel;
  Timer::CloseOneTimer(std::exchange(cache.timerId, 0));
  // The callback is taken out before it is called, so a second reply to a repeated report renews
  // the stored rewards but does not call it again.
  if (const auto awardLstCb = std::exchange(cache._awardLstCb, {})) awardLstCb(reward);
}

void GameBattle_Cache::SyncData(int) {
  Cache& cache = The();
  // Cleared even when nothing is held, since a reply still on its way must then be applied on
  // arrival.
  cache.islandWaits = false;
  if (!cache._updateData) return;
  ApplyHeldReplies();
  // Fights go on until a loss or the last level, so a won last report means a full clear.
  if (LastWon() && !cache.stateParams.empty()) PostUnlock(*cache.stateParams.back());
}

void GameBattle_Cache::ApplyHeldReplies() {
  Cache& cache = The();
  UpdateDataManager& updates = UpdateDataManager::Instance();
  // The list is emptied before the walk, so a reply stored meanwhile cannot disturb it. Older
  // replies go first, and removals before updates within each, so the newest values stand.
  for (const Ref<protos::Common_response_S>& earlier : std::exchange(cache.earlierReplies, {})) {
    const int protoId = earlier->data->protoId;
    if (earlier->removes) updates.NetRemove(protoId, earlier->removes, earlier->unixTime);
    updates.NetUpdate(protoId, earlier->updates, false, earlier);
  }
  if (!cache._updateData) return;
  if (cache._responseS && cache._responseS->removes)
    updates.NetRemove(cache._protoId, cache._responseS->removes, cache._responseS->unixTime);
  updates.NetUpdate(cache._protoId, cache._updateData, cache._hasLoginSyncAllData,
                    cache._responseS);
  // An empty slot marks the reply as applied; a second SyncData then returns without another
  // unlock.
  cache._updateData = nullptr;
  cache._responseS = nullptr;
  cache._protoId = 0;
  cache._hasLoginSyncAllData = false;
}

void GameBattle_Cache::PostUnlock(const BattleStateParam& level) {
  const Handle<BuildingEvent> building = BuildingOf(level.buildingSid);
  if (!building) return Log::Error("no building {0} to unlock after its bosses", level.buildingSid);
  PostBattleUnlock(building);
}

Ref<protos::BuildingUnLock_C> GameBattle_Cache::GetBuildingUnlock_C(const BattleStateParam& level) {
  // Only builds the request and leaves the sending to the caller. The level must have a building
  // model.
  auto request = MakeRef<protos::BuildingUnLock_C>();
  request->sid = level.buildingSid;
  request->cid = level.buildingBattleModel->buildingModel->cid;
  return request;
}

const std::vector<Ref<BattleStateParam>>& GameBattle_Cache::stateParams() {
  // A reference to the live list: the next RequestData replaces its contents.
  return The().stateParams;
}
const std::vector<Ref<Report>>& GameBattle_Cache::reports() { return The().reports; }
const std::optional<GameBattle_Cache::Rewards>& GameBattle_Cache::awardLst() {
  return The().awardLst;
}
int GameBattle_Cache::passLevel() { return The().passLevel; }
bool GameBattle_Cache::IsRefused() { return The().refused; }

}  // namespace thornvale
