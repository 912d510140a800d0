/*
 * Turns the server's ranking replies into the rows, own row and champions that the views read.
 * TakeList and TakeChampions are the ways in, and both sort the reply in place, since rows are
 * then picked by index. The map of places by user id links one list to the next: rows read it for
 * the previous place, then the new list replaces it in memory and in storage.
 */
#include "orders/ranking/leaderboard.h"

#include <algorithm>

#include "core/game.h"
#include "core/storage_service.h"
#include "orders/ranking/ship_rank_module.h"
#include "protos/ranking.h"
#include "social/npc_names.h"

namespace thornvale {
namespace {

constexpr const char* kPlaceholderName = "name_duplicaterobot";
// Below zero, so that ShipRankItem::ShowVisit hides the visit button of a placeholder.
constexpr int kPlaceholderLevel = -1;

void SortByPlace(std::vector<Ref<protos::RankingBean>>& ranking) {
  std::ranges::stable_sort(ranking, {}, [](const auto& entry) { return entry->ranking; });
}

}  // namespace

void Leaderboard::TakeList(protos::GetRanking_S& reply, int shown) {
  SortByPlace(reply.ranking);
  // The rows compare against the places of the list before, so those are replaced last.
  SetMineRankInfo(reply.mySelf);
  SetAllRankInfo(reply.ranking, shown);
  SaveAllRankLocal(reply.ranking);
}

void Leaderboard::TakeChampions(protos::GetChampion_S& reply) {
  SortByPlace(reply.ranking);
  SetChampionInfo(reply.ranking);
  GetAllRankLocal();
}

void Leaderboard::Clear() {
  _championRank.clear();
  _allRankInfoLst.clear();
  _allRankInfoDic.clear();
}

void Leaderboard::SetMineRankInfo(const Ref<protos::RankingBean>& mySelf) {
  _mineRankInfo = mySelf ? GetShipRankModule(mySelf, 0) : nullptr;
}

// Always makes `shown` rows. With 5 shown and 3 received, the last two are placeholders for places
// 4 and 5; with more received, the surplus gets no row.
void Leaderboard::SetAllRankInfo(const std::vector<Ref<protos::RankingBean>>& ranking, int shown) {
  _allRankInfoLst.clear();
  for (int index = 0; index < shown; ++index) {
    const bool listed = index < static_cast<int>(ranking.size());
    _allRankInfoLst.push_back(listed ? GetShipRankModule(ranking.at(index), 0)
                                     : GetShipRankModule(nullptr, index + 1));
  }
}

void Leaderboard::SaveAllRankLocal(const std::vector<Ref<protos::RankingBean>>& ranking) {
  _allRankInfoDic.clear();
  // Keeps places past the shown rows too, so a player who climbs into view still has a previous
  // place.
  for (const auto& entry : ranking) _allRankInfoDic[entry->userId] = entry->ranking;
  _storageService->UserDelete(_storageKey);
  _storageService->UserSave(_storageKey, _allRankInfoDic);
}

void Leaderboard::SetChampionInfo(const std::vector<Ref<protos::RankingBean>>& ranking) {
  _championRank.clear();
  for (int index = 0; index < kChampions; ++index) {
    if (index < static_cast<int>(ranking.size())) {
      _championRank.push_back(ranking.at(index));
      continue;
    }
    // A missing champion is a real bean with user id 0, not null; if two came, the third gets
    // place 3.
    auto nobody = MakeRef<protos::RankingBean>();
    nobody->userName = Game::Localize(kPlaceholderName);
    nobody->userId = 0;
    nobody->ranking = index + 1;
    _championRank.push_back(nobody);
  }
}

// The places kept from an earlier run count only until this run has taken a list of its own.
void Leaderboard::GetAllRankLocal() {
  if (!_allRankInfoDic.empty()) return;
  _allRankInfoDic = _storageService->UserLoad<std::map<int64_t, int>>(_storageKey);
}

// `ranking` counts only for a null record, as a real one brings its own place. A player stored at
// 7 and now at 4 gets 7 as the last place, and one not in the map gets kNoRank.
Ref<ShipRankModule> Leaderboard::GetShipRankModule(const Ref<protos::RankingBean>& record,
                                                   int ranking) const {
  if (!record) {
    return MakeRef<ShipRankModule>(0, ranking, Game::Localize(kPlaceholderName), kPlaceholderLevel,
                                   0, ShipRankModule::kNoRank, nullptr);
  }
  const auto last = _allRankInfoDic.find(record->userId);
  const int lastRank = last == _allRankInfoDic.end() ? ShipRankModule::kNoRank : last->second;
  return MakeRef<ShipRankModule>(record->userId, record->ranking,
                                 ShownUserName(record->userId, record->userName), record->level,
                                 record->totalNumber, lastRank, record);
}

}  // namespace thornvale
