// The balloon's flights to the bosses: each kind of flight the tables hold, with the challenges it
// allows a day and none of them used.
#include "protos/duplicate.h"
#include "sandbox/server/feature.h"
#include "tables/BallonDuplicate.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMillis = 24LL * 3600 * 1000;

void GetFlights(Player& player, const protos::GetBallonDuplicateInfo_C&,
                protos::GetBallonDuplicateInfo_S& reply) {
  const int64_t tomorrow = (player.Now() / kDayMillis + 1) * kDayMillis;
  for (const auto& row : player.Rows<thornvale::BallonDuplicate_Data>()) {
    auto flight = MakeRef<protos::GetBallonDuplicateInfoItem>();
    flight->tableType = row->Type;
    flight->canShow = true;
    flight->allCount = row->Count;
    flight->curCount = 0;
    flight->nextRefreshTime = tomorrow;
    reply.itemInfo.push_back(flight);
  }
}

const Feature kBalloonFlights("balloon_flights",
                              [](Registry& registry) { registry.Route(GetFlights); });

}  // namespace
}  // namespace sandbox
