// The seven-day ad gift: the ads watched each day climb that day's stages; a day's chest opens once
// its stages are taken, a missed day can be filled in for a fixed cost, and the week ends in a box.
#include <algorithm>
#include <map>
#include <set>

#include "engine/base/parse.h"
#include "protos/ads.h"
#include "protos/login_data.h"
#include "protos/offer_records.h"
#include "sandbox/ad_gift.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ActivityBlindbox.h"
#include "tables/AdGift.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

constexpr int kUnlockRow = 142;
// Selects both the stage rows and the row that holds the day chests and the box, so the two tables
// must agree on it.
constexpr int kGroup = 1;
constexpr int kDays = 7;
enum Claim { kStage = 1, kDay = 2, kFinal = 3, kFillIn = 4 };
enum State { kMissed = -1, kNotReached = 0, kClaimable = 1, kClaimed = 2 };

struct AdGift {
  static constexpr char kName[] = "ad_gift";
  // A negative value means that the week has not started; `Started` tests for it.
  int64_t firstDay = -1;        // The day since the epoch on which the week began.
  std::map<int, int> watched;   // Ads watched, by day of the week.
  std::set<int> claimedStages;  // Stage gift ids taken.
  // The size of this set opens the week's box, so a filled-in day counts the same as one claimed
  // on time.
  std::set<int> claimedDays;    // Day chests taken, filled-in days among them.
  bool finalClaimed = false;

  void Fields(auto& visit) {
    visit("firstDay", firstDay);
    visit("watched", watched);
    visit("claimedStages", claimedStages);
    visit("claimedDays", claimedDays);
    visit("finalClaimed", finalClaimed);
  }
};

bool Unlocked(Player& player) {
  const auto row = player.FindRow<thornvale::Unlock_Data>(kUnlockRow);
  return row && Profile(player).ageLevel >= row->Level;
}

// The week starts on the first day that the player may see it.
AdGift& Started(Player& player) {
  // The first call writes today into the player's part, so even a query can start the week.
  // Handlers go through `Running` first, which keeps a locked player from starting it.
  AdGift& gift = player.Part<AdGift>();
  if (gift.firstDay < 0) gift.firstDay = player.Today();
  return gift;
}

bool Running(Player& player) {
  // The order matters: `Unlocked` must hold before `Started` may set the first day. A week begun
  // on day 100 runs through day 106 and is over on day 107.
  return Unlocked(player) && player.Today() - Started(player).firstDay < kDays;
}

int CurrentDay(Player& player, const AdGift& gift) {
  // Days count from 1: with a first day of 100, day 103 gives 4. The clamp keeps the result within
  // 1 to 7 whatever the distance.
  return static_cast<int>(std::clamp<int64_t>(player.Today() - gift.firstDay + 1, 1, kDays));
}

std::vector<Ref<thornvale::AdGift_EveryDayData>> StagesOf(Player& player, int day) {
  std::vector<Ref<thornvale::AdGift_EveryDayData>> stages;
  for (const auto& row : player.Rows<thornvale::AdGift_EveryDayData>()) {
    if (row->GroupId == kGroup && row->Day == day) stages.push_back(row);
  }
  return stages;
}

int StageState(Player& player, const AdGift& gift, const thornvale::AdGift_EveryDayData& stage) {
  if (gift.claimedStages.contains(stage.ID)) return kClaimed;
  const int today = CurrentDay(player, gift);
  // A past day is missed whatever its ad count, so a stage that was earned but not taken can be
  // had afterwards only through `FillIn`.
  if (stage.Day < today) return kMissed;
  if (stage.Day > today) return kNotReached;
  const auto count = gift.watched.find(stage.Day);
  return count != gift.watched.end() && count->second >= stage.WatchAdCnt ? kClaimable
                                                                          : kNotReached;
}

