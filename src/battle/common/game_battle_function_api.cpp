/*
 * Runs the wave battle: places heroes and waves, rushes the heroes into the wave, moves on to the
 * next wave or level, clears the field and hands over to a boss battle. All of it works on the one
 * GameBattle_DataInfo that the scene's controller owns. NextWave leads to CreateEnemys while waves
 * remain and to NextChapter after the last. A rush is a coroutine that sets the speed, waits in
 * Strike and finishes in ResetState; its isRushState flag holds NextWave back meanwhile. Heroes
 * leave and return to the places InitOldPos recorded, so it must run while they stand there.
 */
#include "battle/common/game_battle_function_api.h"

#include <algorithm>

#include "battle/boss/game_battle_battle_boss.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/player_data.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Character.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

constexpr char kRushEffect[] = "Prefab/Effect/tx_role_flower01_chongzhuang";
constexpr char kRushHitEffect[] = "Prefab/Effect/tx_CronA_chongzhuanghit";
constexpr float kRushEffectSeconds = 1.3f;
constexpr float kRushHitSeconds = 0.3f;
constexpr float kRushWindUp = 0.4f;
constexpr float kStrikeSeconds = 0.5f;
constexpr float kFastForwardWindUp = 0.25f;
constexpr float kFastForwardWindDown = 0.5f;
const Vec3 kControllerHome{0, 0, 3.2f};

// Throws when the scene has no controller, so everything that goes through Data() needs a live
// one.
GameBattleControllor& Controller() {
  const auto controller = GameBattleControllor::INSTANCE();
  if (!controller) throw std::logic_error("the wave battle has no controller");
  controller->Initialized();
  return *controller;
}

GameBattle_DataInfo& Data() { return *Controller().mDataInfo; }

// The fallback covers a setting whose text does not parse as a number.
float Setting(std::string_view key, float fallback) {
  return engine::TryParseFloat(CommonCfg::Instance().Get(key)).value_or(fallback);
}

// Looks only at whether the handle still holds, not at IsDead, so a fallen monster whose handle is
// still good counts too.
Handle<PlayerController> FirstAlive(const std::vector<Handle<PlayerController>>& fighters) {
  for (const auto& fighter : fighters) {
    if (fighter) return fighter;
  }
  return nullptr;
}

// The index is the wave's position in the level, not its id. Null means no such entry; a wave that
// has an entry but no monsters gives a pointer to an empty list. The pointer is good only until
// OthergameObjects is cleared.
std::vector<Handle<PlayerController>>* Wave(int index) {
  auto& waves = Data().OthergameObjects;
  const auto wave = waves.find(index);
  return wave == waves.end() ? nullptr : &wave->second;
}

// The time the march needs to bring the wave's last monster to the first hero, as a speed.
std::optional<float> RushSpeed() {
  auto& data = Data();
  const auto* wave = Wave(data.waveFighting);
  // Without both ends of the distance there is no speed, and the callers then skip the strike and
  // go straight to ResetState.
  if (!wave || wave->empty() || data.MygameObjects.empty() || !wave->back() ||
      !data.MygameObjects.front())
    return std::nullopt;
  const float distance = glm::distance(wave->back()->GetNode()->Position(),
                                       data.MygameObjects.front()->GetNode()->Position());
  const float percent = GameBattleFunctionAPI4Common::Battle_Common_Rush_Speed_Percent();
  // A distance of 6 with the setting at 0.5 gives 6 / 0.5 = 12, so a smaller setting means a
  // faster rush. A setting of 0 gives speed 0 instead of a division by zero.
  return percent != 0 ? distance / percent : 0;
}

void PlayEffBg(const char* state) {
  const Handle<Node> effect = Data().EffBg();
  if (!effect) return;
  effect->SetActive(true);
  if (const auto animator = effect->Get<engine::Animator>()) animator->Play(state);
}

void HideEffBg() {
  if (const Handle<Node> effect = Data().EffBg()) effect->SetActive(false);
}

// A monster that is gone counts as fallen, and an empty wave is fallen as a whole, so a wave that
// spawned nobody does not hold up NextWave.
bool AllFallen(const std::vector<Handle<PlayerController>>& wave) {
  return std::ranges::all_of(wave, [](const auto& enemy) { return !enemy || enemy->IsDead; });
}

}  // namespace

