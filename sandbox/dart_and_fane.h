// The dart's and the fane's state of the running term.
#pragma once

#include <string>
#include <vector>

namespace sandbox {

struct DartBoard {
  static constexpr char kName[] = "dart";
  int term = 0;
  std::vector<int> won;  // Prize rows, in the order won.
  int vigor = 0;         // Spent toward the next dart.

  void Fields(auto& visit) {
    visit("term", term);
    visit("won", won);
    visit("vigor", vigor);
  }
};

struct FaneBoard {
  static constexpr char kName[] = "fane";
  int term = 0;
  int level = 0;                  // The place of the level among the group's, from 0.
  std::vector<std::string> open;  // The cells of this level opened.
  std::vector<int> found;         // The items of this level collected, by their place.
  std::vector<int> collected;     // Every relic collected this term, by cid.
  std::vector<int> paidStages;
  int vigor = 0;  // Spent toward the next hammers.

  void Fields(auto& visit) {
    visit("vigor", vigor);
    visit("term", term);
    visit("level", level);
    visit("open", open);
    visit("found", found);
    visit("collected", collected);
    visit("paidStages", paidStages);
  }
};

}  // namespace sandbox
