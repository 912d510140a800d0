#pragma once

namespace thornvale {

// The developer-mode switch: the setting main/developer, read once before start-up and off unless
// it says otherwise. Every developer-only branch asks Get when it runs.
class IsGM {
 public:
  static bool Get() { return isGm; }
  // The switch comes from the setting alone.
  static void Set(bool) {}
  // Reads the setting; the launch calls it before the services start.
  static void ReadSetting();

 private:
  static inline bool isGm = false;
};

}  // namespace thornvale
