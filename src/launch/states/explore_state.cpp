/*
 * Loads the expedition's scene on entry and builds its world once the load has ended. Entering
 * only starts the load and resolves the data module; the world manager is made after onLoadComp,
 * because it is initialised with two nodes found in the scene, and is then registered in the
 * container. Leaving unloads the scene, disposes the manager and unregisters it.
 */
#include "launch/states/explore_state.h"

#include <stdexcept>

#include "core/container.h"
#include "core/game_app.h"
#include "core/log.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/explore_world_manager.h"
#include "net/net_manager.h"
#include "protos/explore.h"

namespace thornvale {
namespace {

// A missing node throws with its path as the message, so EnterExploreState stops before Init gets
// a null handle.
Handle<Node> FindModelPoint(const char* path) {
  const Handle<Node> point = Node::FindInScene(path);
  if (!point) throw std::invalid_argument(path);
  return point;
}

}  // namespace

void ExploreState::onEnter(const Payload& arg) {
  ResourceLoader::LoadScene(SceneName, Ref(this), true);
  if (arg.HasValue()) _state_param = arg.GetOr<bool>();
  _exploreDataModule = GameApp::Resolve<ExploreDataModule>();
}

void ExploreState::onLoadComp() {
  ResourceLoader::Instance()->removeListener(this);
  Log::Guard([this] { EnterExploreState(); });
}

void ExploreState::EnterExploreState() {
  _exploreWorldManager = MakeRef<ExploreWorldManager>();
  const Handle<Node> selfTeamParent = FindModelPoint(SELF_TEAM_PARENT_NAME);
  const Handle<Node> touchPoint = FindModelPoint(TOUCH_POINT);
  if (_exploreDataModule->ChapterStreamStatus() == ChapterStreamStatus::None)
    throw std::runtime_error("Explore State is None...Please Check it");
  _exploreWorldManager->Init(selfTeamParent, touchPoint, _state_param);
  NetManager::Post(protos::EnterExploreScene_C{}, [](const Ref<protos::EnterExploreScene_S>&) {});
  Container::Current().RegisterInstance(_exploreWorldManager);
}

void ExploreState::onExit() {
  ResourceLoader::Instance()->Unload(SceneName);
  // Still null when the state is left before its scene has loaded; then there is nothing to
  // dispose.
  if (const auto world = std::exchange(_exploreWorldManager, nullptr)) world->Dispose();
  Container::Current().UnRegisterInstance<ExploreWorldManager>();
}

}  // namespace thornvale
