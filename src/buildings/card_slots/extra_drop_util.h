#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

class IBuffEffect;

// What a building with card slots drops beside its product: each item of its BuildingExtraDrop
// once, at its chance raised by the buffs.
class ExtraDropUtil {
 public:
  // With the building's buffs and those of the heroes in its card slots.
  static OrderedMap<int, int> MathExtraDrop(const std::string& buildingSid);
  // Nothing for a sid without a building.
  static OrderedMap<int, int> MathExtraDrop(const std::string& buildingSid,
                                            const Ref<IBuffEffect>& buffEffect);
  // The effect may be null, and then the chances stand as they are.
  static OrderedMap<int, int> MathExtraDrop(int buildingCid, const Ref<IBuffEffect>& buffEffect);
};

}  // namespace thornvale
