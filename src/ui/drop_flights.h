#pragma once

#include "engine/base/ordered_map.h"
#include "ui/drop_setting.h"

namespace thornvale {

// Flies what the player gained to its place on the HUD: the foundation's front door to the drops
// of ui/common, which answer each call as DropHelper does.
class IDropFlights {
 public:
  virtual ~IDropFlights() = default;

  virtual void Drop(const DropSetting& setting) = 0;
  // Seeds by id and count, to the seed bag: the features view's at home, elsewhere the common
  // view's.
  virtual void DropSeeds(const OrderedMap<int, int>& seeds) = 0;
};

}  // namespace thornvale
