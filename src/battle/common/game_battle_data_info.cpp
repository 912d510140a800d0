/*
 * Holds the wave battle's shared state and answers its level, wave and time questions. The level
 * itself lives in GameManager, and this object reads and writes it there. Wave ids come from the
 * level's table row as a comma list, and both time budgets are sums over those ids. Scene nodes
 * are looked up by name on first use and kept until Reset drops them. Construction runs in a fixed
 * order: reset, time budget, node lookups, then saving the level.
 */
#include "battle/common/game_battle_data_info.h"

#include "battle/battle_chapter_data_module.h"
#include "battle/battle_manager.h"
#include "battle/common/player_controller.h"
#include "battle/game_manager.h"
#include "config/common_cfg.h"
#include "core/constants/const_string.h"
#include "core/data_module_manager.h"
#include "core/event_system.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/player_data.h"
#include "tables/Character.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

constexpr float kDefaultMoveSpeed = 1.2f;

// Takes a wave's id, not its index in the level, since the gold wave is told apart by id.
int WaveSeconds(int wave) {
  return wave == GameBattle_DataInfo::KEY_TYPE_GOLD ? GameBattle_DataInfo::KEY_GOLD_ADD_COUNT
                                                    : GameBattle_DataInfo::KEY_OTHERS_ADD_COUNT;
}

}  // namespace

// Reset has to come first: it sets level 1, which the time budget is read from, and it zeroes both
// times and empties the node caches that the following lines fill. The loop calls each lookup only
// for its side effect of caching the node.
GameBattle_DataInfo::GameBattle_DataInfo() : speed(Speed_Move()) {
  Reset();
  MaxTime = RemainingTime = static_cast<float>(CalculateMaxTime(CurrentLevel()));
  for (const auto lookup :
       {&GameBattle_DataInfo::Demo, &GameBattle_DataInfo::Point, &GameBattle_DataInfo::EffBg,
        &GameBattle_DataInfo::BossBg, &GameBattle_DataInfo::BossBg2, &GameBattle_DataInfo::White,
        &GameBattle_DataInfo::Canvas, &GameBattle_DataInfo::OtherParent,
        &GameBattle_DataInfo::MyTeamParent}) {
    (this->*lookup)();
  }
  SavePersistence();
}

float GameBattle_DataInfo::Speed_Move() {
  const std::string text = CommonCfg::Instance().Get("Battle_Common_Move_Speed");
  return engine::TryParseFloat(text).value_or(kDefaultMoveSpeed);
}

int GameBattle_DataInfo::CurrentLevel() const { return GameManager::Instance().CurrentLevel; }

void GameBattle_DataInfo::CurrentLevel(int level) { GameManager::Instance().CurrentLevel = level; }

void GameBattle_DataInfo::IsPause(bool pause) {
  mIsPause = pause;
  EventSystem::Instance().Dispatch(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE, pause);
}

// A lookup that finds nothing leaves the cache empty, so the next call searches again. Names under
// the demo node are searched only among its children, and with no demo node the result is an empty
// handle.
Handle<Node> GameBattle_DataInfo::Cached(Handle<Node>& cache, const char* name, bool underDemo) {
  if (cache) return cache;
  cache = underDemo ? FindChildByName(name, Demo()) : Node::FindInScene(name);
  return cache;
}

Handle<Node> GameBattle_DataInfo::Demo() { return Cached(mDemo, Name_Demo, false); }
Handle<Node> GameBattle_DataInfo::Point() { return Cached(mPoint, Name_Point, true); }
Handle<Node> GameBattle_DataInfo::EffBg() { return Cached(mEffBg, Name_EffBg, true); }
Handle<Node> GameBattle_DataInfo::BossBg() { return Cached(mBossBg, Name_BossBg, true); }
Handle<Node> GameBattle_DataInfo::BossBg2() { return Cached(mBossBg2, Name_BossBg2, true); }
Handle<Node> GameBattle_DataInfo::White() { return Cached(mWhite, Name_White, true); }
Handle<Node> GameBattle_DataInfo::Canvas() { return Cached(mCanvas, Name_Canvas, false); }
Handle<Node> GameBattle_DataInfo::OtherParent() {
  return Cached(mOtherParent, Name_OtherParent, false);
}
Handle<Node> GameBattle_DataInfo::MyTeamParent() {
  return Cached(mMyTeamParent, Name_MyTeamParent, false);
}

