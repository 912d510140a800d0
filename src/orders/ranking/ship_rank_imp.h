#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class ShipRankModule;

// The ship order leaderboard and its three champions, as the server last sent them.
class IShipRankImp {
 public:
  virtual ~IShipRankImp() = default;

  // One row for each place shown, placeholders where the server sent nobody.
  virtual const std::vector<Ref<ShipRankModule>>& AllRankInfoLst() const = 0;
  // The player's own place; null when the server sent none.
  virtual Ref<ShipRankModule> MineRank() const = 0;
  // Places 1 to 3 once the champions have come; missing ones are filled in.
  virtual const std::vector<Ref<protos::RankingBean>>& ChampionRank() const = 0;
  // Asks for the whole leaderboard, and shows it when it comes.
  virtual void ReqAllRank() = 0;
  virtual void ReqChamPionInfo() = 0;
};

// The prosperity leaderboard, which the prosperity feature asks for.
class IShipRankImpPros {
 public:
  virtual ~IShipRankImpPros() = default;

  virtual const std::vector<Ref<ShipRankModule>>& AllRankInfoLst() const = 0;
  virtual Ref<ShipRankModule> MineRank() const = 0;
  virtual const std::vector<Ref<protos::RankingBean>>& ChampionRank() const = 0;
};

}  // namespace thornvale
