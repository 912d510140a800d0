#include "sandbox/genie_wish.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/render/camera.h"
#include "hud/calendar/activity_calender_module.h"
#include "protos/elf_gift.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "tests/support/building_sight.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr int kElfGift = 40;
constexpr int kTerm = 4098;
constexpr int kGiftGroup = 400001;
constexpr int kWishStar = 43040011;
constexpr char kIcon[] = "CommonView/GenieWishBtn_0/OpenBtn";
constexpr char kView[] = "GenieWishView_0";
constexpr char kWish[] = "GenieWishView_0/ScoreButton";
constexpr char kCollect[] = "GenieWishView_0/ReceiveButton";
constexpr Vec2i kLamp{40, 143};

class GenieWishJourney : public Journey {
 protected:
  void ArrangeWishes() {
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = RunAlone(farmer, kElfGift, kTerm);
      run->giftGroupId = kGiftGroup;
      run->scoreID = kWishStar;
    });
  }
  void EnterWithWishes(int stars) {
    ArrangeWishes();
    server.Give(sandbox::Items(kWishStar, stars));
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
  void OpenWishes() {
    player.Tap(kIcon);
    player.WaitFor(kWish, 5);
    player.Wait(1);
  }
  std::map<int, int> Pool() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::GenieWishes>().pool; });
  }
  // Taps the wish button holding no star, in `era`.
  void WishWithoutAStar(int era) {
    server.Arrange([era](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = era; });
    EnterWithWishes(0);
    OpenWishes();
    player.Tap("GenieWishView_0/GoButton");
    player.Wait(0.5);
    player.Tap(kWish);
    player.Wait(1);
  }
  static float Zoom() { return CameraController::Instance()->MainCamera()->orthographicSize; }
  int Waiting() {
    int count = 0;
    for (const auto& [item, number] : Pool()) count += number;
    return count;
  }
};

// A wish spends a star and flies its gift into the grid; collecting hands the whole pool over and
// empties the grid.
TEST_F(GenieWishJourney, AWishFliesItsGiftInAndCollectingEmptiesThePoolIntoTheInventory) {
  EnterWithWishes(3);
  EXPECT_EQ(player.Reads("CommonView/GenieWishBtn_0/OpenBtn/timerRoot/timeImage/timeText"),
            "<color=#ffffff>3</color>");
  player.Shot("the genie on the HUD");
  const float zoom = Zoom();
  OpenWishes();
  player.Shot("rules on the first opening");
  player.Tap("GenieWishView_0/GoButton");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("hud_main"));
  EXPECT_EQ(player.Reads("GenieWishView_0/ScoreText"), "x<color=#ffffff>3</color>");

  player.Tap(kWish);
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("a gift in the grid");
  EXPECT_EQ(server.Stock(kWishStar), 2);
  ASSERT_EQ(Pool().size(), 1u);
  const auto [item, count] = *Pool().begin();
  const int before = server.Stock(item);
  EXPECT_TRUE(player.SeesText(std::to_string(count)));

  player.Tap(kCollect);
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Shot("collected");
  EXPECT_EQ(Waiting(), 0);
  EXPECT_EQ(server.Stock(item), before + count);
  EXPECT_EQ(server.Count<protos::TryGetElvesGiftReward_C>(), 1);

  player.Tap("GenieWishView_0/CloseBtn");
  player.WaitUntilGone(kView);
  player.Wait(1);
  EXPECT_TRUE(player.Sees("hud_main"));
  EXPECT_FLOAT_EQ(Zoom(), zoom);
}

// A wished gift first drops away from the genie at an even pace, before it hops to its cell.
TEST_F(GenieWishJourney, AWishedGiftDropsFromTheGenieAtAnEvenPace) {
  EnterWithWishes(1);
  OpenWishes();
  player.Tap("GenieWishView_0/GoButton");
  player.Wait(0.5);
  player.Tap(kWish);
  const std::string fly = std::string(kView) + "/GenieWishFly";
  player.WaitUntil("a gift sets off", [&] { return player.Sees(fly + "/icon"); }, 5);
  // The drop lasts 0.3 seconds: its first and last tenths cover the same ground.
  std::vector<Vec3> places{player.Find(fly)->Position()};
  for (int frame = 0; frame < 18; ++frame) {
    player.Step();
    places.push_back(player.Find(fly)->Position());
  }
  const float early = glm::length(places[6] - places[0]);
  const float late = glm::length(places[17] - places[11]);
  ASSERT_GT(early, 0);
  EXPECT_NEAR(late / early, 1, 0.2);
  player.Shot("a gift dropping from the genie");
}

