#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

class AirportBubbleData;
class AirportMutualRewardData;

// The help that a visited island asks for.
class IAirportMutualDataModule {
 public:
  virtual ~IAirportMutualDataModule() = default;

  // By building sid.
  OrderedMap<std::string, Ref<AirportBubbleData>> AirportMutualBubbleData;
};

// The rewards for help given, and how often the player may still help.
class AirportMutualRewardModule : public RefCounted {
 public:
  std::vector<Ref<AirportMutualRewardData>> rewardDatas;
  int mutualRemainNum = 0;
};

}  // namespace thornvale
