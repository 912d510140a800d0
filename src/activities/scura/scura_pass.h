#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The pass whose points the board's orders pay beside the board's own score, as the pass hands it
// over from its register.cpp. Until it does, or while the client holds no pass, its texts read
// empty, its count is 0 and the board shows no way to it.
class ScuraPass {
 public:
  struct Hooks {
    // Whether the client holds the data of a running pass.
    bool (*held)() = nullptr;
    std::string (*nameKey)() = nullptr;
    std::string (*iconKey)() = nullptr;
    std::string (*scoreIconKey)() = nullptr;
    // What waits for the player on the pass.
    int (*red)() = nullptr;
    // Flies the points that an order paid from a point of the screen to the pass.
    void (*dropPoints)(int count, Vec2 screenOrigin) = nullptr;
    void (*open)() = nullptr;
  };

  static void Set(const Hooks& hooks);

  static bool Held();
  static std::string NameKey();
  static std::string IconKey();
  static std::string ScoreIconKey();
  static int Red();
  static void DropPoints(int count, Vec2 screenOrigin);
  static void Open();
};

}  // namespace thornvale
