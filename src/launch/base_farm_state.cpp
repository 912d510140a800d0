#include "launch/base_farm_state.h"

#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "player/utility.h"
#include "sdk/sdk_service_impl.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Instance.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr float kWorldMapDepth = 800;

}  // namespace

FarmStateParam& FarmStateParam::CurrentStateParam() {
  static constinit RunLocal<FarmStateParam> current;
  return *current;
}

void BaseFarmState::onEnter(const Payload& arg) {
  if (!arg.Is<FarmStateParam>()) throw std::invalid_argument("Param error. changed state.");
  _param = FarmStateParam::CurrentStateParam() = arg.Get<FarmStateParam>();
  LoaderBarUI::ShowLoaderBar(true);
}

void BaseFarmState::onExit() {
  Broadcast(LocalMessageType::ClearAllWork);
  ReleaseAllEntity();
}

Task<> BaseFarmState::CreateWorldController(bool isNeedResetGrid, bool isOtherUserFarm) {
  const double start = Clock::RealTime();
  _worldController = WorldController::Instance();
  if (isNeedResetGrid || !_worldController) {
    SDKServiceImpl::TrackInBeforeServerInitialize("26");
    if (_worldController) {
      _worldController->ClearCache();
    } else {
      _worldController = WorldController::Create();
    }
    co_await _worldController->RefreshWorld(isOtherUserFarm);
    SDKServiceImpl::TrackInBeforeServerInitialize("31");
  } else {
    co_await _worldController->Ready(isOtherUserFarm);
  }
  Log::Debug("<color=green> load world All  Controller time:{0} seconds </color>",
             Clock::RealTime() - start);
}

Task<> BaseFarmState::RefreshWorld() { return _worldController->RefreshWorld(false); }

Vec3 BaseFarmState::GetWorldMapPosition() {
  const auto place = Utility::GetExcelParam(
      3, GameApp::Resolve<IInstanceDataModule>()->InstanceData()->WorldMapPosition);
  return place ? Vec3(place->at(0), place->at(1), kWorldMapDepth) : Vec3(0);
}

void BaseFarmState::InternalCreateWorldMap(const std::string& path) {
  _worldMap.push_back(ShowBuilding(path));
  GameApp::Resolve<IEntityService>()
      ->GetEntity(_worldMap.back())
      ->GetNode()
      ->SetPosition(GetWorldMapPosition());
}

void BaseFarmState::InternalCreateWorldMapAudio(const std::string& audioPath) {
  _worldMap.push_back(ShowDefaultEntity("Prefab/Farm/FarmAudio/" + audioPath));
}

void BaseFarmState::ReleaseAllEntity() {
  ReleaseWorldController();
  ReleaseWorldMap();
}

void BaseFarmState::ReleaseWorldMap() {
  for (const int id : std::exchange(_worldMap, {}))
    GameApp::Resolve<IEntityService>()->HideEntity(id);
}

void BaseFarmState::ReleaseWorldController() {
  if (_worldController) _worldController->OnDispose();
}

}  // namespace thornvale
