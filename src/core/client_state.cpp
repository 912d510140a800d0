/*
 * Compares the current state's name with the one asked for; the answer is false while there is no
 * app or no current state.
 */
#include "core/client_state.h"

#include "core/game_app.h"
#include "engine/base/run_local.h"

namespace thornvale {

bool ClientState::IsCurrent(const char* stateName) {
  const Ref<GameApp> app = GameApp::Instance();
  return app && app->CurrentState() && app->CurrentState()->getName() == stateName;
}

bool& ClientState::LoginIsOver() {
  static constinit engine::RunLocal<bool> isOver;
  return *isOver;
}

}  // namespace thornvale