Ref<GameBattle_BattleBoss> GameBattleFunctionAPI4Boss::BattleBoss;

// Sorts GameManager's own id list, highest first, then orders the rows by Order. The second sort
// is stable, so equal orders keep the higher id in front: ids 3, 7, 5 with orders 1, 2, 1 become
// 7, 5, 3 and then 5, 3, 7. Heroes beyond the number of places are left out.
void GameBattleFunctionAPI4Common::CreateSoldiers() {
  auto& data = Data();
  const Handle<Node> parent = data.MyTeamParent();
  if (!parent) return;
  auto& ids = GameManager::Instance().cardIds;
  std::ranges::sort(ids, std::greater<>());
  std::vector<Ref<Character_PropertyData>> rows;
  for (auto& row : data.Character_PropertyData()) {
    if (row) rows.push_back(std::move(row));
  }
  std::ranges::stable_sort(rows, {}, &Character_PropertyData::Order);
  const auto places = parent->Children();
  for (size_t i = 0; i < rows.size() && i < places.size(); ++i) {
    const auto fighter = PlayerController::Instantiate(rows[i]->ID, places[i]->Position(),
                                                       PlayerController::kSameCamp);
    // A hero that cannot be made leaves its place empty; the others do not move up.
    if (!fighter) continue;
    fighter->GetNode()->SetParent(data.Demo(), Keep::World);
    data.MygameObjects.push_back(fighter);
  }
  InitOldPos();
}

// Keyed by Cid, so of two fighters with the same Cid the later one's place is kept for both.
void GameBattleFunctionAPI4Common::InitOldPos() {
  mDicOldPos.clear();
  for (const auto& fighter : Data().MygameObjects) {
    if (fighter) mDicOldPos[fighter->Cid] = fighter->GetNode()->Position();
  }
}

// Takes the wave's id in the table. No parent node or no row gives nullopt; a row from which
// nobody could be placed gives an empty list. CreateEnemys(bool) treats both as no wave.
std::optional<GameBattleFunctionAPI4Common::Fighters> GameBattleFunctionAPI4Common::CreateEnemys(
    int wave) {
  auto& data = Data();
  const Handle<Node> parent = data.OtherParent();
  if (!parent) return std::nullopt;
  const auto row = Explore_Wave::Get(wave);
  if (!row) return std::nullopt;
  const auto ids = engine::Split(row->monsterId, ',');
  const auto slots = engine::Split(row->Monster, ',');
  const auto places = parent->Children();
  Fighters fighters;
  for (size_t i = 0; i < ids.size(); ++i) {
    // A monster with a missing or unreadable slot goes to slot 0: monsters "11,12,13" with slots
    // "0,2" stand at 0, 2 and 0. A slot outside the places drops the monster.
    const int slot = i < slots.size() ? engine::TryParseInt(slots[i]).value_or(0) : 0;
    if (slot < 0 || static_cast<size_t>(slot) >= places.size()) continue;
    const auto fighter = PlayerController::Instantiate(
        engine::ParseInt(ids[i]), places.at(static_cast<size_t>(slot))->Position(),
        PlayerController::kEnemyCamp);
    if (!fighter) continue;
    const Handle<Node> node = fighter->GetNode();
    node->SetParent(data.Demo(), Keep::World);
    node->SetPosition(node->Position() + Vec3(row->piece, 0, 0));
    fighters.push_back(fighter);
  }
  return fighters;
}

// Every index gets an empty entry before anything spawns, so Wave() finds one for each wave of the
// level. Keys are positions, so an id listed twice makes two separate waves.
void GameBattleFunctionAPI4Common::InitEnemys() {
  auto& data = Data();
  const std::vector<int> ids = data.WaveData();
  data.OthergameObjects.clear();
  data.waves.clear();
  for (size_t k = 0; k < ids.size(); ++k) {
    data.waves.push_back(ids[k]);
    data.OthergameObjects[static_cast<int>(k)] = {};
  }
}

