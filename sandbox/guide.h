#pragma once

#include <map>
#include <set>
#include <string>

#include "sandbox/server/player.h"

namespace sandbox {

// Each guide group's progress, as the client saves it: 0 not started, the id of the last step
// saved, -1 over. A player made before guides were kept is past the beginner guide.
struct GuideProgress {
  static constexpr char kName[] = "guide";
  static constexpr char kBeginnerGroup[] = "initguide";

  std::map<std::string, int> groups;
  bool beginner = false;  // Made as a new account, which meets the beginner guide.
  // The beginner guide runs on the device's own data until its summary comes.
  bool onDevice = false;
  std::set<int> rewardedSteps;

  void Fields(auto& visit) {
    visit("groups", groups);
    visit("beginner", beginner);
    visit("onDevice", onDevice);
    visit("rewardedSteps", rewardedSteps);
  }
};

// For journeys: a player who has played the beginner guide, as an old save has, or one who has
// yet to meet it, as a new account.
void PassBeginnerGuide(Player& player);
void MeetBeginnerGuide(Player& player);
// A new account whose beginner guide keeps the player's data on the device, as the game's own
// servers leave it, until the one summary of the guide comes.
void MeetBeginnerGuideOnDevice(Player& player);

}  // namespace sandbox
