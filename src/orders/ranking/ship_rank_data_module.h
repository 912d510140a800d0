#pragma once

#include <string>

#include "core/system_data_module.h"
#include "orders/ranking/leaderboard.h"
#include "orders/ranking/ship_rank_imp.h"

namespace thornvale {

// A leaderboard fed by the replies to the requests for its lists and champions, which everyone
// may send; it takes only those of its own ranking type, and announces each with that type.
class LeaderboardModule : public SystemDataModule {
 public:
  LeaderboardModule(int rankingType, std::string storageKey)
      : _rankingType(rankingType), _board(std::move(storageKey)) {}

  void Loaded() override { _board.Clear(); }
  void ShutDown() override { _board.Clear(); }
  void subscribeEvents(EventSystem& events) override;

 protected:
  // How many places a list shows.
  virtual int ShownRows(const protos::GetRanking_S& reply) const = 0;
  virtual void OnListTaken() {}

  const int _rankingType;
  Leaderboard _board;

 private:
  void OnList(const EventObject& eventObject);
  void OnChampions(const EventObject& eventObject);
};

// The ship order leaderboard: the module asks for it, and opens its view with each list.
class ShipRankDataModule : public LeaderboardModule, public IShipRankImp {
 public:
  static constexpr int kRankingType = 3;

  ShipRankDataModule() : LeaderboardModule(kRankingType, "ShipRank") {}

  const std::vector<Ref<ShipRankModule>>& AllRankInfoLst() const override { return _board.Rows(); }
  Ref<ShipRankModule> MineRank() const override { return _board.Mine(); }
  const std::vector<Ref<protos::RankingBean>>& ChampionRank() const override {
    return _board.Champions();
  }
  void ReqAllRank() override;
  void ReqChamPionInfo() override;

 private:
  int ShownRows(const protos::GetRanking_S& reply) const override;
  void OnListTaken() override;
};

// The prosperity leaderboard, which the prosperity feature asks for and shows. It keeps places of
// its own, so that taking one leaderboard does not overwrite the other's.
class ShipRankDataModulePros : public LeaderboardModule, public IShipRankImpPros {
 public:
  static constexpr int kRankingType = 19;

  ShipRankDataModulePros() : LeaderboardModule(kRankingType, "ShipRankPros") {}

  const std::vector<Ref<ShipRankModule>>& AllRankInfoLst() const override { return _board.Rows(); }
  Ref<ShipRankModule> MineRank() const override { return _board.Mine(); }
  const std::vector<Ref<protos::RankingBean>>& ChampionRank() const override {
    return _board.Champions();
  }

 private:
  int ShownRows(const protos::GetRanking_S& reply) const override;
};

}  // namespace thornvale
