// The balloon's flights to the bosses: each kind of flight the tables hold, with the challenges it
// allows a day and those used, and the tasks of a kind with the player's progress in it.
#include "sandbox/balloon_flights.h"

#include "protos/duplicate.h"
#include "protos/login.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/BallonDuplicate.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMillis = 24LL * 3600 * 1000;

std::vector<Ref<protos::GetBallonDuplicateInfoItem>> Flights(Player& player) {
  const int64_t tomorrow = (player.Now() / kDayMillis + 1) * kDayMillis;
  const BalloonFlights& flights = player.Part<BalloonFlights>();
  std::vector<Ref<protos::GetBallonDuplicateInfoItem>> items;
  for (const auto& row : player.Rows<thornvale::BallonDuplicate_Data>()) {
    auto flight = MakeRef<protos::GetBallonDuplicateInfoItem>();
    flight->tableType = row->Type;
    flight->canShow = true;
    flight->allCount = row->Count;
    const auto used = flights.used.find(row->Type);
    flight->curCount = used == flights.used.end() ? 0 : used->second;
    flight->nextRefreshTime = tomorrow;
    items.push_back(flight);
  }
  return items;
}

void SendAtLogin(Player& player, Login& login) {
  login.data.getBallonDuplicateInfoItem = Flights(player);
}

void GetFlights(Player& player, const protos::GetBallonDuplicateInfo_C&,
                protos::GetBallonDuplicateInfo_S& reply) {
  reply.itemInfo = Flights(player);
}

void GetTasks(Player& player, const protos::GetBallonDuplicateTask_C& request,
              protos::GetBallonDuplicateTask_S& reply) {
  Require(player.FindRow<thornvale::BallonDuplicate_Data>(request.id) != nullptr, kBadRequest,
          "no such flight");
  for (const auto& row : player.Rows<thornvale::BallonDuplicate_Boss>()) {
    if (row->Type == request.id) reply.taskInfo.push_back(row->ID);
  }
  reply.taskType = request.id;
  const auto& progress = player.Part<BalloonFlights>().progress;
  const auto passed = progress.find(request.id);
  reply.state = passed == progress.end() ? 0 : passed->second;
}

const Feature kBalloonFlights("balloon_flights", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.Route(GetFlights);
  registry.Route(GetTasks);
});

}  // namespace
}  // namespace sandbox
