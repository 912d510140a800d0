#pragma once

#include "core/client_state.h"
#include "launch/base_farm_state.h"
#include "launch/resource_loader.h"
#include "social/other_build_farm_state_param.h"
#include "tables/fwd.h"

namespace thornvale {

// The skin showroom: a character's farm on the main island's map, to look at building skins.
class SkinState : public BaseFarmState, public LoadBarListener {
 public:
  static constexpr char SceneName[] = "BaseScenes/SkinInstance";

  void onEnter(const Payload& arg) override;
  void onLoadComp() override;
  void onExit() override;
  std::string getName() const override { return ClientState::SKIN_STATE; }

 private:
  Task<> InitializeProgress();
  void CreateWorldMap();
  void ApplyCharacterCamera() const;
  void OnCameraReady();

  Ref<Instance_Data> _majorCityInstanceData;
  OtherBuildFarmStateParam _otherBuildFarmStateParam;
  Routines _routines;
};

}  // namespace thornvale
