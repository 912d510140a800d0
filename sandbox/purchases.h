#pragma once

#include <string>
#include <vector>

#include "protos/assets.h"
#include "sandbox/rules/assets.h"

namespace sandbox {

// A store order or a free claim is asked for. The offer's feature refuses it when the offer is not
// on sale to the player: its limit reached, not its turn, bought already or ended.
struct OfferAsked {
  int purchaseId;
};

// What an offer's feature adds to the row's own contents, for the client to show.
struct OfferResult {
  std::string json;  // A JSON object of the offer's own result, or empty.
  Assets added;      // Granted by the purchase after the hooks have run.
  std::vector<Ref<protos::BlindBoxAssets>> draws;
};

// An order of the store was paid and its contents granted. Hooks record the purchase and put the
// changed records into the reply.
struct OrderPaid {
  int purchaseId;
  OfferResult result;
};

// A free row was claimed and its contents granted, as OrderPaid.
struct FreeGiftClaimed {
  int purchaseId;
  OfferResult result;
};

}  // namespace sandbox
