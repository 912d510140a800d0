// The player's wheel of escalating costs.
#pragma once

#include <map>
#include <vector>

#include "sandbox/server/player.h"

namespace sandbox {

// The wheel that the player turns: its stage, and how often each grid of the stage has been won.
struct TurnTableWheel {
  static constexpr char kName[] = "turntable";
  // The batch of the activity that the wheel belongs to; 0 before the first.
  int batch = 0;
  int groupId = 0;
  int stageId = 0;
  std::map<int, int> won;  // By grid.
  // A free spin that the server has granted, which the next spin uses.
  bool isFree = false;
  // The ribbons won on this run of the wheel, and the score up to which its ranking has paid.
  int score = 0;
  int paidUpTo = 0;

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("groupId", groupId);
    visit("stageId", stageId);
    visit("won", won);
    visit("isFree", isFree);
    visit("score", score);
    visit("paidUpTo", paidUpTo);
  }
};

// The diamond wheel's run: its ribbons and the score up to which its ranking has paid.
struct DiamondWheel {
  static constexpr char kName[] = "turntable42";
  int batch = 0;
  int score = 0;
  int paidUpTo = 0;
  std::vector<int> lastDraw;  // The grids of the last draw, in order.

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("score", score);
    visit("paidUpTo", paidUpTo);
    visit("lastDraw", lastDraw);
  }
};

}  // namespace sandbox