// At the start of a level it spawns up to three waves, later one more per call. With five waves, 0
// to 2 stand at first; when wave 1 comes up for fighting, wave 3 is placed behind wave 2.
void GameBattleFunctionAPI4Common::CreateEnemys(bool isInit) {
  auto& data = Data();
  if (isInit) InitEnemys();
  const int count = static_cast<int>(data.waves.size());
  // Also ends the call for a level without waves, where both numbers are 0.
  if (data.waveFighting == count) return;
  if (isInit) {
    data.waveGenerate = 0;
    for (int k = 0; k < std::min(count, 3); ++k) {
      auto fighters = CreateEnemys(data.waves.at(static_cast<size_t>(k)));
      if (!fighters || fighters->empty()) continue;
      const auto row = Explore_Wave::Get(data.waves.at(static_cast<size_t>(k)));
      const Handle<Node> first = fighters->front()->GetNode();
      // Waves further back start further right. With piece 5, the front monster of wave index 2
      // gets 10 here on top of the 5 from spawning, 15 in all.
      first->SetPosition(first->Position() + Vec3(row->piece * static_cast<float>(k), 0, 0));
      data.OthergameObjects[k] = std::move(*fighters);
      ++data.waveGenerate;
    }
    return;
  }
  if (data.waveGenerate >= count) return;
  auto fighters = CreateEnemys(data.waves.at(static_cast<size_t>(data.waveGenerate)));
  if (!fighters || fighters->empty()) return;
  // Behind the wave after the one being fought; at the wave's own places when that has gone.
  const auto* ahead = Wave(data.waveFighting + 1);
  if (const auto front = ahead ? FirstAlive(*ahead) : nullptr) {
    const auto row = Explore_Wave::Get(data.waves.at(static_cast<size_t>(data.waveGenerate)));
    fighters->front()->GetNode()->SetPosition(front->GetNode()->Position() +
                                              Vec3(row->piece, 0, 0));
  }
  data.OthergameObjects[data.waveGenerate] = std::move(*fighters);
  ++data.waveGenerate;
}

// The march setting times the multiplier is used as the tween's length, 1.2 × 1 by default. The
// finish callback hangs on the last fighter's tween alone, so it does not run when the list is
// empty or that fighter is gone.
void GameBattleFunctionAPI4Common::MoveForward4MyGameObjects(bool isForward, Callback<> finish) {
  auto& data = Data();
  if (data.MygameObjects.empty()) return;
  const float seconds = GameBattle_DataInfo::Speed_Move() * data.speed_multiple;
  for (size_t i = 0; i < data.MygameObjects.size(); ++i) {
    const auto& fighter = data.MygameObjects[i];
    if (!fighter) continue;
    const Handle<Node> node = fighter->GetNode();
    Vec3 to = node->Position() + Vec3(1, 0, 0);
    // Going back means the recorded place; a fighter without one is tweened to where it already
    // stands.
    if (!isForward)
      to = mDicOldPos.contains(fighter->Cid) ? mDicOldPos[fighter->Cid] : node->Position();
    const auto tween = TweenMove(node, to, seconds);
    if (i + 1 == data.MygameObjects.size() && finish) tween->OnComplete(finish);
  }
}

// Unlike MoveForward4MyGameObjects(false), a fighter without a recorded place gets no tween at
// all, and if that is the last one, finish does not run.
void GameBattleFunctionAPI4Common::ResetOldPos(Callback<> finish) {
  auto& data = Data();
  const float seconds = GameBattle_DataInfo::Speed_Move() * data.speed_multiple;
  for (size_t i = 0; i < data.MygameObjects.size(); ++i) {
    const auto& fighter = data.MygameObjects[i];
    if (!fighter || !mDicOldPos.contains(fighter->Cid)) continue;
    const auto tween = TweenMove(fighter->GetNode(), mDicOldPos[fighter->Cid], seconds);
    if (i + 1 == data.MygameObjects.size() && finish) tween->OnComplete(finish);
  }
}

void GameBattleFunctionAPI4Common::SwitchPlayerState4MyGameObjects(PlayerState playerState) {
  // Walks a copy, so a state switch that changes the team list cannot break the loop.
  for (const auto& fighter : Fighters(Data().MygameObjects)) {
    if (fighter) fighter->SwtichPlayerState(playerState);
  }
}

