#pragma once

namespace thornvale {

// A plot's dialog stands in a panel over the lower part of the screen. From the tap on the plot
// until its dialog closes, the camera may rest lower by the panel's height, so that a plot at the
// island's front edge comes to the middle of the view, above the panel, and not under it.
void MakeRoomForPlotPanel();
void GiveBackPlotPanelRoom();
// The island's own edges again, and the zoom that the camera had before the plot was tapped.
void RestoreCameraZoom();

}  // namespace thornvale
