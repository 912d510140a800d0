// The player's name and levels.
#include <algorithm>
#include <array>
#include <optional>

#include "protos/gift.h"
#include "protos/login.h"
#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/store.h"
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

// What a bind is refused with: the account is bound on that platform already, or the platform's
// account leads to another game account (a Facebook one, a Google one), to which the player may
// switch.
constexpr int kBoundAlready = 1014;
constexpr int kFacebookHasAnother = 1015;
constexpr int kGoogleHasAnother = 1016;
constexpr int kFirstBindReward = 280;

enum Platform : int { kGoogle = 1, kFacebook = 2, kApple = 3, kAppleGameCenter = 4 };

int RenamePrice(Player& player) {
  const auto value = CommonSetting(player, kRenamePrice);
  if (!value) Refuse(kNotFound, "no rename price");
  return std::stoi(*value);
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

std::string& BoundId(protos::User& profile, int platform) {
  switch (platform) {
    case kGoogle:
      return profile.bindGoogleId;
    case kFacebook:
      return profile.bindFacebookId;
    case kApple:
      return profile.bindAppleId;
    case kAppleGameCenter:
      return profile.bindAppleGcId;
    default:
      Refuse(kBadRequest, "no such platform");
  }
}

bool BoundAnywhere(protos::User& profile) {
  return std::ranges::any_of(std::array{kGoogle, kFacebook, kApple, kAppleGameCenter},
                             [&](int platform) { return !BoundId(profile, platform).empty(); });
}

int HeldByAnother(int platform) {
  if (platform == kFacebook) return kFacebookHasAnother;
  return platform == kGoogle ? kGoogleHasAnother : kBoundAlready;
}

// Leads a platform's account to this game account, once for each platform; the first bind of all
// is rewarded.
void Bind(Player& player, const protos::Bind_C& request, protos::Bind_S& reply) {
  protos::User& profile = Profile(player);
  std::string& bound = BoundId(profile, request.platformType);
  Require(!request.platformId.empty() && !request.platformToken.empty(), kBadLogin,
          "no platform account");
  const std::string account =
      Store::PlatformAccount(request.platformType, request.platformId, request.platformToken);
  const std::optional<int64_t> holder = player.AccountHolder(account);
  if (holder && *holder != player.Uid()) Refuse(HeldByAnother(request.platformType), "held");
  Require(bound.empty() && !holder, kBoundAlready, "bound already");
  reply.platformType = request.platformType;
  reply.isFirstBind = !BoundAnywhere(profile);
  bound = request.platformId;
  player.LinkAccount(account);
  if (reply.isFirstBind) {
    Grant(player, ParseAssets(player.Row<thornvale::Common_items>(kFirstBindReward)->value));
  }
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
  registry.Route(Bind);
  registry.Route(ResetAccount);
  registry.Route(KeepComplaint);
});

}  // namespace
}  // namespace sandbox
