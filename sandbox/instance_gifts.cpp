// The three-and-one gift: while its activity runs, each stage sells its gifts once each, and the
// stage's own reward comes with the last of them; then the next stage follows, until none is left.
// An island's biology gifts are sold while the island's duplicate runs, each up to its limit a run.
// Every purchase of an instance gift is counted for the store activity of its run.
#include <algorithm>
#include <map>
#include <set>

#include "engine/base/parse.h"
#include "protos/activity.h"
#include "protos/offer_records.h"
#include "sandbox/activities.h"
#include "sandbox/duplicates.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/Instance.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::ShopMall_DuplicateActivity;

// The activity type by which the run is looked up, and which its purchase counts are sent under.
constexpr int kThreeAndOne = 45;
// Source tells the two kinds of gift apart in the shared ShopMall_DuplicateActivity table, so a
// purchase is handled either as a stage gift or as a biology gift, not as both.
constexpr int kStageSource = 4;
constexpr int kBiologySource = 2;
constexpr int kBiologyGift = 1;
constexpr int kDuplicateActivity = 2;
// Stored as the current stage when no stage is left, and sent to the client like that, so no real
// stage may have this number.
constexpr int kFinished = -1;

// StagesOf replaces the whole struct when a new run starts, so a field added here is reset along
// with the others.
struct Stages {
  int64_t term = 0;  // The start of the run the stages belong to.
  int current = 0;
  // Row ids of the gifts bought in this run. Those of passed stages stay in the list.
  std::vector<int> paid;
  std::map<int, int> bought;  // By purchase id, for the run's store activity.

  void Fields(auto& visit) {
    visit("term", term);
    visit("current", current);
    visit("paid", paid);
    visit("bought", bought);
  }
};

// The stages hold one run at a time, while the biology counts are kept apart by run. A new
// duplicate run therefore needs no reset: its id simply has no counts yet.
struct InstanceGifts {
  static constexpr char kName[] = "instance_gifts";
  Stages stages;
  // The biology gifts bought, by the server id of the duplicate's run, then by purchase id.
  std::map<int, std::map<int, int>> biologyBought;

  void Fields(auto& visit) {
    visit("stages", stages);
    visit("biologyBought", biologyBought);
  }
};

// Rows without a stage are dropped here, so the callers can parse StageID without a check.
std::vector<Ref<ShopMall_DuplicateActivity>> StageGifts(Player& player) {
  std::vector<Ref<ShopMall_DuplicateActivity>> gifts;
  for (const auto& row : player.Rows<ShopMall_DuplicateActivity>()) {
    if (row->Source == kStageSource && !row->StageID.empty()) gifts.push_back(row);
  }
  return gifts;
}

// The set makes the numbers distinct and ascending: gifts of stages 2, 1, 1 and 3 give 1, 2, 3.
// StagesOf takes the front as the first stage and NextStage does a binary search, so both need
// this order.
std::vector<int> StageNumbers(Player& player) {
  std::set<int> numbers;
  for (const auto& gift : StageGifts(player)) numbers.insert(engine::ParseInt(gift->StageID));
  return {numbers.begin(), numbers.end()};
}

std::vector<Ref<ShopMall_DuplicateActivity>> GiftsOf(Player& player, int stage) {
  auto gifts = StageGifts(player);
  std::erase_if(gifts,
                [stage](const auto& gift) { return engine::ParseInt(gift->StageID) != stage; });
  return gifts;
}

// A new run starts at the first stage with nothing paid.
Stages& StagesOf(Player& player, const protos::ActivityInfo& run) {
  Stages& stages = player.Part<InstanceGifts>().stages;
  // The reset happens when the stages are first used in a run, whichever handler comes first.
  // Handlers should reach them through this function, or they may see the last run's progress.
  if (stages.term != run.startTime) {
    const auto numbers = StageNumbers(player);
    stages = {run.startTime, numbers.empty() ? kFinished : numbers.front(), {}, {}};
  }
  return stages;
}

