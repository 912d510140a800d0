#pragma once

namespace thornvale {

// The store of a wheel: the gift that is sold under the wheel's activity type, which its feature
// hands over from its register.cpp. Without one, a wheel has no store.
struct WheelStore {
  // Whether the wheel's gift runs, so that its store's button shows.
  bool (*runs)(int activityType) = nullptr;
  // What waits in it, for the red dot of the store's button and of the turn table's bubble.
  int (*waiting)(int activityType) = nullptr;
  void (*open)(int activityType) = nullptr;

  static void Set(WheelStore store);
  static bool Runs(int activityType);
  static int Waiting(int activityType);
  static void Open(int activityType);
};

// The offers on the wheels, handed over from their features' register.cpp: the wheels' entries on
// the HUD show a red dot while one of these counts at least 1, asked in the order of adding before
// the wheel's own turns.
struct WheelOffers {
  static void AddRed(int (*count)());
  static bool AnyRed();
};

}  // namespace thornvale
