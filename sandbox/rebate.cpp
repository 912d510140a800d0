// The rebate jar: while a rebate activity runs, spending its group's currency fills the jar, and
// each step, once its target is reached, is claimed once in a way its row lists: free, after an
// ad, for diamonds, or by the store. The count goes on across the steps.
#include <map>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity.h"
#include "protos/offer_records.h"
#include "protos/rebate.h"
#include "sandbox/activities.h"
#include "sandbox/discounts.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityBlindbox.h"
#include "tables/RebatePitcher.h"

namespace sandbox {
namespace {

using thornvale::RebatePitcher_config;
using thornvale::RebatePitcher_data;

constexpr int kRebateTypes[] = {4, 5, 6};
constexpr int kFree = 1, kAd = 2, kDiamond = 3, kStore = 4;

struct Jar {
  int64_t term = 0;  // The start of the run that the jar belongs to.
  int count = 0;
  int current = 0;  // The step to claim; 0 once all are claimed.

  void Fields(auto& visit) {
    visit("term", term);
    visit("count", count);
    visit("current", current);
  }
};

struct Rebates {
  static constexpr char kName[] = "rebate";
  std::map<int, Jar> byGroup;

  void Fields(auto& visit) { visit("byGroup", byGroup); }
};

struct Running {
  Ref<protos::ActivityInfo> run;
  Ref<RebatePitcher_config> config;
};

// The group of a run is its gift group, else the first group of its type.
std::optional<Running> RunningRebate(Player& player) {
  for (const int type : kRebateTypes) {
    const auto run = RunningActivity(player, type);
    if (!run) continue;
    Ref<RebatePitcher_config> config = player.FindRow<RebatePitcher_config>(run->giftGroupId);
    for (const auto& row : player.Rows<RebatePitcher_config>()) {
      if (!config && row->ActivityType == type) config = row;
    }
    if (config) return Running{run, config};
  }
  return std::nullopt;
}

// A new run begins an empty jar at the group's first step.
Jar& JarOf(Player& player, const Running& running) {
  Jar& jar = player.Part<Rebates>().byGroup[running.config->GroupId];
  if (jar.term != running.run->startTime)
    jar = {running.run->startTime, 0, running.config->StartId};
  return jar;
}

void Send(Player& player, const Running& running) {
  const Jar& jar = JarOf(player, running);
  auto record = MakeRef<protos::RebatePitcherData>();
  record->count = jar.count;
  record->isShow = jar.current > 0;
  record->activityGroupId = running.config->GroupId;
  record->current = jar.current;
  player.updates->rebate = record;
}

bool Allows(const RebatePitcher_data& step, int way) {
  for (const std::string& listed : engine::Split(step.GetType, '_')) {
    if (engine::ParseInt(listed) == way) return true;
  }
  return false;
}

Ref<RebatePitcher_data> ReachedStep(Player& player, const Running& running) {
  const Jar& jar = JarOf(player, running);
  Require(jar.current > 0, kLimitReached, "every step is claimed");
  const auto step = player.Row<RebatePitcher_data>(jar.current);
  Require(jar.count >= step->Value, kNotReady, "the jar is not full yet");
  return step;
}

// One draw of the step's blind box, or none.
Assets Drawn(Player& player, const RebatePitcher_data& step) {
  if (step.BlindBoxID.empty()) return {};
  const auto box =
      player.FindRow<thornvale::ActivityBlindbox_Data>(engine::ParseInt(step.BlindBoxID));
  if (!box) return {};
  const Assets pool = ParseAssets(box->Reward);
  if (pool.empty()) return {};
  return {pool.at(player.Roll(0, static_cast<int>(pool.size()) - 1))};
}

void MoveOn(Player& player, const Running& running, const RebatePitcher_data& step) {
  JarOf(player, running).current = step.NextID;
  Send(player, running);
}

void Claim(Player& player, const protos::getRebate_C& request, protos::getRebate_S& reply) {
  const auto running = RunningRebate(player);
  Require(running && running->config->GroupId == request.activityGroupId, kNotFound,
          "no such rebate runs");
  const auto step = ReachedStep(player, *running);
  Require(request.getType == kFree || request.getType == kAd || request.getType == kDiamond,
          kBadRequest, "a way of claiming that needs the store");
  Require(Allows(*step, request.getType), kBadRequest, "the step is not claimed that way");
  // The jar shows its price in diamonds after a running discount of diamonds.
  if (request.getType == kDiamond)
    Pay(player, WithDiscountedDiamonds(player, ParseAssets(step->DiValue)));
  const Assets reward = ParseAssets(step->Reward);
  const Assets drawn = Drawn(player, *step);
  Grant(player, reward);
  Grant(player, drawn);
  reply.assets = ToMessages(reward);
  reply.blindBoxAssets = ToMessages(drawn);
  reply.getType = request.getType;
  reply.activity_type = running->config->ActivityType;
  MoveOn(player, *running, *step);
}

bool IsStepPurchase(Player& player, int purchaseId) {
  for (const auto& step : player.Rows<RebatePitcher_data>()) {
    if (step->MoneyValue == purchaseId) return true;
  }
  return false;
}

// The store sells only the current step, once the jar holds its target.
void RefuseWhatIsNotReached(Player& player, OfferAsked& asked) {
  if (!IsStepPurchase(player, asked.purchaseId)) return;
  const auto running = RunningRebate(player);
  Require(running.has_value(), kNotFound, "no rebate runs");
  const auto step = ReachedStep(player, *running);
  Require(step->MoneyValue == asked.purchaseId && Allows(*step, kStore), kBadRequest,
          "not the current step's purchase");
}

void ClaimBought(Player& player, OrderPaid& paid) {
  if (!IsStepPurchase(player, paid.purchaseId)) return;
  const auto running = RunningRebate(player);
  if (!running) return;
  const auto step = ReachedStep(player, *running);
  paid.result.added = ParseAssets(step->Reward);
  MoveOn(player, *running, *step);
}

// Spending the group's currency fills the jar.
void Fill(Player& player, AssetChanged& changed) {
  if (changed.change.kind != kCurrencyAsset || changed.change.num >= 0) return;
  const auto running = RunningRebate(player);
  if (!running || changed.change.cid != running->config->Currency) return;
  JarOf(player, *running).count -= changed.change.num;
  Send(player, *running);
}

void SendAtLogin(Player& player, Login&) {
  if (const auto running = RunningRebate(player)) Send(player, *running);
}

// A run that starts while the player plays gets its jar at once.
void SendOnStart(Player& player, BeforeReply& reply) {
  if (reply.requestId != protos::RefreshActivity_C::kId) return;
  if (const auto running = RunningRebate(player)) Send(player, *running);
}

const Feature kRebate("rebate", [](Registry& registry) {
  registry.Route(Claim);
  registry.On(RefuseWhatIsNotReached);
  registry.On(ClaimBought);
  registry.On(Fill);
  registry.On(SendAtLogin);
  registry.On(SendOnStart);
});

}  // namespace
}  // namespace sandbox
