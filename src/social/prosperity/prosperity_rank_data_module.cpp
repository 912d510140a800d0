/*
 * Requests the prosperity ranking and keeps the last reply in order of place, and separately
 * indexes the gain lists that the server syncs for buildings. The ranking is pulled through
 * ReqAllRank and arrives later as an event, while the gain records are pushed into UpdateData.
 */
#include "social/prosperity/prosperity_rank_data_module.h"

#include <algorithm>

#include "core/constants/c_const_enums.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/player_records.h"
#include "protos/ranking.h"

namespace thornvale {

void ProsperityRankDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetRanking_C::kId, {this, &ProsperityRankDataModule::OnRanking});
}

void ProsperityRankDataModule::ReqAllRank() {
  protos::GetRanking_C request;
  request.rankingType = static_cast<int>(CConst::RankingType::ProsperityRank);
  request.duplicateId = -1;
  NetManager::Post(request);
}

// Whatever board the reply is of, it is the last one asked for.
void ProsperityRankDataModule::OnRanking(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetRanking_S>();
  if (!reply) return;
  // Sorts the reply's own list in place; entries that share a place keep the order in which the
  // server sent them.
  std::ranges::stable_sort(reply->ranking, {}, &protos::RankingBean::ranking);
  SetAllRankInfo(reply->ranking);
}

void ProsperityRankDataModule::SetAllRankInfo(const std::vector<Ref<protos::RankingBean>>& list) {
  proserityRank = list;
}

int ProsperBuildingGainBeanModule::GetCid() const { return pbg.empty() ? 0 : pbg.front()->cid; }

std::optional<std::vector<int>> ProsperBuildingGainBeanModule::GetGainIdList(int cid) const {
  const auto found = gainLis.find(cid);
  if (found == gainLis.end()) return std::nullopt;
  return found->second;
}

void ProsperBuildingGainBeanModule::UpdateData(
    const std::vector<Ref<protos::ProsperBuildingGainBean>>& list, bool) {
  isUpdate = true;
  pbg = list;
  // Cleared first, so a building absent from the new list has no gains left over. If a cid comes
  // twice, the later record wins.
  gainLis.clear();
  for (const auto& record : list) gainLis[record->cid] = record->gainIdList;
}

}  // namespace thornvale