int DayState(Player& player, const AdGift& gift, int day) {
  if (gift.claimedDays.contains(day)) return kClaimed;
  const int today = CurrentDay(player, gift);
  if (day < today) return kMissed;
  if (day > today) return kNotReached;
  const auto stages = StagesOf(player, day);
  // The chest asks for stages taken, not just ads watched, so the stages must be claimed before
  // it. A day without stage rows counts as claimable, since `all_of` holds for an empty list.
  return std::ranges::all_of(
             stages, [&](const auto& stage) { return gift.claimedStages.contains(stage->ID); })
             ? kClaimable
             : kNotReached;
}

int FinalState(const AdGift& gift) {
  if (gift.finalClaimed) return kClaimed;
  return std::ssize(gift.claimedDays) >= kDays ? kClaimable : kNotReached;
}

Ref<protos::AdGiftInfoBean> Bean(Player& player) {
  const AdGift& gift = Started(player);
  auto bean = MakeRef<protos::AdGiftInfoBean>();
  bean->groupId = kGroup;
  bean->curDay = CurrentDay(player, gift);
  const auto count = gift.watched.find(bean->curDay);
  bean->adCnt = count == gift.watched.end() ? 0 : count->second;
  for (int day = 1; day <= kDays; ++day) {
    auto stage = MakeRef<protos::AdGiftStageBean>();
    stage->day = day;
    stage->dayRewardState = DayState(player, gift, day);
    for (const auto& row : StagesOf(player, day)) {
      auto reward = MakeRef<protos::AdGiftRewardBean>();
      reward->giftId = row->ID;
      reward->rewardState = StageState(player, gift, *row);
      stage->adGiftRewardBean.push_back(reward);
    }
    bean->adGiftStageBean.push_back(stage);
  }
  bean->finallyRewardState = FinalState(gift);
  return bean;
}

std::string DayReward(const thornvale::AdGift_GroupData& group, int day) {
  const std::string* rewards[] = {&group.Day1Reward, &group.Day2Reward, &group.Day3Reward,
                                  &group.Day4Reward, &group.Day5Reward, &group.Day6Reward,
                                  &group.Day7Reward};
  // Day 1 reads index 0. The check keeps the index inside the array, and other days give an empty
  // text.
  return day >= 1 && day <= kDays ? *rewards[day - 1] : std::string();
}

void Add(Assets& to, const Assets& more) { to.insert(to.end(), more.begin(), more.end()); }

Assets ClaimStages(Player& player, AdGift& gift, int giftId) {
  Assets granted;
  // Only today's rows are looked at, and a `giftId` of -1 takes every claimable one. After 3 ads,
  // with stages that need 1, 3 and 5, it takes the first two.
  for (const auto& row : StagesOf(player, CurrentDay(player, gift))) {
    if (giftId != -1 && row->ID != giftId) continue;
    if (StageState(player, gift, *row) != kClaimable) continue;
    gift.claimedStages.insert(row->ID);
    Add(granted, ParseAssets(row->Reward));
  }
  Require(!granted.empty(), kLimitReached, "no stage of today to claim");
  return granted;
}

Assets ClaimDay(Player& player, AdGift& gift, int day) {
  Require(DayState(player, gift, day) == kClaimable, kLimitReached, "that day's chest is shut");
  // Once the day is recorded, `DayState` answers `kClaimed`, so the same chest does not pay twice.
  gift.claimedDays.insert(day);
  return ParseAssets(DayReward(*player.Row<thornvale::AdGift_GroupData>(kGroup), day));
}

// A missed day pays its chest and the stages that were missed with it.
Assets FillIn(Player& player, AdGift& gift, int day) {
  Require(DayState(player, gift, day) == kMissed, kLimitReached, "that day was not missed");
  // The cost is charged once per day filled in, however many of its stages were missed.
  Pay(player, ParseAssets(player.Row<thornvale::AdGift_Common>(1)->FillSignCost));
  Assets granted = ParseAssets(DayReward(*player.Row<thornvale::AdGift_GroupData>(kGroup), day));
  for (const auto& row : StagesOf(player, day)) {
    // `insert` reports false for a stage already taken, which skips it: if 1 of 3 was taken on the
    // day, the other 2 are paid. Marking them here also makes `Bean` show them as claimed.
    if (!gift.claimedStages.insert(row->ID).second) continue;
    Add(granted, ParseAssets(row->Reward));
  }
  gift.claimedDays.insert(day);
  return granted;
}

