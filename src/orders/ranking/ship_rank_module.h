#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// One row of a leaderboard: a player at a place, or a placeholder for a place nobody holds.
class ShipRankModule : public RefCounted {
 public:
  static constexpr int kNoRank = -1;

  ShipRankModule(int64_t userid, int rank, std::string name, int level, int totalSource,
                 int lastRank, Ref<protos::RankingBean> rankBean);

  int64_t _userid() const { return _userId; }
  int _rank() const { return _place; }
  const std::string& _name() const { return _playerName; }
  int _level() const { return _playerLevel; }
  int _totalSource() const { return _score; }
  // The place in the list taken before, or kNoRank.
  int _lastRank() const { return _previousPlace; }

  bool IsEmptyPos() const { return !_rankBean; }
  std::string GetHeadIconUrl() const;
  std::string GetHeadFrameUrl() const;

 private:
  int64_t _userId;
  int _place;
  std::string _playerName;
  int _playerLevel;
  int _score;
  int _previousPlace;
  Ref<protos::RankingBean> _rankBean;
};

}  // namespace thornvale
