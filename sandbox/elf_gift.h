// The elves' gift: a run of the elf gift activity whose group climbs a level track.
#pragma once

#include <map>

#include "sandbox/server/player.h"

namespace sandbox {

// The player's climb of the elves' gift's level track in the run of that batch.
struct ElfGiftClimb {
  static constexpr char kName[] = "elf_gift";
  int batch = 0;
  // The highest level whose reward has been handed over; 0 for none.
  int paidLevel = 0;
  // What each way of earning stars has counted toward its next stars, by its row.
  std::map<int, int> counted;

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("paidLevel", paidLevel);
    visit("counted", counted);
  }
};

// While the elves' gift runs, hands over the rewards of the levels that the stars held have
// passed, each once, and answers true; false while it does not run.
bool PayPassedLevels(Player& player);

}  // namespace sandbox
