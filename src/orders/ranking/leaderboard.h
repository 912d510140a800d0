#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/container.h"
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class IStorageService;
class ShipRankModule;

// What the two leaderboards keep alike: the rows of the last list taken, the player's own row,
// the three champions, and every listed player's place in that list, which the next list's rows
// compare against and which outlasts the run in the player's storage.
class Leaderboard {
 public:
  static constexpr int kChampions = 3;

  explicit Leaderboard(std::string storageKey) : _storageKey(std::move(storageKey)) {}

  const std::vector<Ref<ShipRankModule>>& Rows() const { return _allRankInfoLst; }
  Ref<ShipRankModule> Mine() const { return _mineRankInfo; }
  const std::vector<Ref<protos::RankingBean>>& Champions() const { return _championRank; }

  // A full list: `shown` rows, placeholders past its end.
  void TakeList(protos::GetRanking_S& reply, int shown);
  void TakeChampions(protos::GetChampion_S& reply);
  void Clear();

  // The places of the last list taken, by user id.
  const std::map<int64_t, int>& LastPlaces() const { return _allRankInfoDic; }

 private:
  void SetMineRankInfo(const Ref<protos::RankingBean>& mySelf);
  void SetAllRankInfo(const std::vector<Ref<protos::RankingBean>>& ranking, int shown);
  void SaveAllRankLocal(const std::vector<Ref<protos::RankingBean>>& ranking);
  void SetChampionInfo(const std::vector<Ref<protos::RankingBean>>& ranking);
  void GetAllRankLocal();
  Ref<ShipRankModule> GetShipRankModule(const Ref<protos::RankingBean>& record, int ranking) const;

  Injected<IStorageService> _storageService;
  std::string _storageKey;
  std::vector<Ref<protos::RankingBean>> _championRank;
  std::vector<Ref<ShipRankModule>> _allRankInfoLst;
  std::map<int64_t, int> _allRankInfoDic;
  Ref<ShipRankModule> _mineRankInfo;
};

}  // namespace thornvale