// Raises isRushState before the coroutine starts, so NextWave already leaves the wave alone during
// the wind-up. The controller runs the coroutine, which lets isOver stop it along with the others.
void GameBattleFunctionAPI4Common::SprintOneTime() {
  auto& data = Data();
  ResetOldPos();
  data.isRushState = true;
  data.IsPause(false);
  for (const auto& fighter : data.MygameObjects) {
    if (fighter)
      ShowParticleEntity(kRushEffect, fighter->GetNode()->Position(), kRushEffectSeconds);
  }
  if (const auto* wave = Wave(data.waveFighting)) PeoHP::DestroyTeam(*wave);
  SwitchPlayerState4MyGameObjects(PlayerState::FlyStartState);
  Controller().StartRoutine(SprintOneTime_Wait());
}

// Holds the march at speed 0 for the wind-up and only then measures the distance, so the speed
// fits where both sides stand at that moment.
Task<> GameBattleFunctionAPI4Common::SprintOneTime_Wait() {
  Data().speed = 0;
  for (float left = kRushWindUp; left > 0;) {
    co_await NextFrame();
    left -= Clock::DeltaTime();
  }
  auto& data = Data();
  data.IsPause(false);
  const auto speed = RushSpeed();
  if (!speed) {
    // Even without a target the rush must be closed here, since ResetState brings back the march
    // speed and sends the heroes home.
    co_await ResetState(false, 1);
    co_return;
  }
  data.speed = *speed;
  data.isRushState = true;
  SwitchPlayerState4MyGameObjects(PlayerState::FlyState);
  PlayEffBg("FightBg04");
  MoveForward4MyGameObjects(true);
  co_await Strike(false);
  co_await ResetState(false, 1);
}

// Gives the rush its half second, then pauses after a single rush and keeps a fast forward
// running. The front monster's type is read before the wait, because the monster may be gone
// afterwards.
Task<> GameBattleFunctionAPI4Common::Strike(bool isFastForward) {
  const auto* wave = Wave(Data().waveFighting);
  const auto front = wave ? FirstAlive(*wave) : nullptr;
  const bool knocked = front && front->m_playerData->m_Type == 1;
  for (float left = kStrikeSeconds; left > 0;) {
    co_await NextFrame();
    left -= Clock::DeltaTime();
  }
  // Comes before the early returns, so the pause is set whether or not the camera shakes. After a
  // single rush, ResetState lifts it again.
  Data().IsPause(!isFastForward);
  if (!knocked) co_return;
  const std::string vibrato = CommonCfg::Instance().Get("Battle_Camera_Shake_Vibrato");
  const auto rate = engine::TryParseInt(vibrato);
  // The shake needs a vibrato that parses as a whole number; strength and duration merely fall
  // back to 0.
  if (!rate) co_return;
  const float strength = Setting("Battle_Camera_Shake_Strength", 0);
  if (const Handle<Node> root = Controller().Transform())
    TweenShakePosition(root, Vec3(strength), Setting("Battle_Camera_Shake_Duration", 0), *rate);
}

// Ends one rush. A single rush goes back to marching at once; a fast forward keeps flying until
// its last wave or until time is up. Here count is the index just past the last wave to rush, so
// with 5 the series is over from waveFighting 4 on.
Task<> GameBattleFunctionAPI4Common::ResetState(bool isFastForward, int count) {
  auto& controller = Controller();
  auto& data = Data();
  controller.GetNode()->SetPosition(kControllerHome);
  const bool over = data.RemainingTime <= 0 || data.waveFighting >= count - 1;
  // The loop waits a frame per hero, during which the team list may change, so it walks a copy.
  for (const auto& fighter : Fighters(data.MygameObjects)) {
    if (fighter) ShowParticleEntity(kRushHitEffect, fighter->GetNode(), Vec3(0), kRushHitSeconds);
    co_await NextFrame();
  }
  PlayerState state = PlayerState::FlyState;
  if (!isFastForward) {
    data.speed = GameBattle_DataInfo::Speed_Move();
    data.IsPause(false);
    HideEffBg();
    // The rush flag drops only when the heroes are home again. The callback runs later and looks
    // the controller up anew, since it may be gone by then.
    MoveForward4MyGameObjects(false, {kNoOwner, [] {
                                        if (const auto c = GameBattleControllor::INSTANCE())
                                          c->mDataInfo->isRushState = false;
                                      }});
    state = PlayerState::MOVE;
  } else if (over) {
    data.speed = GameBattle_DataInfo::Speed_Move();
    data.IsPause(false);
    data.isFastForward = false;
    state = PlayerState::MOVE;
  }
  SwitchPlayerState4MyGameObjects(state);
  // Counts only the waves after the current one: at index 0 of 1001, 1008 that is 15.
  data.RemainingTime = static_cast<float>(
      GameBattle_DataInfo::ClaculateRemainingTime(data.waveFighting, data.waves));
}

