#pragma once

#include "core/prelude.h"
#include "protos/building.h"
#include "tables/BuildingGift.h"

namespace thornvale {

// A building that gives a reward each time its countdown ends.
class GiftBuildingData : public RefCounted {
 public:
  Ref<protos::GiftBuildInfo> protoBuildInfo;
  Ref<BuildingGift_MainCity> localGiftBuildInfo;
};

}  // namespace thornvale
