// The heroes' store packs for the team: a pack of a hero's battle sale brings the hero with it.
#include <string>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/CharacterStatic.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

constexpr int kCharacterAsset = 3;

bool SellsAHero(Player& player, int purchaseId) {
  for (const auto& sale : player.Rows<thornvale::CharacterStatic_BattleSale>()) {
    for (const std::string& id : engine::Split(sale->PurchaseId, '|', engine::EmptyParts::kSkip)) {
      if (engine::TryParseInt(id) == purchaseId) return true;
    }
  }
  return false;
}

void BringTheHero(Player& player, OrderPaid& paid) {
  if (!SellsAHero(player, paid.purchaseId)) return;
  for (const Asset& asset :
       ParseAssets(player.Row<thornvale::ShopMall_Purchase>(paid.purchaseId)->reward)) {
    if (asset.kind == kCharacterAsset) paid.result.added.push_back(asset);
  }
}

const Feature kHeroStore("hero_store", [](Registry& registry) { registry.On(BringTheHero); });

}  // namespace
}  // namespace sandbox
