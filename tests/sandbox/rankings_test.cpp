#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "sandbox/activities.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

// The sample schedule's produce day and visiting week, which start once the season has been shown.
constexpr int kProduceDay = 1201;
constexpr int kVisitingWeek = 1801;
constexpr int64_t kTheirStartMs = 176'400'000;
constexpr int kCheese = 1303;
// The sample's fishing day, a season of its own on the fifth day.
constexpr int kFishingDay = 901;
constexpr int64_t kFishingDayStartMs = 345'600'000;
constexpr int kSardine = 43030001;
// The sample's lucky day, a season of its own once the first has been shown.
constexpr int kLuckyDay = 3201;
// The sample's seafood day, a season of its own on the seventh day, from era 30.
constexpr int kSeafoodDay = 2901;
constexpr int64_t kSeafoodDayStartMs = 518'400'000;
constexpr int kSeafoodEra = 30;

// Goods collected count on the produce day by their points each, likes given on the visiting week.
TEST(RankingsSandbox, TheProduceDayCountsGoodsAndTheVisitingWeekLikes) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  const auto scores = [&] {
    std::map<int, int> held;
    server.Inspect(client.uid, [&](Player& player) { held = player.Part<Rankings>().scores; });
    return held;
  };
  server.Arrange(client.uid, [](Player& player) {
    OpenRankingSeasons(player);
    Profile(player).ageLevel = 6;
    player.Part<ActivitySchedule>().from = WiredSandbox::kNow - kTheirStartMs - 60'000;
    player.Raise(GoodsCollected{kCheese, 2});
    player.Raise(LikeGiven{7});
    player.Raise(LikeGiven{8});
  });
  EXPECT_EQ(scores()[kProduceDay], 6);
  EXPECT_EQ(scores()[kVisitingWeek], 10);

  // Held back, as journeys about other things hold them, neither counts.
  server.Arrange(client.uid, [](Player& player) {
    HoldRankingSeasons(player);
    player.Raise(GoodsCollected{kCheese, 2});
    player.Raise(LikeGiven{9});
  });
  EXPECT_EQ(scores()[kProduceDay], 6);
  EXPECT_EQ(scores()[kVisitingWeek], 10);
}

// A ranking opens with the era, as the client shows it, and not with the level of experience.
TEST(RankingsSandbox, ARankingCountsFromItsEraWhateverTheLevelOfExperience) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  for (const auto& [era, experience, points] : {std::tuple{6, 1, 6}, std::tuple{1, 6, 0}}) {
    server.Arrange(client.uid, [era, experience](Player& player) {
      OpenRankingSeasons(player);
      Profile(player).ageLevel = era;
      Profile(player).level = experience;
      player.Part<Rankings>().scores.clear();
      player.Part<ActivitySchedule>().from = WiredSandbox::kNow - kTheirStartMs - 60'000;
      player.Raise(GoodsCollected{kCheese, 2});
    });
    int held = 0;
    server.Inspect(client.uid,
                   [&](Player& player) { held = player.Part<Rankings>().scores[kProduceDay]; });
    EXPECT_EQ(held, points) << "era " << era << ", level " << experience;
  }
}

// A day's points after `earn` is played for a player of that era a minute before the day starts,
// and again a minute into it.
std::pair<int, int> PointsBeforeAndOnTheDay(int day, int64_t dayStartMs,
                                            const std::function<void(Player&)>& earn, int era = 6) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  std::vector<int> held;
  for (const int64_t startedAgoMs : {dayStartMs - 60'000, dayStartMs + 60'000}) {
    server.Arrange(client.uid, [startedAgoMs, era, &earn](Player& player) {
      OpenRankingSeasons(player);
      Profile(player).ageLevel = era;
      player.Part<ActivitySchedule>().from = WiredSandbox::kNow - startedAgoMs;
      earn(player);
    });
    server.Inspect(client.uid,
                   [&](Player& player) { held.push_back(player.Part<Rankings>().scores[day]); });
  }
  return {held.at(0), held.at(1)};
}

// Fish landed earn the fishing day's points while it runs, and nothing before it.
TEST(RankingsSandbox, TheFishingDayCountsTheFishLandedOnIt) {
  const auto points = PointsBeforeAndOnTheDay(kFishingDay, kFishingDayStartMs, [](Player& player) {
    player.Raise(FishLanded{kSardine});
    player.Raise(FishLanded{kSardine});
  });
  EXPECT_EQ(points, std::pair(0, 6));
}

// So do they on the seafood day, for a player of its era.
TEST(RankingsSandbox, TheSeafoodDayCountsTheFishLandedOnIt) {
  const auto points = PointsBeforeAndOnTheDay(
      kSeafoodDay, kSeafoodDayStartMs, [](Player& player) { player.Raise(FishLanded{kSardine}); },
      kSeafoodEra);
  EXPECT_EQ(points, std::pair(0, 3));
}

// Energy gained earns the lucky day's points while it runs, one a point, and nothing before it.
TEST(RankingsSandbox, TheLuckyDayCountsTheEnergyGainedOnIt) {
  const auto points = PointsBeforeAndOnTheDay(kLuckyDay, kTheirStartMs, [](Player& player) {
    Grant(player, Energy(5));
    Grant(player, Currency(kCoins, 50));
  });
  EXPECT_EQ(points, std::pair(0, 5));
}

}  // namespace
}  // namespace sandbox
