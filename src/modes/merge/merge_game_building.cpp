/*
 * Leads a tap on the building either into the running merge game or to its entrance view.
 * EnterMergeGameFromBuilding raises a flag and asks the data module; OnRunningGameKnown then looks
 * for map data and picks the way. Each way out lowers the flag again, or later taps would be
 * ignored.
 */
#include "modes/merge/merge_game_building.h"

#include <utility>

#include "buildings/building_taps.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/base/run_local.h"
#include "modes/merge/merge_game_data_module.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "ui/screen_mask_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr float kFadeSeconds = 1;
constexpr const char* kMergeGameGuide = "MergeGame";

// A request for the running merge game is on its way: further taps on the building wait for it.
bool& isReqMergeGame() {
  static constinit engine::RunLocal<bool> requesting;
  return *requesting;
}

void OnRunningGameKnown() {
  if (Injected<IMergeGameDataModule>()->IsExistMapData()) {
    Injected<IGestureService>()->LockScreen(LockType::All);
    OpenView("ScreenMaskView", ScreenMaskParam{false, kFadeSeconds});
    // The flag stays up through the fade, and the state changes only when the fade's time is over.
    Timer::OpenOneTimerWithSecond(kFadeSeconds,
                                  {kNoOwner, [] {
                                     isReqMergeGame() = false;
                                     GameApp::Instance()->activeState(ClientState::STATE_MergeGame);
                                   }});
    return;
  }
  isReqMergeGame() = false;
  // While another guide is going and this one isn't completed, no view opens.
  if (!Game::Guide()->HasGoingGuide() || Game::Guide()->CheckGuideIsCompleted(kMergeGameGuide)) {
    QueueView("MergeGameEntranceView");
  } else if (RunningGuideGroup() == kMergeGameGuide) {
    OpenView("MergeGameEntranceView");
  }
}

}  // namespace

void EnterMergeGameFromBuilding() {
  // Tests and raises the flag in one step; the second callback below lowers it when
  // OnRunningGameKnown isn't the one called.
  if (std::exchange(isReqMergeGame(), true)) return;
  Injected<IMergeGameDataModule>()->TryGetRunningMergeGame(
      {kNoOwner, OnRunningGameKnown}, {kNoOwner, [] { isReqMergeGame() = false; }});
}

}  // namespace thornvale
