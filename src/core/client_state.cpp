#include "core/client_state.h"

#include "core/game_app.h"

namespace thornvale {

bool ClientState::IsCurrent(const char* stateName) {
  const Ref<GameApp> app = GameApp::Instance();
  return app && app->CurrentState() && app->CurrentState()->getName() == stateName;
}

}  // namespace thornvale