// Held, the lamp wishes again every 1.3 seconds, and stops when the stars run out.
TEST_F(GenieWishJourney, HoldingTheLampWishesUntilTheStarsRunOut) {
  EnterWithWishes(2);
  OpenWishes();
  player.Tap("GenieWishView_0/GoButton");
  EXPECT_EQ(player.Reads("GenieWishView_0/GenieSide/Text"), "Hold to keep wishing");
  player.LongPress("GenieWishView_0/ClickButton2", 4.5);
  player.Wait(3);
  player.WaitUntilQuiet();
  const auto wishes = server.All<protos::exchangeElvesGiftData_C>();
  ASSERT_EQ(wishes.size(), 2u);
  EXPECT_EQ(wishes[0]->useNum, 0);
  EXPECT_EQ(wishes[1]->useNum, 1);
  EXPECT_EQ(server.Stock(kWishStar), 0);
  EXPECT_GE(Waiting(), 2);
  EXPECT_EQ(player.Reads("GenieWishView_0/ScoreText"), "x<color=#ff6550>0</color>");
}

// A second tap while a wish is on its way asks for nothing more; a refused collection leaves the
// gifts in the grid, where the closing collects them.
TEST_F(GenieWishJourney, AQuickSecondWishAsksOnceAndARefusedCollectionKeepsTheGifts) {
  EnterWithWishes(3);
  OpenWishes();
  player.Tap("GenieWishView_0/GoButton");
  server.DelayRepliesTo<protos::exchangeElvesGiftData_C>(0.5);
  player.DoubleTap(kWish);
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::exchangeElvesGiftData_C>(), 1);
  EXPECT_EQ(server.Stock(kWishStar), 2);
  const int waiting = Waiting();
  ASSERT_GT(waiting, 0);

  server.Refuse<protos::TryGetElvesGiftReward_C>();
  player.Tap(kCollect);
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(Waiting(), waiting);
  EXPECT_TRUE(player.SeesText(std::to_string(waiting)));

  player.Tap("GenieWishView_0/CloseBtn");
  player.WaitUntilGone(kView);
  player.WaitUntilQuiet();
  EXPECT_EQ(Waiting(), 0);
}

// Energy spent on the island fills its wish: the ring shows how far, and a full wish gives a star.
TEST_F(GenieWishJourney, EnergySpentFillsTheIslandsWishAndAFullOneGivesAStar) {
  EnterWithWishes(0);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Pay(farmer, sandbox::Energy(25)); });
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWishStar), 1);
  EXPECT_EQ(player.Reads("CommonView/GenieWishBtn_0/OpenBtn/timerRoot/timeImage/timeText"),
            "<color=#ffffff>1</color>");
  EXPECT_FLOAT_EQ(
      player.Find("CommonView/GenieWishBtn_0/OpenBtn/Icon/timeCircle")->Get<Image>()->FillAmount(),
      0.25f);
}

// The wishes' card in the activity centre points at the lamp, which opens them; their bar in the
// calendar opens them too, not the elves' gift of the same activity, which has no levels here.
TEST_F(GenieWishJourney, TheActivityCentresCardAndTheCalendarsBarLeadToTheWishes) {
  EnterWithWishes(1);
  player.Tap("HudGiftAndActivityView/ActivityCenterBtn");
  player.WaitFor("ActivityCenterView/Content/*[0]/unlockButton", 5);
  player.Tap("ActivityCenterView/Content/*[0]/unlockButton");
  player.WaitFor("WorkNodeView_ArrowGuide2", 5);
  EXPECT_LT(player.FromMiddle(kLamp), 300);
  player.Wait(4);
  const auto lamp = BuildingUtils::GetBuildingGoByCellPos(Vec3i(kLamp, 0));
  ASSERT_TRUE(lamp);
  const Vec3 onScreen = Camera::Main()->WorldToScreen(lamp->Position());
  player.Tap(ScreenPoint{onScreen.x, onScreen.y});
  player.WaitFor(kWish, 5);
  player.Shot("the wishes from the activity centre");
  if (player.Sees("GenieWishView_0/GoButton")) player.Tap("GenieWishView_0/GoButton");
  player.Back();
  player.WaitUntilGone(kView, 5);

  Injected<IActivityCalender>()->jumpToActivity(kElfGift, "");
  player.WaitFor(kWish, 5);
  EXPECT_FALSE(Game::UI()->IsOpened("ElfGiftView"));
  player.Shot("the wishes from the calendar");
}

