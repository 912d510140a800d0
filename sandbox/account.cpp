// The player's name and levels.
#include <algorithm>

#include "protos/gift.h"
#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Common.h"

namespace sandbox {
namespace {

// In bytes: 12 Latin letters or 4 ideographs.
constexpr size_t kLongestName = 12;
constexpr char kRenamePrice[] = "RENAME_PRICE";
// A negative isPay marks the free rename that every account has once; after it, a positive one
// (the client reads a 0 as no news).
constexpr int kFreeRename = -1;
constexpr int kPaidRename = 1;

int RenamePrice(Player& player) {
  for (const auto& row : player.Rows<thornvale::Common_items>()) {
    if (row->key == kRenamePrice) return std::stoi(row->value);
  }
  Refuse(kNotFound, "no rename price");
}

void OfferFreeRename(Player& player, NewPlayer&) { Profile(player).isPay = kFreeRename; }

// The first rename is free and every later one costs its price in diamonds.
void Rename(Player& player, const protos::Rename_C& request, protos::Rename_S& reply) {
  const std::string& name = request.newName;
  protos::User& profile = Profile(player);
  reply.isSuccessful = !name.empty() && name.size() <= kLongestName && name != profile.name;
  if (!reply.isSuccessful) return;
  if (profile.isPay >= 0) Pay(player, Diamonds(RenamePrice(player)));
  profile.isPay = kPaidRename;
  profile.name = name;
  ReportProfile(player);
}

// What unhappy players wrote, kept for whoever reads them.
struct Complaints {
  static constexpr char kName[] = "complaints";
  std::vector<Ref<protos::SendBadComment_C>> sent;

  void Fields(auto& visit) { visit("sent", sent); }
};

void KeepComplaint(Player& player, const protos::SendBadComment_C& request,
                   protos::SendBadComment_S&) {
  Require(!request.title.empty(), kBadRequest, "no title");
  player.Part<Complaints>().sent.push_back(MakeRef<protos::SendBadComment_C>(request));
}

// The account keeps its uid and sign-ins, and all else begins again.
void ResetAccount(Player& player, const protos::ReSetAccount_C&, protos::ReSetAccount_S&) {
  player.StartAfresh();
}

const Feature kAccount("account", [](Registry& registry) {
  registry.On(OfferFreeRename);
  registry.Route(Rename);
  registry.Route(ResetAccount);
  registry.Route(KeepComplaint);
});

}  // namespace
}  // namespace sandbox
