#pragma once

#include "core/client_state.h"
#include "core/state.h"
#include "launch/resource_loader.h"

namespace thornvale {

class BattleStateParam;

// The boss battle's scene; entered by the boss selection, the next level and the balloon tasks.
class BattleState : public State, public LoadBarListener {
 public:
  static constexpr char SceneName[] = "BaseScenes/Battle";

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_BATTLE; }

 private:
  Ref<BattleStateParam> _bossParam;
};

}  // namespace thornvale
