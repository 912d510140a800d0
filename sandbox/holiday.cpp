// The holiday, while it runs: a gift a day, in row order, claimed free. A claimed gift's next one
// waits for the daily reset; a gift left at the reset is lost and the next is ready at once. The
// triple purchase triples every gift claimed after it. The holiday's pavilion stands on the home
// island while it runs, and is gone at the first login after it.
#include "sandbox/holiday.h"

#include "protos/festival.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/HolidayActivity.h"

namespace sandbox {
namespace {

using thornvale::HolidayActivity_Data;
using thornvale::HolidayActivity_RewardGroups;

constexpr int kHoliday = 22;
constexpr int kTriple = 3;
// On the grass beside the crop plots, in front of the coop and clear of the path before it, where
// a pavilion raised in play can be put down.
constexpr int kPavilionX = 34;
constexpr int kPavilionY = 138;

int FirstGift(Player& player, int groupId) {
  for (const auto& row : player.Rows<HolidayActivity_RewardGroups>()) {
    if (row->GroupId == groupId) return row->ID;
  }
  return 0;
}

bool IsGift(Player& player, const HolidayRun& run, int id) {
  const auto row = player.FindRow<HolidayActivity_RewardGroups>(id);
  return row && row->GroupId == run.groupId;
}

// The resets that have passed since the state was last seen.
void PassResets(Player& player, HolidayRun& run) {
  for (; run.day < player.Today(); ++run.day) {
    if (run.claimable) ++run.curGiftId;
    run.claimable = true;
  }
}

// The term's gifts; none while the holiday does not run or its group has no gifts.
HolidayRun* Settle(Player& player) {
  const auto term = RunningActivity(player, kHoliday);
  if (!term) return nullptr;
  HolidayRun& run = player.Part<HolidayRun>();
  if (run.term != term->icon) {
    run = {.term = term->icon, .groupId = term->giftGroupId, .day = player.Today()};
    run.curGiftId = FirstGift(player, run.groupId);
  }
  PassResets(player, run);
  return &run;
}

// The pavilion of the holiday's group, while the holiday runs; 0 otherwise.
int PavilionOf(Player& player) {
  const auto term = RunningActivity(player, kHoliday);
  const auto row = term ? player.FindRow<HolidayActivity_Data>(term->giftGroupId) : nullptr;
  return row ? row->BuildingId : 0;
}

// A holiday may begin while the player looks at the island, and its pavilion then goes down on the
// map at once.
void RaisePavilion(Player& player, Asked asked) {
  const int pavilion = PavilionOf(player);
  if (pavilion <= 0 || !IslandBuildingsOfKind(player, kHomeIsland, pavilion).empty()) return;
  PlaceAtOnce(player, AddHomeBuilding(player, pavilion, kPavilionX, kPavilionY, asked));
}

// Each answer of the gifts tells of the pavilion that stands, which the client would else go
// without until its next login when the reply that told of its raising was lost.
void TellOfPavilion(Player& player) {
  const int pavilion = PavilionOf(player);
  if (pavilion > 0) TellAgainOfKind(player, pavilion);
}

// Every pavilion of a holiday that no longer runs.
void TakeDownPavilions(Player& player) {
  const int running = PavilionOf(player);
  for (const auto& row : player.Rows<HolidayActivity_Data>()) {
    if (row->BuildingId <= 0 || row->BuildingId == running) continue;
    for (const auto& pavilion : IslandBuildingsOfKind(player, kHomeIsland, row->BuildingId))
      RemoveBuilding(player, pavilion->sid);
  }
}

void AtLogin(Player& player, Login&) {
  TakeDownPavilions(player);
  RaisePavilion(player, Asked::AtLogin);
}

// A holiday that begins during play puts its pavilion down as the client first asks for the gifts.
void SendGifts(Player& player, const protos::TryHolidayGiftDatas_C&,
               protos::TryHolidayGiftDatas_S& reply) {
  const HolidayRun* run = Settle(player);
  Require(run != nullptr, kLocked, "the holiday is not running");
  RaisePavilion(player, Asked::InPlay);
  TellOfPavilion(player);
  reply.curGiftId = run->curGiftId;
  reply.curGiftState = run->claimable ? 1 : 0;
  reply.rewardTriple = run->rewardTriple;
  reply.oldUserLevel = 0;
}

void ClaimGift(Player& player, const protos::TryGetHolidayGift_C& request,
               protos::TryGetHolidayGift_S& reply) {
  HolidayRun* run = Settle(player);
  Require(run != nullptr, kLocked, "the holiday is not running");
  Require(request.GiftId == run->curGiftId && IsGift(player, *run, run->curGiftId), kNotReady,
          "not the current gift");
  Require(run->claimable, kNotReady, "the gift waits for the next day");
  Assets gift =
      ParseAssets(player.Row<HolidayActivity_RewardGroups>(run->curGiftId)->NewUserRewards);
  if (run->rewardTriple > 1) {
    for (auto& item : gift) item.num *= kTriple;
  }
  Grant(player, gift);
  ++run->curGiftId;
  run->claimable = false;
  reply.GiftId = request.GiftId;
}

void RecordTriple(Player& player, OrderPaid& paid) {
  HolidayRun* run = Settle(player);
  if (!run) return;
  const auto row = player.FindRow<HolidayActivity_Data>(run->groupId);
  if (row && row->PurchaseId == paid.purchaseId) run->rewardTriple = row->RewardTriple;
}

void RefuseSecondTriple(Player& player, OfferAsked& asked) {
  const HolidayRun* run = Settle(player);
  if (!run) return;
  const auto row = player.FindRow<HolidayActivity_Data>(run->groupId);
  if (row && row->PurchaseId == asked.purchaseId)
    Require(run->rewardTriple <= 1, kLimitReached, "the gifts are tripled already");
}

const Feature kHolidayFeature("holiday", [](Registry& registry) {
  registry.On(AtLogin);
  registry.On(RecordTriple);
  registry.On(RefuseSecondTriple);
  registry.Route(SendGifts);
  registry.Route(ClaimGift);
});

}  // namespace
}  // namespace sandbox
