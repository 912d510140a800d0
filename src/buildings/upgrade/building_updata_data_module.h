#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The upgrade of one building.
class BuildingUpdata : public RefCounted {
 public:
  // Whether that material has been handed in.
  bool ContainAssets(int cid) const;
  int BuildState = 0;
  int64_t UpdataEndTime = 0;
};

// The upgrades that are running.
class BuildingUpdataDataModuleImp : public RefCounted {
 public:
  // Starts the timer of each.
  void SetBuildUpdatesInit();
  Ref<BuildingUpdata> Get(const std::string& sid) const;
  bool IsInUpgrade(const std::string& sid) const;
  void ReleaseAllTag();
};

}  // namespace thornvale
