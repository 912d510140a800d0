// The player's run of the Deza activity.
#pragma once

#include <map>
#include <vector>

#include "protos/activity_records.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The run of the Deza activity that the player is in: its grids, score, stages and box.
struct DezaRun {
  static constexpr char kName[] = "deza";
  // The batch of the activity that was dealt; 0 before the first.
  int batch = 0;
  // The start of the present period of tasks, in milliseconds.
  int64_t periodStart = 0;
  int curPoint = 0;
  int todayTaskNum = 0;
  int boxState = 0;
  std::vector<int> claimed;
  std::map<int, Ref<protos::DezaTaskBean>> grids;

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("periodStart", periodStart);
    visit("curPoint", curPoint);
    visit("todayTaskNum", todayTaskNum);
    visit("boxState", boxState);
    visit("claimed", claimed);
    visit("grids", grids);
  }
};

}  // namespace sandbox
