// The first-purchase gifts. The three-day gift: day 1 is bought, day 2 can be collected from the
// next daily reset and day 3 from the one after, each once. The older gift: a pack on each side,
// as the server's setting lists them ("giftId_site_purchaseId_picture|..."), each sold once while
// the offer runs its hours from the first time it was shown.
#include <algorithm>
#include <set>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/gift.h"
#include "protos/login.h"
#include "protos/login_data.h"
#include "protos/offer_records.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/IceBreakGiftNew.h"

namespace sandbox {
namespace {

using thornvale::IceBreakGiftNew_Data;

// Only rows that carry both this group and this tag make up the three-day gift, and ListDays sends
// the same two numbers to the client.
constexpr int kGroup = 1;
constexpr int kTag = 1;
constexpr int kFirstDay = 1;
// StateOf tests for this value before it uses boughtOn as a day. Left in the sum, -1 would open
// day 2 from day 0 on, since -1 + 2 - 1 is 0.
constexpr int64_t kNeverBought = -1;
// Goes to the client as the end time, and SidesRunning reads it as an offer without an end.
constexpr int64_t kNoCountdown = -1;
// The numbers are sent as they stand in each record's state, so they must stay what the client
// expects.
enum DayState { kLock = 1, kReveive = 2, kComplete = 3 };
constexpr char kSidesKey[] = "IceGift_Sides";
constexpr char kHoursKey[] = "IceGift_Hours";

// Both gifts keep their state here, the three-day gift in the first two fields and the older one
// in the last two. The state of a day is not stored: StateOf works it out from boughtOn, received
// and today's date.
struct IceGifts {
  static constexpr char kName[] = "ice_gifts";
  int64_t boughtOn = kNeverBought;  // The day on which day 1 was bought.
  std::set<int> received;           // The free days collected.
  int64_t shownSince = 0;           // When the older gift was first shown, in milliseconds.
  std::set<int> sidesBought;        // The older gift's packs bought, by gift id.

