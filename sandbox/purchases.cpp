// Store orders. The desktop's store takes no money: it tells the server that an order was paid,
// and the server grants what the order buys, once.
#include <map>
#include <set>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/login_data.h"

#include "protos/gift.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/ItemBox.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::ShopMall_Purchase;

struct Order {
  int purchaseId = 0;
  int64_t sid = 0;
  bool paid = false;

  void Fields(auto& visit) {
    visit("purchaseId", purchaseId);
    visit("sid", sid);
    visit("paid", paid);
  }
};

struct Orders {
  static constexpr char kName[] = "purchases";
  int64_t lastSid = 0;
  std::map<std::string, Order> byId;
  std::set<int> bought;  // The purchase ids that the player has ever been granted.

  void Fields(auto& visit) {
    visit("lastSid", lastSid);
    visit("byId", byId);
    visit("bought", bought);
  }
};

// A timed energy offer comes at most once in this many milliseconds.
constexpr int64_t kEnergyOfferPauseMs = 30 * 60 * 1000;

struct EnergyOffers {
  static constexpr char kName[] = "energy_offers";
  int64_t next = 0;  // The millisecond from which the next offer may be made.

  void Fields(auto& visit) { visit("next", next); }
};

void AddBoxContents(Player& player, int boxId, Assets& contents) {
  for (const Asset& asset : ParseAssets(player.Row<thornvale::ItemBox_Data>(boxId)->content)) {
    if (asset.kind == kItemAsset || asset.kind == kCurrencyAsset) contents.push_back(asset);
  }
}

// The first purchase of a row adds the third part of its `rewardAdd` to each of its rewards.
int FirstPurchaseBonus(Player& player, const ShopMall_Purchase& row) {
  if (row.rewardAdd.empty() || player.Part<Orders>().bought.contains(row.ID)) return 0;
  const auto parts = engine::Split(row.rewardAdd, '_');
  return parts.size() < 3 ? 0 : engine::ParseInt(parts[2]);
}

// What the client shows of a row: its diamonds and coins, its boxes, its rewards with the bonus.
Assets Contents(Player& player, const ShopMall_Purchase& row) {
  Assets contents;
  if (row.diamond > 0) contents.push_back(Diamonds(row.diamond));
  if (row.coin > 0) contents.push_back(Coins(row.coin));
  if (row.giftid > 0) AddBoxContents(player, row.giftid, contents);
  if (row.specialgiftid > 0) {
    if (const auto special = player.FindRow<thornvale::ShopMall_SpGift>(row.specialgiftid)) {
      AddBoxContents(player, special->giftid, contents);
    }
  }
  const int bonus = FirstPurchaseBonus(player, row);
  for (Asset asset : ParseAssets(row.reward)) {
    if (asset.kind != kItemAsset && asset.kind != kCurrencyAsset) continue;
    asset.num += bonus;
    contents.push_back(asset);
  }
  return contents;
}

// An energy offer's row gives the energy of the offer that sells it.
Assets OfferedEnergy(Player& player, const ShopMall_Purchase& row) {
  if (row.viGift <= 0) return {};
  for (const auto& gift : player.Rows<thornvale::ShopMall_ViGift>()) {
    if (gift->purchaseId == row.ID) return {Energy(gift->baseVi)};
  }
  return {};
}

// Grants the row and what its feature added, and remembers that the row was bought.
void GrantPurchase(Player& player, const ShopMall_Purchase& row, const OfferResult& result) {
  Grant(player, Contents(player, row));
  Grant(player, OfferedEnergy(player, row));
  Grant(player, result.added);
  player.Part<Orders>().bought.insert(row.ID);
}

void CreateOrder(Player& player, const protos::CreateOrder_C& request,
                 protos::CreateOrder_S& reply) {
  const auto row = player.Row<ShopMall_Purchase>(request.purchaseId);
  Require(!row->price.empty(), kBadRequest, "a free row has no order");
  player.Raise(OfferAsked{request.purchaseId});
  Orders& orders = player.Part<Orders>();
  const int64_t sid = ++orders.lastSid;
  const std::string id = "TV" + std::to_string(player.Uid()) + "-" + std::to_string(sid);
  orders.byId[id] = {request.purchaseId, sid, false};
  reply.result = true;
  reply.insideSid = sid;
  reply.insideOrderId = id;
}

