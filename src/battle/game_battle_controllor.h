#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BattleStateParam;

// The common battle's shared state; here, what the battle scene's state sets.
class GameBattle_DataInfo : public RefCounted {
 public:
  bool IsHaveBossBattle = false;
};

// On the battle scene's root: runs the battles of the scene and is their way in.
class GameBattleControllor : public Component {
 public:
  // The live one, if any.
  static Handle<GameBattleControllor> INSTANCE();

  // Begins the boss battle that the parameter names.
  void BossBegin(Ref<BattleStateParam> param);

  Ref<GameBattle_DataInfo> mDataInfo;
};

}  // namespace thornvale