// One wave's rush within a fast forward. It has no wind-up and no step forward of its own, because
// ToBoss does both once for the whole series.
Task<> GameBattleFunctionAPI4Common::SprintSeries(int count) {
  auto& data = Data();
  ResetOldPos();
  data.isRushState = true;
  data.IsPause(false);
  const auto speed = RushSpeed();
  if (!speed) {
    co_await ResetState(true, count);
    co_return;
  }
  data.speed = *speed;
  PlayEffBg("FightBg05");
  co_await Strike(true);
  co_await ResetState(true, count);
}

// Does nothing during a rush or while a monster of the wave still stands. The nodes are destroyed
// before the list is cleared, as the handles are needed for that, and the wave pointer is not used
// after NextChapter, which empties the map it points into.
void GameBattleFunctionAPI4Common::NextWave() {
  auto& data = Data();
  auto* wave = Wave(data.waveFighting);
  if (data.isRushState || !wave || !AllFallen(*wave)) return;
  for (const auto& enemy : *wave) {
    if (enemy) enemy->GetNode()->Destroy();
  }
  wave->clear();
  ++data.waveFighting;
  if (data.waveFighting >= static_cast<int>(data.waves.size())) {
    NextChapter(true, true);
  } else {
    CreateEnemys(false);
    // The index is one back, so the wave now starting is counted too: moving to index 1 of 1001,
    // 1008, 1002 gives 15 + 25 = 40.
    data.RemainingTime = static_cast<float>(
        GameBattle_DataInfo::ClaculateRemainingTime(data.waveFighting - 1, data.waves));
  }
  SwitchPlayerState4MyGameObjects(PlayerState::MOVE);
  data.IsPause(false);
}

// The level is set and announced here, hence no level-up in NextChapter. The enemies have to go
// first, because NextChapter only forgets their handles and would leave their nodes in the scene.
void GameBattleFunctionAPI4Common::SkipChapter(int level, bool isCreateEnemys) {
  Data().CurrentLevel(level);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_CURRENT_LEVEL);
  DestroyEnemys();
  NextChapter(false, isCreateEnemys);
}

// Sets up whatever level is current by then. A level without a row ends the battle through isOver
// before any time or wave is set.
void GameBattleFunctionAPI4Common::NextChapter(bool isUpLevel, bool isCreateEnemys) {
  auto& data = Data();
  if (isUpLevel) {
    data.CurrentLevel(data.CurrentLevel() + 1);
    EventSystem::Instance().Dispatch(LocalMessageType::CC_CURRENT_LEVEL);
  }
  data.waves.clear();
  data.waveFighting = data.waveGenerate = 0;
  data.OthergameObjects.clear();
  data.SavePersistence();
  if (!GameBattle_DataInfo::HasLevel(data.CurrentLevel())) return isOver();
  data.MaxTime = data.RemainingTime =
      static_cast<float>(GameBattle_DataInfo::CalculateMaxTime(data.CurrentLevel()));
  if (isCreateEnemys) CreateEnemys(true);
}

// Finds the enemies by their camp component under the demo node, so it also reaches those that no
// wave list holds.
void GameBattleFunctionAPI4Common::DestroyEnemys() {
  auto& data = Data();
  if (const Handle<Node> root = data.Demo()) {
    for (const auto& enemy : root->GetAllInChildren<EnemyCamp>()) enemy->GetNode()->Destroy();
  }
  data.OthergameObjects.clear();
}

