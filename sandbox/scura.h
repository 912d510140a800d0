// The player's Scura board.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The Scura board that the player works: one order a grid, the day's count against its limit, the
// activity score, the day's box, the stages paid and the group's boxes claimed.
struct ScuraBoard {
  static constexpr char kName[] = "scura";
  // The batch of the activity that was dealt; 0 before the first.
  int batch = 0;
  // The start of the board's day, in milliseconds.
  int64_t dayStart = 0;
  int total = 0;
  int today = 0;
  std::map<int, Ref<protos::QuenloLibraryTaskBean>> grids;
  // The day's box: paid once the limit is reached, and shown with the board until opened.
  bool boxPaid = false;
  std::vector<Ref<protos::Assets>> box;
  int stagesPaidUpTo = 0;
  std::set<int> boxesClaimed;
  // How many orders were dealt in the run, which picks the next kind.
  int dealt = 0;

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("dayStart", dayStart);
    visit("total", total);
    visit("today", today);
    visit("grids", grids);
    visit("boxPaid", boxPaid);
    visit("box", box);
    visit("stagesPaidUpTo", stagesPaidUpTo);
    visit("boxesClaimed", boxesClaimed);
    visit("dealt", dealt);
  }
};

// Deals the board of the run that has begun, and of its day; false while none runs.
bool SettleScura(Player& player);
// The player's group in the Scura activity, robots included, best first.
void ScuraGroupBoard(Player& player, protos::GetGroupPerson_S& reply);
// The total ranking of the Scura activity.
void ScuraTotalBoard(Player& player, protos::GetRanking_S& reply);

}  // namespace sandbox
