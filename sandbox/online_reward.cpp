// Pays each step of the online ladder once its seconds online, added up over the sessions, are
// reached.
#include "sandbox/online_reward.h"

#include "engine/base/parse.h"
#include "protos/login.h"
#include "protos/online_reward.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/OnlineReward.h"

namespace sandbox {
namespace {

// Keeps a running total of time online and a single current step, which a claim pays and moves on.
// Login folds the finished session into the total, and each reply stamps the time last seen, which
// the next login relies on. The total is not reset by a payment, so the seconds of each step are
// measured from the very start.
constexpr int kFinished = -1;

int LimitLevel(Player& player) {
  const auto value = CommonSetting(player, "limit_OnlineReward");
  // Without the setting the limit is level 0.
  return value ? engine::ParseInt(*value) : 0;
}

int SecondsOnline(Player& player) {
  const OnlineReward& ladder = player.Part<OnlineReward>();
  // Whole seconds, rounded down: 90,000 ms counted before and 60,500 ms in this session give 150.
  return static_cast<int>((ladder.counted + player.Now() - ladder.loginAt) / 1000);
}

Ref<protos::OnlineRewardData> Describe(Player& player) {
  auto data = MakeRef<protos::OnlineRewardData>();
  data->onlineTime = SecondsOnline(player);
  data->rewardId = player.Part<OnlineReward>().step;
  return data;
}

// A login closes the session before at its last request and starts a new one.
void StartCounting(Player& player, Login& login) {
  OnlineReward& ladder = player.Part<OnlineReward>();
  // This must run before SeePlayer stamps the login's own reply, or the time away would count as
  // online. With a login at 1,000 and a last request at 61,000, it adds 60,000 however late the
  // next login comes.
  if (ladder.lastSeen > ladder.loginAt) ladder.counted += ladder.lastSeen - ladder.loginAt;
  ladder.loginAt = ladder.lastSeen = player.Now();
  if (Profile(player).ageLevel >= LimitLevel(player))
    login.data.onlineRewardData = Describe(player);
}

void SendState(Player& player, const protos::GetOnlineRewardInfo_C&,
               protos::GetOnlineRewardInfo_S& reply) {
  const auto data = Describe(player);
  reply.onlineTime = data->onlineTime;
  reply.rewardId = data->rewardId;
}

int NextStep(Player& player, int step) {
  // Step ids must follow one another without a gap, as the first missing row ends the ladder.
  return player.FindRow<thornvale::OnlineReward_Data>(step + 1) ? step + 1 : kFinished;
}

void Pay(Player& player, const protos::GetOnlineReward_C&, protos::GetOnlineReward_S& reply) {
  OnlineReward& ladder = player.Part<OnlineReward>();
  // Checked before the row is looked up, since -1 is a marker and not a row to pay.
  Require(ladder.step != kFinished, kBadRequest, "every step is paid");
  Require(Profile(player).ageLevel >= LimitLevel(player), kLocked, "the ladder is not open yet");
  const auto row = player.Row<thornvale::OnlineReward_Data>(ladder.step);
  Require(SecondsOnline(player) >= row->Time, kNotReady, "not online long enough");
  const Assets reward = ParseAssets(row->RewardID);
  Grant(player, reward);
  ladder.step = NextStep(player, ladder.step);
  // The reply carries the step to be paid next, or -1, not the one just paid.
  reply.rewardId = ladder.step;
  reply.assets = ToMessages(reward);
}

void SeePlayer(Player& player, BeforeReply&) {
  player.Part<OnlineReward>().lastSeen = player.Now();
}

const Feature kOnlineReward("online_reward", [](Registry& registry) {
  registry.On(StartCounting);
  registry.On(SeePlayer);
  registry.Route(SendState);
  registry.Route(Pay);
});

}  // namespace
}  // namespace sandbox
