#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The ship order leaderboard and its three champions, as the server last sent them.
class IShipRankImp {
 public:
  virtual ~IShipRankImp() = default;

  // Places 1 to 3 once the champions have come; missing ones are filled in.
  virtual const std::vector<Ref<protos::RankingBean>>& ChampionRank() const = 0;
  // Asks for the whole leaderboard, and shows it when it comes.
  virtual void ReqAllRank() = 0;
  virtual void ReqChamPionInfo() = 0;
};

}  // namespace thornvale
