// Prosperity: the score that buildings with a prosperity value raise as they are put up, the
// gifts of the buildings it reaches and its milestones, each collected once.
#include <algorithm>
#include <set>

#include "protos/player_records.h"
#include "protos/prosperity.h"
#include "sandbox/prosperity.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/visits.h"
#include "tables/Item.h"
#include "tables/Prosperity.h"

namespace sandbox {
namespace {

constexpr int kBuildingRow = 1;

struct Prosperity {
  static constexpr char kName[] = "prosperity";
  std::set<int> giftsCollected;
  std::set<int> milestonesCollected;

  void Fields(auto& visit) {
    visit("giftsCollected", giftsCollected);
    visit("milestonesCollected", milestonesCollected);
  }
};

int Score(Player& player) { return Profile(player).prosperNum; }

void ReportMilestones(Player& player) {
  const Prosperity& prosperity = player.Part<Prosperity>();
  auto bean = MakeRef<protos::UserProsperRankBean>();
  bean->lastGetNum = Score(player);
  bean->alreadyGetId.assign(prosperity.milestonesCollected.begin(),
                            prosperity.milestonesCollected.end());
  for (const auto& row : player.Rows<thornvale::Prosperity_RankData>()) {
    if (row->NeedProsperityNum <= Score(player) &&
        !prosperity.milestonesCollected.contains(row->id))
      bean->isHaveGift = true;
  }
  player.updates->userProsperRankBean = bean;
}

void RaiseScore(Player& player, BuildingAdded& added) {
  const auto item = player.FindRow<thornvale::Item_items>(added.building->cid);
  if (!item || item->prosper < 1) return;
  Profile(player).prosperNum += item->prosper;
  ReportProfile(player);
  ReportMilestones(player);
}

void ShowMilestones(Player& player, Login&) { ReportMilestones(player); }

void GetGiftData(Player& player, const protos::getProsperGiftData_C&,
                 protos::getProsperGiftData_S& reply) {
  const Prosperity& prosperity = player.Part<Prosperity>();
  reply.lastGetNum = Score(player);
  reply.alreadyGetId.assign(prosperity.giftsCollected.begin(), prosperity.giftsCollected.end());
}

// A reached building's gift is the building itself, put in the box of stored buildings.
void CollectGift(Player& player, const protos::tryGetProsperGift_C& request,
                 protos::tryGetProsperGift_S&) {
  const auto row = player.Row<thornvale::Prosperity_data>(request.giftCsvId);
  Require(row->Type == kBuildingRow, kBadRequest, "not a prosperity building");
  Require(Score(player) >= row->NeedProsperityNum, kNotReady, "the building is not reached");
  Require(player.Part<Prosperity>().giftsCollected.insert(row->ID).second, kLimitReached,
          "collected already");
  Grant(player, Items(row->repairBuild, 1));
}

void CollectMilestone(Player& player, const protos::tryGetProsperRankGift_C& request,
                      protos::tryGetProsperRankGift_S&) {
  const auto row = player.Row<thornvale::Prosperity_RankData>(request.giftCsvId);
  Require(Score(player) >= row->NeedProsperityNum, kNotReady, "the milestone is not reached");
  Require(player.Part<Prosperity>().milestonesCollected.insert(row->id).second, kLimitReached,
          "collected already");
  Grant(player, ParseAssets(row->Reward));
  ReportMilestones(player);
}

// The neighbours' islands are well kept.
int NeighbourScore(int place) { return std::max(240 - 60 * place, 20); }

const Feature kProsperity("prosperity", [](Registry& registry) {
  registry.Route(GetGiftData);
  registry.Route(CollectGift);
  registry.Route(CollectMilestone);
  registry.On(RaiseScore);
  registry.On(ShowMilestones);
});

}  // namespace

std::vector<Ref<protos::RankingBean>> ProsperityBoard(Player& player) {
  return BoardWithNeighbours(player, &NeighbourScore, Score(player));
}

}  // namespace sandbox
