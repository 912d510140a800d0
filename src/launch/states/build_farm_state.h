#pragma once

#include "core/client_state.h"
#include "launch/base_farm_state.h"
#include "launch/resource_loader.h"

namespace thornvale {

// The home island: built a step a frame behind the loading screen, then handed to the player.
class BuildFarmState : public BaseFarmState, public LoadBarListener {
 public:
  // Whether the data modules hold the player's own island, and not that of a visit.
  static bool& IsMyMap();
  static std::string GetSceneName() { return "BaseScenes/FarmB"; }

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_BUILDFARM; }

 private:
  enum class Phase { kAway, kBuilding, kOpening, kWatchingVideo, kLoaded };

  Task<> InitializeProgress();
  void CreateWorldMap();
  Task<> CreateEntityInFarmScene();
  Task<> OpenHud();
  void Reveal(bool isNewAccount, bool wasReset);
  void CloseLoadBarView(Callback<> callback, Callback<> flycallback = {});
  void showvideo();
  void OnVideoEnded();
  // Once for each entry.
  void Loaded();
  void ShowWhereThePlayerCameFrom() const;

  FarmStateParam _fromeStateParam;
  Phase _phase = Phase::kAway;
  Routines _routines;
};

}  // namespace thornvale