// The sample schedule brings the genie on the twelfth day after the first login.
TEST_F(GenieWishJourney, TheSampleGenieComesOnTheTwelfthDay) {
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 12); });
  server.Give(sandbox::Items(kWishStar, 1));
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(kIcon));
  player.Shot("the sample genie on the HUD");
  OpenWishes();
  EXPECT_TRUE(player.Sees(kView));
}

// Collecting names the player's own level, not the era's.
TEST_F(GenieWishJourney, ACollectNamesThePlayersLevel) {
  server.SetLevel(5);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 2; });
  EnterWithWishes(1);
  OpenWishes();
  // Past the rules that the first opening shows.
  player.Tap("GenieWishView_0/GoButton");
  player.Wait(0.5);
  player.Tap(kWish);
  player.Wait(3);
  player.WaitUntilQuiet();
  player.Tap(kCollect);
  player.Wait(3);
  player.WaitUntilQuiet();
  const auto asked = server.All<protos::TryGetElvesGiftReward_C>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.front()->curLevel, 5);
}

// Without a star the wish sends the player to the islands, where stars are earned, once the era
// that opens them is reached; before that the toast asks for the task that opens them.
TEST_F(GenieWishJourney, WithoutAStarTheWishSendsThePlayerToTheIslandsOnceTheyAreOpen) {
  WishWithoutAStar(3);
  player.WaitFor("InstanceEntryView", 5);
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_EQ(server.Count<protos::exchangeElvesGiftData_C>(), 0);
}

TEST_F(GenieWishJourney, WithoutAStarBeforeTheIslandsOpenTheWishAsksForTheirTask) {
  WishWithoutAStar(2);
  player.Shot("no wish star before the islands");
  EXPECT_TRUE(player.SeesText(Game::Localize("Exl_AccountLevelUp_Tips_MainTaskRequire")));
  EXPECT_TRUE(player.Sees(kView));
  EXPECT_FALSE(player.Sees("InstanceEntryView"));
}

// The wishes ended while the player was away, and the login there took the lamp down: back home it
// is gone, not raised again from the island as it was left.
TEST_F(GenieWishJourney, TheLampTakenDownAtALoginAwayIsGoneBackHome) {
  ArrangeWishes();
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kLamp, 0)));
  willow_isle::SailThere(player, server, 12);

  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::ActivitySchedule>().announced.clear(); });
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  player.WaitFor("hud_main", 60);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Profile()->instanceId, willow_isle::kWillow);

  willow_isle::SailHome(player);
  player.Shot("home without the lamp");
  EXPECT_FALSE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kLamp, 0)));
}

// The lamp stands until the next login after the wishes end: a tap on it then says that they are
// over, and offers no wish that the server would only refuse.
TEST_F(GenieWishJourney, TheLampLeftStandingAfterTheWishesEndSaysTheyAreOver) {
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, kElfGift, kTerm);
    run->giftGroupId = kGiftGroup;
    run->scoreID = kWishStar;
    run->endTime = farmer.Now() + 60'000;
  });
  server.Give(sandbox::Items(kWishStar, 3));
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(70);
  ASSERT_FALSE(player.Sees(kIcon));
  ASSERT_TRUE(BuildingUtils::GetBuildingGoByCellPos(Vec3i(kLamp, 0)));

  CloseUpOn(player, kLamp);
  player.Tap(PictureOf(kLamp));
  player.Wait(1);
  player.Shot("the lamp after the wishes");
  EXPECT_TRUE(player.SeesText(Game::Localize("ACTIVITY_IS_CLOSE")));
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_EQ(server.Count<protos::exchangeElvesGiftData_C>(), 0);
}

}  // namespace
}  // namespace thornvale