// The box's fixed part, then one draw of what it may hold.
void ClaimFinal(Player& player, AdGift& gift, protos::GetAdGiftReward_S& reply) {
  Require(FinalState(gift) == kClaimable, kLimitReached, "the week's box is shut");
  gift.finalClaimed = true;
  const auto group = player.Row<thornvale::AdGift_GroupData>(kGroup);
  const auto box =
      player.Row<thornvale::ActivityBlindbox_Data>(engine::ParseInt(group->BlindBoxID));
  const Assets fixed = ParseAssets(box->Reward);
  const Assets draws = ParseAssets(box->ShowReward);
  Grant(player, fixed);
  reply.assets = ToMessages(fixed);
  // A box that lists no draws pays its fixed part only. Returning here also keeps the roll from
  // getting an upper bound of -1.
  if (draws.empty()) return;
  const Asset draw = draws[player.Roll(0, static_cast<int>(draws.size()) - 1)];
  Grant(player, draw);
  reply.blindBoxAssets = ToMessages(Assets{draw});
}

void Claim(Player& player, const protos::GetAdGiftReward_C& request,
           protos::GetAdGiftReward_S& reply) {
  Require(Running(player), kLocked, "no ad gift is running");
  AdGift& gift = Started(player);
  reply.type = request.type;
  reply.giftId = request.giftId;
  Assets granted;
  switch (request.type) {
    case kStage:
      granted = ClaimStages(player, gift, request.giftId);
      break;
    case kDay:
      granted = ClaimDay(player, gift, request.giftId);
      break;
    case kFillIn:
      granted = FillIn(player, gift, request.giftId);
      break;
    case kFinal:
      ClaimFinal(player, gift, reply);
      break;
    default:
      Refuse(kBadRequest, "no such claim");
  }
  // `ClaimFinal` grants and fills the reply itself, as its draw goes into a field of its own; the
  // other claims hand their assets back to be granted here.
  if (request.type != kFinal) {
    Grant(player, granted);
    reply.assets = ToMessages(granted);
  }
  // Built last, so that the client gets the states as they are after the claim.
  reply.adGiftInfoBean = Bean(player);
}

void Watched(Player& player, const protos::AdGiftWatchAd_C&, protos::AdGiftWatchAd_S&) {
  Require(Running(player), kLocked, "no ad gift is running");
  AdGift& gift = Started(player);
  ++gift.watched[CurrentDay(player, gift)];
  player.updates->adGiftInfoBean = Bean(player);
}

void Tell(Player& player, const protos::GetAdGiftInfo_C&, protos::GetAdGiftInfo_S& reply) {
  if (Running(player)) reply.adGiftInfoBean = Bean(player);
}

void TellAtLogin(Player& player, LoginData& login) {
  if (!Running(player)) return;
  // The daily sign-in's login handler writes to the same bean, so it is made only when absent;
  // replacing it could drop what is already there.
  if (!login.batch.adDataBean) login.batch.adDataBean = MakeRef<protos::AdDataBean>();
  auto reply = MakeRef<protos::GetAdGiftInfo_S>();
  reply->adGiftInfoBean = Bean(player);
  login.batch.adDataBean->getAdGiftInfo = reply;
}

}  // namespace

// Seven days back is the latest start for which `Running` is false, as the distance is then 7 and
// no longer below `kDays`. Counts and claims stay as they were.
void EndAdGiftWeek(Player& player) { player.Part<AdGift>().firstDay = player.Today() - kDays; }

namespace {

const Feature kAdGift("ad_gift", [](Registry& registry) {
  registry.Route(Claim);
  registry.Route(Watched);
  registry.Route(Tell);
  registry.On(TellAtLogin);
});

}  // namespace
}  // namespace sandbox