// Tells the client twice: the stage record is set in its own field, while the purchase counts are
// appended to a list that the biology gifts' counts also go to.
void Send(Player& player, const protos::ActivityInfo& run) {
  const Stages& stages = StagesOf(player, run);
  auto record = MakeRef<protos::Instance3In1GiftBean>();
  const auto gifts = StageGifts(player);
  // The first gift's duplicate stands for the whole activity, so all stage gifts should name the
  // same one.
  record->instanceId = gifts.empty() ? 0 : gifts.front()->DuplicateID;
  record->aid = run.icon;
  record->curStageId = stages.current;
  record->alreadyPayId = stages.paid;
  player.updates->instance3In1GiftBean = record;
  auto counts = MakeRef<protos::IAPActivityBean>();
  counts->activityId = run.icon;
  counts->activityType = kThreeAndOne;
  counts->instanceId = record->instanceId;
  for (const auto& [purchaseId, buyNum] : stages.bought) {
    auto gift = MakeRef<protos::IAPActivityGiftBean>();
    gift->purchaseId = purchaseId;
    gift->buyNum = buyNum;
    counts->iapGiftList.push_back(gift);
  }
  player.updates->iapActivityDatas.push_back(counts);
}

// The table is searched by purchase id, so a gift's ID can be used as the purchase id in the
// counts. Null means the purchase is no stage gift, and the handlers then leave it alone.
Ref<ShopMall_DuplicateActivity> StageGiftOf(Player& player, int purchaseId) {
  const auto row = player.FindRow<ShopMall_DuplicateActivity>(purchaseId);
  return row && row->Source == kStageSource ? row : nullptr;
}

// A gift is sold only in its stage while the run lasts, once.
void RefuseWhatIsNotThisStage(Player& player, OfferAsked& asked) {
  const auto gift = StageGiftOf(player, asked.purchaseId);
  if (!gift) return;
  const auto run = RunningActivity(player, kThreeAndOne);
  Require(run != nullptr, kNotFound, "the three-and-one gift does not run");
  // Fetching the stages first lets the first purchase of a new run be checked against its first
  // stage, not the stage where the last run stopped.
  const Stages& stages = StagesOf(player, *run);
  Require(engine::ParseInt(gift->StageID) == stages.current, kNotReady, "not the current stage");
  Require(std::ranges::find(stages.paid, gift->ID) == stages.paid.end(), kLimitReached,
          "bought already");
}

// Takes the next greater number, so gaps do no harm: with stages 1, 2 and 5, stage 2 leads to 5,
// and 5 leads to kFinished.
void NextStage(Player& player, Stages& stages) {
  const auto numbers = StageNumbers(player);
  const auto next = std::ranges::upper_bound(numbers, stages.current);
  stages.current = next == numbers.end() ? kFinished : *next;
}

void TakeBought(Player& player, OrderPaid& paid) {
  const auto gift = StageGiftOf(player, paid.purchaseId);
  if (!gift) return;
  const auto run = RunningActivity(player, kThreeAndOne);
  // The order is already paid, so a run that ended in the meantime is passed over without a
  // refusal, and nothing is counted.
  if (!run) return;
  Stages& stages = StagesOf(player, *run);
  stages.paid.push_back(gift->ID);
  ++stages.bought[gift->ID];
  // These are the gifts of the stage being bought from, so they must be fetched before NextStage
  // changes the current stage.
  const auto stageGifts = GiftsOf(player, stages.current);
  // With gifts 11, 12 and 13 in the stage, paying 11 and 12 leaves it open, and 13 completes it,
  // in whatever order they were bought.
  const bool complete = std::ranges::all_of(stageGifts, [&](const auto& row) {
    return std::ranges::find(stages.paid, row->ID) != stages.paid.end();
  });
  if (complete) {
    for (const auto& row : stageGifts) {
      if (!row->StageReward.empty()) {
        // The reward travels in the order's result and is not granted here. The loop stops at the
        // first row that has one, so a reward repeated on several rows of the stage is given once.
        paid.result.added = ParseAssets(row->StageReward);
        break;
      }
    }
    NextStage(player, stages);
  }
  // Sent after the stage may have moved on, so the client learns of the next stage together with
  // the purchase.
  Send(player, *run);
}

Ref<ShopMall_DuplicateActivity> BiologyGiftOf(Player& player, int purchaseId) {
  const auto row = player.FindRow<ShopMall_DuplicateActivity>(purchaseId);
  return row && row->Source == kBiologySource && row->BiologyType == kBiologyGift ? row : nullptr;
}

