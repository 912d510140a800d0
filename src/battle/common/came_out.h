#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

struct Character_PropertyData;
struct Explore_Chapter;
struct Explore_Wave;

// One fighter to make: its logo, its row and its side.
struct OutsideData {
  int m_logo = 0;
  int m_dataId = 0;
  std::string m_camp = "ENEMYCAMP";
};

// A spawner of the current level's waves at the numbered points below it, which the wave
// battles can stand in their scene beside the waves that their wave functions make.
class CameOut : public Component {
 public:
  struct WaveData {
    int m_index = 0;
    std::vector<OutsideData> m_monsterDatas;
  };
  struct WaveNumberData {
    std::string m_posName;
    std::vector<WaveData> m_waveDatas;
    // The first wave of that index; none without one.
    const WaveData* SelectWaveDataById(int index) const;
  };
  // Calls its event once, when its time has passed.
  struct WaitScript {
    float m_time = 0;
    Callback<> m_voidEvent;
    float m_waitTime = 0;
    bool m_isPlaying = true;
    void OnUpdate(float deltaTime);
  };

  // A spawner named "CameOut" holding the current level's waves.
  static Handle<CameOut> InstantiateCameOut();

  // The current wave's monsters at their points.
  void Next();
  // On to the next wave of the level, spawning for 55 seconds.
  void CreateWave();
  void Create();
  void Over() { _cycle.StopAll(); }
  void InstantiatePlayerControllerByWaveNumberNew(int waveNumber);
  bool IsNextByNumber() const { return m_currentWaveNumber + 1 < m_waveCount; }
  void Refresh() { GetNode()->Destroy(); }
  void WaitInstantiatePlayerControllernew(int /*playerid*/, const std::string& /*posname*/) {}
  int CurrentWaveNumber() const { return m_currentWaveNumber + 1; }
  int WaveCount() const { return m_waveCount; }
  bool IsPlaying() const { return m_isPlaying; }

  int currn = -1;
  Ref<Explore_Chapter> _Level;
  Ref<Character_PropertyData> data;
  std::vector<int> waveids;
  Ref<Explore_Wave> wave_Wave;
  std::vector<std::string> monsterPoints;
  std::vector<std::string> strs;
  int ranndounum = 0;
  std::vector<std::string> CreatePosName;

 private:
  void Load(int waveId);
  // A spawn position unlike the last one; none without names to draw from.
  void DrawPosition(bool keepEveryDraw);
  Task<> CreateLater();
  Task<> OverLater();

  int m_currentWaveNumber = -1;
  int m_waveCount = 0;
  bool m_isPlaying = true;
  Routines _cycle;
  Routines _over;
};

}  // namespace thornvale