Ref<BattleChapterDataModule> GameBattle_DataInfo::BattleChapterDataModule() {
  return DataModuleManager::Instance().getDataModule<thornvale::BattleChapterDataModule>(
      DatasName::BattleChapterDataModule);
}

std::vector<Ref<Character_PropertyData>> GameBattle_DataInfo::Character_PropertyData() const {
  std::vector<Ref<thornvale::Character_PropertyData>> rows;
  for (const int id : GameManager::Instance().cardIds)
    rows.push_back(thornvale::Character_PropertyData::Get(id));
  return rows;
}

Ref<Explore_Chapter> GameBattle_DataInfo::Explore_Chapter(int level) {
  return thornvale::Explore_Chapter::Get(level);
}

bool GameBattle_DataInfo::HasLevel(int level) { return Explore_Chapter(level) != nullptr; }

// Order and repeats are kept, so "1001,1008,1001" gives three waves. An empty list returns early,
// before any piece reaches ParseInt.
std::vector<int> GameBattle_DataInfo::WaveData(int level) {
  const auto row = Explore_Chapter(level);
  std::vector<int> ids;
  if (!row || row->wavenum.empty()) return ids;
  for (const std::string& piece : engine::Split(row->wavenum, ','))
    ids.push_back(engine::ParseInt(piece));
  return ids;
}

// For waves 1001, 1008, 1001 this is 25 + 15 + 25 = 65. A level without a row has no waves and
// gives 0.
int GameBattle_DataInfo::CalculateMaxTime(int level) {
  int seconds = 0;
  for (const int wave : WaveData(level)) seconds += WaveSeconds(wave);
  return seconds;
}

// With waves 1001, 1008, 1002 and index 0, the sum is 15 + 25 = 40. Index -1 counts the whole
// list.
int GameBattle_DataInfo::ClaculateRemainingTime(int wave, const std::vector<int>& waves) {
  int seconds = 0;
  // The clamp keeps a negative index from turning into a huge unsigned one, which would skip every
  // wave.
  for (size_t i = static_cast<size_t>(std::max(wave + 1, 0)); i < waves.size(); ++i)
    seconds += WaveSeconds(waves[i]);
  return seconds;
}

// Does nothing when the chapter module is not there.
void GameBattle_DataInfo::SavePersistence() const {
  const auto chapters = BattleChapterDataModule();
  if (!chapters) return;
  chapters->SavePersistence_CurrentChapterLevelID(CurrentLevel());
  chapters->SavePersistence_ChapterLevelID(CurrentLevel());
}

Handle<Node> GameBattle_DataInfo::FindChildByName(const std::string& childName,
                                                  const Handle<Node>& parent) {
  return parent ? parent->Find<Node>(childName) : Handle<Node>{};
}

Ref<PlayerData> GameBattle_DataInfo::InstantiatePlayerDataByID(
    const Ref<thornvale::Character_PropertyData>& carddata) {
  return BattleManager::InstantiatePlayerDataByID(carddata);
}

Ref<PlayerData> GameBattle_DataInfo::CopyPlayerData(const PlayerData& playerData) {
  return MakeRef<PlayerData>(playerData);
}

// Only lets go of the handles; the nodes behind them are not destroyed here. The level and start
// level are written to GameManager, so everyone who reads the level there sees 1 afterwards.
void GameBattle_DataInfo::Reset() {
  waveFighting = 0;
  waves.clear();
  isRushState = false;
  MygameObjects.clear();
  OthergameObjects.clear();
  isNotifyNextChapter4EnemyCamp = true;
  MaxTime = RemainingTime = 0;
  CurrentLevel(1);
  GameManager::Instance().StartLevel = 1;
  for (Handle<Node>* cache :
       {&mPoint, &mBossBg2, &mBossBg, &mEffBg, &mWhite, &mDemo, &mOtherParent, &mMyTeamParent})
    *cache = nullptr;
}

}  // namespace thornvale
