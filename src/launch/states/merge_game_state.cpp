/*
 * Runs the merge board from scene load to unload. Entering requests the scene with this state as
 * the load listener and swaps the music. The load callback builds the launcher, hands its range to
 * the data module and opens the main view, and leaving takes these down again. The launcher handle
 * is what the load callback passes on to the exit.
 */
#include "launch/states/merge_game_state.h"

#include "characters/pier/elves_controller.h"
#include "core/game.h"
#include "core/game_app.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_launcher.h"
#include "net/send_msg_to_server.h"
#include "services/input/gesture_service.h"
#include "services/resources/resources_manager.h"
#include "services/sound/sound_service_extension.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kMusic[] = "1058";
constexpr char kMainView[] = "MergeGameMainView";

}  // namespace

Ref<IMergeGameDataModule> MergeGameState::MergeGameDataModule() const {
  return GameApp::Resolve<IMergeGameDataModule>();
}

void MergeGameState::onEnter(const Payload&) {
  ResourceLoader::LoadScene(SceneName, Ref(this), true);
  ElvesController::Instance().Dispose();
  StopBgm(0);
  PlayBgm(kMusic);
}

void MergeGameState::onLoadComp() {
  _mergeGameLauncher = Node::Create("[Merge Game Launcher]")->Add<MergeGameLauncher>();
  _mergeGameLauncher->Initialize();
  MergeGameDataModule()->EnterScreen(_mergeGameLauncher->GetRange());
  OpenView(kMainView);
  MergeGameDataModule()->CheckRemainMove();
  ResourceLoader::Instance()->removeListener(this);
  Game::UI()->CloseView("ScreenMaskView");
  GameApp::Resolve<IGestureService>()->UnlockScreen(LockType::All);
}

void MergeGameState::onExit() {
  Game::UI()->CloseView(kMainView);
  ResourcesManager::UnloadAssetBundle(SceneName);
  // The launcher exists only once the scene has loaded, so an exit before that finds null and
  // skips this. The exchange also leaves the handle empty for the next entry.
  if (const auto launcher = std::exchange(_mergeGameLauncher, nullptr)) {
    launcher->Dispose();
    launcher->GetNode()->Destroy();
  }
  MergeGameDataModule()->LeaveScreen();
  SendMsgToServer::SendRefreshAutoIncrement(CurrencyType::Power);
}

}  // namespace thornvale
