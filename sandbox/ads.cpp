// The timed ad offer of the HUD: the server counts the rewards of the day, grants the energy of
// each and paces the next offer.
#include "protos/ads.h"
#include "engine/base/parse.h"
#include "protos/login_data.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

// After a rewarded or missed offer the next one waits this long.
constexpr int64_t kPauseMs = 60 * 1000;
// A reward this soon after the previous one is refused as too early.
constexpr int64_t kShortestGapMs = 5 * 1000;
constexpr int kTooSoon = 1223;

constexpr int kRewarded = 1;

struct TimedAds {
  static constexpr char kName[] = "timed_ads";
  int64_t day = 0;
  int count = 0;
  int64_t lastReward = 0;
  int64_t nextOffer = 0;
  // Unix seconds of the last energy bought for a video.
  int lastBuyTimes = 0;

  void Fields(auto& visit) {
    visit("lastBuyTimes", lastBuyTimes);
    visit("day", day);
    visit("count", count);
    visit("lastReward", lastReward);
    visit("nextOffer", nextOffer);
  }
};

TimedAds& Today(Player& player) {
  TimedAds& ads = player.Part<TimedAds>();
  const int64_t day = player.Today();
  if (ads.day != day) {
    ads.day = day;
    ads.count = 0;
  }
  return ads;
}

int RewardEnergy(Player& player) {
  const auto value = CommonSetting(player, "AD_Reward_Currency");
  return value ? engine::ParseInt(*value) : 0;
}

void ListAtLogin(Player& player, LoginData& login) {
  const TimedAds& ads = Today(player);
  if (!login.batch.adDataBean) login.batch.adDataBean = MakeRef<protos::AdDataBean>();
  auto reply = MakeRef<protos::GetADAllInfo_S>();
  reply->count = ads.count;
  reply->cdTimer = ads.nextOffer;
  login.batch.adDataBean->getADAllInfo = reply;
}

void RewardOffer(Player& player, const protos::SendADCDTimerEnd_C&,
                 protos::SendADCDTimerEnd_S& reply) {
  TimedAds& ads = Today(player);
  Require(player.Now() - ads.lastReward >= kShortestGapMs, kTooSoon, "an ad reward too soon");
  ++ads.count;
  Grant(player, Energy(RewardEnergy(player)));
  ads.lastReward = player.Now();
  ads.nextOffer = player.Now() + kPauseMs;
  reply.count = ads.count;
  reply.cdTimer = ads.nextOffer;
}

void MissOffer(Player& player, const protos::SendADCDTimerEndToLong_C&,
               protos::SendADCDTimerEndToLong_S& reply) {
  TimedAds& ads = Today(player);
  ads.nextOffer = player.Now() + kPauseMs;
  reply.count = ads.count;
  reply.cdTimer = ads.nextOffer;
}

void BuyForAd(Player& player, const protos::Ad2BuyCurrency_C& request,
              protos::Ad2BuyCurrency_S& reply) {
  TimedAds& ads = player.Part<TimedAds>();
  if (request.hasReward == kRewarded) ads.lastBuyTimes = static_cast<int>(player.Now() / 1000);
  reply.lastBuyTimes = ads.lastBuyTimes;
}

void LastBuy(Player& player, const protos::Ad2BuyCurrencyRefesh_C&,
             protos::Ad2BuyCurrencyRefesh_S& reply) {
  reply.lastBuyTimes = player.Part<TimedAds>().lastBuyTimes;
}

const Feature kTimedAds("timed_ads", [](Registry& registry) {
  registry.Route(RewardOffer);
  registry.Route(MissOffer);
  registry.Route(BuyForAd);
  registry.Route(LastBuy);
  registry.On(ListAtLogin);
});

}  // namespace
}  // namespace sandbox
