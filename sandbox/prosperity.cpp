// Prosperity: the score that buildings with a prosperity value raise as they are put up, and skins
// as they are bought, the gifts of the buildings it reaches and its milestones, each collected
// once.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "protos/offer_records.h"
#include "protos/player_records.h"
#include "protos/prosperity.h"
#include "sandbox/prosperity.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/visits.h"
#include "tables/Item.h"
#include "tables/Prosperity.h"

namespace sandbox {
namespace {

// The Type of the Prosperity_data rows that CollectGift accepts.
constexpr int kBuildingRow = 1;
// The fund's window opens with the account and lasts a season.
constexpr int64_t kFundSeason = 90LL * 24 * 3600 * 1000;

struct Prosperity {
  static constexpr char kName[] = "prosperity";
  std::set<int> giftsCollected;
  std::set<int> milestonesCollected;
  // The fund, by pay type: bought, its window's start, and the nodes taken on each side.
  std::set<int> fundsBought;
  // Set once for each pay type, by the first ReportFunds that meets it.
  std::map<int, int64_t> fundOpened;
  // Both maps hold Prosperity_Fund row ids under the pay type. The sides are kept apart because
  // one node can be taken once on each.
  std::map<int, std::set<int>> fundFree;
  std::map<int, std::set<int>> fundPaid;

