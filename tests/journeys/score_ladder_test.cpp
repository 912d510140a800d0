#include "activities/operating/direction_gift.h"
#include "core/game_app.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "protos/sanctuary.h"
#include "sandbox/rules/assets.h"
#include "tests/support/activity_list.h"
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

  // The temple that opens at the login pays its passed levels: each reward card is collected until
  // the server has been asked for them once, and then the temple is closed.
  void CollectThePassedLevels(const std::string& what, double seconds) {
    const std::string closeButton = std::string(kTemple) + "/CloseBtn";
    player.WaitFor(closeButton, 10);
    player.WaitUntil(
        what,
        [&] {
          const bool asked = server.Count<protos::TryGetElvesSanctuaryReward_C>() == 1;
          if (player.Sees("RewardView/confirmBtn")) {
            player.Tap("RewardView/confirmBtn");
          } else if (asked && player.Sees(closeButton)) {
            player.Tap(closeButton);
          }
          return asked && !player.Sees("RewardView") && !player.Sees(kTemple);
        },
        seconds);
  }

  // Past the page shown at the login, the activity's card in the activity center leads back to it.
  // A page without a close button of its own is left with the back key.
  void GoFromTheActivityCenter(const std::string& page, const std::string& shown,
                               const std::string& close = "") {
    player.EnterIsland();
    player.WaitFor(page + "/" + shown, 10);
    if (close.empty()) {
      player.Back();
    } else {
      player.Tap(page + "/" + close);
    }
    player.WaitUntilGone(page);
    player.Tap("HudGiftAndActivityView/ActivityCenterBtn");
    player.WaitFor("ActivityCenterView/Content/*[0]/unlockButton");
    player.Tap("ActivityCenterView/Content/*[0]/unlockButton");
    player.WaitFor(page + "/" + shown, 5);
    EXPECT_FALSE(player.Sees("ActivityCenterView"));
  }
};

