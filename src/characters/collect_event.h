#pragma once

#include "core/prelude.h"

namespace thornvale {

class BuildingModel;

// One job of an elf's work queue: the building or beach item it works on, for how long, and whom
// it tells. Two jobs on one building are the same job.
struct CollectEvent {
  Ref<BuildingModel> model;
  int type = 0;  // The CharacterStatic_AI row of the kind of work.
  float referenceTime = 0;
  Callback<void(float, bool)> updateAct;
  Callback<bool()> StartAction;
  Callback<> endAct;
  Callback<> cancelAct;

  bool SameJob(const CollectEvent& other) const;
};

// The eating or celebrating an elf is doing.
struct EatFoodEvent {
  Ref<BuildingModel> model;
  Callback<> endAct;
  Callback<> cancelAct;
};

}  // namespace thornvale
