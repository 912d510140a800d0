/*
 * Puts a character's farm on the main island's map and shows it. Entering keeps the visit's
 * parameters and requests the scene. Once that has loaded, a coroutine sets up the camera, creates
 * the map, requests the other farm's buildings, creates the world controller and then removes the
 * loading bar. Leaving stops the coroutine and clears the visit's data before the base state's own
 * exit.
 */
#include "launch/states/skin_state.h"

#include <stdexcept>

#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "launch/request_data.h"
#include "launch/states/build_farm_state.h"
#include "net/net_manager.h"
#include "player/utility.h"
#include "protos/mutual_help.h"
#include "social/other_build_farm_data_module.h"
#include "tables/FriendNpc.h"
#include "tables/Instance.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"
#include "world/camera_state_helper.h"

namespace thornvale {
namespace {

constexpr char kHandBookView[] = "SkinHandBookDetail";

Ref<IInstanceDataModule> Instances() { return GameApp::Resolve<IInstanceDataModule>(); }

}  // namespace

void SkinState::onEnter(const Payload& arg) {
  BaseFarmState::onEnter(arg);
  _otherBuildFarmStateParam = _param.CustomData.Get<OtherBuildFarmStateParam>();
  ResourceLoader::LoadScene(SceneName, Ref(this), false);
}

void SkinState::onLoadComp() {
  ResourceLoader::Instance()->removeListener(this);
  _routines.Start(InitializeProgress());
}

Task<> SkinState::InitializeProgress() {
  Instances()->IsLoadingMap = true;
  _majorCityInstanceData = Instance_Data::Get(Utility::GetMajorCityId());
  CameraController::Instance()->InitCamara(false);
  ApplyCharacterCamera();
  // The buildings shown are only the character's, on the main island's map. The way home rebuilds
  // the island from what is kept of it here, as a visit does.
  if (BuildFarmState::IsMyMap()) CreateToDataCacheProvider(Utility::GetMajorCityId());
  // Cleared only after the check above has read it. The other way round, the player's own island
  // would not be cached for the way home.
  BuildFarmState::IsMyMap() = false;
  BaseFarmState::ClearAllDates(false);
  CreateWorldMap();
  co_await RequestData::RequestOtherFarmBuild(_otherBuildFarmStateParam);
  co_await CreateWorldController(true, true);

  InternalCreateWorldMapAudio(_majorCityInstanceData->FarmAudio);
  if (!_majorCityInstanceData->CameraParticle.empty())
    OpenView(kHandBookView, _majorCityInstanceData->CameraParticle);
  LoaderBarUI::DestroyLoaderBar();
  Instances()->IsLoadingMap = false;
  CameraStateHelper::Load(_param.IsNeedResetGrid, nullptr, {this, &SkinState::OnCameraReady});
}

void SkinState::ApplyCharacterCamera() const {
  const auto character = FriendNpc_Data::Get(_otherBuildFarmStateParam.NpcId);
  // A character without a row, or a row whose MapVersion has no camera, keeps the camera that
  // InitCamara set up.
  if (!character) return;
  if (const auto camera = Instance_Camera::Get(character->MapVersion))
    CameraController::Instance()->SetCameraConfig(camera);
}

void SkinState::CreateWorldMap() {
  // An empty map name ends InitializeProgress here, before the other farm's buildings are
  // requested.
  if (_majorCityInstanceData->WorldMap.empty())
    throw std::runtime_error(Format("World map is empty. id :{0}", _majorCityInstanceData->Id));
  InternalCreateWorldMap(_majorCityInstanceData->WorldMap);
}

void SkinState::OnCameraReady() {
  OpenView(kHandBookView);
  protos::GetMutualBubbleDates_C request;
  request.userId = _otherBuildFarmStateParam.OtherUserUid;
  NetManager::Post(request, [](const Ref<protos::GetMutualBubbleDates_S>&) {});
}

void SkinState::onExit() {
  // Stops InitializeProgress at whichever await it has reached, so that it does not go on building
  // a world whose scene is unloaded next.
  _routines.StopAll();
  ResourceLoader::Instance()->Unload(SceneName);
  _otherBuildFarmStateParam = {};
  Injected<IOtherBuildFarmDataModule>()->Clear();
  Game::UI()->CloseView("OtherFarmBuildingMainView");
  BaseFarmState::onExit();
}

}  // namespace thornvale
