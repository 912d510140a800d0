#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

struct AssetsEntry;

// One tip of a task that the HUD plays beside the Deza entry: a new task, or a finished one with
// the score that it gained.
struct DezaTaskBeanQueue {
  Ref<Item_items> itemConfig;  // The group's score item; only for a finished task.
  Ref<protos::DezaTaskBean> dezaTaskBean;
  int flyNum = 0;
};

// The Deza activity: tasks that the player advances for a score, within a run of its own.
class DeZaActivityModule : public RefCounted {
 public:
  // Whether it runs and the player may take part; the argument is not used.
  bool IsOpen(int param) const;
  int GetRed() const;
  // The entrance's icon of the current group; empty when its row is missing.
  std::string EnterIcon() const;
  // A task's rewards: those of its row, its blind box, and its score.
  std::vector<AssetsEntry> GetCurDezaDataReward(
      const ActivityDeZa_Data& curConfig, const ActivityDeZa_Config& activityDeZa_Config) const;

  // The current run; none before the first and after a clear.
  Ref<protos::ActivityDezaData> dezaData;
  // The tips that wait for the HUD.
  std::deque<DezaTaskBeanQueue> dezaTaskShowTipQueue;
  // The timer to the end of the run; 0 while there is none.
  int endTimerid = 0;
};

}  // namespace thornvale
