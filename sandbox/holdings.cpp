// Currencies and items that the client adds or takes on its own account.
#include "protos/currency.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// These replies tell of a shortage themselves, so it is no refusal.
bool PayOrGrant(Player& player, bool pay, const Assets& assets) {
  if (pay && !CanPay(player, assets)) return false;
  pay ? Pay(player, assets) : Grant(player, assets);
  return true;
}

void ChangeCurrencies(Player& player, const protos::CurrencyChanged_C& request,
                      protos::CurrencyChanged_S& reply) {
  Assets assets;
  for (const auto& entry : request.content) assets.push_back(Currency(entry->type, entry->num));
  reply.isSuccessful = PayOrGrant(player, request.isPay, assets);
  for (const auto& [type, balance] : AllBalances(player)) {
    const auto entry = reply.newCurrency.emplace_back(MakeRef<protos::Currency>());
    entry->type = type;
    entry->num = entry->totalNum = balance;
  }
}

void ChangeItems(Player& player, const protos::AddOrRmItem_C& request,
                 protos::AddOrRmItem_S& reply) {
  Assets assets;
  for (const auto& entry : request.item) assets.push_back(Items(entry->cid, entry->num));
  reply.successful = PayOrGrant(player, !request.isAdd, assets);
}

const Feature kHoldings("holdings", [](Registry& registry) {
  registry.Route(ChangeCurrencies);
  registry.Route(ChangeItems);
});

}  // namespace
}  // namespace sandbox
