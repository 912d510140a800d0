// Grow gifts: store offers granted when the era level reaches theirs, sold once each until they
// end. The server's own setting lists them as "eraLevel_purchaseId|..." and gives how long each
// stays on offer.
#include <algorithm>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/offer_records.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

constexpr int kUnlockRow = 163;
constexpr char kOffersKey[] = "GrowGift_Offers";
constexpr char kSecondsKey[] = "GrowGift_Seconds";

struct Offer {
  int level = 0;
  int purchaseId = 0;
  int64_t endTime = 0;  // Unix milliseconds; 0 never ends.

  void Fields(auto& visit) {
    visit("level", level);
    visit("purchaseId", purchaseId);
    visit("endTime", endTime);
  }
};

// Offers enter live in GrantReached and leave it by ending in DropEnded or by being bought or
// claimed in Drop. grantedUpTo keeps those that left from being granted again.
struct GrowGifts {
  static constexpr char kName[] = "grow_gifts";
  int grantedUpTo = 0;  // The era level whose offers were granted last.
  std::vector<Offer> live;

  void Fields(auto& visit) {
    visit("grantedUpTo", grantedUpTo);
    visit("live", live);
  }
};

std::string Setting(Player& player, std::string_view key) {
  return CommonSetting(player, key).value_or("");
}

// The configured offers, by era level and purchase row.
std::vector<Offer> Configured(Player& player) {
  std::vector<Offer> offers;
  for (const std::string& entry : engine::Split(Setting(player, kOffersKey), '|')) {
    const auto parts = engine::Split(entry, '_');
    // An entry that doesn't split into exactly two parts is skipped, so "3_501|4" yields one
    // offer, level 3 with purchase row 501.
    if (parts.size() != 2) continue;
    offers.push_back({engine::ParseInt(parts.at(0)), engine::ParseInt(parts.at(1)), 0});
  }
  return offers;
}

// Rebuilds the whole list from the live offers. Clearing it first keeps a second call on the same
// updates from listing an offer twice.
void Send(Player& player) {
  auto& list = player.updates->ageLevelPurchaseIdBean;
  list.clear();
  for (const Offer& offer : player.Part<GrowGifts>().live) {
    auto bean = MakeRef<protos::AgeLevelPurchaseIdBean>();
    bean->level = offer.level;
    bean->purchaseId = offer.purchaseId;
    bean->endTime = offer.endTime;
    list.push_back(bean);
  }
}

// An offer whose endTime equals the current time has already ended. The result tells Settle
// whether the list changed.
bool DropEnded(Player& player) {
  return std::erase_if(player.Part<GrowGifts>().live, [&](const Offer& offer) {
           return offer.endTime != 0 && offer.endTime <= player.Now();
         }) > 0;
}

// Each era level reached past the unlock grants its offers once.
bool GrantReached(Player& player) {
  const auto unlock = player.FindRow<thornvale::Unlock_Data>(kUnlockRow);
  const int era = Profile(player).ageLevel;
  GrowGifts& gifts = player.Part<GrowGifts>();
  // Below the unlock level grantedUpTo stays as it is, so the offers of the eras passed meanwhile
  // are all granted once the unlock is reached.
  if (!unlock || era < unlock->Level || era <= gifts.grantedUpTo) return false;
  const int64_t seconds = engine::ParseInt(Setting(player, kSecondsKey));
  bool granted = false;
  for (Offer offer : Configured(player)) {
    // With grantedUpTo at 3 and the era at 5, offers of levels 4 and 5 are granted together, while
    // those of 3 and 6 are passed over.
    if (offer.level <= gifts.grantedUpTo || offer.level > era) continue;
    // The time on offer runs from this grant, not from a shared date. A setting of zero or less
    // gives an offer without end.
    offer.endTime = seconds > 0 ? player.Now() + seconds * kSecondMs : 0;
    gifts.live.push_back(offer);
    granted = true;
  }
  // Moves up even when no offer matched, so an offer configured later for a level already passed
  // is not granted to this player.
  gifts.grantedUpTo = era;
  return granted;
}

void Settle(Player& player, BeforeReply&) {
  const bool dropped = DropEnded(player);
  // GrantReached stands first because || would skip it whenever an offer had just been dropped.
  if (GrantReached(player) || dropped) Send(player);
}

void SendAtLogin(Player& player, Login&) {
  DropEnded(player);
  GrantReached(player);
  Send(player);
}

// Asks the setting, not the live offers, so that a grow gift already sold or ended is still
// recognised and refused, while other purchases pass untouched.
bool IsGrowGift(Player& player, int purchaseId) {
  const auto configured = Configured(player);
  return std::ranges::any_of(configured,
                             [&](const Offer& offer) { return offer.purchaseId == purchaseId; });
}

void RefuseWhatIsNotOffered(Player& player, OfferAsked& asked) {
  if (!IsGrowGift(player, asked.purchaseId)) return;
  // An offer may have ended since the last settling, so the ended ones go before the check.
  DropEnded(player);
  const auto& live = player.Part<GrowGifts>().live;
  Require(std::ranges::any_of(
              live, [&](const Offer& offer) { return offer.purchaseId == asked.purchaseId; }),
          kBadRequest, "the grow gift is not on offer");
}

void Drop(Player& player, int purchaseId) {
  if (!IsGrowGift(player, purchaseId)) return;
  std::erase_if(player.Part<GrowGifts>().live,
                [&](const Offer& offer) { return offer.purchaseId == purchaseId; });
  Send(player);
}

void DropBought(Player& player, OrderPaid& paid) { Drop(player, paid.purchaseId); }
void DropClaimed(Player& player, FreeGiftClaimed& claimed) { Drop(player, claimed.purchaseId); }

const Feature kGrowGifts("grow_gifts", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.On(Settle);
  registry.On(RefuseWhatIsNotOffered);
  registry.On(DropBought);
  registry.On(DropClaimed);
});

}  // namespace
}  // namespace sandbox
