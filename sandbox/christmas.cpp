// Christmas, while it runs: the player has the Christmas building on the home island and raises
// its stages in order, each with its cost items or bought in the store, or all that are left with
// one purchase whose product depends on how many are done. Each stage pays its reward and raises
// the building a level; once the last is done, the big reward, the sum of every stage's part, is
// collected once. The building is gone at the first login after Christmas.
#include "sandbox/christmas.h"

#include <algorithm>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "protos/envelope.h"
#include "protos/festival.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/FestivalActivity.h"

namespace sandbox {
namespace {

using thornvale::FestivalActivity_Data;
using thornvale::FestivalActivity_RewardGroups;
using Stage = Ref<FestivalActivity_RewardGroups>;

constexpr int kChristmas = 23;
constexpr int kBigReward = -1;
// Where the building is put: open ground beside the crop plots, clear of the roads.
constexpr int kBuildingX = 30;
constexpr int kBuildingY = 140;

std::vector<Stage> StagesOf(Player& player, int groupId) {
  std::vector<Stage> stages;
  for (const auto& row : player.Rows<FestivalActivity_RewardGroups>()) {
    if (row->GroupId == groupId) stages.push_back(row);
  }
  std::ranges::stable_sort(stages, {}, &FestivalActivity_RewardGroups::StageIndex);
  return stages;
}

int StagesDone(Player& player, const ChristmasRun& run) {
  const auto stages = StagesOf(player, run.groupId);
  const auto done = std::ranges::find(stages, run.unlockStage, &FestivalActivity_RewardGroups::ID);
  return done == stages.end() ? 0 : static_cast<int>(done - stages.begin()) + 1;
}

// The stage to raise next; null once all are done.
Stage NextStage(Player& player, const ChristmasRun& run) {
  const auto stages = StagesOf(player, run.groupId);
  const int done = StagesDone(player, run);
  return done < static_cast<int>(stages.size()) ? stages[done] : nullptr;
}

Ref<protos::FestivalGiftBean> Record(const ChristmasRun& run) {
  const auto bean = MakeRef<protos::FestivalGiftBean>();
  bean->groupId = run.groupId;
  bean->unlockStage = run.unlockStage;
  bean->isGet = run.isGet ? 1 : 0;
  return bean;
}

// The building stands on the home island, wherever the player asks from, and shows how many
// stages are done, one level each. Asked from another island it went up there, and stayed there
// for good once Christmas was over, while the home island had none. Christmas may begin while the
// player looks at the home island, and its building then goes down on the map at once.
void ShowOnBuilding(Player& player, const ChristmasRun& run, Asked asked) {
  const auto group = player.FindRow<FestivalActivity_Data>(run.groupId);
  if (!group) return;
  auto standing = IslandBuildingsOfKind(player, kHomeIsland, group->BuildingId);
  const bool raised = standing.empty();
  const Building building =
      raised ? AddHomeBuilding(player, group->BuildingId, kBuildingX, kBuildingY, asked)
             : standing.front();
  const int level = StagesDone(player, run) + 1;
  if (building->level == level && !raised) return;
  building->level = level;
  if (TellsOfHome(player, asked)) ReportBuilding(player, building);
  if (raised) PlaceAtOnce(player, building);
}

// Each answer of the record tells of the building that stands, which the client would else go
// without until its next login when the reply that told of its raising was lost.
void TellOfBuilding(Player& player, const ChristmasRun& run) {
  if (const auto group = player.FindRow<FestivalActivity_Data>(run.groupId))
    TellAgainOfKind(player, group->BuildingId);
}

// The run of this term, its building standing; null while Christmas does not run.
ChristmasRun* Settle(Player& player, Asked asked = Asked::InPlay) {
  const auto term = RunningActivity(player, kChristmas);
  if (!term || !player.FindRow<FestivalActivity_Data>(term->giftGroupId)) return nullptr;
  ChristmasRun& run = player.Part<ChristmasRun>();
  if (run.term != term->icon) run = {.term = term->icon, .groupId = term->giftGroupId};
  ShowOnBuilding(player, run, asked);
  return &run;
}

ChristmasRun& Running(Player& player) {
  ChristmasRun* run = Settle(player);
  Require(run != nullptr, kLocked, "Christmas is not running");
  return *run;
}

void Raise(Player& player, ChristmasRun& run, const Stage& stage) {
  Grant(player, ParseAssets(stage->StageLevelReward));
  run.unlockStage = stage->ID;
  ShowOnBuilding(player, run, Asked::InPlay);
  player.updates->festivalGiftBean = Record(run);
}

void SendRecord(Player& player, const protos::TryFestivalGiftDatas_C&,
                protos::TryFestivalGiftDatas_S& reply) {
  const ChristmasRun& run = Running(player);
  TellOfBuilding(player, run);
  reply.festivalGiftBean = Record(run);
}

// The update and the reply both carry the record, as the server sends it.
void TakeReward(Player& player, const protos::TryGetFestivalReward_C& request,
                protos::TryGetFestivalReward_S& reply) {
  ChristmasRun& run = Running(player);
  if (request.stageId == kBigReward) {
    Require(NextStage(player, run) == nullptr, kNotReady, "a stage is left");
    Require(!run.isGet, kLimitReached, "the big reward is collected");
    for (const auto& stage : StagesOf(player, run.groupId))
      Grant(player, ParseAssets(stage->UnlockReward));
    run.isGet = true;
    player.updates->festivalGiftBean = Record(run);
  } else {
    const Stage next = NextStage(player, run);
    Require(next && next->ID == request.stageId, kNotReady, "not the stage to raise");
    Pay(player, ParseAssets(next->StageLevelUpCost).front());
    Raise(player, run, next);
  }
  reply.stageId = request.stageId;
  reply.festivalGiftBean = Record(run);
}

// The all-stages product for so many stages done: entry k of the group's list.
int AllStagesProduct(Player& player, const ChristmasRun& run) {
  const auto parts = engine::Split(player.Row<FestivalActivity_Data>(run.groupId)->PurchaseId, '|');
  const int done = StagesDone(player, run);
  if (done >= static_cast<int>(parts.size())) return 0;
  return engine::TryParseInt(parts[done]).value_or(0);
}

enum class Bought { Nothing, OneStage, AllStages };

Bought WhatItBuys(Player& player, const ChristmasRun& run, int purchaseId) {
  const Stage next = NextStage(player, run);
  if (!next) return Bought::Nothing;
  if (next->UnlockStagePurchaseId == purchaseId) return Bought::OneStage;
  if (AllStagesProduct(player, run) == purchaseId) return Bought::AllStages;
  return Bought::Nothing;
}

bool IsChristmasProduct(Player& player, const ChristmasRun& run, int purchaseId) {
  for (const auto& stage : StagesOf(player, run.groupId)) {
    if (stage->UnlockStagePurchaseId == purchaseId) return true;
  }
  for (const auto& part :
       engine::Split(player.Row<FestivalActivity_Data>(run.groupId)->PurchaseId, '|')) {
    if (engine::TryParseInt(part) == purchaseId) return true;
  }
  return false;
}

// A stage's product is sold only while that stage is next, and each all-stages product only for
// its count of stages done.
void RefuseStale(Player& player, OfferAsked& asked) {
  ChristmasRun* run = Settle(player);
  if (!run || !IsChristmasProduct(player, *run, asked.purchaseId)) return;
  Require(WhatItBuys(player, *run, asked.purchaseId) != Bought::Nothing, kLimitReached,
          "the stage is raised already");
}

void RaiseBought(Player& player, OrderPaid& paid) {
  ChristmasRun* run = Settle(player);
  if (!run) return;
  switch (WhatItBuys(player, *run, paid.purchaseId)) {
    case Bought::OneStage:
      return Raise(player, *run, NextStage(player, *run));
    case Bought::AllStages:
      while (const Stage next = NextStage(player, *run)) Raise(player, *run, next);
      return;
    case Bought::Nothing:
      return;
  }
}

// Every building of a Christmas group that no longer runs, on the home island.
void TakeDownBuildings(Player& player) {
  const auto term = RunningActivity(player, kChristmas);
  const int running = term ? term->giftGroupId : 0;
  for (const auto& group : player.Rows<FestivalActivity_Data>()) {
    if (group->BuildingId <= 0 || group->GroupId == running) continue;
    for (const auto& building : IslandBuildingsOfKind(player, kHomeIsland, group->BuildingId))
      RemoveBuilding(player, building->sid);
  }
}

void AtLogin(Player& player, Login&) {
  TakeDownBuildings(player);
  if (const ChristmasRun* run = Settle(player, Asked::AtLogin))
    player.updates->festivalGiftBean = Record(*run);
}

const Feature kChristmasFeature("christmas", [](Registry& registry) {
  registry.On(AtLogin);
  registry.On(RefuseStale);
  registry.On(RaiseBought);
  registry.Route(SendRecord);
  registry.Route(TakeReward);
});

}  // namespace
}  // namespace sandbox