void ConfirmOrder(Player& player, const protos::ConfirmPayOrder_C& request,
                  protos::ConfirmPayOrder_S& reply) {
  auto& byId = player.Part<Orders>().byId;
  const auto found = byId.find(request.insideOrderId);
  Require(found != byId.end() && found->second.sid == request.insideSid, kBadRequest,
          "no such order");
  Order& order = found->second;
  reply.purchaseId = order.purchaseId;
  if (order.paid) return;  // result stays false: an order pays out once.
  order.paid = true;
  const auto row = player.Row<ShopMall_Purchase>(order.purchaseId);
  // The hooks see the purchase before it counts as bought, as the first-purchase bonus does.
  const OfferResult result = player.Raise(OrderPaid{order.purchaseId}).result;
  GrantPurchase(player, *row, result);
  // The row lists what it gives; the reply holds only what the feature added.
  reply.assets = ToMessages(result.added);
  reply.json = result.json;
  reply.boxRandomList = result.draws;
  reply.result = true;
}

void CreateFreeGift(Player& player, const protos::CreateFreeGift_C& request,
                    protos::CreateFreeGift_S& reply) {
  const auto row = player.Row<ShopMall_Purchase>(request.purchaseId);
  Require(row->price.empty(), kBadRequest, "the row is not free");
  player.Raise(OfferAsked{request.purchaseId});
  const OfferResult result = player.Raise(FreeGiftClaimed{request.purchaseId}).result;
  GrantPurchase(player, *row, result);
  reply.purchaseId = request.purchaseId;
  reply.assets = ToMessages(result.added);
  reply.json = result.json;
  reply.status = 1;
}

void ListBought(Player& player, const protos::GetPurchasedPayId_C&,
                protos::GetPurchasedPayId_S& reply) {
  const auto& bought = player.Part<Orders>().bought;
  reply.idList.assign(bought.begin(), bought.end());
}

void ListBoughtAtLogin(Player& player, LoginData& login) {
  login.batch.giftPackDataBean->getPurchasePayId = MakeRef<protos::GetPurchasedPayId_S>();
  ListBought(player, {}, *login.batch.giftPackDataBean->getPurchasePayId);
}

// A trade row is paid for with the game's currencies.
void TradeGift(Player& player, const protos::TradeGift_C& request, protos::TradeGift_S& reply) {
  const auto row = player.Row<thornvale::ShopMall_Trade>(request.shopId);
  Pay(player, ParseAssets(row->currentPrice));
  Grant(player, ParseAssets(row->reward));
  reply.shopId = request.shopId;
}

// The richest energy offer that the player's level has reached.
int EnergyOfferFor(Player& player) {
  const int level = Profile(player).level;
  int chosen = 0;
  int chosenLevel = -1;
  for (const auto& gift : player.Rows<thornvale::ShopMall_ViGift>()) {
    if (gift->level <= level && gift->level > chosenLevel) {
      chosen = gift->ID;
      chosenLevel = gift->level;
    }
  }
  return chosen;
}

void ShowEnergyOffer(Player& player, const protos::ShowViGift_C&, protos::ShowViGift_S& reply) {
  int64_t& next = player.Part<EnergyOffers>().next;
  reply.giftID = EnergyOfferFor(player);
  reply.canShow = reply.giftID != 0 && player.Now() >= next;
  if (reply.canShow) next = player.Now() + kEnergyOfferPauseMs;
  reply.showTimer = next;
}

const Feature kPurchases("purchases", [](Registry& registry) {
  registry.Route(CreateOrder);
  registry.Route(ConfirmOrder);
  registry.Route(CreateFreeGift);
  registry.Route(ListBought);
  registry.On(ListBoughtAtLogin);
  registry.Route(TradeGift);
  registry.Route(ShowEnergyOffer);
});

}  // namespace
}  // namespace sandbox
