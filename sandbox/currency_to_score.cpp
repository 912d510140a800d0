// Currency to score: the score that spending earns (see score_ladders.cpp) takes a chain of gifts
// in order, with score, for nothing or bought in the store, and each milestone of gifts taken is
// paid once.
#include <algorithm>
#include <set>

#include "protos/score_exchange.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ElvesSanctuary.h"

namespace sandbox {
namespace {

using thornvale::ElvesSanctuary_ScoreData;
using thornvale::ElvesSanctuary_ScoreReward;

constexpr int kCurrencyToScore = 15;
constexpr int kScore = 43040010;
constexpr int kTag = 1;
// The three values of a gift row's `type`. They also decide how its `Param` is read: as the price
// in score for kWithScore, and as the store's purchase id for kBought.
constexpr int kWithScore = 0;
constexpr int kFree = 1;
constexpr int kBought = 2;

struct ScoreChain {
  static constexpr char kName[] = "currency_to_score";
  // The icon of the activity run to which the other two fields belong.
  int term = 0;
  int lastGift = 0;  // The place of the last gift taken.
  // The IDs of the ElvesSanctuary_ScoreReward rows already paid.
  std::set<int> milestones;

  void Fields(auto& visit) {
    visit("term", term);
    visit("lastGift", lastGift);
    visit("milestones", milestones);
  }
};

// The running term's chain, begun afresh with each term.
ScoreChain& ChainOf(Player& player, const protos::ActivityInfo& term) {
  ScoreChain& chain = player.Part<ScoreChain>();
  // Assigning a whole new chain also puts lastGift back to 0 and empties the milestones. Every
  // access goes through here, so no progress of an earlier term is seen.
  if (chain.term != term.icon) chain = {.term = term.icon};
  return chain;
}

Ref<protos::ActivityInfo> Term(Player& player) {
  const auto term = RunningActivity(player, kCurrencyToScore);
  Require(term != nullptr, kLocked, "currency to score is not running");
  return term;
}

// Finds the gift with the lowest UnlockIndex above the last one taken, among the rows of the
// term's group. The rows may stand in any order and the places may have gaps: with places 5, 1 and
// 2 and lastGift 2, the result is 5. Null once the chain is finished.
Ref<ElvesSanctuary_ScoreData> NextGift(Player& player, const protos::ActivityInfo& term) {
  const int after = ChainOf(player, term).lastGift;
  Ref<ElvesSanctuary_ScoreData> next;
  for (const auto& row : player.Rows<ElvesSanctuary_ScoreData>()) {
    if (row->Gid != term.giftGroupId || row->Tag != kTag || row->UnlockIndex <= after) continue;
    if (!next || row->UnlockIndex < next->UnlockIndex) next = row;
  }
  return next;
}

void Progress(Player& player, const protos::TryGetScoreExchangeData_C&,
              protos::TryGetScoreExchangeData_S& reply) {
  const ScoreChain& chain = ChainOf(player, *Term(player));
  reply.lastGiftIndex = chain.lastGift;
  reply.receivedRewardIdList.assign(chain.milestones.begin(), chain.milestones.end());
  reply.tag = kTag;
}

void TakeGift(Player& player, const protos::TryGetScoreExchangeGift_C& request,
              protos::TryGetScoreExchangeGift_S& reply) {
  const auto term = Term(player);
  const auto gift = NextGift(player, *term);
  // The client names the place it expects, so a repeated request is refused: after gift 3 is
  // taken, the next place is no longer 3.
  Require(gift && gift->UnlockIndex == request.getGiftIndex, kBadRequest, "not the next gift");
  Require(gift->type == kWithScore || gift->type == kFree, kBadRequest, "bought in the store");
  if (gift->type == kWithScore) Pay(player, Items(kScore, gift->Param));
  Grant(player, ParseAssets(gift->Item));
  // Moving lastGift is what marks the gift as taken, since NextGift looks only beyond it.
  ChainOf(player, *term).lastGift = gift->UnlockIndex;
  reply.getGiftIndex = gift->UnlockIndex;
}

// The store sells the chain's gift only when it is the next one.
void OfferGiftForSale(Player& player, OfferAsked& asked) {
  const auto term = RunningActivity(player, kCurrencyToScore);
  if (!term) return;
  for (const auto& row : player.Rows<ElvesSanctuary_ScoreData>()) {
    // A purchase that matches no bought gift skips every row and passes without objection.
    if (row->type != kBought || row->Param != asked.purchaseId) continue;
    const auto next = NextGift(player, *term);
    Require(next && next->ID == row->ID, kNotReady, "not the next gift");
  }
}

void TakeBoughtGift(Player& player, OrderPaid& paid) {
  const auto term = RunningActivity(player, kCurrencyToScore);
  if (!term) return;
  const auto next = NextGift(player, *term);
  // The order is compared with the next gift again, as any paid order arrives here. On a match
  // only the chain's place advances; this handler grants nothing itself.
  if (next && next->type == kBought && next->Param == paid.purchaseId)
    ChainOf(player, *term).lastGift = next->UnlockIndex;
}

void ClaimMilestone(Player& player, const protos::TryGetScoreExchangeReward_C& request,
                    protos::TryGetScoreExchangeReward_S& reply) {
  const auto term = Term(player);
  const auto milestone = player.Row<ElvesSanctuary_ScoreReward>(request.GiftId);
  Require(milestone->GroupID == term->giftGroupId, kNotFound, "not this term's milestone");
  ScoreChain& chain = ChainOf(player, *term);
  // The place of the last gift stands for the number of gifts taken, which relies on the places
  // running 1, 2, 3 without gaps. With an UnlockCount of 5, a lastGift of 4 is refused and 5
  // passes.
  Require(chain.lastGift >= milestone->UnlockCount, kNotReady, "too few gifts taken");
  // The insertion both tests and records the claim: `second` is false when the ID was already in
  // the set.
  Require(chain.milestones.insert(milestone->ID).second, kLimitReached, "claimed already");
  Grant(player, ParseAssets(milestone->Reward));
  reply.GiftId = milestone->ID;
}

const Feature kCurrencyToScoreFeature("currency_to_score", [](Registry& registry) {
  registry.On(OfferGiftForSale);
  registry.On(TakeBoughtGift);
  registry.Route(Progress);
  registry.Route(TakeGift);
  registry.Route(ClaimMilestone);
});

}  // namespace
}  // namespace sandbox
