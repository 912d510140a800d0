// The battle pass: a term of levels climbed with a points item, each with a free reward and a paid
// one, the paid row bought once in the store. Each reward is claimed once; a level can be bought.
#include <algorithm>
#include <set>

#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "protos/login_data.h"
#include "sandbox/activities.h"
#include "sandbox/discounts.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/pass_claims.h"
#include "sandbox/server/feature.h"
#include "tables/BattlePass.h"

namespace sandbox {
namespace {

using thornvale::BattlePass_Config;
using thornvale::BattlePass_Data;

// The activity type under which RunningActivity is asked for the pass.
constexpr int kBattlePass = 26;
// The values arrive as a plain number in the claim request, so Claim also has to refuse numbers
// outside this list.
enum RewardType : int { kSmall = 0, kPaid = 1, kFree = 2, kFinal = 3 };

// One set of claims is stored, and Claims picks the term through Of. Code that reads the field
// directly relies on Current having run first.
struct BattlePass {
  static constexpr char kName[] = "battle_pass";
  PassClaims claims;

  void Fields(auto& visit) { visit("claims", claims); }
};

PassClaims& Claims(Player& player, int64_t term) {
  return player.Part<BattlePass>().claims.Of(term);
}

// The running term's config, with the player's claims of that term; none between terms.
Ref<BattlePass_Config> Current(Player& player) {
  const auto run = RunningActivity(player, kBattlePass);
  if (!run) return nullptr;
  const auto config = player.FindRow<BattlePass_Config>(run->giftGroupId);
  if (!config) return nullptr;
  // The result is dropped on purpose: the call readies the stored claims for this term, keyed by
  // the run's icon, before Claimable, Claim and Fill read them.
  Claims(player, run->icon);
  return config;
}

Ref<BattlePass_Config> RequireCurrent(Player& player) {
  const auto config = Current(player);
  Require(config != nullptr, kNotFound, "no battle pass runs");
  return config;
}

// Rows keep their table order, and the callers depend on AllExperience rising along it: Claimable
// stops at the first level out of reach, LastReached looks at the back, and LevelUp takes the
// first level above the score.
std::vector<Ref<BattlePass_Data>> Levels(Player& player, const BattlePass_Config& config) {
  std::vector<Ref<BattlePass_Data>> levels;
  for (const auto& row : player.Rows<BattlePass_Data>()) {
    if (row->Gid == config.ID) levels.push_back(row);
  }
  return levels;
}

// Points are an ordinary item in the player's stock, so there is no separate score to keep in
// step.
int Score(Player& player, const BattlePass_Config& config) { return Stock(player, config.PointID); }

bool LastReached(Player& player, const BattlePass_Config& config) {
  const auto levels = Levels(player, config);
  // A pass without levels counts as not finished, which also keeps back() off an empty list.
  return !levels.empty() && Score(player, config) >= levels.back()->AllExperience;
}

// Counts what could be claimed now. With levels at 100, 200 and 300, a score of 250, the paid row
// bought and only the small reward taken, it gives two free and two paid rewards, so 4.
int Claimable(Player& player, const BattlePass_Config& config) {
  const PassClaims& pass = player.Part<BattlePass>().claims;
  const int score = Score(player, config);
  int count = pass.small ? 0 : 1;
  for (const auto& row : Levels(player, config)) {
    if (row->AllExperience > score) break;
    count += pass.free.contains(row->ID) ? 0 : 1;
    count += pass.isPay && !pass.paid.contains(row->ID) ? 1 : 0;
  }
  // The final reward needs both the paid row and the last level, the same conditions that Claim
  // checks.
  if (pass.isPay && !pass.final && LastReached(player, config)) ++count;
  return count;
}

// Does nothing between terms, so event handlers can call it without checking first. It goes out
// with the player's updates, apart from the reply.
void Report(Player& player) {
  const auto config = Current(player);
  if (!config) return;
  auto bean = MakeRef<protos::BattlePassBean>();
  bean->curScore = Score(player, *config);
  bean->canGetRewardNum = Claimable(player, *config);
  player.updates->battlepassBean = bean;
}

void Fill(Player& player, protos::TryGetBattlePassData_S& reply) {
  player.Part<BattlePass>().claims.Fill(reply);
}

void GetData(Player& player, const protos::TryGetBattlePassData_C&,
             protos::TryGetBattlePassData_S& reply) {
  // Called for its refusal and for readying the term's claims that Fill copies out.
  RequireCurrent(player);
  Fill(player, reply);
  Report(player);
}

// The Gid check keeps a level id of another pass from being claimed against this pass's score. A
// score equal to the level's AllExperience is enough.
Ref<BattlePass_Data> ReachedLevel(Player& player, const BattlePass_Config& config, int bpId) {
  const auto row = player.FindRow<BattlePass_Data>(bpId);
  Require(row && row->Gid == config.ID, kNotFound, "the pass has no such level");
  Require(Score(player, config) >= row->AllExperience, kBadRequest, "the level is not reached");
  return row;
}

// In each case the conditions come first, then TakeOnce, then Grant. A failed condition therefore
// leaves the reward unmarked, and a refusal in TakeOnce pays nothing. The count is reported last
// so that it reflects the new mark.
void Claim(Player& player, const protos::TryGetBattlePassReward_C& request,
           protos::TryGetBattlePassReward_S& reply) {
  const auto config = RequireCurrent(player);
  PassClaims& pass = player.Part<BattlePass>().claims;
  switch (request.rewardType) {
    case kSmall:
      PassClaims::TakeOnce(pass.small);
      Grant(player, ParseAssets(config->smallReward));
      break;
    case kPaid: {
      Require(pass.isPay, kBadRequest, "the paid row is not bought");
      const auto row = ReachedLevel(player, *config, request.bpId);
      PassClaims::TakeOnce(pass.paid, row->ID);
      Grant(player, ParseAssets(row->PayRewardItems));
      break;
    }
    case kFree: {
      const auto row = ReachedLevel(player, *config, request.bpId);
      PassClaims::TakeOnce(pass.free, row->ID);
      Grant(player, ParseAssets(row->RewardItems));
      break;
    }
    case kFinal:
      Require(pass.isPay, kBadRequest, "the paid row is not bought");
      Require(LastReached(player, *config), kBadRequest, "the last level is not reached");
      PassClaims::TakeOnce(pass.final);
      Grant(player, ParseAssets(config->finalRewardItems));
      break;
    default:
      Refuse(kBadRequest, "no such kind of reward");
  }
  reply.bpId = request.bpId;
  reply.rewardType = request.rewardType;
  Report(player);
}

// Buys the level being worked on: its price, and the points that are missing to reach it.
void LevelUp(Player& player, const protos::TryGetBattlePassUpLev_C&,
             protos::TryGetBattlePassUpLev_S&) {
  const auto config = RequireCurrent(player);
  const int score = Score(player, *config);
  const auto levels = Levels(player, *config);
  const auto next =
      std::ranges::find_if(levels, [score](const auto& row) { return row->AllExperience > score; });
  Require(next != levels.end(), kBadRequest, "every level is reached");
  // The level's line shows its price after a running discount of diamonds.
  Pay(player, DiscountedPrice(player, ParseAssets((*next)->UpLevNeed)));
  // Only the gap is granted: with a score of 130 and the next level at 200 the player gets 70
  // points and lands exactly on 200.
  Grant(player, Items(config->PointID, (*next)->AllExperience - score));
  Report(player);
}

// Looks at the passes of every term, so that RefuseWhenNotOnSale can tell a pass that is not
// running from a purchase that is no pass at all.
bool IsPassRow(Player& player, int purchaseId) {
  return std::ranges::any_of(player.Rows<BattlePass_Config>(), [purchaseId](const auto& row) {
    return row->PurchaseId == purchaseId;
  });
}

bool IsRunningPassRow(Player& player, int purchaseId) {
  const auto config = Current(player);
  return config && config->PurchaseId == purchaseId;
}

void RefuseWhenNotOnSale(Player& player, OfferAsked& asked) {
  // Offers of other features are let through here; refusing them would block purchases that have
  // nothing to do with the pass.
  if (!IsPassRow(player, asked.purchaseId)) return;
  Require(IsRunningPassRow(player, asked.purchaseId), kBadRequest, "that pass does not run");
  // Reads the claims directly, which works because IsRunningPassRow has just gone through Current.
  Require(!player.Part<BattlePass>().claims.isPay, kLimitReached, "the paid row is bought already");
}

// Buying the row opens the paid rewards of levels reached earlier too, so the claimable count can
// jump at once and is reported again.
void RecordThePaidRow(Player& player, OrderPaid& paid) {
  if (!IsRunningPassRow(player, paid.purchaseId)) return;
  player.Part<BattlePass>().claims.isPay = true;
  Report(player);
}

void ReportNewPoints(Player& player, AssetChanged& changed) {
  // The kind is tested first because the cid is compared with an item id, and it spares the config
  // lookup for other assets.
  if (changed.change.kind != kItemAsset) return;
  const auto config = Current(player);
  if (config && config->PointID == changed.change.cid) Report(player);
}

void SendAtLogin(Player& player, Login&) { Report(player); }

void SendInTheBatch(Player& player, LoginData& login) {
  // Besides skipping the time between terms, this readies the claims for Fill.
  if (!Current(player)) return;
  auto data = MakeRef<protos::TryGetBattlePassData_S>();
  Fill(player, *data);
  // The activityDataBean has to exist in the batch by the time this handler runs.
  login.batch.activityDataBean->tryGetBattlePassData = data;
}

const Feature kBattlePassFeature("battle_pass", [](Registry& registry) {
  registry.Route(GetData);
  registry.Route(Claim);
  registry.Route(LevelUp);
  registry.On(RefuseWhenNotOnSale);
  registry.On(RecordThePaidRow);
  registry.On(ReportNewPoints);
  registry.On(SendAtLogin);
  registry.On(SendInTheBatch);
});

}  // namespace
}  // namespace sandbox
