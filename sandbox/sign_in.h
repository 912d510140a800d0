// The player's sign-in calendar, which journeys read.
#pragma once

#include <cstdint>

namespace sandbox {

struct SignIn {
  static constexpr char kName[] = "sign_in";
  int group = 0;              // The calendar running; 0 before the first.
  int claimed = 0;            // Days of it claimed, from the first.
  int64_t lastClaimDay = -1;  // The day since the epoch of the last claim.
  int stageSignDay = 0;       // Days claimed in all calendars, along the stage track.
  // A save beyond the calendar's era is given none at its login, as for journeys about other
  // things; reaching the era still starts one.
  bool held = false;

  void Fields(auto& visit) {
    visit("group", group);
    visit("claimed", claimed);
    visit("lastClaimDay", lastClaimDay);
    visit("stageSignDay", stageSignDay);
    visit("held", held);
  }
};

}  // namespace sandbox
