#pragma once

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// Opens the farm store on a tab, and points at a building there. Tab 6 is the stored buildings.
struct SkipFarmStoreData {
  SkipFarmStoreData(int toggletype, int cid) : toggletype(toggletype), cid(cid) {}
  SkipFarmStoreData(int toggletype, int cid, Ref<FarmStore_Level> storedata)
      : toggletype(toggletype), cid(cid), storedata(std::move(storedata)) {}

  int toggletype = 0;
  int cid = 0;
  Ref<FarmStore_Level> storedata;
};

}  // namespace thornvale
