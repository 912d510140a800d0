#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class BuildingModel;

// The moves of one edit of the island, which are sent together when it is confirmed. Outside an
// edit nothing is recorded.
class TempBuildingData {
 public:
  static void Ready();
  static void Build(const std::string& sid, Vec3i cellPos, bool isTurn, int cid);
  // The building goes into storage.
  static void Recovery(const Ref<BuildingModel>& model);
  static void RecoveryAll(const std::vector<Ref<BuildingModel>>& models);
};

}  // namespace thornvale