TEST_F(ScoreLadderJourney, TheTemplePlaysThePassedLevelsClaimsThemOnceAndReopensAtRest) {
  Earned(14, 1401, 43040008, 250);
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  player.EnterIsland();

  player.WaitFor(std::string(kTemple) + "/ExpText");
  player.Shot("the temple at its start");
  const Rect countdown = ScreenRect(player.Find(std::string(kTemple) + "/TimePill"));
  player.WaitFor("RewardView/confirmBtn", 10);
  player.Shot("the temple's levels paid");
  EXPECT_EQ(ScreenRect(player.Find(std::string(kTemple) + "/TimePill")).center(),
            countdown.center());
  EXPECT_EQ(server.Count<protos::TryGetElvesSanctuaryReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(server.Diamonds(), diamonds + 10);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  player.Wait(1);
  EXPECT_EQ(player.Reads(std::string(kTemple) + "/ExpText"), "50/200");
  player.Shot("the temple's third level");
  // The last level leaves the next reward's place empty, where the countdown stays, and the grand
  // reward's count in its corner can still be read.
  EXPECT_FALSE(player.Sees(std::string(kTemple) + "/SmallRewardTrans"));
  EXPECT_EQ(ScreenRect(player.Find(std::string(kTemple) + "/TimePill")).center(),
            countdown.center());
  const Handle<Node> grandCount = player.Find(std::string(kTemple) + "/FinalRewardNumText");
  const float shownFont = grandCount->Get<Text>()->Layout().fontSize *
                          ScreenRect(grandCount).height / grandCount->SizeDelta().y;
  EXPECT_GE(shownFont, 24);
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

// Without the points exchange, the offers' director shows the temple instead, unless the view that
// asks is in front.
TEST_F(ScoreLadderJourney, WithoutTheExchangeTheDirectorShowsTheTempleUnlessAskedInFront) {
  Earned(14, 1401, 43040008, 0);
  player.EnterIsland();
  player.WaitFor(std::string(kTemple) + "/ExpText");
  player.Tap(std::string(kTemple) + "/CloseBtn");
  player.WaitUntilGone(kTemple);
  player.WaitUntilQuiet();
  const auto director = GameApp::Resolve<DirectionGiftDataModule>();
  director->ShowIntegralActivityView(true);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kTemple));
  director->ShowIntegralActivityView(false);
  player.WaitFor(std::string(kTemple) + "/ExpText");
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

// The sanctuary sets its plain reward's picture apart from the temple's, and once its top level is
// paid it opens with the grand reward resting in the corner; its frame slides back as it closes.
TEST_F(ScoreLadderJourney, TheSanctuaryPlacesItsRewardsAndItsFrameAsItsOwnLayoutSays) {
  Earned(34, 3401, 43040012, 20);
  player.EnterIsland();
  player.WaitFor(std::string(kSanctuary) + "/ExpText");
  player.Wait(1);
  const Handle<Node> icon = player.Find(std::string(kSanctuary) + "/ItemImage");
  EXPECT_NEAR(icon->AnchoredPosition().x, -9.4f, 0.01f);
  EXPECT_NEAR(icon->AnchoredPosition().y, 15.589f, 0.01f);
  EXPECT_EQ(icon->SizeDelta(), Vec2(123, 123));
  const Handle<Node> frame = player.Find(std::string(kSanctuary) + "/kuangBg_4");
  const Vec3 rest = frame->LocalPosition();
  player.Tap(std::string(kSanctuary) + "/CloseBtn");
  player.Wait(1);
  if (frame) EXPECT_NE(frame->LocalPosition(), rest);

  server.Arrange([](sandbox::Player& farmer) { Grant(farmer, sandbox::Items(43040012, 280)); });
  player.Restart(kDayMs / 1000 + 60);
  player.WaitFor("RewardView/confirmBtn", 15);
  player.Tap("RewardView/confirmBtn");
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  player.Tap(std::string(kSanctuary) + "/SureBtn");
  player.WaitUntilGone(kSanctuary);

  player.Restart(60);
  player.EnterIsland();
  player.Tap("HudGiftAndActivityView/ActivityCenterBtn");
  player.WaitFor("ActivityCenterView/Content/*[0]/unlockButton");
  player.Tap("ActivityCenterView/Content/*[0]/unlockButton");
  player.WaitFor(std::string(kSanctuary) + "/ExpText", 5);
  player.Wait(1);
  player.Shot("the sanctuary at its top");
  ASSERT_TRUE(player.Sees(std::string(kSanctuary) + "/FinalRewardTrans"));
  EXPECT_EQ(player.Find(std::string(kSanctuary) + "/FinalRewardTrans")->LocalPosition(),
            Vec3(342, 209, 0));
  EXPECT_FALSE(player.Sees(std::string(kSanctuary) + "/SmallRewardTrans"));
}

// The temple's icon on the strip stands in the level that holds the score, and leads to the temple;
// 90 of score is 10 into the second level, of 120.
TEST_F(ScoreLadderJourney, TheTemplesIconShowsTheLevelOfTheScoreAndOpensTheTemple) {
  constexpr char kIcon[] = "HudGiftAndActivityView/ElfTempleBtn/OpenBtn";
  Earned(14, 1401, 43040008, 90);
  player.EnterIsland();
  CollectThePassedLevels("the first level paid and the temple closed", 15);
  player.WaitFor(kIcon, 5);
  EXPECT_EQ(player.Reads(std::string(kIcon) + "/EnText"), "10/120");
  EXPECT_EQ(player.Reads(std::string(kIcon) + "/NumText"), "x10");
  player.Shot("the temple's icon");
  player.Tap(kIcon);
  player.WaitFor(std::string(kTemple) + "/ExpText", 5);
  EXPECT_EQ(player.Reads(std::string(kTemple) + "/ExpText"), "10/120");
}

// A temple whose last level is paid leaves the strip for good: a new list of the activities, which
// comes as one of them ends, and a task done after it showed the icon again with its bare "0"s,
// where a tap opened nothing.
TEST_F(ScoreLadderJourney, TheTemplesIconStaysAwayOnceItsLastLevelIsPaid) {
  constexpr char kIcon[] = "HudGiftAndActivityView/ElfTempleBtn";
  Earned(14, 1401, 43040008, 400);
  player.EnterIsland();
  // The last level's reward may come once the temple has closed.
  CollectThePassedLevels("every level paid and the temple closed", 20);
  player.Wait(2);
  if (player.Sees("RewardView")) {
    player.WaitFor("RewardView/confirmBtn", 5);
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilGone("RewardView", 5);
  }
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kIcon));

  HearANewListOfActivitiesAndATaskDone(player);
  player.Shot("the strip after a task");
  EXPECT_FALSE(player.Sees(kIcon));
}