// Stops the controller's routines first, so no rush goes on working with fighters that are
// destroyed below.
void GameBattleFunctionAPI4Common::isOver() {
  auto& controller = Controller();
  controller.StopAllRoutines();
  auto& data = *controller.mDataInfo;
  for (auto& [wave, enemies] : data.OthergameObjects) {
    for (const auto& enemy : enemies) {
      if (enemy) enemy->GetNode()->Destroy();
    }
    enemies.clear();
  }
  data.OthergameObjects.clear();
  data.waveFighting = data.waveGenerate = 0;
}

void GameBattleFunctionAPI4Common::DestroySoldiers() {
  auto& data = Data();
  if (const Handle<Node> root = data.Demo()) {
    for (const auto& soldier : root->GetAllInChildren<SameCamp>()) soldier->GetNode()->Destroy();
  }
  data.MygameObjects.clear();
}

// The boss is wrapped in a list of one, as DestroyTeam works on teams.
void GameBattleFunctionAPI4Common::DestroyHp() {
  auto& data = Data();
  PeoHP::DestroyTeam(data.MygameObjects);
  for (const auto& [wave, enemies] : data.OthergameObjects) PeoHP::DestroyTeam(enemies);
  if (data.Boss) PeoHP::DestroyTeam(Fighters{data.Boss});
}

float GameBattleFunctionAPI4Common::Battle_Common_Rush_Speed_Percent() {
  return Setting("Battle_Common_Rush_Speed_Percent", 0.5f);
}

void GameBattleFunctionAPI4Boss::GoBoss(int count) {
  auto& controller = Controller();
  controller.StartRoutine(ToBoss(count));
  controller.StartRoutine(CC_Roll_FastForward_RenderOnly());
}

// Fast-forwards through up to count waves. With five waves, fighting index 1 and count 2, last is
// 3 and two rushes follow; with count 9, last is cut to 5, four rushes follow and all health bars
// go.
Task<> GameBattleFunctionAPI4Boss::ToBoss(int count) {
  using Common = GameBattleFunctionAPI4Common;
  Common::SwitchPlayerState4MyGameObjects(PlayerState::FlyStartState);
  Data().isFastForward = false;
  Data().speed = 0;
  co_await Delay(kFastForwardWindUp);
  Data().isFastForward = true;
  Common::MoveForward4MyGameObjects(true);
  Common::SwitchPlayerState4MyGameObjects(PlayerState::FlyState);
  const int waves = static_cast<int>(Data().waves.size());
  int last = Data().waveFighting + count;
  if (last >= waves) {
    last = waves;
    PeoHP::DestroyAll();
  }
  // The index only counts the passes; each rush reads waveFighting for its target. Passing last as
  // the count lets ResetState recognise the final wave.
  for (int i = Data().waveFighting; i < last; ++i) co_await Common::SprintSeries(last);
  Common::SwitchPlayerState4MyGameObjects(PlayerState::FlyEndState);
  co_await Delay(kFastForwardWindDown);
  GoBossEnd();
  auto& data = Data();
  data.isRushState = false;
  data.isFastForward = false;
  data.speed = GameBattle_DataInfo::Speed_Move();
  data.IsPause(false);
}

// Sends a rising frame number each frame and has no end of its own; it runs until its routine is
// stopped.
Task<> GameBattleFunctionAPI4Boss::CC_Roll_FastForward_RenderOnly() {
  for (int frames = 0;; ++frames) {
    EventSystem::Instance().Dispatch(LocalMessageType::CC_Roll_FastForward_RenderOnly, frames);
    co_await NextFrame();
  }
}

// The chapter's finish is sent before ToBoss clears the rush and fast-forward flags and restores
// the speed.
void GameBattleFunctionAPI4Boss::GoBossEnd() {
  using Common = GameBattleFunctionAPI4Common;
  HideEffBg();
  Common::MoveForward4MyGameObjects(false);
  Common::ResetOldPos();
  Common::SwitchPlayerState4MyGameObjects(PlayerState::MOVE);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_CHAPTER_FINISH);
}

// The boss data is filled before the battle starts, so that the battle finds it ready.
void GameBattleFunctionAPI4Boss::BossBegin(const Ref<BattleStateParam>& param) {
  auto& controller = Controller();
  controller.mBossDataInfo->Begin(*param);
  BattleBoss = controller.mBattleManager->_StartBattle<GameBattle_BattleBoss>();
}

}  // namespace thornvale
