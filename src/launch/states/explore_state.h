/*
 * Declares the state that listens for the end of its own scene load and holds the world manager
 * from then until it is left.
 */
#pragma once

#include "core/client_state.h"
#include "core/state.h"
#include "launch/resource_loader.h"

namespace thornvale {

class ExploreDataModule;
class ExploreWorldManager;

// The expedition's own scene.
class ExploreState : public State, public LoadBarListener {
 public:
  static constexpr char SceneName[] = "BaseScenes/Explore";
  static constexpr char SELF_TEAM_PARENT_NAME[] = "ModelPoints/SelfTeam";
  static constexpr char TOUCH_POINT[] = "ModelPoints/TouchPoint";

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_EXPLORE; }

 private:
  // Called from onLoadComp and not from onEnter, since the node paths above are looked up in the
  // loaded scene.
  void EnterExploreState();

  Ref<ExploreDataModule> _exploreDataModule;
  Ref<ExploreWorldManager> _exploreWorldManager;
  bool _state_param = false;  // Entered back from a battle.
};

}  // namespace thornvale
