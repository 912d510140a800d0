#pragma once

#include <string>

#include "protos/gift.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The client asks for the gift packs on sale of one gift type. The feature that sells on that
// type puts its entries on the shelf; a type that no feature fills answers an empty shelf.
struct ShelfAsked {
  int giftType;
  protos::GetIAPStorer_S& shelf;
};

// The client's record of a shelf pack's purchase: the slot, and the pack as it now stands unless it
// has left the shelf.
std::string ShelfGiftJson(Player& player, int shelvesId, const Ref<protos::IAPStorer>& entry);

// The gift types whose shelves come with the login batch.
inline constexpr int kGiftCentreShelf = 1;
inline constexpr int kBlindBoxShelf = 15;

}  // namespace sandbox
