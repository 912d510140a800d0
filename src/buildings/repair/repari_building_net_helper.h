#pragma once

#include "core/prelude.h"

namespace thornvale {

class BuildingModel;

// The requests of a repair.
class RepariBuildingNetHelper {
 public:
  // Starts it; `done` hears whether it takes time.
  static void RepairTime(Ref<BuildingModel> model, Callback<void(bool)> done,
                         Callback<void(int)> error = {});
  static void ComplateRepair(Ref<BuildingModel> model, Callback<> success,
                             Callback<void(int)> error = {});
};

}  // namespace thornvale