// A term whose score item the tables lack: the temple's icon says so, and goes on.
TEST_F(ScoreLadderJourney, TheTemplesIconNamesAScoreItemThatTheTablesLack) {
  ExpectError("ElfTempleIcon.RefershIcon() the score item 43049999 is missing");
  Earned(14, 1401, 43049999, 0);
  player.EnterIsland();
  player.WaitUntilQuiet();
}

// The sanctuary's button beside the home buttons: 70 of score is 20 into the second level, of 100,
// whose reward is 300 coins; a tap opens the sanctuary.
TEST_F(ScoreLadderJourney, TheSanctuarysButtonShowsTheLevelOfTheScoreAndOpensTheSanctuary) {
  constexpr char kButton[] = "FeaturesView/AdorablePetSanctuaryViewBtn";
  Earned(34, 3401, 43040012, 70);
  player.EnterIsland();
  player.WaitFor(std::string(kSanctuary) + "/ExpText", 10);
  player.WaitUntil(
      "the first level paid",
      [&] {
        if (player.Sees("RewardView/confirmBtn")) player.Tap("RewardView/confirmBtn");
        return !player.Sees("RewardView") &&
               server.Count<protos::TryGetElvesPetSanctuaryReward_C>() == 1;
      },
      15);
  player.Wait(1);
  player.Tap(std::string(kSanctuary) + "/SureBtn");
  player.WaitUntilGone(kSanctuary);
  player.WaitFor(std::string(kButton) + "/PetSanctuaryBtn", 5);
  EXPECT_EQ(player.Reads(std::string(kButton) + "/proTxt"), "20/100");
  EXPECT_EQ(player.Reads(std::string(kButton) + "/iconNum"), "300");
  EXPECT_FALSE(player.Sees("CommonView/AdorablePetSanctuaryViewBtn"));
  player.Shot("the sanctuary's button");
  player.Tap(std::string(kButton) + "/PetSanctuaryBtn");
  player.WaitFor(std::string(kSanctuary) + "/ExpText", 5);
}

TEST_F(ScoreLadderJourney, TheTemplesCardInTheActivityCenterOpensTheTemple) {
  Earned(14, 1401, 43040008, 0);
  GoFromTheActivityCenter(kTemple, "ExpText", "CloseBtn");
}

TEST_F(ScoreLadderJourney, TheSanctuarysCardInTheActivityCenterOpensTheSanctuary) {
  Earned(34, 3401, 43040012, 0);
  GoFromTheActivityCenter(kSanctuary, "ExpText", "SureBtn");
}

TEST_F(ScoreLadderJourney, ThePointsExchangesCardInTheActivityCenterOpensTheExchange) {
  server.SetLevel(kLevel);
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 13, 1399); });
  GoFromTheActivityCenter("IntegralActivityView", "IntegraText");
}

TEST_F(ScoreLadderJourney, TheSpendingGiftsCardInTheActivityCenterOpensTheGifts) {
  server.SetLevel(kLevel);
  server.Arrange([](sandbox::Player& farmer) {
    const auto term = RunAlone(farmer, 15, 1599);
    term->giftGroupId = 1501;
    term->termIds = "1501|1502";
  });
  GoFromTheActivityCenter("CurrencyToScoreView", "scoreNumText", "closeButton");
}

}  // namespace
}  // namespace thornvale
