// The balloon's flights to the bosses: each kind of flight the tables hold, with the challenges it
// allows a day and those used, the tasks of a kind with the player's progress in it, and the fights
// of a task: each takes a challenge, pays the task's rewards and opens the flight's next chapter.
// The report names the task but not how the fight went, so the sandbox takes it as won.
#include "sandbox/balloon_flights.h"

#include "protos/battle.h"
#include "protos/duplicate.h"
#include "protos/login.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/BallonDuplicate.h"

namespace sandbox {
namespace {

constexpr int kBalloonFight = 1;

int Passed(const BalloonFlights& flights, int type) {
  const auto passed = flights.progress.find(type);
  return passed == flights.progress.end() ? 0 : passed->second;
}

int Used(const BalloonFlights& flights, int type) {
  const auto used = flights.used.find(type);
  return used == flights.used.end() ? 0 : used->second;
}

std::vector<Ref<protos::GetBallonDuplicateInfoItem>> Flights(Player& player) {
  const int64_t tomorrow = player.NextDayMs();
  const BalloonFlights& flights = player.Part<BalloonFlights>();
  std::vector<Ref<protos::GetBallonDuplicateInfoItem>> items;
  if (flights.grounded) return items;
  for (const auto& row : player.Rows<thornvale::BallonDuplicate_Data>()) {
    auto flight = MakeRef<protos::GetBallonDuplicateInfoItem>();
    flight->tableType = row->Type;
    flight->canShow = true;
    flight->allCount = row->Count;
    flight->curCount = Used(flights, row->Type);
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
  reply.state = Passed(player.Part<BalloonFlights>(), request.id);
}

void Fight(Player& player, const protos::BossBattle_C& request, protos::BossBattle_S& reply) {
  Require(request.fightingDuplicateType == kBalloonFight, kBadRequest, "not a balloon fight");
  const auto flight = player.FindRow<thornvale::BallonDuplicate_Data>(request.fightingDuplicateId);
  Require(flight != nullptr, kBadRequest, "no such flight");
  const auto task =
      player.FindRow<thornvale::BallonDuplicate_Boss>(request.fightingDuplicateTaskId);
  Require(task != nullptr && task->Type == flight->Type, kBadRequest, "not a task of that flight");
  BalloonFlights& flights = player.Part<BalloonFlights>();
  Require(Passed(flights, flight->Type) >= task->Chater, kLocked, "an earlier chapter first");
  // The task opens with the era, as the client shows it.
  Require(Profile(player).ageLevel >= task->BossPosFingting, kLocked, "the era is too low");
  Require(Used(flights, flight->Type) < flight->Count, kNotReady, "no challenge left today");
  ++flights.used[flight->Type];
  flights.progress[flight->Type] = std::max(Passed(flights, flight->Type), task->Chater + 1);
  const Assets reward = ParseAssets(task->Itemid);
  Grant(player, reward);
  reply.passLevel = request.boss_battle_level;
  reply.reward = ToMessages(reward);
}

}  // namespace

void GroundTheBalloon(Player& player) { player.Part<BalloonFlights>().grounded = true; }

namespace {

const Feature kBalloonFlights("balloon_flights", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.Route(GetFlights);
  registry.Route(GetTasks);
  registry.Route(Fight);
});

}  // namespace
}  // namespace sandbox
