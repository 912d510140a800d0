/*
 * Runs the visit to another island as a game state, from loading the scene to closing the HUD.
 * EnterVisit wraps the visit parameter as CustomData and activates the state; onEnter unpacks it
 * and loads the scene, and onLoadComp starts the coroutine that requests the island, builds the
 * map and the world, and drops the loader bar. The HUD opens last, from the camera callback. The
 * coroutine is held in _routines, which lets onExit stop it wherever it is waiting.
 */
#include "social/visit/other_build_farm_state.h"

#include "buildings/building_event.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "launch/loader_bar_ui.h"
#include "launch/request_data.h"
#include "launch/states/build_farm_state.h"
#include "net/net_manager.h"
#include "player/utility.h"
#include "protos/mutual_help.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_build_farm_state_param.h"
#include "tables/Instance.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kSkinPreview = 3;
constexpr double kSettleTime = 2;

Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }

}  // namespace

void OtherBuildFarmState::onEnter(const Payload& arg) {
  BaseFarmState::onEnter(arg);
  LoaderBarUI::ShowLoaderBar(true);
  _otherBuildFarmStateParam = _param.CustomData.Get<OtherBuildFarmStateParam>();
  ResourceLoader::LoadScene(SceneName, Ref(this), false);
}

void OtherBuildFarmState::onLoadComp() { _routines.Start(InitializeProgress()); }

Task<> OtherBuildFarmState::InitializeProgress() {
  // Read before it is cleared on the line after: the cache provider is created only when the
  // player comes from their own map, not when going from one visit to another.
  if (BuildFarmState::IsMyMap())
    BaseFarmState::CreateToDataCacheProvider(Utility::GetMajorCityId());
  BuildFarmState::IsMyMap() = false;
  Instances()->IsLoadingMap = true;
  CameraController::Instance()->InitCamara(_param.IsPreLoginState);
  // This row is the player's own major city, so map, audio and camera particles come from it and
  // not from the island visited.
  _majorCityInstanceData = Instance_Data::Get(Utility::GetMajorCityId());
  // Comes before the request is awaited, so that nothing arriving with the reply is cleared here.
  BaseFarmState::ClearAllDates(false);
  co_await RequestData::RequestOtherFarmBuild(_otherBuildFarmStateParam);

  if (_majorCityInstanceData->WorldMap.empty())
    throw std::runtime_error(Format("World map is empty. id :{0}", _majorCityInstanceData->Id));
  InternalCreateWorldMap(_majorCityInstanceData->WorldMap);
  co_await CreateWorldController(true, true);

  InternalCreateWorldMapAudio(_majorCityInstanceData->FarmAudio);
  if (!_majorCityInstanceData->CameraParticle.empty())
    OpenView("InstanceCameraEffectView", _majorCityInstanceData->CameraParticle);
  // The loader bar is still up during this wait, and IsLoadingMap is still true.
  co_await Delay(kSettleTime);

  LoaderBarUI::DestroyLoaderBar();
  Instances()->IsLoadingMap = false;
  CameraStateHelper::Load(false, nullptr, {this, &OtherBuildFarmState::OnCameraReady});
  ShowCropsGrowing();
  LoaderBarUI::DestroyLoaderBar();
  Broadcast(LocalMessageType::CC_RefreshSatisfactionValue);
}

void OtherBuildFarmState::ShowCropsGrowing() {
  for (const auto& [cell, building] : World::Current()->BuildingEventList()) {
    if (building && building->GetBulidingBehavior() == CConst::BuildingTapBehaviour::Plant)
      building->PlayWork();
  }
}

void OtherBuildFarmState::OnCameraReady() {
  OpenView("OtherFarmBuildingMainView");
  // A skin preview gets the HUD but asks for no bubble data.
  if (_otherBuildFarmStateParam.NpcType == kSkinPreview) return;
  protos::GetMutualBubbleDates_C request;
  request.userId = _otherBuildFarmStateParam.OtherUserUid;
  NetManager::Post(request, [](const Ref<protos::GetMutualBubbleDates_S>&) {});
}

void OtherBuildFarmState::onExit() {
  // Goes first, so that a waiting InitializeProgress cannot resume and build on a scene that is
  // being unloaded.
  _routines.StopAll();
  ResourceLoader::Instance()->Unload(SceneName);
  _otherBuildFarmStateParam = {};
  Injected<IOtherBuildFarmDataModule>()->Clear();
  Game::UI()->CloseView("OtherFarmBuildingMainView");
  Game::UI()->CloseView("InstanceCameraEffectView");
  BaseFarmState::onExit();
}

void EnterVisit(const OtherBuildFarmStateParam& visit) {
  FarmStateParam param = FarmStateParam::Create(false, true);
  // onEnter takes CustomData out as an OtherBuildFarmStateParam, so it has to be stored as that
  // type.
  param.CustomData = visit;
  GameApp::Instance()->activeState(ClientState::STATE_OTHERUSER_BUILDFARM, param);
}

}  // namespace thornvale
