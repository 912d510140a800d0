/*
 * Steps a spawner through the current chapter's list of wave ids. InstantiateCameOut loads the
 * first wave; each CreateWave then loads the next one, starts its 55-second timer and enters a
 * loop in which Create and CreateLater start each other every 0.2 seconds until Over stops the
 * cycle. That loop keeps a drawn position and the last row found, while the fighters themselves
 * are made by Next from the lists that Load filled.
 */
#include "battle/common/came_out.h"

#include "battle/common/player_controller.h"
#include "battle/game_manager.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "tables/Character.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

constexpr char kName[] = "CameOut";
constexpr float kCycleSeconds = 0.2f;
constexpr float kWaveSeconds = 55;

}  // namespace

const CameOut::WaveData* CameOut::WaveNumberData::SelectWaveDataById(int index) const {
  for (const auto& wave : m_waveDatas) {
    if (wave.m_index == index) return &wave;
  }
  return nullptr;
}

void CameOut::WaitScript::OnUpdate(float deltaTime) {
  if (!m_voidEvent) return;
  // The time is tested before this frame is added: with a wait of 1 and frames of 0.5, the event
  // comes on the third update.
  if (m_time >= m_waitTime && m_isPlaying) {
    m_voidEvent();
    m_time = 0;
    m_isPlaying = false;
    return;
  }
  m_time += deltaTime;
}

Handle<CameOut> CameOut::InstantiateCameOut() {
  const auto spawner = Node::Create(kName)->Add<CameOut>();
  spawner->_Level = Explore_Chapter::Get(GameManager::Instance().CurrentLevel);
  if (spawner->_Level && !spawner->_Level->wavenum.empty()) {
    for (const std::string& id : engine::Split(spawner->_Level->wavenum, ','))
      spawner->waveids.push_back(engine::ParseInt(id));
  }
  if (!spawner->waveids.empty()) spawner->Load(spawner->waveids.front());
  return spawner;
}

void CameOut::Load(int waveId) {
  wave_Wave = Explore_Wave::Get(waveId);
  monsterPoints = wave_Wave ? engine::Split(wave_Wave->Monster, ',') : std::vector<std::string>{};
  strs = wave_Wave ? engine::Split(wave_Wave->monsterId, ',') : std::vector<std::string>{};
}

void CameOut::Next() {
  const auto points = GetNode()->Children();
  for (size_t i = 0; i < strs.size() && i < monsterPoints.size(); ++i) {
    const auto row = Character_PropertyData::Get(engine::ParseInt(strs[i]));
    const auto point = engine::TryParseInt(monsterPoints[i]);
    // Id i goes with point number i, which counts the node's children from 0; a pair with an
    // unknown row or point is passed over and the rest still come.
    if (!row || !point || *point < 0 || static_cast<size_t>(*point) >= points.size()) continue;
    PlayerController::Instantiate(row->ID, points[static_cast<size_t>(*point)]->Position(),
                                  PlayerController::kEnemyCamp);
  }
}

void CameOut::CreateWave() {
  ++currn;
  // The count starts at -1, so the first call loads wave 0; past the last wave the running timer
  // is left alone.
  if (currn < 0 || static_cast<size_t>(currn) >= waveids.size()) return;
  Load(waveids[static_cast<size_t>(currn)]);
  // The previous wave's timer would otherwise cut this wave short.
  _over.StopAll();
  _over.Start(OverLater());
  Create();
}

Task<> CameOut::OverLater() {
  co_await Delay(kWaveSeconds);
  Over();
}

void CameOut::DrawPosition(bool keepEveryDraw) {
  if (CreatePosName.empty()) return;
  const int count = static_cast<int>(CreatePosName.size());
  int drawn = Random::Range(0, count);
  const bool moved = drawn == ranndounum;
  // With 3 names and 2 kept, a draw of 2 becomes (2 + 1) % 3 = 0.
  if (moved) drawn = (drawn + 1) % count;
  if (keepEveryDraw || moved) ranndounum = drawn;
}

void CameOut::Create() {
  DrawPosition(true);
  for (const std::string& id : strs) {
    if (const auto row = Character_PropertyData::Get(engine::ParseInt(id))) data = row;
  }
  _cycle.Start(CreateLater());
}

Task<> CameOut::CreateLater() {
  co_await Delay(kCycleSeconds);
  Create();
}

void CameOut::InstantiatePlayerControllerByWaveNumberNew(int /*waveNumber*/) {
  DrawPosition(false);
  if (wave_Wave) {
    for (const std::string& id : engine::Split(wave_Wave->monsterId, ',')) {
      if (const auto row = Character_PropertyData::Get(engine::ParseInt(id))) data = row;
    }
  }
  _cycle.Start(CreateLater());
}

}  // namespace thornvale
