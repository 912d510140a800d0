#pragma once

#include <string>

#include "ui/layer_bases.h"

namespace thornvale {

class IManualGuide;
struct ManualGuideArguments;

// Returns the camera to the zoom that it had before a plot was tapped.
void RestoreCameraZoom();

// What the planting and the reaping dialog share: each stands in for the HUD, belongs to one plot,
// shows the month card's buff and may start a first-time hint.
class PlotDialog : public BasePopup {
 protected:
  static constexpr char kGuideHandView[] = "WorkNodeView_UIAnimation2";

  // The plot is the one that `arg` names, or else `lastTapped`, or else the island's first.
  void OpenFor(const Payload& arg, const std::string& lastTapped);
  void StartManualGuide(const ManualGuideArguments& arguments);
  void onClose() override;

  std::string _buildingSid;

 private:
  void ShowMonthCardBuff();
  void OnBuffEnd(const EventObject& event);

  Ref<IManualGuide> _manualGuide;
};

}  // namespace thornvale
