// The lucky wheel: while activity 10 runs, a spin takes one ticket and wins a prize drawn by the
// weights of LuckyWheel_Reward. The wins are kept for the history, and the gift package bought in
// the store is counted against its limit.
#include "sandbox/lucky_wheel.h"

#include <algorithm>

#include "protos/luck_wheel.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/LuckyWheel.h"

namespace sandbox {
namespace {

constexpr int kLuckyWheel = 10;

// Null when the table has no row 1. IsPackage takes that as no match, so the handlers look the row
// up again only once it is known to exist.
Ref<thornvale::LuckyWheel_GiftPackage> Package(Player& player) {
  return player.FindRow<thornvale::LuckyWheel_GiftPackage>(1);
}

bool IsPackage(Player& player, int purchaseId) {
  const auto package = Package(player);
  return package && package->PurchaseId == purchaseId;
}

void Spin(Player& player, const protos::LuckWheel::Turn_C&, protos::LuckWheel::Turn_S& reply) {
  Require(static_cast<bool>(RunningActivity(player, kLuckyWheel)), kLocked,
          "the lucky wheel does not run");
  const auto data = player.Row<thornvale::LuckyWheel_Data>(1);
  Pay(player, Items(data->UseItemId, 1));
  // The two lists are filled in step, so an index drawn from the weights fits the rows. The row
  // with Id 0 is left out of both.
  std::vector<Ref<thornvale::LuckyWheel_Reward>> rows;
  std::vector<int> weights;
  for (const auto& row : player.Rows<thornvale::LuckyWheel_Reward>()) {
    if (row->Id == 0) continue;
    rows.push_back(row);
    // A weight below 1 counts as 1, so each listed prize can come up: 0, 3 and 6 become 1, 3 and 6
    // parts of 10.
    weights.push_back(std::max(row->Weight, 1));
  }
  Require(!rows.empty(), kBadRequest, "the wheel has no prizes");
  const auto won = rows.at(player.PickWeighted(weights).value_or(0));
  Grant(player, ParseAssets(won->Reward));
  // One record serves both the history and the reply, so the two show the same time.
  const LuckyWheelSpins::Win win{.rewardId = won->Id, .time = player.Now()};
  player.Part<LuckyWheelSpins>().wins.push_back(win);
  reply.LuckWheelReward = MakeRef<protos::LuckWheel::LuckWheelReward>();
  reply.LuckWheelReward->reawrdId = win.rewardId;
  reply.LuckWheelReward->time = win.time;
}

void SendHistory(Player& player, const protos::LuckWheel::GetAllSelfDates_C&,
                 protos::LuckWheel::GetAllSelfDates_S& reply) {
  const LuckyWheelSpins& spins = player.Part<LuckyWheelSpins>();
  // Oldest first, as Spin appends each win at the end.
  for (const auto& win : spins.wins) {
    const auto record = MakeRef<protos::LuckWheel::LuckWheelReward>();
    record->reawrdId = win.rewardId;
    record->time = win.time;
    reply.LuckWheelRewards.push_back(record);
  }
  reply.giftCount = spins.giftCount;
}

void RefuseASoldOutPackage(Player& player, OfferAsked& asked) {
  if (!IsPackage(player, asked.purchaseId)) return;
  // With a MaxCount of 3, the package is offered at counts 0, 1 and 2 and refused at 3. Asking
  // does not raise the count; a paid order does.
  Require(player.Part<LuckyWheelSpins>().giftCount < Package(player)->MaxCount, kLimitReached,
          "the lucky wheel's gift package is sold out");
}

void SellPackage(Player& player, OrderPaid& paid) {
  if (!IsPackage(player, paid.purchaseId)) return;
  // Raised before it is read, so the first purchase reports a payCount of 1.
  const int bought = ++player.Part<LuckyWheelSpins>().giftCount;
  // The reward is handed over in the order's result; this handler does not call Grant itself.
  paid.result.added = ParseAssets(Package(player)->Reward);
  paid.result.json = "{\"payCount\":" + std::to_string(bought) + "}";
}

const Feature kLuckyWheelFeature("lucky_wheel", [](Registry& registry) {
  registry.Route(Spin);
  registry.Route(SendHistory);
  registry.On(RefuseASoldOutPackage);
  registry.On(SellPackage);
});

}  // namespace

}  // namespace sandbox
