#pragma once

#include <cstdint>
#include <optional>

#include "core/singleton.h"

namespace thornvale {

enum class IslandMode { InIsland, InFarm, InOtherFarm };

// A player whose island has been visited.
struct VisitOtherData {
  int64_t uid = 0;
  bool isfavorite = false;
};

// Trips to other islands.
class IslandController : public Singleton<IslandController> {
 public:
  std::optional<VisitOtherData> GetVisitUserDataById(int64_t uid) const;
  void SaveVisitUsersData(int64_t uid, bool isfav);

  IslandMode islandMode = IslandMode::InFarm;
  int64_t visitUid = 0;
};

}  // namespace thornvale
