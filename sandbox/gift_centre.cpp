// The gift centre's shelves: the packs of each gift type that the player's era level has reached,
// each in its slot until it ends or, bought to its limit, leaves. A free pack is taken once a day
// and keeps its slot. The shelf rows' EndTime gives how many hours a pack stays once first shown;
// empty, it renews at each daily reset.
#include <algorithm>
#include <map>

#include "engine/base/parse.h"
#include "protos/gift.h"
#include "protos/login.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "sandbox/shelves.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::GiftBag_IAPstorer;
using thornvale::GiftBag_Package;

constexpr int kDailyLimit = 1;

struct Pack {
  int bought = 0;
  int64_t countedOn = 0;  // The day on which `bought` was counted.
  int64_t endsAt = 0;     // Unix milliseconds; 0 renews at the daily reset.

  void Fields(auto& visit) {
    visit("bought", bought);
    visit("countedOn", countedOn);
    visit("endsAt", endsAt);
  }
};

struct GiftShelves {
  static constexpr char kName[] = "gift_centre";
  std::map<int, Pack> packs;  // By package id, from the first time it was shown.

  void Fields(auto& visit) { visit("packs", packs); }
};

bool IsFree(Player& player, const GiftBag_Package& package) {
  const auto row = player.FindRow<thornvale::ShopMall_Purchase>(package.purchase_id);
  return !row || row->price.find_first_not_of(' ') == std::string::npos;
}

// A free pack and a pack with a daily limit count their purchases afresh each day.
Pack& PackOf(Player& player, const GiftBag_Package& package, const GiftBag_IAPstorer& slot) {
  auto [found, added] = player.Part<GiftShelves>().packs.try_emplace(package.ID);
  Pack& pack = found->second;
  if (added) {
    const int64_t hours = engine::TryParseInt(slot.EndTime).value_or(0);
    pack.endsAt = hours > 0 ? player.Now() + hours * kHourMs : 0;
    pack.countedOn = player.Today();
  }
  const bool daily = IsFree(player, package) || package.RestrictionsTpye == kDailyLimit;
  if (daily && pack.countedOn != player.Today()) {
    pack.bought = 0;
    pack.countedOn = player.Today();
  }
  return pack;
}

bool SoldOut(Player& player, const GiftBag_Package& package, const Pack& pack) {
  return !IsFree(player, package) && package.RestrictionsNum > 0 &&
         pack.bought >= package.RestrictionsNum;
}

bool OnShelf(Player& player, const GiftBag_IAPstorer& slot) {
  const auto package = player.FindRow<GiftBag_Package>(slot.ID);
  if (!package || slot.level > Profile(player).ageLevel) return false;
  const Pack& pack = PackOf(player, *package, slot);
  return (pack.endsAt == 0 || pack.endsAt > player.Now()) && !SoldOut(player, *package, pack);
}

Ref<protos::IAPStorer> Entry(Player& player, const GiftBag_IAPstorer& slot) {
  const auto package = player.Row<GiftBag_Package>(slot.ID);
  const Pack& pack = PackOf(player, *package, slot);
  auto entry = MakeRef<protos::IAPStorer>();
  entry->id = package->ID;
  entry->bgTemplate = package->BGName;
  entry->buySum = package->RestrictionsNum;
  entry->curBuyNum = pack.bought;
  entry->endTime = pack.endsAt;
  entry->shelvesId = slot.ShelvesId;
  entry->purchaseId = package->purchase_id;
  entry->sort = package->PaiXu;
  entry->itemContent = package->itemContent;
  entry->isPay = IsFree(player, *package) && pack.bought > 0 ? 1 : 0;
  return entry;
}

std::vector<Ref<protos::IAPStorer>> Shelf(Player& player, int giftType) {
  std::vector<Ref<protos::IAPStorer>> shelf;
  for (const auto& slot : player.Rows<GiftBag_IAPstorer>()) {
    if (slot->Type == giftType && OnShelf(player, *slot)) shelf.push_back(Entry(player, *slot));
  }
  std::ranges::stable_sort(shelf, {}, [](const auto& entry) { return entry->sort; });
  return shelf;
}

// The shelf slot of the gift centre that sells that purchase row, if one does.
Ref<GiftBag_IAPstorer> SlotSelling(Player& player, int purchaseId) {
  for (const auto& slot : player.Rows<GiftBag_IAPstorer>()) {
    const auto package = player.FindRow<GiftBag_Package>(slot->ID);
    if (slot->Type == kGiftCentreShelf && package && package->purchase_id == purchaseId)
      return slot;
  }
  return nullptr;
}

void FillShelf(Player& player, ShelfAsked& asked) {
  if (asked.giftType == kGiftCentreShelf) asked.shelf.storer = Shelf(player, kGiftCentreShelf);
}

void ListSlot(Player& player, const protos::UpdateIAPStorer_C& request,
              protos::UpdateIAPStorer_S& reply) {
  reply.shelvesId = request.id;
  for (const auto& slot : player.Rows<GiftBag_IAPstorer>()) {
    if (slot->ShelvesId == request.id && OnShelf(player, *slot))
      reply.storer = Entry(player, *slot);
  }
}

void RefuseWhatIsNotOnShelf(Player& player, OfferAsked& asked) {
  const auto slot = SlotSelling(player, asked.purchaseId);
  if (!slot) return;
  Require(OnShelf(player, *slot), kLimitReached, "the pack is not on the shelf");
  const auto package = player.Row<GiftBag_Package>(slot->ID);
  Require(!IsFree(player, *package) || PackOf(player, *package, *slot).bought == 0, kLimitReached,
          "the free pack was taken today");
}

// The client's record of the purchase: the pack as it now stands, or the slot that it left.
std::string PayGiftJson(Player& player, const GiftBag_IAPstorer& slot) {
  return ShelfGiftJson(player, slot.ShelvesId,
                       OnShelf(player, slot) ? Entry(player, slot) : nullptr);
}

void Count(Player& player, int purchaseId, OfferResult& result) {
  const auto slot = SlotSelling(player, purchaseId);
  if (!slot) return;
  const auto package = player.Row<GiftBag_Package>(slot->ID);
  ++PackOf(player, *package, *slot).bought;
  result.json = PayGiftJson(player, *slot);
}

void CountBought(Player& player, OrderPaid& paid) { Count(player, paid.purchaseId, paid.result); }
void CountClaimed(Player& player, FreeGiftClaimed& claimed) {
  Count(player, claimed.purchaseId, claimed.result);
}

void ShelfAtLogin(Player& player, Login& login) {
  login.data.iapStorerData = MakeRef<protos::IAPStorerData>();
  login.data.iapStorerData->storer = Shelf(player, kGiftCentreShelf);
}

const Feature kGiftCentreShelves("gift_centre", [](Registry& registry) {
  registry.On(FillShelf);
  registry.Route(ListSlot);
  registry.On(RefuseWhatIsNotOnShelf);
  registry.On(CountBought);
  registry.On(CountClaimed);
  registry.On(ShelfAtLogin);
});

}  // namespace
}  // namespace sandbox
