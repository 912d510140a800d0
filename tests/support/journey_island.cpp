// What the harness knows of the game itself: the way to the island, and where its cells are.
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "launch/loader_bar_ui.h"
#include "launch/states/login_state.h"
#include "tests/support/journey_player.h"

namespace thornvale {
namespace {

bool IslandIsPlayable() {
  return ClientState::IsCurrent(ClientState::STATE_BUILDFARM) && LoginState::LoginIsIndeedOver() &&
         !LoaderBarUI::GetLoaderBar() && !GameApp::Resolve<IInstanceDataModule>()->IsLoadingMap;
}

}  // namespace

void JourneyPlayer::EnterIsland() {
  if (!IsRunning()) Launch();
  WaitUntil("the island", [this] { return Sees("UserAgreementView") || IslandIsPlayable(); });
  if (Sees("UserAgreementView")) Tap("UserAgreementView/Confirm");
  WaitUntil("the island", IslandIsPlayable);
  WaitUntilQuiet();
}

Vec2 JourneyPlayer::CellOnScreen(Vec2i) { throw std::logic_error("there is no map to tap on"); }

}  // namespace thornvale