// The run of the duplicate that the gift's island belongs to.
Ref<protos::ActivityInfo> RunOfIsland(Player& player, int island) {
  // An island with a main instance shares that one's run: if island 302 names 300, the run of 300
  // is returned. An island without a row, or with no main instance, is looked up by its own id.
  const auto row = player.FindRow<thornvale::Instance_Data>(island);
  return DuplicateRunOf(player, row && row->MainInstance > 0 ? row->MainInstance : island);
}

int BiologyLimit(Player& player, int purchaseId) {
  const auto row = player.FindRow<thornvale::ShopMall_Purchase>(purchaseId);
  // A missing row or a BuyNum of 0 still allows one purchase.
  return row ? std::max(row->BuyNum, 1) : 1;
}

void SendBiologyCounts(Player& player, const protos::ActivityInfo& run) {
  // Looked up with find, so that a login does not add an empty entry for each run that the player
  // bought nothing in.
  const auto bought = player.Part<InstanceGifts>().biologyBought.find(run.icon);
  if (bought == player.Part<InstanceGifts>().biologyBought.end()) return;
  auto counts = MakeRef<protos::IAPActivityBean>();
  counts->activityId = run.icon;
  counts->activityType = kDuplicateActivity;
  counts->instanceId = run.instanceId;
  for (const auto& [purchaseId, buyNum] : bought->second) {
    auto gift = MakeRef<protos::IAPActivityGiftBean>();
    gift->purchaseId = purchaseId;
    gift->buyNum = buyNum;
    counts->iapGiftList.push_back(gift);
  }
  player.updates->iapActivityDatas.push_back(counts);
}

void RefuseBiologyGiftOffSale(Player& player, OfferAsked& asked) {
  const auto gift = BiologyGiftOf(player, asked.purchaseId);
  if (!gift) return;
  const auto run = RunOfIsland(player, gift->DuplicateID);
  Require(run != nullptr, kNotFound, "the island's duplicate does not run");
  const auto& bought = player.Part<InstanceGifts>().biologyBought[run->icon];
  const auto count = bought.find(gift->ID);
  // With a limit of 3, a count of 2 lets the purchase through and a count of 3 refuses it.
  Require(count == bought.end() || count->second < BiologyLimit(player, gift->ID), kLimitReached,
          "bought as often as it is sold");
}

void TakeBiologyGiftBought(Player& player, OrderPaid& paid) {
  const auto gift = BiologyGiftOf(player, paid.purchaseId);
  if (!gift) return;
  const auto run = RunOfIsland(player, gift->DuplicateID);
  if (!run) return;
  // Both maps create what is missing, and a new count starts at 0, so the first purchase makes it
  // 1.
  ++player.Part<InstanceGifts>().biologyBought[run->icon][gift->ID];
  SendBiologyCounts(player, *run);
}

void SendAtLogin(Player& player, Login&) {
  if (const auto run = RunningActivity(player, kThreeAndOne)) Send(player, *run);
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType != kDuplicateActivity) continue;
    const auto run = DuplicateRunOf(player, activity->instanceId);
    // The duplicate's run is looked up from the schedule entry, and the ids are compared so that
    // an entry other than the running one sends nothing.
    if (run && run->icon == activity->icon) SendBiologyCounts(player, *run);
  }
}

void SendOnStart(Player& player, BeforeReply& reply) {
  // A refresh of the activities can be the first request after a run has begun, so the stages are
  // sent again with it. The biology counts are not; they go out at login and after a purchase.
  if (reply.requestId != protos::RefreshActivity_C::kId) return;
  if (const auto run = RunningActivity(player, kThreeAndOne)) Send(player, *run);
}

// Each kind of gift has a pair of handlers, one that refuses when a purchase is asked for and one
// that counts it when paid. Both of a pair use the same lookup, so they agree on which purchases
// are theirs.
const Feature kInstanceGifts("instance_gifts", [](Registry& registry) {
  registry.On(RefuseWhatIsNotThisStage);
  registry.On(TakeBought);
  registry.On(RefuseBiologyGiftOffSale);
  registry.On(TakeBiologyGiftBought);
  registry.On(SendAtLogin);
  registry.On(SendOnStart);
});

}  // namespace
}  // namespace sandbox
