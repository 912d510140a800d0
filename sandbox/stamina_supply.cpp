// The stamina supplies: a video a few times a day (the row's `param`), diamonds at the row's
// `param` less any diamond discount, or the store. Each grants the row's energy.
#include "protos/ads.h"
#include "protos/login_data.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

// Matched against the row's buyType.
enum SupplyType { kWatchAd = 1, kDiamonds = 2, kStore = 3 };

// The count belongs to the stored day alone; VideosToday must be used to read it, since a stale
// day leaves an old count here.
struct StaminaSupply {
  static constexpr char kName[] = "stamina_supply";
  int64_t day = 0;
  int videos = 0;  // Videos watched on that day.

  void Fields(auto& visit) {
    visit("day", day);
    visit("videos", videos);
  }
};

// Resets on first use in a new day, even when only reading: 3 videos stored for day 100 become 0
// on day 101. The reference points into the player's stored part, so incrementing it records a
// video.
int& VideosToday(Player& player) {
  StaminaSupply& supply = player.Part<StaminaSupply>();
  if (supply.day != player.Today()) supply = {player.Today(), 0};
  return supply.videos;
}

void Supply(Player& player, const protos::TryViAdAdSign_C& request,
            protos::TryViAdAdSign_S& reply) {
  const auto row = player.Row<thornvale::ShopMall_ViSupply>(request.viSupplyId);
  // Without this check a store row would fall into the diamond branch below.
  Require(row->buyType != kStore, kBadRequest, "the store sells this supply");
  if (row->buyType == kWatchAd) {
    int& videos = VideosToday(player);
    // With a param of 5, counts 0 to 4 pass and the sixth video is refused.
    Require(videos < row->param, kLimitReached, "no more videos today");
    ++videos;
  } else {
    Pay(player, Diamonds(DiscountedDiamonds(player, row->param)));
  }
  Grant(player, Energy(row->getViNum));
  reply.viSupplyId = request.viSupplyId;
  // Videos used today, not those left; a diamond purchase leaves it unchanged.
  reply.signCnt = VideosToday(player);
}

void CountAtLogin(Player& player, LoginData& login) {
  auto& common = login.batch.baseDataBean->commonDataLoginReq;
  // An existing message is kept, so fields already set in it survive.
  if (!common) common = MakeRef<protos::CommonDataLoginReq_S>();
  common->viAdSignDataBean = MakeRef<protos::ViAdSignDataBean>();
  common->viAdSignDataBean->signCnd = VideosToday(player);
}

void Count(Player& player, const protos::CommonDataLoginReq_C&,
           protos::CommonDataLoginReq_S& reply) {
  reply.viAdSignDataBean = MakeRef<protos::ViAdSignDataBean>();
  reply.viAdSignDataBean->signCnd = VideosToday(player);
}

const Feature kStaminaSupply("stamina_supply", [](Registry& registry) {
  registry.Route(Supply);
  registry.Route(Count);
  registry.On(CountAtLogin);
});

}  // namespace
}  // namespace sandbox
