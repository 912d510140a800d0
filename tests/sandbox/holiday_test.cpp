#include "sandbox/holiday.h"

#include <gtest/gtest.h>

#include <utility>

#include "protos/festival.h"
#include "sandbox/activities.h"
#include "sandbox/christmas.h"
#include "sandbox/rules/assets.h"
#include "tables/FestivalActivity.h"
#include "tables/ScrapsPaper.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kBell = 43041200;
constexpr int kSeasideIsland = 301001;
constexpr int64_t kMinuteMs = 60'000;

// A player who takes each day's gift of the holiday and raises the Christmas tree's stage whenever
// the bells held pay for it.
struct DailyPlayer {
  WiredSandbox& wired;
  int giftsClaimed = 0;
  bool seasideCollected = false;

  bool Runs(int type) {
    return wired.Look([type](Player& player) { return RunningActivity(player, type) != nullptr; });
  }

  // The seaside collection's milestones, all taken on its island's first day.
  void CollectTheSeaside() {
    if (seasideCollected) return;
    wired.server.Arrange(wired.client.uid, [this](Player& player) {
      for (const auto& run : ScheduledActivities(player)) {
        if (run->instanceId != kSeasideIsland || !RunsNow(player, *run)) continue;
        for (const auto& milestone : player.Rows<thornvale::ScrapsPaper_ScoreReward>()) {
          if (milestone->GroupID == kSeasideIsland) Grant(player, ParseAssets(milestone->Reward));
        }
        seasideCollected = true;
      }
    });
  }

  void ClaimTheHolidaysGift() {
    constexpr int kHoliday = 22;
    if (!Runs(kHoliday)) return;
    const auto gifts =
        ReplyOf<protos::TryHolidayGiftDatas_S>(wired.client.Ask(protos::TryHolidayGiftDatas_C{}));
    if (gifts->curGiftState != 1) return;
    protos::TryGetHolidayGift_C claim;
    claim.GiftId = gifts->curGiftId;
    if (wired.client.Ask(claim)->state == 0) ++giftsClaimed;
  }

  // The stage after the last raised, and the bells that it takes; none once all are raised.
  std::pair<int, int> NextStage() {
    return wired.Look([](Player& player) {
      const ChristmasRun& run = player.Part<ChristmasRun>();
      for (const auto& stage : player.Rows<thornvale::FestivalActivity_RewardGroups>()) {
        if (stage->GroupId != run.groupId || stage->ID <= run.unlockStage) continue;
        return std::pair{stage->ID, ParseAssets(stage->StageLevelUpCost).front().num};
      }
      return std::pair{0, 0};
    });
  }

  void RaiseWhatTheBellsPayFor() {
    constexpr int kChristmas = 23;
    if (!Runs(kChristmas)) return;
    wired.client.Ask(protos::TryFestivalGiftDatas_C{});
    for (;;) {
      const auto [stage, bells] = NextStage();
      if (stage == 0 || Bells() < bells) return;
      protos::TryGetFestivalReward_C raise;
      raise.stageId = stage;
      ASSERT_EQ(wired.client.Ask(raise)->state, 0) << "stage " << stage;
    }
  }

  int Bells() {
    return wired.Look([](Player& player) { return Stock(player, kBell); });
  }
};

// On the sample schedule the holiday begins while Christmas runs: a player who signs in each day
// hands every jingle bell of the seaside collection and of the holiday's gifts to the tree before
// Christmas ends, none left over to keep once it can take no more.
TEST(HolidaySandbox, EachDaysBellsReachTheChristmasTreeBeforeChristmasEnds) {
  constexpr int64_t kDayMs = 86'400'000;
  constexpr int kDays = 60;
  WiredSandbox wired;
  wired.client.LogIn();
  DailyPlayer farmer{wired};
  for (int day = 1; day <= kDays; ++day) {
    const int64_t ahead = day == 1 ? kDayMs + kMinuteMs : kDayMs;
    wired.server.Arrange(wired.client.uid, [ahead](Player& player) { player.MoveClockOn(ahead); });
    wired.client.LogIn();
    farmer.CollectTheSeaside();
    farmer.ClaimTheHolidaysGift();
    farmer.RaiseWhatTheBellsPayFor();
  }
  ASSERT_TRUE(farmer.seasideCollected);
  EXPECT_EQ(farmer.giftsClaimed, 7);
  EXPECT_EQ(farmer.Bells(), 0);
}

}  // namespace
}  // namespace sandbox