  void Fields(auto& visit) {
    visit("boughtOn", boughtOn);
    visit("received", received);
    visit("shownSince", shownSince);
    visit("sidesBought", sidesBought);
  }
};

// The rows keep the table's order, and IsFirstDayPurchase takes the front one as the day that is
// bought, so day 1 has to come first in the table.
std::vector<Ref<IceBreakGiftNew_Data>> Days(Player& player) {
  std::vector<Ref<IceBreakGiftNew_Data>> days;
  for (const auto& row : player.Rows<IceBreakGiftNew_Data>()) {
    if (row->groupID == kGroup && row->tag == kTag) days.push_back(row);
  }
  return days;
}

// Day 1 goes from locked straight to complete, because buying it is what delivers it. Only the
// later days pass through kReveive, and only those are looked up in received.
int StateOf(Player& player, int day) {
  const IceGifts& gifts = player.Part<IceGifts>();
  if (day == kFirstDay) return gifts.boughtOn == kNeverBought ? kLock : kComplete;
  if (gifts.received.contains(day)) return kComplete;
  // Bought on day 100, day 2 opens at 100 + 2 - 1 = 101 and day 3 at 102. The test is "at or
  // after", so a day that was not collected in time stays collectable.
  const bool come = gifts.boughtOn != kNeverBought && player.Today() >= gifts.boughtOn + day - 1;
  return come ? kReveive : kLock;
}

// The record's giftId is the day number, the same number that CollectDay gets back as the
// request's giftId.
Ref<protos::iceBreakingData> Record(Player& player, int day) {
  auto record = MakeRef<protos::iceBreakingData>();
  record->giftId = day;
  record->state = StateOf(player, day);
  return record;
}

std::vector<Ref<protos::iceBreakingData>> Records(Player& player) {
  std::vector<Ref<protos::iceBreakingData>> records;
  for (const auto& row : Days(player)) records.push_back(Record(player, row->day));
  return records;
}

// Shown until every day has been taken.
bool IsShown(Player& player) {
  const auto days = Days(player);
  // Day 1 counts as untaken while it is locked, so the gift shows before the purchase too.
  return !days.empty() && std::ranges::any_of(days, [&](const auto& row) {
    return StateOf(player, row->day) != kComplete;
  });
}

void ListDays(Player& player, const protos::getAllIcebreakingGiftDataNew_C&,
              protos::getAllIcebreakingGiftDataNew_S& reply) {
  reply.data = Records(player);
  reply.isShow = IsShown(player);
  reply.groupId = kGroup;
  reply.tag = kTag;
  reply.refreshTime = player.NextDayMs();
}

void CollectDay(Player& player, const protos::tryGetRewardData_C& request,
                protos::tryGetRewardData_S& reply) {
  const auto days = Days(player);
  // Day 1 is left out of the search, so it can't be collected for free by asking for it.
  const auto row = std::ranges::find_if(
      days, [&](const auto& day) { return day->day == request.giftId && day->day != kFirstDay; });
  Require(row != days.end(), kBadRequest, "no such free day");
  // StateOf covers both refusals: a day that has not come is kLock, and one already collected is
  // kComplete.
  Require(StateOf(player, request.giftId) == kReveive, kLimitReached,
          "the day cannot be collected");
  const Assets contents = ParseAssets((*row)->itemContent);
  Grant(player, contents);
  // The day has to be noted before the record is built, so that the reply shows it as complete and
  // isShow turns false with the last day. It also makes a second request fail the check above.
  player.Part<IceGifts>().received.insert(request.giftId);
  reply.data = Record(player, request.giftId);
  reply.isShow = IsShown(player);
  reply.assets = ToMessages(contents);
  reply.refreshTime = player.NextDayMs();
}

bool IsFirstDayPurchase(Player& player, int purchaseId) {
  const auto days = Days(player);
  return !days.empty() && days.front()->PurchaseID == purchaseId;
}

// ---- The older gift ----

std::string Setting(Player& player, std::string_view key) {
  return CommonSetting(player, key).value_or("");
}

// The setting is parsed anew on each call, so a changed setting takes effect at once. Bought packs
// are remembered by gift id, which therefore must not be reused for another pack.
std::vector<Ref<protos::iceBreakingInfo>> Sides(Player& player) {
  std::vector<Ref<protos::iceBreakingInfo>> sides;
  for (const std::string& entry : engine::Split(Setting(player, kSidesKey), '|')) {
    // The picture's name may hold "_" itself: it is all that follows the third field.
    const auto parts = engine::Split(entry, '_');
    // A short entry is skipped, since the fields below are read with at(), which throws when one
    // is absent.
    if (parts.size() < 4) continue;
    auto side = MakeRef<protos::iceBreakingInfo>();
    side->giftId = engine::ParseInt(parts.at(0));
    side->site = engine::ParseInt(parts.at(1));
    side->purchase_id = engine::ParseInt(parts.at(2));
    // The 3 stands for the three separators. In "7_1_305_ice_pack" the fields take 1 + 1 + 3
    // characters, so the picture starts at position 8 and is "ice_pack".
    side->json_info =
        entry.substr(parts.at(0).size() + parts.at(1).size() + parts.at(2).size() + 3);
    sides.push_back(side);
  }
  return sides;
}

// Asking for the end can also start the countdown: the first call with positive hours stores the
// present time. ListSides and the purchase check both come through here.
int64_t SidesEnd(Player& player) {
  const int64_t hours = engine::TryParseInt(Setting(player, kHoursKey)).value_or(0);
  if (hours <= 0) return kNoCountdown;
  IceGifts& gifts = player.Part<IceGifts>();
  // Zero means not shown yet. Only the start is stored, so a later change of the hours moves the
  // end for players whose countdown already runs.
  if (gifts.shownSince == 0) gifts.shownSince = player.Now();
  return gifts.shownSince + hours * kHourMs;
}

bool SidesRunning(Player& player) {
  const int64_t end = SidesEnd(player);
  // The offer is over at the very millisecond of its end.
  return end == kNoCountdown || end > player.Now();
}

std::vector<Ref<protos::iceBreakingInfo>> SidesOnOffer(Player& player) {
  std::vector<Ref<protos::iceBreakingInfo>> offered;
  if (!SidesRunning(player)) return offered;
  for (const auto& side : Sides(player)) {
    if (!player.Part<IceGifts>().sidesBought.contains(side->giftId)) offered.push_back(side);
  }
  return offered;
}

// Searches all listed packs, bought or expired ones included. The purchase check can thus tell a
// pack that is off offer from a purchase that is none of this gift's, and a payment that arrives
// after the end is still recorded.
Ref<protos::iceBreakingInfo> SideSelling(Player& player, int purchaseId) {
  for (const auto& side : Sides(player)) {
    if (side->purchase_id == purchaseId) return side;
  }
  return nullptr;
}

void ListSides(Player& player, const protos::getAllIceBreakingGiftInfo_C&,
               protos::getAllIceBreakingGiftInfo_S& reply) {
  // Once the offer has run out the list is empty, while endTime still names the past end.
  reply.info = SidesOnOffer(player);
  reply.endTime = SidesEnd(player);
}

// ---- Both ----

void RefuseWhatIsNotOnOffer(Player& player, OfferAsked& asked) {
  // A purchase id that belongs to neither gift passes both checks untouched, as other features may
  // sell it.
  if (IsFirstDayPurchase(player, asked.purchaseId))
    Require(player.Part<IceGifts>().boughtOn == kNeverBought, kLimitReached,
            "the first day is bought already");
  if (const auto side = SideSelling(player, asked.purchaseId)) {
    const auto offered = SidesOnOffer(player);
    Require(std::ranges::any_of(offered,
                                [&](const auto& open) { return open->giftId == side->giftId; }),
            kLimitReached, "the pack is not on offer");
  }
}

// A bought side is left empty: the result names no pack to take its place.
void RecordPurchase(Player& player, OrderPaid& paid) {
  // The day stored here is what the opening of days 2 and 3 is counted from.
  if (IsFirstDayPurchase(player, paid.purchaseId))
    player.Part<IceGifts>().boughtOn = player.Today();
  if (const auto side = SideSelling(player, paid.purchaseId))
    player.Part<IceGifts>().sidesBought.insert(side->giftId);
}

// This message carries just the records and the show flag; the group, tag and refresh time go out
// with SendInBatch.
void SendAtLogin(Player& player, Login& login) {
  login.data.allIcebreakingGiftData = MakeRef<protos::AllIcebreakingGiftData>();
  login.data.allIcebreakingGiftData->data = Records(player);
  login.data.allIcebreakingGiftData->isShow = IsShown(player);
}

void SendInBatch(Player& player, LoginData& login) {
  auto days = MakeRef<protos::getAllIcebreakingGiftDataNew_S>();
  // ListDays is called with an empty request here, so it must not come to depend on anything in
  // the request. The batch's giftPackDataBean has to exist by now.
  ListDays(player, {}, *days);
  login.batch.giftPackDataBean->getAllIcebreakingGiftDataNew = days;
}

// A purchase passes through two handlers: RefuseWhatIsNotOnOffer when it is asked for, and
// RecordPurchase when it is paid. Neither hands out goods; within this feature only CollectDay
// grants anything.
const Feature kIceGifts("ice_gifts", [](Registry& registry) {
  registry.Route(ListDays);
  registry.Route(CollectDay);
  registry.Route(ListSides);
  registry.On(RefuseWhatIsNotOnOffer);
  registry.On(RecordPurchase);
  registry.On(SendAtLogin);
  registry.On(SendInBatch);
});

}  // namespace
}  // namespace sandbox
