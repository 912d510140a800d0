#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/player_state.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BattleStateParam;
class GameBattle_BattleBoss;
class PlayerController;

// What moves the wave battle on: the player's fighters and the waves of a level, the rushes
// through a wave, the step to the next wave and the next level, and the clean-up.
class GameBattleFunctionAPI4Common {
 public:
  using Fighters = std::vector<Handle<PlayerController>>;

  // The chosen heroes at the team's places, in ascending Order.
  static void CreateSoldiers();
  // The level's first three waves when `isInit`, else the next one behind them.
  static void CreateEnemys(bool isInit);
  // The monsters of one wave at its places; none without the enemy places.
  static std::optional<Fighters> CreateEnemys(int wave);
  static void InitEnemys();
  static void InitOldPos();
  // One unit forward, or back home; `finish` once the last fighter is there.
  static void MoveForward4MyGameObjects(bool isForward, Callback<> finish = {});
  static void ResetOldPos(Callback<> finish = {});
  static void SwitchPlayerState4MyGameObjects(PlayerState playerState);
  static void SprintOneTime();
  static Task<> SprintOneTime_Wait();
  static Task<> SprintSeries(int count);
  static Task<> Strike(bool isFastForward);
  static Task<> ResetState(bool isFastForward, int count);
  // Once every monster of the wave being fought has fallen: the march goes on to the next wave,
  // and after the last one to the next level.
  static void NextWave();
  static void SkipChapter(int level, bool isCreateEnemys);
  static void NextChapter(bool isUpLevel, bool isCreateEnemys);
  static void DestroyEnemys();
  // Ends the wave battle: its routines stop and the monsters go.
  static void isOver();
  static void DestroySoldiers();
  // Takes away every fighter's hit-point bar.
  static void DestroyHp();
  static float Battle_Common_Rush_Speed_Percent();

  static inline std::map<int, Vec3> mDicOldPos;
};

// The fast-forward through several waves, its end, and the start of a boss battle.
class GameBattleFunctionAPI4Boss {
 public:
  static void GoBoss(int count);
  static Task<> ToBoss(int count);
  // Each frame of a fast-forward, its count of frames so far.
  static Task<> CC_Roll_FastForward_RenderOnly();
  static void GoBossEnd();
  static void BossBegin(const Ref<BattleStateParam>& param);

  static Ref<GameBattle_BattleBoss> BattleBoss;
};

}  // namespace thornvale
