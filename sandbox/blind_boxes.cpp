// Blind boxes: gift packs of the shelf of gift type 15, from the era level of their storer row.
// Each purchase gives the package's fixed contents and one draw of its box; a box with a limit
// leaves the shelf once it is reached. The cycle shop's hero offers are kept per group.
#include <algorithm>
#include <map>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/offer_records.h"
#include "protos/shop.h"
#include "sandbox/blind_boxes.h"
#include "sandbox/heroes.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/shelves.h"
#include "tables/ActivityBlindbox.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::GiftBag_IAPstorer;
using thornvale::GiftBag_Package;

constexpr char kHeroOfferKey[] = "CycleShop_HeroOffer";
constexpr int kCharacterAsset = 3;

struct Box {
  Ref<GiftBag_IAPstorer> storer;
  Ref<GiftBag_Package> package;
};

// The boxes that the player's era level has reached, sold out or not.
std::vector<Box> Reached(Player& player) {
  std::vector<Box> boxes;
  const int level = Profile(player).ageLevel;
  for (const auto& storer : player.Rows<GiftBag_IAPstorer>()) {
    if (storer->Type != kBlindBoxShelf || storer->level < 1 || storer->level > level) continue;
    if (const auto package = player.FindRow<GiftBag_Package>(storer->ID))
      boxes.push_back({storer, package});
  }
  return boxes;
}

int Bought(Player& player, int giftId) {
  const auto& bought = player.Part<BlindBoxes>().bought;
  const auto found = bought.find(giftId);
  return found == bought.end() ? 0 : found->second;
}

bool SoldOut(Player& player, const Box& box) {
  return box.package->RestrictionsNum > 0 &&
         Bought(player, box.package->ID) >= box.package->RestrictionsNum;
}

Ref<protos::IAPStorer> Entry(Player& player, const Box& box) {
  auto entry = MakeRef<protos::IAPStorer>();
  entry->id = box.package->ID;
  entry->bgTemplate = box.package->BgPrefabName;
  entry->buySum = box.package->RestrictionsNum;
  entry->curBuyNum = Bought(player, box.package->ID);
  entry->shelvesId = box.storer->ShelvesId;
  entry->purchaseId = box.package->purchase_id;
  entry->sort = box.package->PaiXu;
  entry->itemContent = box.package->itemContent;
  return entry;
}

std::optional<Box> BoxOfPurchase(Player& player, int purchaseId) {
  for (const Box& box : Reached(player)) {
    if (box.package->purchase_id == purchaseId) return box;
  }
  return std::nullopt;
}

bool IsBlindBoxPurchase(Player& player, int purchaseId) {
  for (const auto& package : player.Rows<GiftBag_Package>()) {
    const auto storer = player.FindRow<GiftBag_IAPstorer>(package->ID);
    if (storer && storer->Type == kBlindBoxShelf && package->purchase_id == purchaseId) return true;
  }
  return false;
}

void FillShelf(Player& player, ShelfAsked& asked) {
  if (asked.giftType != kBlindBoxShelf) return;
  for (const Box& box : Reached(player)) {
    if (!SoldOut(player, box)) asked.shelf.storer.push_back(Entry(player, box));
  }
}

// A box is sold while it is on the shelf and its limit is not reached.
void RefuseWhatIsNotOnTheShelf(Player& player, OfferAsked& asked) {
  if (!IsBlindBoxPurchase(player, asked.purchaseId)) return;
  const auto box = BoxOfPurchase(player, asked.purchaseId);
  Require(box.has_value(), kLocked, "the blind box is not on the shelf yet");
  Require(!SoldOut(player, *box), kLimitReached, "the blind box is sold out");
}

// A bought box counts as taken on the shelf.
std::string BoxGiftJson(Player& player, const Box& box) {
  if (SoldOut(player, box)) return ShelfGiftJson(player, box.storer->ShelvesId, nullptr);
  const auto entry = Entry(player, box);
  entry->isPay = 1;
  return ShelfGiftJson(player, box.storer->ShelvesId, entry);
}

// The fixed part is what the client shows first; the draw follows as the box's own list.
void SellBox(Player& player, OrderPaid& paid) {
  const auto box = BoxOfPurchase(player, paid.purchaseId);
  if (!box) return;
  ++player.Part<BlindBoxes>().bought[box->package->ID];
  paid.result.added = ParseAssets(box->package->itemContent);
  const Assets draw = DrawBlindBox(player, engine::ParseInt(box->package->BlindBoxID));
  Grant(player, draw);
  auto drawn = MakeRef<protos::BlindBoxAssets>();
  drawn->blindBoxId = engine::ParseInt(box->package->BlindBoxID);
  drawn->assets = ToMessages(draw);
  paid.result.draws.push_back(drawn);
  paid.result.json = BoxGiftJson(player, *box);
}

// The characters that the pack of a hero offer brings.
std::vector<int> CharactersOfOffer(Player& player, int purchaseId) {
  std::vector<int> cards;
  const auto purchase = player.FindRow<thornvale::ShopMall_Purchase>(purchaseId);
  if (!purchase) return cards;
  for (const Asset& asset : ParseAssets(purchase->reward)) {
    if (asset.kind == kCharacterAsset) cards.push_back(asset.cid);
  }
  return cards;
}

