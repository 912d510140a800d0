// The shop mall: rows of ShopMall_Data bought with the game's currencies, free, for a video or in
// the store, each within its level, its buy window, its limit, its cool-down and its chain.
#include <map>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/map_records.h"
#include "protos/offer_records.h"
#include "protos/shop.h"
#include "sandbox/discounts.h"
#include "sandbox/purchases.h"
#include "sandbox/regions.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::ShopMall_Data;

enum BuyType { kLimited = 1, kDailyTimes = 2, kNoLimit = 3, kDailyQueue = 4 };
constexpr int kPaid = 2;
constexpr int kStoreCurrency = 6;
constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr int64_t kShopZoneSeconds = 8 * 60 * 60;  // The shop's days begin at midnight in UTC+8.

struct Bought {
  int times = 0;
  int64_t last = 0;  // Unix seconds.

  void Fields(auto& visit) {
    visit("times", times);
    visit("last", last);
  }
};

struct ShopPurchases {
  static constexpr char kName[] = "shop_mall";
  std::map<int, Bought> byRow;

  void Fields(auto& visit) { visit("byRow", byRow); }
};

int64_t NowSeconds(Player& player) { return player.Now() / 1000; }
int64_t ShopDay(int64_t seconds) { return (seconds + kShopZoneSeconds) / kDaySeconds; }

bool CountsByDay(const ShopMall_Data& row) {
  return row.buyType == kDailyTimes || row.buyType == kDailyQueue;
}

// The purchases of a row as they count now: a daily row starts afresh each day.
Bought Counted(Player& player, const ShopMall_Data& row) {
  const auto& byRow = player.Part<ShopPurchases>().byRow;
  const auto found = byRow.find(row.ID);
  if (found == byRow.end()) return {};
  Bought bought = found->second;
  if (CountsByDay(row) && ShopDay(bought.last) < ShopDay(NowSeconds(player))) bought.times = 0;
  return bought;
}

Ref<protos::ShopMall> Record(int cid, const Bought& bought) {
  auto record = MakeRef<protos::ShopMall>();
  record->cid = cid;
  record->hadBuyTimes = bought.times;
  record->lastBuyTimes = bought.last;
  return record;
}

std::optional<int> LimitOf(const ShopMall_Data& row) {
  if (row.buyType == kNoLimit) return std::nullopt;
  return engine::TryParseInt(row.buyTypePar);
}

Ref<ShopMall_Data> PreviousOf(Player& player, const ShopMall_Data& row) {
  for (const auto& other : player.Rows<ShopMall_Data>()) {
    if (other->NextId == row.ID && other->shopType == row.shopType) return other;
  }
  return nullptr;
}

// The row's turn in its chain: a limited chain moves on once the row before is used up, a daily
// queue once the row before was bought today. The wait after the row before is the card's to keep,
// since a video the player watches on the device skips it, so it is not counted here.
void RequireTurn(Player& player, const ShopMall_Data& row) {
  const auto previous = PreviousOf(player, row);
  if (!previous) return;
  const Bought before = Counted(player, *previous);
  if (row.buyType == kLimited) {
    Require(before.times >= LimitOf(*previous).value_or(0), kBadRequest, "not the chain's turn");
  }
  if (row.buyType == kDailyQueue) {
    Require(before.times > 0, kBadRequest, "not the queue's turn");
  }
}

// The row is on sale to the player now.
void RequireOnSale(Player& player, const ShopMall_Data& row) {
  Require(Profile(player).ageLevel >= row.NeedLevel, kLocked, "the offer's level is not reached");
  const int64_t now = NowSeconds(player);
  if (!row.BuyStartTime.empty() && !row.BuyEndTime.empty()) {
    Require(engine::ParseInt(row.BuyStartTime) <= now && now <= engine::ParseInt(row.BuyEndTime),
            kBadRequest, "outside the buy window");
  }
  const Bought bought = Counted(player, row);
  if (const auto limit = LimitOf(row)) {
    Require(bought.times < *limit, kLimitReached, "the offer is sold out");
  }
  if (row.buyType == kNoLimit && row.BuyCD > 0 && bought.times > 0) {
    Require(now >= bought.last + row.BuyCD, kBadRequest, "cooling down");
  }
  RequireTurn(player, row);
}

void RecordPurchase(Player& player, const ShopMall_Data& row) {
  Bought bought = Counted(player, row);
  ++bought.times;
  bought.last = NowSeconds(player);
  player.Part<ShopPurchases>().byRow[row.ID] = bought;
  player.updates->shopmall.push_back(Record(row.ID, bought));
}

