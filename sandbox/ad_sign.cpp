// The daily ad sign-in: once a day, the free row's rewards or, after an ad, the video row's.
#include "protos/ads.h"
#include "protos/login_data.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/AdvertisingCheckin.h"

namespace sandbox {
namespace {

enum SignType { kFree = 1, kVideo = 2 };

struct AdSign {
  static constexpr char kName[] = "ad_sign";
  int64_t lastSignDay = -1;  // The day since the epoch of the last sign-in.

  void Fields(auto& visit) { visit("lastSignDay", lastSignDay); }
};

bool SignedToday(Player& player) { return player.Part<AdSign>().lastSignDay == player.Today(); }

Ref<protos::GetDailyAdSignInfo_S> Info(Player& player) {
  auto reply = MakeRef<protos::GetDailyAdSignInfo_S>();
  reply->status = SignedToday(player) ? 1 : 0;
  reply->type = kVideo;
  return reply;
}

// The free sign-in is the row whose type is not the video's.
Ref<thornvale::AdvertisingCheckin_Data> RowOf(Player& player, int type) {
  for (const auto& row : player.Rows<thornvale::AdvertisingCheckin_Data>()) {
    if ((row->Type == kVideo) == (type == kVideo)) return row;
  }
  return nullptr;
}

void Sign(Player& player, const protos::TryDailyAdSign_C& request,
          protos::TryDailyAdSign_S& reply) {
  Require(request.type == kFree || request.type == kVideo, kBadRequest, "no such sign-in");
  Require(!SignedToday(player), kLimitReached, "today's sign-in is taken");
  const auto row = RowOf(player, request.type);
  Require(row != nullptr, kBadRequest, "no such sign-in");
  player.Part<AdSign>().lastSignDay = player.Today();
  Grant(player, ParseAssets(row->RewardsNow));
  reply.type = request.type;
}

void Tell(Player& player, const protos::GetDailyAdSignInfo_C&,
          protos::GetDailyAdSignInfo_S& reply) {
  reply = *Info(player);
}

void TellAtLogin(Player& player, LoginData& login) {
  if (!login.batch.adDataBean) login.batch.adDataBean = MakeRef<protos::AdDataBean>();
  login.batch.adDataBean->getDailyAdSignInfo = Info(player);
}

const Feature kAdSign("ad_sign", [](Registry& registry) {
  registry.Route(Sign);
  registry.Route(Tell);
  registry.On(TellAtLogin);
});

}  // namespace
}  // namespace sandbox