bool OwnsCard(Player& player, int cardId) {
  for (const auto& [sid, character] : player.Part<Characters>().bySid) {
    if (character->cardId == cardId) return true;
  }
  return false;
}

// A hero is the player's for good once bought, so its offer stays bought while the player has it:
// offering it again would sell a second copy of one hero.
bool OwnsHeroOfOffer(Player& player, const protos::TriggerCycleShopBean& hero) {
  const auto cards = CharactersOfOffer(player, hero.shopId);
  return !cards.empty() &&
         std::ranges::all_of(cards, [&](int card) { return OwnsCard(player, card); });
}

// A hero offer whose refresh time has come, or comes within the second that the client does not
// wait for, is offered again for a day, unless its hero is the player's already.
void RefreshHeroes(Player& player, const protos::TriggerCycleShop_C& request,
                   protos::TriggerCycleShop_S&) {
  auto& heroes = player.Part<BlindBoxes>().heroes;
  for (const auto& hero : heroes) {
    if (hero->groupId == request.groupId && hero->refreshTime < player.Now() + kSecondMs) {
      hero->refreshTime = player.Now() + kDayMs;
      hero->isPay = OwnsHeroOfOffer(player, *hero);
    }
  }
  player.updates->triggerCycleShopBean = heroes;
}

struct HeroOffer {
  int groupId = 0;
  int purchaseId = 0;
  int level = 0;
};

// The server's own setting names the cycle shop's hero offer as "group_purchase_eraLevel".
std::optional<HeroOffer> ConfiguredHero(Player& player) {
  const auto value = CommonSetting(player, kHeroOfferKey);
  if (!value) return std::nullopt;
  const auto parts = engine::Split(*value, '_');
  if (parts.size() != 3) return std::nullopt;
  return HeroOffer{engine::ParseInt(parts[0]), engine::ParseInt(parts[1]),
                   engine::ParseInt(parts[2])};
}

// From its era level the player is offered the hero once, for a day at a time until bought.
void OfferHero(Player& player) {
  const auto offer = ConfiguredHero(player);
  auto& heroes = player.Part<BlindBoxes>().heroes;
  if (!offer || !heroes.empty() || Profile(player).ageLevel < offer->level) return;
  auto hero = MakeRef<protos::TriggerCycleShopBean>();
  hero->groupId = offer->groupId;
  hero->shopId = offer->purchaseId;
  hero->refreshTime = player.Now() + kDayMs;
  heroes.push_back(hero);
  player.updates->triggerCycleShopBean = heroes;
}

// The hero offers come with the login, as they stand; one that an earlier day put on sale again
// though its hero was owned is shown as bought.
void SendHeroesAtLogin(Player& player, Login&) {
  OfferHero(player);
  const auto& heroes = player.Part<BlindBoxes>().heroes;
  for (const auto& hero : heroes) hero->isPay = hero->isPay || OwnsHeroOfOffer(player, *hero);
  if (!heroes.empty()) player.updates->triggerCycleShopBean = heroes;
}

void OfferHeroOnLevel(Player& player, BeforeReply&) { OfferHero(player); }

Ref<protos::TriggerCycleShopBean> HeroOfPurchase(Player& player, int purchaseId) {
  for (const auto& hero : player.Part<BlindBoxes>().heroes) {
    if (hero->shopId == purchaseId) return hero;
  }
  return nullptr;
}

// A hero offer is sold once, and never to a player who has its hero; its pack's character comes
// with it.
void RefuseBoughtHero(Player& player, OfferAsked& asked) {
  const auto hero = HeroOfPurchase(player, asked.purchaseId);
  if (!hero) return;
  Require(!hero->isPay, kLimitReached, "the hero is bought already");
  Require(!OwnsHeroOfOffer(player, *hero), kLimitReached, "the hero is owned already");
}

void SellHero(Player& player, OrderPaid& paid) {
  const auto hero = HeroOfPurchase(player, paid.purchaseId);
  if (!hero) return;
  hero->isPay = true;
  for (const Asset& asset :
       ParseAssets(player.Row<thornvale::ShopMall_Purchase>(paid.purchaseId)->reward)) {
    if (asset.kind == kCharacterAsset) paid.result.added.push_back(asset);
  }
  player.updates->triggerCycleShopBean = player.Part<BlindBoxes>().heroes;
}

const Feature kBlindBoxes("blind_boxes", [](Registry& registry) {
  registry.On(SendHeroesAtLogin);
  registry.On(OfferHeroOnLevel);
  registry.On(RefuseBoughtHero);
  registry.On(SellHero);
  registry.On(FillShelf);
  registry.On(RefuseWhatIsNotOnTheShelf);
  registry.On(SellBox);
  registry.Route(RefreshHeroes);
});

}  // namespace

Assets DrawBlindBox(Player& player, int boxId) {
  const auto row = player.FindRow<thornvale::ActivityBlindbox_Data>(boxId);
  if (!row) return {};
  const Assets pool = ParseAssets(row->Reward);
  if (pool.empty()) return {};
  return {pool.at(player.Roll(0, static_cast<int>(pool.size()) - 1))};
}

}  // namespace sandbox
