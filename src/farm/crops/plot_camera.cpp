#include "farm/crops/plot_camera.h"

#include "core/constants/c_const.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// The seed tray, the sickle's card and the growing crop's card each take the lowest part of the
// screen, up to some three tenths of its height.
constexpr float kPanelShare = 0.3f;

void CoverBottom(float worldUnits) {
  if (const auto camera = CameraController::Instance()) camera->CoverBottom(worldUnits);
}

}  // namespace

// A tap on a plot glides to the zoom in which the dialog is seen.
void MakeRoomForPlotPanel() { CoverBottom(2 * CConst::CameraZoomDefalut * kPanelShare); }

void GiveBackPlotPanelRoom() { CoverBottom(0); }

void RestoreCameraZoom() {
  GiveBackPlotPanelRoom();
  if (const auto camera = CameraController::Instance())
    camera->SmoothScale(CConst::CameraZoomBeforeOpenFunUI(), 0.5f);
}

}  // namespace thornvale
