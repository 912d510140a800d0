#pragma once

namespace thornvale {

// The store of a wheel: the grid gift that is sold under the wheel's activity type.
struct WheelStore {
  // Whether the wheel's gift runs, so that its store's button shows.
  static bool Runs(int activityType);
  // What waits in it, for the red dot of the store's button, of the turn table's bubble and of the
  // wheels' entries on the HUD.
  static int Waiting(int activityType);
  static void Open(int activityType);
};

}  // namespace thornvale
