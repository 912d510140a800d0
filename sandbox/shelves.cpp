// The shelves of gift packs, one a gift type, asked for whole and sent with the login.
#include "sandbox/shelves.h"

#include <nlohmann/json.hpp>

#include "protos/login_data.h"
#include "sandbox/server/feature.h"

namespace sandbox {

std::string ShelfGiftJson(Player& player, int shelvesId, const Ref<protos::IAPStorer>& entry) {
  nlohmann::json result = {{"gid", shelvesId}};
  // Without an entry the text holds only the slot, as {"gid":7} for slot 7, and no info key.
  if (!entry) return result.dump();
  result["info"] = {{"giftId", entry->id},
                    {"shelvesId", entry->shelvesId},
                    {"userId", player.Uid()},
                    {"payCount", entry->curBuyNum},
                    {"restrictionsnum", entry->buySum},
                    {"bg", entry->bgTemplate},
                    {"itemContent", entry->itemContent},
                    {"endTime", entry->endTime},
                    {"purchaseId", entry->purchaseId},
                    {"isPay", entry->isPay}};
  return result.dump();
}

namespace {

void SendShelf(Player& player, const protos::GetIAPStorer_C& request,
               protos::GetIAPStorer_S& reply) {
  reply.giftType = request.giftType;
  // The event carries a reference to the reply, so whatever a handler puts on the shelf lands
  // directly in the answer.
  player.Raise(ShelfAsked{request.giftType, reply});
}

// Puts a request together for each gift type and sends it down the same path as a client's own, so
// both show the same shelf. A shelf that stays empty is added to the batch too.
void SendShelvesAtLogin(Player& player, LoginData& login) {
  for (const int giftType : {kGiftCentreShelf, kBlindBoxShelf}) {
    const auto shelf = MakeRef<protos::GetIAPStorer_S>();
    protos::GetIAPStorer_C request;
    request.giftType = giftType;
    // SendShelf fills the shelf in place, and the batch then shares that same object.
    SendShelf(player, request, *shelf);
    login.batch.giftPackDataBean->giftPackage.push_back(shelf);
  }
}

const Feature kShelves("shelves", [](Registry& registry) {
  registry.Route(SendShelf);
  registry.On(SendShelvesAtLogin);
});

}  // namespace
}  // namespace sandbox
