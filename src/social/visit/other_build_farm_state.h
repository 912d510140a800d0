#pragma once

#include "core/client_state.h"
#include "launch/base_farm_state.h"
#include "launch/resource_loader.h"
#include "social/other_build_farm_state_param.h"
#include "tables/fwd.h"

namespace thornvale {

// Another player's or an NPC's island, dressed as the player's home island and shown with the visit
// HUD until the player leaves.
class OtherBuildFarmState : public BaseFarmState, public LoadBarListener {
 public:
  static constexpr char SceneName[] = "BaseScenes/FarmB_OtherUser";

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::STATE_OTHERUSER_BUILDFARM; }

 private:
  Task<> InitializeProgress();
  void OnCameraReady();
  static void ShowCropsGrowing();

  Ref<Instance_Data> _majorCityInstanceData;
  OtherBuildFarmStateParam _otherBuildFarmStateParam;
  Routines _routines;
};

}  // namespace thornvale