// Item boxes are opened into what they hold.
Assets Goods(Player& player, const ShopMall_Data& row) {
  return OpenItemBoxes(player, ParseAssets(row.itemContent));
}

std::optional<Asset> PriceOf(const ShopMall_Data& row) {
  if (row.priceType != kPaid) return std::nullopt;
  const auto parts = engine::Split(row.realPrice, '_');
  Require(parts.size() == 2, kBadRequest, "a bad price");
  const int currency = engine::ParseInt(parts[0]);
  // A store price is in money, and the store takes it.
  return Currency(currency, currency == kStoreCurrency ? 0 : engine::ParseInt(parts[1]));
}

// What the player pays: a diamond price less the running diamond discount.
std::optional<Asset> ChargeOf(Player& player, const ShopMall_Data& row) {
  auto price = PriceOf(row);
  if (price && price->cid == kDiamonds) price->num = DiscountedDiamonds(player, price->num);
  return price;
}

Ref<ShopMall_Data> ShopRow(Player& player, int cid) {
  const auto row = player.Row<ShopMall_Data>(cid);
  RequireOnSale(player, *row);
  return row;
}

void Buy(Player& player, const protos::ShopMallBuy_C& request, protos::ShopMallBuy_S& reply) {
  const auto row = ShopRow(player, static_cast<int>(request.cid));
  const auto price = PriceOf(*row);
  Require(!price || price->cid != kStoreCurrency, kBadRequest, "sold in the store");
  for (const Asset& asset : ParseAssets(row->itemContent)) {
    Require(asset.kind != kBuildingAsset, kBadRequest, "a building is placed when bought");
  }
  if (const auto charge = ChargeOf(player, *row); charge && charge->num > 0) Pay(player, *charge);
  const Assets goods = Goods(player, *row);
  Grant(player, goods);
  RecordPurchase(player, *row);
  reply.assets = ToMessages(goods);
}

void BuyBuilding(Player& player, const protos::ShopMallBuilding_C& request,
                 protos::ShopMallBuilding_S&) {
  const auto row = ShopRow(player, request.shopId);
  const auto goods = ParseAssets(row->itemContent);
  Require(!goods.empty() && goods.front().kind == kBuildingAsset &&
              goods.front().cid == request.buildingParam->cid,
          kBadRequest, "not the offer's building");
  const auto& place = *request.buildingParam;
  RequireFreeGroundToBuildOn(player, place.cid, place.x, place.y, place.turn != 0);
  if (const auto charge = ChargeOf(player, *row); charge && charge->num > 0) Pay(player, *charge);
  const Building building = AddBuilding(player, request.buildingParam->cid,
                                        request.buildingParam->x, request.buildingParam->y);
  building->turnFlag = request.buildingParam->turn;
  ReportBuilding(player, building);
  Grant(player, Assets(goods.begin() + 1, goods.end()));
  RecordPurchase(player, *row);
}

void SendAll(Player& player) {
  for (const auto& [cid, bought] : player.Part<ShopPurchases>().byRow) {
    const auto row = player.FindRow<ShopMall_Data>(cid);
    player.updates->shopmall.push_back(Record(cid, row ? Counted(player, *row) : bought));
  }
}

void Refresh(Player& player, const protos::ShopMallRefesh_C&, protos::ShopMallRefesh_S&) {
  SendAll(player);
}

void SendAtLogin(Player& player, Login&) { SendAll(player); }

// A shop row sold in the store is bought under its own id.
Ref<ShopMall_Data> StoreRow(Player& player, int purchaseId) {
  const auto row = player.FindRow<ShopMall_Data>(purchaseId);
  if (!row) return nullptr;
  const auto price = PriceOf(*row);
  return price && price->cid == kStoreCurrency ? row : nullptr;
}

void RefuseWhatIsNotOnSale(Player& player, OfferAsked& asked) {
  if (const auto row = StoreRow(player, asked.purchaseId)) RequireOnSale(player, *row);
}

void RecordStorePurchase(Player& player, OrderPaid& paid) {
  if (const auto row = StoreRow(player, paid.purchaseId)) RecordPurchase(player, *row);
}

const Feature kShop("shop", [](Registry& registry) {
  registry.Route(Buy);
  registry.Route(BuyBuilding);
  registry.Route(Refresh);
  registry.On(SendAtLogin);
  registry.On(RefuseWhatIsNotOnSale);
  registry.On(RecordStorePurchase);
});

}  // namespace
}  // namespace sandbox
