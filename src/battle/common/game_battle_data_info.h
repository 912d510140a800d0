#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BattleChapterDataModule;
class PlayerController;
class PlayerData;
struct Character_PropertyData;
struct Explore_Chapter;

// The shared state of the wave battles: the player's fighters on the left, the waves of the
// level coming in from the right, the march speed, the time left and the pause; and whether a
// boss battle holds the scene. Others drive it; it answers level and wave questions.
class GameBattle_DataInfo : public RefCounted {
 public:
  static constexpr int KEY_TYPE_GOLD = 1008;
  static constexpr int KEY_GOLD_ADD_COUNT = 15;
  static constexpr int KEY_OTHERS_ADD_COUNT = 25;
  static constexpr char Name_Demo[] = "Demo";
  static constexpr char Name_Point[] = "PointHit02";
  static constexpr char Name_EffBg[] = "FightBg";
  static constexpr char Name_BossBg[] = "Ui_Common_Bgblack (1)";
  static constexpr char Name_BossBg2[] = "Ui_Common_Bgblack";
  static constexpr char Name_White[] = "white";
  static constexpr char Name_Canvas[] = "TouchesCanvas";
  static constexpr char Name_OtherParent[] = "otherTeam";
  static constexpr char Name_MyTeamParent[] = "myteam";

  // Level 1, its time budget, and level 1 kept as the chapter played.
  GameBattle_DataInfo();

  // The setting's march speed, read anew each time; 1.2 without it.
  static float Speed_Move();
  static constexpr float Speed_Stop() { return 0; }

  int CurrentLevel() const;
  void CurrentLevel(int level);
  bool IsPause() const { return mIsPause; }
  // Tells the background at each set, also when the value stays.
  void IsPause(bool pause);

  Handle<Node> Demo();
  Handle<Node> Point();
  Handle<Node> EffBg();
  Handle<Node> BossBg();
  Handle<Node> BossBg2();
  Handle<Node> White();
  Handle<Node> Canvas();
  Handle<Node> OtherParent();
  Handle<Node> MyTeamParent();

  static Ref<BattleChapterDataModule> BattleChapterDataModule();
  // A row for each chosen hero, in order; null for an id without one.
  std::vector<Ref<Character_PropertyData>> Character_PropertyData() const;

  static Ref<thornvale::Explore_Chapter> Explore_Chapter(int level);
  static bool HasLevel(int level);
  // The wave ids of the level's row, in order; none without a row.
  static std::vector<int> WaveData(int level);
  std::vector<int> WaveData() const { return WaveData(CurrentLevel()); }
  // Whole seconds: 15 for a gold wave, 25 for any other.
  static int CalculateMaxTime(int level);
  // The seconds of the waves after that index.
  static int ClaculateRemainingTime(int wave, const std::vector<int>& waves);
  // Keeps the level as the current chapter and as one played.
  void SavePersistence() const;
  static Handle<Node> FindChildByName(const std::string& childName, const Handle<Node>& parent);
  void Add(const std::string& path, int num) { BalanceDic[path] += num; }
  static Ref<PlayerData> InstantiatePlayerDataByID(
      const Ref<thornvale::Character_PropertyData>& carddata);
  static Ref<PlayerData> CopyPlayerData(const PlayerData& playerData);

  // Forgets the fighters, waves and scene objects of a battle and goes back to level 1.
  void Reset();
  void Dispose() { Reset(); }
  // The battle frame's destroy notification.
  void _OnDestroy() { Reset(); }

  float speed;
  float speed_multiple = 1;
  float MaxTime = 0;
  float RemainingTime = 0;
  bool CanBig = true;
  int waveFighting = 0;
  int waveGenerate = 0;
  std::vector<int> waves;
  bool isRushState = false;
  bool IsBossBattle = false;
  bool IsHaveBossBattle = false;
  std::vector<Handle<PlayerController>> MygameObjects;
  std::map<int, std::vector<Handle<PlayerController>>> OthergameObjects;
  Handle<PlayerController> Boss;
  bool isFastForward = false;
  bool isNotifyNextChapter4EnemyCamp = true;
  std::map<std::string, int> BalanceDic;

 private:
  Handle<Node> Cached(Handle<Node>& cache, const char* name, bool underDemo);

  Handle<Node> mWhite, mBossBg, mBossBg2, mEffBg, mPoint, mDemo, mCanvas, mOtherParent,
      mMyTeamParent;
  bool mIsPause = false;
};

}  // namespace thornvale
