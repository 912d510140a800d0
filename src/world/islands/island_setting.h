#pragma once

namespace thornvale {

// How far the camera may go around a task island, and how far it may zoom; from the island's
// settings asset.
struct IslandSetting {
  float EDGE_XMIN_OFFSET = 0;
  float EDGE_XMAX_OFFSET = 0;
  float EDGE_YMIN_OFFSET = 0;
  float EDGE_YMAX_OFFSET = 0;
  float DAMPING_DISTANCE_LEFT = 0;
  float DAMPING_DISTANCE_RIGHT = 0;
  float DAMPING_DISTANCE_UP = 0;
  float DAMPING_DISTANCE_DOWN = 0;
  float Zoom_Min = 0;
  float Zoom_Max = 0;
  float Zoom_Elasticity_Min = 0;
  float Zoom_Elasticity_Max = 0;

  void Fields(auto& visit) {
    visit("EDGE_XMIN_OFFSET", EDGE_XMIN_OFFSET);
    visit("EDGE_XMAX_OFFSET", EDGE_XMAX_OFFSET);
    visit("EDGE_YMIN_OFFSET", EDGE_YMIN_OFFSET);
    visit("EDGE_YMAX_OFFSET", EDGE_YMAX_OFFSET);
    visit("DAMPING_DISTANCE_LEFT", DAMPING_DISTANCE_LEFT);
    visit("DAMPING_DISTANCE_RIGHT", DAMPING_DISTANCE_RIGHT);
    visit("DAMPING_DISTANCE_UP", DAMPING_DISTANCE_UP);
    visit("DAMPING_DISTANCE_DOWN", DAMPING_DISTANCE_DOWN);
    visit("Zoom_Min", Zoom_Min);
    visit("Zoom_Max", Zoom_Max);
    visit("Zoom_Elasticity_Min", Zoom_Elasticity_Min);
    visit("Zoom_Elasticity_Max", Zoom_Elasticity_Max);
  }
};

}  // namespace thornvale
