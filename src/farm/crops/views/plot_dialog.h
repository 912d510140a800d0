#pragma once

#include <string>

#include "farm/crops/plot_camera.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IManualGuide;
struct ManualGuideArguments;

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
