/*
 * Opens views for taps at once while a guide runs and through the shared queue otherwise, and lets
 * the taps ask for the guide's current group and note the camera's zoom.
 */
#include "buildings/taps/tap_steps.h"

#include "core/constants/c_const.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {

int QueueView(const std::string& key, Payload param, std::string tag) {
  return Game::Sequence()->Insert(
      ShowUIFormChunkSetting(key, std::move(param)).Tagged(std::move(tag)));
}

// The tag goes only with a queued view; a running guide opens the view without it.
void OpenInTurn(const std::string& key, Payload param, std::string tag) {
  if (Game::Guide()->HasGoingGuide()) {
    OpenView(key, std::move(param));
  } else {
    QueueView(key, std::move(param), std::move(tag));
  }
}

// Between its rows a running guide has no row of its own.
std::string RunningGuideGroup() {
  const auto step =
      Game::Guide()->HasGoingGuide() ? Game::Guide()->GetCurRunningGuideData() : nullptr;
  return step ? step->Group : "";
}

// Each call overwrites the size noted before.
void RememberZoom() {
  CConst::CameraZoomBeforeOpenFunUI() =
      CameraController::Instance()->MainCamera()->orthographicSize;
}

}  // namespace thornvale
