// The player's name and levels.
#include <algorithm>

#include "protos/gift.h"
#include "protos/user.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr size_t kLongestName = 64;

void Rename(Player& player, const protos::Rename_C& request, protos::Rename_S& reply) {
  const std::string& name = request.newName;
  reply.isSuccessful = !name.empty() && name.size() <= kLongestName && name != Profile(player).name;
  if (!reply.isSuccessful) return;
  Profile(player).name = name;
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
  registry.Route(Rename);
  registry.Route(ResetAccount);
  registry.Route(KeepComplaint);
});

}  // namespace
}  // namespace sandbox
