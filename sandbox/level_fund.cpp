// The level fund: a free and a paid reward for each account level, the paid ones once the fund is
// bought in the store. Each reward is claimed once, named by its row's level.
#include <algorithm>
#include <set>

#include "protos/level_fund.h"
#include "protos/login.h"
#include "protos/offer_records.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/LevelFund.h"

namespace sandbox {
namespace {

using thornvale::LevelFund_Config;
using thornvale::LevelFund_Data;

constexpr int kConfigRow = 1;
constexpr int kFirstVariant = 1;

// What is saved of the player's fund. The free and paid rewards are recorded apart, so taking the
// free one of level 10 leaves the paid one of level 10 open.
struct LevelFund {
  static constexpr char kName[] = "level_fund";
  bool isPay = false;
  int payType = 0;
  std::set<int> normal;  // The levels whose free reward was taken.
  std::set<int> paid;

  void Fields(auto& visit) {
    visit("isPay", isPay);
    visit("payType", payType);
    visit("normal", normal);
    visit("paid", paid);
  }
};

Ref<LevelFund_Config> Config(Player& player) {
  return player.FindRow<LevelFund_Config>(kConfigRow);
}

// A recorded variant of 1 stays with the player whatever the config row says now; with another
// value recorded, the row's Type decides. Without a config row the answer is then 0.
int Variant(Player& player) {
  const int recorded = player.Part<LevelFund>().payType;
  if (recorded == kFirstVariant) return kFirstVariant;
  const auto config = Config(player);
  return config ? config->Type : 0;
}

// Sends the whole state rather than the change, so it has to run after the fund was altered. The
// lists come out in ascending order, as the sets keep them.
void Report(Player& player) {
  const LevelFund& fund = player.Part<LevelFund>();
  auto bean = MakeRef<protos::LevelFundBean>();
  bean->isPay = fund.isPay;
  bean->payType = Variant(player);
  bean->alreadyNormal.assign(fund.normal.begin(), fund.normal.end());
  bean->alreadyPay.assign(fund.paid.begin(), fund.paid.end());
  player.updates->LevelFundBean = bean;
}

// A level alone does not name a row, as the variant has to match too. Null when no row has both.
Ref<LevelFund_Data> RowOfLevel(Player& player, int level) {
  const int variant = Variant(player);
  for (const auto& row : player.Rows<LevelFund_Data>()) {
    if (row->PayType == variant && row->Level == level) return row;
  }
  return nullptr;
}

// Only looks; Take does the recording. At account level 12 the free reward of level 10 is open and
// that of level 15 is not. A paid reward needs the bought fund as well.
bool Claimable(Player& player, const LevelFund_Data& row, bool isPay) {
  const LevelFund& fund = player.Part<LevelFund>();
  if (row.Level > Profile(player).level || (isPay && !fund.isPay)) return false;
  return !(isPay ? fund.paid : fund.normal).contains(row.Level);
}

// The first entry of the row's reward, taken and recorded.
Assets Take(Player& player, const LevelFund_Data& row, bool isPay) {
  // Nothing is checked here, so both callers ask Claimable first. The insert below is what makes a
  // second claim fail.
  LevelFund& fund = player.Part<LevelFund>();
  (isPay ? fund.paid : fund.normal).insert(row.Level);
  return GrantFirst(player, isPay ? row.PayReward : row.NormalReward);
}

void ClaimOnce(Player& player, const protos::TryReceiveOneceLevelFuncReward_C& request,
               protos::TryReceiveOneceLevelFuncReward_S& reply) {
  // The request's index is a level, not a position in the table.
  const auto row = RowOfLevel(player, request.index);
  Require(row != nullptr, kNotFound, "the fund has no such level");
  Require(Claimable(player, *row, request.isPay), kBadRequest, "the reward is not claimable");
  const Assets reward = Take(player, *row, request.isPay);
  reply.index = request.index;
  reply.isPay = request.isPay;
  // An empty reward has no front, so the reply then goes without assets, although the level counts
  // as taken.
  if (!reward.empty()) reply.assets = ToMessages(reward).front();
  Report(player);
}

void ClaimAll(Player& player, const protos::TryReceiveLevelFundReward_C&,
              protos::TryReceiveLevelFundReward_S& reply) {
  Assets all;
  const int variant = Variant(player);
  for (const auto& row : player.Rows<LevelFund_Data>()) {
    if (row->PayType != variant) continue;
    // Free comes before paid within a row. A player who takes both rewards of level 5 here finds 5
    // twice in receiveIds, once for each.
    for (const bool isPay : {false, true}) {
      if (!Claimable(player, *row, isPay)) continue;
      const Assets reward = Take(player, *row, isPay);
      all.insert(all.end(), reward.begin(), reward.end());
      reply.receiveIds.push_back(row->Level);
    }
  }
  Require(!all.empty(), kBadRequest, "nothing to claim");
  reply.assets = ToMessages(all);
  Report(player);
}

bool IsFund(Player& player, int purchaseId) {
  const auto config = Config(player);
  return config && config->PurchaseID == purchaseId;
}

void RefuseASecondFund(Player& player, OfferAsked& asked) {
  // Other purchases pass through untouched, with or without a config row.
  if (!IsFund(player, asked.purchaseId)) return;
  Require(!player.Part<LevelFund>().isPay, kLimitReached, "the fund is bought already");
}

void RecordTheFund(Player& player, OrderPaid& paid) {
  if (!IsFund(player, paid.purchaseId)) return;
  LevelFund& fund = player.Part<LevelFund>();
  fund.isPay = true;
  // With no 1 recorded yet, this stores the Type configured now. If that is 1, the buyer keeps
  // variant 1 even when the config row changes later.
  fund.payType = Variant(player);
  Report(player);
}

void SendAtLogin(Player& player, Login&) { Report(player); }

const Feature kLevelFund("level_fund", [](Registry& registry) {
  registry.Route(ClaimOnce);
  registry.Route(ClaimAll);
  registry.On(SendAtLogin);
  registry.On(RefuseASecondFund);
  registry.On(RecordTheFund);
});

}  // namespace
}  // namespace sandbox
