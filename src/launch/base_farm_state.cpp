/*
 * Carries an island state from entry to exit: onEnter stores the parameter and shows the loader
 * bar, CreateWorldController brings up the world, and the InternalCreate methods add map entities.
 * The serial ids gathered in _worldMap and the controller handle are what onExit needs to take it
 * all down again. The two guide checks are static and work from the player's data and the tables
 * alone.
 */
#include "launch/base_farm_state.h"

#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "sdk/sdk_service_impl.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/AccountLevelUp.h"
#include "tables/AssetsUtil.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "ui/ui_service.h"
#include "world/regions/region_data_module.h"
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
  // Kept twice: in this state, and in the shared copy that CurrentStateParam gives to code without
  // access to the state.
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
  // A controller left by an earlier state is reused. It is cleared and rebuilt when a reset is
  // asked for, and otherwise only made ready; a new one always takes the full refresh.
  if (isNeedResetGrid || !_worldController) {
    SDKServiceImpl::TrackInBeforeServerInitialize("26");
    if (_worldController) {
      _worldController->ClearCache();
    } else {
      _worldController = WorldController::Create();
    }
    co_await _worldController->RefreshWorld(isOtherUserFarm);
  } else {
    co_await _worldController->Ready(isOtherUserFarm);
  }
  SDKServiceImpl::TrackInBeforeServerInitialize("31");
  Log::Debug("<color=green> load world All  Controller time:{0} seconds </color>",
             Clock::RealTime() - start);
}

void BaseFarmState::CheckLevelGuideReturnPoint(int jumpReturnPoint) {
  const auto self = GameApp::Resolve<IUserDataModule>()->GetSelfUser();
  const auto level = self ? AccountLevelUp_Data::Get(self->ExpLevel) : nullptr;
  // 0 stands for no user, no row for the level, or a row without a guide, and starts nothing.
  const int guide = level ? level->Guide : 0;
  if (guide < 1 || Game::Guide()->CheckGuideIsStart(guide) || guide == jumpReturnPoint) return;
  Game::Guide()->StartGuide(guide);
}

void BaseFarmState::CheckGroundLockGuideReturnPoint() {
  const int island = GameApp::Resolve<IInstanceDataModule>()->InstanceId();
  for (const auto& lock : GroundLock_tile::All()) {
    if (lock->InstanceId == island && lock->Guide > 0 &&
        GameApp::Resolve<IRegionDataModule>()->IsUnlockRegion(lock->RegionId) &&
        !Game::Guide()->CheckGuideIsStart(lock->Guide)) {
      Game::Guide()->StartGuide(lock->Guide);
      // Stops at the first match in table order, so one call starts one guide at most.
      return;
    }
  }
}

// Needs CreateWorldController to have run, since that sets the controller.
Task<> BaseFarmState::RefreshWorld() { return _worldController->RefreshWorld(false); }

Vec3 BaseFarmState::GetWorldMapPosition() {
  const auto place = Utility::GetExcelParam(
      3, GameApp::Resolve<IInstanceDataModule>()->InstanceData()->WorldMapPosition);
  // Values 120 and -40 give (120, -40, 800); a position that can't be read gives Vec3(0), without
  // the map depth.
  return place ? Vec3(place->at(0), place->at(1), kWorldMapDepth) : Vec3(0);
}

bool BaseFarmState::OpenIfShipped(const std::string& key, const Payload& arg) {
  // The table is asked first, so a key it lacks never reaches OpenView and the result is false.
  return AssetsUtil_Ui::Get(key) && OpenView(key, arg);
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
  // The exchange empties the list before the first entity is hidden, so a repeated release finds
  // nothing and no id is hidden twice.
  for (const int id : std::exchange(_worldMap, {}))
    GameApp::Resolve<IEntityService>()->HideEntity(id);
}

void BaseFarmState::ReleaseWorldController() {
  if (_worldController) _worldController->OnDispose();
}

}  // namespace thornvale