  void Fields(auto& visit) {
    visit("giftsCollected", giftsCollected);
    visit("milestonesCollected", milestonesCollected);
    visit("fundsBought", fundsBought);
    visit("fundOpened", fundOpened);
    visit("fundFree", fundFree);
    visit("fundPaid", fundPaid);
  }
};

// The score lives in the profile, not in Prosperity, so the checks and reports here read the same
// number that RaiseScore changes.
int Score(Player& player) { return Profile(player).prosperNum; }

void ReportMilestones(Player& player) {
  const Prosperity& prosperity = player.Part<Prosperity>();
  auto bean = MakeRef<protos::UserProsperRankBean>();
  bean->lastGetNum = Score(player);
  bean->alreadyGetId.assign(prosperity.milestonesCollected.begin(),
                            prosperity.milestonesCollected.end());
  // One milestone that is reached and not yet collected is enough to set the flag.
  for (const auto& row : player.Rows<thornvale::Prosperity_RankData>()) {
    if (row->NeedProsperityNum <= Score(player) &&
        !prosperity.milestonesCollected.contains(row->id))
      bean->isHaveGift = true;
  }
  player.updates->userProsperRankBean = bean;
}

// Groups count from 1 and pay types from 0, so group 1 is type 0. ReportFunds adds the 1 back for
// groupId, and the two must change together.
int PayTypeOf(const thornvale::Prosperity_Fund& row) { return row.GroupId - 1; }

// A fund has a row for each node, and the set reduces them to one entry per fund.
std::set<int> PayTypes(Player& player) {
  std::set<int> types;
  for (const auto& row : player.Rows<thornvale::Prosperity_Fund>()) types.insert(PayTypeOf(*row));
  return types;
}

void ReportFunds(Player& player) {
  Prosperity& prosperity = player.Part<Prosperity>();
  for (const int type : PayTypes(player)) {
    // try_emplace writes the current time only if the type has no entry. Later reports find the
    // first date again, so the window does not slide.
    const int64_t opened = prosperity.fundOpened.try_emplace(type, player.Now()).first->second;
    auto bean = MakeRef<protos::ProsperFundBean>();
    bean->type = type;
    bean->groupId = type + 1;
    bean->isPay = prosperity.fundsBought.contains(type);
    bean->startTime = opened;
    bean->endTime = opened + kFundSeason;
    // The [] creates an empty set for a fund with nothing taken, which reports as an empty list.
    bean->alreadyNormal.assign(prosperity.fundFree[type].begin(), prosperity.fundFree[type].end());
    bean->alreadyPay.assign(prosperity.fundPaid[type].begin(), prosperity.fundPaid[type].end());
    bean->prosperNum = Score(player);
    player.updates->prosperFundBeanBean.push_back(bean);
  }
}

// A node needs the score and must not have been taken on the side asked for; the paid side also
// needs the fund to be bought. Both collecting methods rely on this test, because TakeFundNode
// makes none of its own.
bool FundClaimable(Player& player, const thornvale::Prosperity_Fund& row, bool isPay) {
  Prosperity& prosperity = player.Part<Prosperity>();
  const int type = PayTypeOf(row);
  if (row.ProsperityValue > Score(player)) return false;
  if (isPay && !prosperity.fundsBought.contains(type)) return false;
  return !(isPay ? prosperity.fundPaid : prosperity.fundFree)[type].contains(row.id);
}

// The first entry of that side's reward, taken and recorded.
Assets TakeFundNode(Player& player, const thornvale::Prosperity_Fund& row, bool isPay) {
  Prosperity& prosperity = player.Part<Prosperity>();
  (isPay ? prosperity.fundPaid : prosperity.fundFree)[PayTypeOf(row)].insert(row.id);
  return GrantFirst(player, isPay ? row.PayReward : row.NormalReward);
}

void CollectFundNode(Player& player, const protos::tryGetProsperFundReward_C& request,
                     protos::tryGetProsperFundReward_S& reply) {
  const auto row = player.Row<thornvale::Prosperity_Fund>(request.receiveId);
  // The row decides which fund is meant. The type in the request must agree, since it is sent back
  // in the reply.
  Require(PayTypeOf(*row) == request.type, kBadRequest, "the node is of another fund");
  Require(FundClaimable(player, *row, request.isPay), kBadRequest, "the reward is not claimable");
  reply.type = request.type;
  reply.receiveId = request.receiveId;
  reply.isPay = request.isPay;
  reply.assets = ToMessages(TakeFundNode(player, *row, request.isPay));
  ReportFunds(player);
}

void CollectWholeFund(Player& player, const protos::tryGetAllProsperFundReward_C& request,
                      protos::tryGetAllProsperFundReward_S& reply) {
  Assets all;
  for (const auto& row : player.Rows<thornvale::Prosperity_Fund>()) {
    if (PayTypeOf(*row) != request.type) continue;
    // Each side is tested and taken separately, so a node that gives both has its id twice in
    // receiveIdList, first for the free side and then for the paid one. Without the purchase only
    // the free side is taken.
    for (const bool isPay : {false, true}) {
      if (!FundClaimable(player, *row, isPay)) continue;
      const Assets reward = TakeFundNode(player, *row, isPay);
      all.insert(all.end(), reward.begin(), reward.end());
      reply.receiveIdList.push_back(row->id);
    }
  }
  // Whether anything was claimable is known only after the whole table has been walked.
  Require(!all.empty(), kBadRequest, "nothing to claim");
  reply.type = request.type;
  reply.assets = ToMessages(all);
  ReportFunds(player);
}

// Empty means that the purchase is not a fund. An optional is needed because 0 is a valid type;
// callers test whether it holds a value, not the value itself. Type is compared with PayTypeOf
// through fundsBought, so Prosperity_Config must number funds as GroupId - 1 does.
std::optional<int> FundOf(Player& player, int purchaseId) {
  for (const auto& row : player.Rows<thornvale::Prosperity_Config>()) {
    if (row->PurchaseID == purchaseId) return row->Type;
  }
  return std::nullopt;
}

// Runs when an offer is asked for, ahead of the payment that RecordTheFund answers. Purchases
// other than funds pass untouched.
void RefuseASecondFund(Player& player, OfferAsked& asked) {
  const std::optional<int> type = FundOf(player, asked.purchaseId);
  if (!type) return;
  Require(!player.Part<Prosperity>().fundsBought.contains(*type), kLimitReached,
          "the fund is bought already");
}

void RecordTheFund(Player& player, OrderPaid& paid) {
  const std::optional<int> type = FundOf(player, paid.purchaseId);
  if (!type) return;
  // From here on FundClaimable allows the paid side, including nodes whose score was reached
  // before the purchase. The report follows so that isPay is already true in it.
  player.Part<Prosperity>().fundsBought.insert(*type);
  ReportFunds(player);
}

// The score is the home island's: another island's own things, found there on landing, are not.
void RaiseScoreOfBuilding(Player& player, BuildingAdded& added) {
  if (!added.scenery) RaiseScore(player, {Items(added.building->cid, 1)});
}

// For a new account, this report at login is also what can start the funds' windows.
void ShowMilestones(Player& player, Login&) {
  ReportMilestones(player);
  ReportFunds(player);
}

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
  // The score is tested before the id is inserted, so a request that comes too early does not mark
  // the gift as collected.
  Require(Score(player) >= row->NeedProsperityNum, kNotReady, "the building is not reached");
  // insert both tests and records: second is false if the id was there already, and the repeat is
  // refused before anything is granted.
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
  // Reported after the insert, so the list includes this milestone and the flag shows only what is
  // still open.
  ReportMilestones(player);
}

// The neighbours' islands are well kept.
int NeighbourScore(int place) { return std::max(240 - 60 * place, 20); }

const Feature kProsperity("prosperity", [](Registry& registry) {
  registry.Route(GetGiftData);
  registry.Route(CollectGift);
  registry.Route(CollectMilestone);
  registry.Route(CollectFundNode);
  registry.Route(CollectWholeFund);
  registry.On(RaiseScoreOfBuilding);
  registry.On(ShowMilestones);
  registry.On(RefuseASecondFund);
  registry.On(RecordTheFund);
});

}  // namespace

// Adds up what the given assets are worth. Entries that are not items, have no item row or have no
// positive prosper count nothing: two of an item with prosper 15 beside some currency raise the
// score by 30.
void RaiseScore(Player& player, const Assets& owned) {
  int gained = 0;
  for (const Asset& asset : owned) {
    const auto item =
        asset.kind == kItemAsset ? player.FindRow<thornvale::Item_items>(asset.cid) : nullptr;
    if (item && item->prosper > 0) gained += item->prosper * asset.num;
  }
  // Without a gain nothing is reported, so callers can pass assets that may have no prosperity
  // value.
  if (gained == 0) return;
  // The profile must change before the reports, because they read the score from it to decide
  // which milestones are reached.
  Profile(player).prosperNum += gained;
  ReportProfile(player);
  ReportMilestones(player);
  ReportFunds(player);
}

std::vector<Ref<protos::RankingBean>> ProsperityBoard(Player& player) {
  return BoardWithNeighbours(player, &NeighbourScore, Score(player));
}

}  // namespace sandbox
