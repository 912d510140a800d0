/*
 * Feeds each leaderboard from the network replies and announces what it took. Both modules hear
 * the same replies, so ReplyOfType drops those of another type before the board is touched. For a
 * list, the subclass gives the row count through ShownRows, and OnListTaken runs once the board is
 * filled.
 */
#include "orders/ranking/ship_rank_data_module.h"

#include "config/common_cfg.h"
#include "core/event_system.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/ranking.h"
#include "tables/ActivityGroup.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr const char* kShipRowsKey = "Shiporder_Leaderboard_Max";
constexpr const char* kShipRankView = "ShipRankView";

// The reply of a leaderboard of this type, or null for an error or another leaderboard.
template <class Reply>
Ref<Reply> ReplyOfType(const EventObject& eventObject, int rankingType) {
  const auto reply = eventObject.Data<NetResponsePackage>().GetData<Reply>();
  return reply && reply->rankingType == rankingType ? reply : nullptr;
}

}  // namespace

void LeaderboardModule::subscribeEvents(EventSystem&) {
  // Replies are bound under the id of their request, so the handler unpacks GetRanking_S from an
  // event named by GetRanking_C.
  BindEvent(protos::GetRanking_C::kId, {this, &LeaderboardModule::OnList});
  BindEvent(protos::GetChampion_C::kId, {this, &LeaderboardModule::OnChampions});
}

void LeaderboardModule::OnList(const EventObject& eventObject) {
  const auto reply = ReplyOfType<protos::GetRanking_S>(eventObject, _rankingType);
  if (!reply) return;
  _board.TakeList(*reply, ShownRows(*reply));
  // Comes after TakeList, so that a view opened here reads the new rows.
  OnListTaken();
  EventSystem::Instance().Dispatch(LocalMessageType::GetRanking_C, _rankingType);
}

void LeaderboardModule::OnChampions(const EventObject& eventObject) {
  const auto reply = ReplyOfType<protos::GetChampion_S>(eventObject, _rankingType);
  if (!reply) return;
  _board.TakeChampions(*reply);
  EventSystem::Instance().Dispatch(LocalMessageType::GetChampion_C, _rankingType);
}

void ShipRankDataModule::ReqAllRank() {
  protos::GetRanking_C request;
  request.rankingType = kRankingType;
  request.duplicateId = 0;
  NetManager::Post(request);
}

void ShipRankDataModule::ReqChamPionInfo() {
  protos::GetChampion_C request;
  request.rankingType = kRankingType;
  NetManager::Post(request);
}

// The configured count holds whatever the reply's length; a shorter list is filled up with
// placeholders.
int ShipRankDataModule::ShownRows(const protos::GetRanking_S&) const {
  return CommonCfg::Instance().GetInt(kShipRowsKey);
}

// Runs for any accepted list of type 3, whoever sent the request.
void ShipRankDataModule::OnListTaken() { OpenView(kShipRankView); }

// Without its row the prosperity list shows the places that came, and no placeholders.
int ShipRankDataModulePros::ShownRows(const protos::GetRanking_S& reply) const {
  const auto group = ActivityGroup_Data::Get(kRankingType);
  return group ? group->GroupSize : static_cast<int>(reply.ranking.size());
}

}  // namespace thornvale
