#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class BattleStateParam;
class BossBattlePlayerController;
class BuildingbattleModel;
class CombatUnit;
class Report;
struct Boss_Boss;

// Who speaks a line of the boss's brag before the fight.
enum class ShoutingType { Ours = 0, Monster = 1, Boss = 2 };

struct ShoutingStruct {
  ShoutingType _type = ShoutingType::Boss;
  std::string context;
};

// The speeds of the boss battle's button, kept for the run.
class BattleConfig {
 public:
  static constexpr int SPEEDS[] = {1, 2, 3};
  static constexpr int DEFAULT_SPEED_INDEX = 2;

  static int CurrentSpeed();
  static int DefaultSpeed();
  // The speed when it is one of the steps, else the default.
  static int SetCurrentSpeed(int speed);
  static int NextSpeed();
};

// The running boss battle: what it fights, where each fighter stands, the report it replays and
// the reward it settled.
class GameBattleBoss_DataInfo : public RefCounted {
 public:
  using Rewards = std::vector<Ref<protos::Assets>>;
  static constexpr char myTeamBattleWinPosStr[] = "BossMyteam_win";
  static constexpr float Speed_Stop = 0;
  static constexpr float Speed_Move = 1.2f;

  // Takes the battle's parameters.
  void Begin(const BattleStateParam& param);
  // Prepares a battle: slots, shoutings, level.
  void Init();
  const std::vector<ShoutingStruct>& GetShouting() const { return shoutings; }
  std::string GetBgPath() const;
  std::string GetPositionPathByWidthAndHeight(const std::string& originPath) const;
  // Where a surviving hero of the winning team stands after the win.
  Vec3 GetWinPos(int cid);
  // Settles a won battle, then calls back; a refusal of the report calls `refused` instead.
  void OnPassBoss(Callback<> callback, Callback<> refused);
  bool IsPause() const { return mIsPause; }
  void IsPause(bool value);
  bool IsLastLevel() const;
  // Whether the run goes on to another level after this one.
  bool HasNextLevel() const;
  // Leaves this level for the next, which replays the report made for it.
  void GoNextLevel();
  void Reset();

  CConst::BattleBossType battlebossType = CConst::BattleBossType::Normal;
  int bossId = 1;
  int bossLevelId = 0;
  std::string targetBuildingSid;
  Ref<BuildingbattleModel> buildingBattleModel;
  std::optional<Rewards> awardLst;
  // Each slot's place, size and turn (local angles) before the fight and in it.
  std::vector<Vec3> TeamInitPos, TeamInitScale, TeamInitRotation;
  std::vector<Vec3> TeamBattlePos, TeamFightingScale, TeamFightingRotation;
  std::vector<Vec3> OtherTeamInitPos, OtherTeamInitScale, OtherTeamInitRotation;
  std::vector<Vec3> OtherTeamBattlePos, OtherTeamFightingScale, OtherTeamFightingRotation;
  std::vector<Vec3> TeamWinPos;
  int CurrentLevel = 1;
  std::vector<ShoutingStruct> shoutings;
  Ref<Report> report;
  // Whether the player skipped to the result, so that no move of a skill plays on.
  bool skipFlag = false;
  float speed = Speed_Move;
  int wave = 0;  // The boss side's wave; at the last one it no longer marches without heroes.
  float BossTime = 1;
  std::vector<Handle<BossBattlePlayerController>> MygameObjects;
  std::vector<Handle<BossBattlePlayerController>> OthergameObjects;
  Handle<BossBattlePlayerController> Boss;

 private:
  void ShoutingInit(const Boss_Boss& boss);
  static void ReadSlots(const std::string& path, std::vector<Vec3>& positions,
                        std::vector<Vec3>& scales, std::vector<Vec3>& rotations);
  void ResponseReward(const Rewards& rewards);
  Ref<BattleStateParam> Level() const;

  std::optional<std::vector<Vec3>> winPos;
  std::optional<std::vector<Ref<CombatUnit>>> liveUnit;
  bool mIsPause = false;
  Callback<> callback;
};

}  // namespace thornvale
