// The gold props' packs: the client says which pack it offers a player short of a prop, and that
// pack is on sale for two hours; only the active pack may be ordered.
#include "protos/offer_records.h"
#include "protos/shop.h"
#include "sandbox/purchases.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

constexpr int kGoldItemSource = 20;
constexpr int64_t kOfferMs = 2LL * 60 * 60 * 1000;

struct GoldProps {
  static constexpr char kName[] = "gold_props";
  int shopId = 0;
  int64_t endTime = 0;

  void Fields(auto& visit) {
    visit("shopId", shopId);
    visit("endTime", endTime);
  }
};

bool IsGoldPropsPack(Player& player, int purchaseId) {
  const auto row = player.FindRow<thornvale::ShopMall_Purchase>(purchaseId);
  return row && row->Source == kGoldItemSource;
}

void Send(Player& player) {
  const GoldProps& offer = player.Part<GoldProps>();
  player.updates->goldItemShopBean = MakeRef<protos::GoldItemShopBean>();
  player.updates->goldItemShopBean->shopId = offer.shopId;
  player.updates->goldItemShopBean->endTime = offer.endTime;
}

void Trigger(Player& player, const protos::TriggerGoldItem_C& request, protos::TriggerGoldItem_S&) {
  Require(IsGoldPropsPack(player, request.shopId), kBadRequest, "no such gold props pack");
  GoldProps& offer = player.Part<GoldProps>();
  // A running offer of the same pack keeps its end.
  if (offer.shopId != request.shopId || offer.endTime <= player.Now()) {
    offer.shopId = request.shopId;
    offer.endTime = player.Now() + kOfferMs;
  }
  Send(player);
}

void RefuseWhatIsNotActive(Player& player, OfferAsked& asked) {
  if (!IsGoldPropsPack(player, asked.purchaseId)) return;
  const GoldProps& offer = player.Part<GoldProps>();
  Require(offer.shopId == asked.purchaseId && offer.endTime > player.Now(), kLimitReached,
          "the gold props pack is not on offer");
}

void EndBought(Player& player, OrderPaid& paid) {
  if (!IsGoldPropsPack(player, paid.purchaseId)) return;
  player.Part<GoldProps>() = {};
  Send(player);
}

void SendAtLogin(Player& player, Login&) {
  if (player.Part<GoldProps>().endTime > player.Now()) Send(player);
}

const Feature kGoldProps("gold_props", [](Registry& registry) {
  registry.Route(Trigger);
  registry.On(RefuseWhatIsNotActive);
  registry.On(EndBought);
  registry.On(SendAtLogin);
});

}  // namespace
}  // namespace sandbox
