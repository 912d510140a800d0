#include "protos/sanctuary.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kTemple[] = "ElfTempleView";
constexpr char kSanctuary[] = "AdorablePetSanctuaryView";
constexpr int kLevel = 2;
constexpr int64_t kDayMs = 86'400'000;

class ScoreLadderJourney : public Journey {
 protected:
  // A term of the ladder runs, and the player has earned so much of its score.
  void Earned(int type, int group, int scoreItem, int score) {
    server.SetLevel(kLevel);
    server.Arrange([=](sandbox::Player& farmer) {
      const auto term = RunAlone(farmer, type, group);
      term->giftGroupId = group;
      term->scoreID = scoreItem;
      term->termIds = std::to_string(group) + "01";
      Grant(farmer, sandbox::Items(scoreItem, score));
    });
  }
};

TEST_F(ScoreLadderJourney, TheTemplePlaysThePassedLevelsClaimsThemOnceAndReopensAtRest) {
  Earned(14, 1401, 43040008, 250);
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  player.EnterIsland();

  player.WaitFor(std::string(kTemple) + "/ExpText");
  player.Shot("the temple at its start");
  player.WaitFor("RewardView/confirmBtn", 10);
  player.Shot("the temple's levels paid");
  EXPECT_EQ(server.Count<protos::TryGetElvesSanctuaryReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(server.Diamonds(), diamonds + 10);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  player.Wait(1);
  EXPECT_EQ(player.Reads(std::string(kTemple) + "/ExpText"), "50/200");
  player.Shot("the temple's third level");
  player.Tap(std::string(kTemple) + "/CloseBtn");
  player.WaitUntilGone(kTemple);

  // The next day's login shows the temple again, with nothing to play or claim.
  player.Restart(kDayMs / 1000 + 60);
  player.WaitFor(std::string(kTemple) + "/ExpText");
  player.Wait(2);
  EXPECT_EQ(player.Reads(std::string(kTemple) + "/ExpText"), "50/200");
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::TryGetElvesSanctuaryReward_C>(), 1);
}

// The sanctuary claims first, plays once the server has paid, and shows its blind box's draw.
TEST_F(ScoreLadderJourney, TheSanctuaryPaysItsBlindBoxFromTheServersDraw) {
  Earned(34, 3401, 43040012, 300);
  player.EnterIsland();
  player.WaitFor(std::string(kSanctuary) + "/ExpText");
  EXPECT_EQ(server.Count<protos::TryGetElvesPetSanctuaryReward_C>(), 1);
  player.WaitFor("RewardView/confirmBtn", 15);
  player.Shot("the sanctuary's levels paid");
  player.Tap("RewardView/confirmBtn");
  player.Wait(2);
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Shot("the blind box's draw");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  const int drawn = server.Stock(1503) + server.Stock(1504) + server.Stock(1505);
  EXPECT_GE(drawn, 4);
  player.Tap(std::string(kSanctuary) + "/SureBtn");
  player.WaitUntilGone(kSanctuary);
}

}  // namespace
}  // namespace thornvale
