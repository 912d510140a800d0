#include <algorithm>
#include <string>
#include <vector>

#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "protos/ads.h"
#include "protos/building.h"
#include "sandbox/characters.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kButton[] = "hud_main/MainAdView/AdBtn";
constexpr char kSeconds[] = "hud_main/MainAdView/time";
constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr char kHourCapTip[] = "No more videos for now";
constexpr int kRewardEnergy = 10;
// The seconds that an offer shows, and those until the next after a login, a miss or a reward.
constexpr double kOfferSeconds = 10;
constexpr double kPauseSeconds = 60;

// An elf of the starting farm, Moss.
constexpr int kElfId = 18020;

// The food button that hangs over the elf, on the layer of the island's bubbles.
Handle<Node> FoodButtonOver(const Handle<Node>& elf) {
  for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
    if (const auto button = shown->Get<ClickBehaviourShowView>(); button && button->Target() == elf)
      return button->GetNode()->FindDeep("FoodBtn");
  }
  return {};
}

// Holds the elf, as it walks on, where its `part` comes under the screen's `point`.
void KeepUnder(const Handle<Node>& elf, const Handle<Node>& part, Vec2 point,
               JourneyPlayer& player) {
  const Camera& camera = *Camera::Main();
  // Held until its button shows, which steps aside while the elf's words meet it.
  for (int frame = 0; frame < 10 || (!part->ActiveInTree() && frame < 600); ++frame) {
    const Vec2 offset =
        screen_search::ScreenCentre(part) - Vec2(camera.WorldToScreen(elf->Position()));
    elf->SetPosition(camera.ScreenToGround(point - offset));
    player.Step();
  }
}

class MainAdJourney : public Journey {
 protected:
  void WaitForOffer() { player.WaitFor(kButton, kPauseSeconds + 30); }
  // Takes the offer that shows and watches its video to the end.
  void TakeOffer() {
    player.Tap(kButton);
    player.WaitFor(kVideo);
    player.Tap(std::string(kVideo) + "/ConfirmBtn");
    player.WaitUntilQuiet();
  }
  void WatchOffer() {
    WaitForOffer();
    TakeOffer();
  }
};

TEST_F(MainAdJourney, TheTopBarOffersEnergyForAVideoAndTheServerGrantsItOnce) {
  player.EnterIsland();
  const int energy = server.Energy();
  WaitForOffer();
  player.Shot("ad-offer");
  EXPECT_EQ(player.Reads("hud_main/MainAdView/num"), std::to_string(kRewardEnergy));
  EXPECT_TRUE(player.SeesText("10s") || player.SeesText("9s"));

  player.Tap(kButton);
  player.WaitFor(kVideo);
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  // The energy flies from the offer to the top bar: that is how the reward is told.
  WaitForFlying(player, {"energy"}, 3);
  player.Wait(0.3);
  player.Shot("energy flying");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kButton));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 1);
  EXPECT_EQ(server.Energy(), energy + kRewardEnergy);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/EnText").substr(0, 2), std::to_string(energy + kRewardEnergy));
}

// The offer stands beside the strip of main tasks, clear of its cells however many it holds.
TEST_F(MainAdJourney, TheOfferStandsClearOfTheStripOfMainTasks) {
  player.EnterIsland();
  WaitForOffer();
  const Rect offer = ScreenRect(player.Find(kButton));
  const Rect strip = ScreenRect(player.Find("MainTaskView/TaskRoot"));
  EXPECT_FALSE(offer.Overlaps(strip)) << offer.x << "," << offer.y << " against " << strip.x << ","
                                      << strip.y << " " << strip.width << "x" << strip.height;
}

// Where the offer draws itself: its plate and ring, its seconds above them and its energy below.
std::vector<Rect> OfferDrawn(JourneyPlayer& player) {
  std::vector<Rect> drawn;
  for (const Handle<Graphic>& graphic : player.Find(kButton)->GetAllInChildren<Graphic>()) {
    if (graphic->GetNode()->ActiveInTree() && graphic->color.a > 0.05f)
      drawn.push_back(ScreenRect(graphic->GetNode()));
  }
  return drawn;
}

// Whether two parts drawn on the screen lie over each other by more than the round corners of the
// plates and pills leave empty.
bool LieOver(const Rect& a, const Rect& b) {
  constexpr float kRoundCorner = 12;
  const Vec2 low = glm::max(a.min(), b.min());
  const Vec2 high = glm::min(a.max(), b.max());
  return high.x - low.x > kRoundCorner && high.y - low.y > kRoundCorner;
}

// The parts of the bubbles over the island's buildings that lie under the offer: the buildings'
// tags, such as a tree's gift and its regrow timer, and the bubbles of their tips.
std::vector<std::string> BubblesUnder(const std::vector<Rect>& offer) {
  std::vector<std::string> under;
  for (const ViewLayer layer : {ViewLayer::Tags, ViewLayer::Pend}) {
    for (const Handle<Node>& bubble : Game::UI()->GetLayerNode(layer)->Children()) {
      if (!screen_search::IsVisible(bubble)) continue;
      for (const Handle<Graphic>& graphic : bubble->GetAllInChildren<Graphic>()) {
        const Handle<Node> part = graphic->GetNode();
        if (!part->ActiveInTree() || graphic->color.a <= 0.05f) continue;
        const Rect rect = ScreenRect(part);
        if (std::ranges::any_of(offer, [&](const Rect& own) { return LieOver(own, rect); }))
          under.push_back(part->Path());
      }
    }
  }
  return under;
}

// The column of offers lies over the island's left side: in the first sight of a new island the
// bubbles of the buildings there stand clear of it: the airport's, the lighthouse's, and the apple
// tree's gift, ready or growing again with its timer beside it.
TEST_F(MainAdJourney, TheOfferCoversNoBuildingsBubbleAtTheFirstSightOfTheIsland) {
  struct Case {
    int level;
    bool appleTreePicked;
  };
  for (const Case& sight : {Case{1, false}, Case{30, false}, Case{1, true}}) {
    const std::string name =
        "level " + std::to_string(sight.level) + (sight.appleTreePicked ? ", tree picked" : "");
    SCOPED_TRACE(name);
    server.SetLevel(sight.level);
    player.EnterIsland();
    if (sight.appleTreePicked) {
      player.Tap("BuildingGiftTag/GiftTagParent/GiftButton");
      player.Tap("RewardView/confirmBtn");
      player.WaitFor("BuildingGiftTag/nodeTimer/txtTimer");
    }
    WaitForOffer();
    player.Shot("offer at " + name);
    EXPECT_THAT(BubblesUnder(OfferDrawn(player)), testing::IsEmpty());
    player.Quit();
  }
}

// A factory's view lies over the offer: a tap there closes the view, as a tap beside any popup
// does, and the next one takes the offer.
TEST_F(MainAdJourney, ATapOnTheOfferOverAFactoryClosesTheFactoryAndTheNextTakesIt) {
  player.EnterIsland();
  player.Tap(island::kFeedMill);
  player.WaitFor("PlantView2/Recipe1");
  WaitForOffer();
  const Vec2 offer = screen_search::ScreenCentre(player.Find(kButton));
  player.Tap(ScreenPoint{offer.x, offer.y});
  player.WaitUntilGone("PlantView2");
  EXPECT_TRUE(player.Sees(kButton));
  TakeOffer();
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 1);
}

constexpr char kAppleTreeGift[] = "BuildingGiftTag/GiftTagParent/GiftButton";

// Drags the island by its meadow until the apple tree's gift lies under the screen's `spot`.
void SlideTheGiftUnder(JourneyPlayer& player, Vec2 spot) {
  const Vec2 gift = screen_search::ScreenCentre(player.Find(kAppleTreeGift));
  const ScreenPoint meadow{1300, 600};
  player.Press(meadow);
  player.MoveTo(ScreenPoint{meadow.x + spot.x - gift.x, meadow.y + spot.y - gift.y}, 0.5);
  player.Wait(0.3);
  player.Lift();
  player.Wait(0.3);
}

// The island slides under the offer: a bubble of a building beneath it, drawn under the offer, does
// not take the tap meant for the offer, nor does the press held on it while its seconds run out.
TEST_F(MainAdJourney, ATapOnTheOfferOverABuildingsBubbleTakesTheOfferAlone) {
  player.EnterIsland();
  WaitForOffer();
  const Vec2 offer = screen_search::ScreenCentre(player.Find(kButton));
  SlideTheGiftUnder(player, offer);
  ASSERT_LT(glm::distance(screen_search::ScreenCentre(player.Find(kAppleTreeGift)), offer), 10);
  player.Shot("the apple tree's gift under the offer");

  player.Click(ScreenPoint{offer.x, offer.y});
  player.WaitFor(kVideo, 1);
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 0);

  WaitForOffer();
  player.WaitUntil("the offer's last second", [&] { return player.Reads(kSeconds) == "1s"; }, 11);
  player.Press(ScreenPoint{offer.x, offer.y});
  player.WaitUntilGone(kButton, 2);
  player.Lift();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 0);
}

// On a small laptop's window an elf walks behind the offer, its food button drawn under it: a tap
// on any part of the offer, its picture, its seconds or its energy, plays the video and pays, and
// the elf's food stays shut.
TEST_F(MainAdJourney, ATapOnTheOfferOverAnElfsFoodButtonPlaysTheVideo) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  const auto elf = FarmElfAIController::Instance().GetHeroByCid(kElfId);
  ASSERT_TRUE(elf);
  for (const char* part : {"AdBtn", "time", "num"}) {
    SCOPED_TRACE(part);
    WaitForOffer();
    const int energy = server.Energy();
    const Vec2 spot =
        screen_search::ScreenCentre(player.Find(Format("hud_main/MainAdView/{0}", part)));
    const Handle<Node> food = FoodButtonOver(elf->GetNode());
    ASSERT_TRUE(food);
    KeepUnder(elf->GetNode(), food, spot, player);
    ASSERT_TRUE(food->ActiveInTree()) << "the food button shows under the offer";
    player.Shot(Format("an elf's food under the offer's {0}", part));
    player.Click(ScreenPoint{spot.x, spot.y});
    player.WaitFor(kVideo, 1);
    EXPECT_FALSE(player.Sees("ElfFeedView"));
    player.Tap(std::string(kVideo) + "/ConfirmBtn");
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Energy(), energy + kRewardEnergy);
  }

  // Nor does a press held on the offer while its seconds run out reach the elf's food.
  WaitForOffer();
  const Vec2 offer = screen_search::ScreenCentre(player.Find(kButton));
  const Handle<Node> food = FoodButtonOver(elf->GetNode());
  player.WaitUntil("the offer's last second", [&] { return player.Reads(kSeconds) == "1s"; }, 11);
  KeepUnder(elf->GetNode(), food, offer, player);
  player.Press(ScreenPoint{offer.x, offer.y});
  player.WaitUntilGone(kButton, 2);
  KeepUnder(elf->GetNode(), food, offer, player);
  player.Lift();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
  EXPECT_FALSE(player.Sees(kVideo));
}

TEST_F(MainAdJourney, AnOfferLeftUntakenOrClosedEarlyGoesWithoutEnergyAndComesBack) {
  player.EnterIsland();
  const int energy = server.Energy();
  WaitForOffer();
  // Long enough to be reached: it was gone in five seconds, before most players got to it.
  player.Wait(kOfferSeconds - 2);
  EXPECT_TRUE(player.Sees(kButton));
  player.WaitUntilGone(kButton, 3);
  // It comes now and then, not again as soon as it has gone.
  player.Wait(kPauseSeconds / 2);
  EXPECT_FALSE(player.Sees(kButton));

  WaitForOffer();
  player.Tap(kButton);
  player.WaitFor(kVideo);
  player.Tap(std::string(kVideo) + "/CancelBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kButton));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 0);
  EXPECT_EQ(server.Energy(), energy);
  WaitForOffer();
}

// Many players click twice out of habit: the second click lands beside the video the moment it
// opened, and must not close it early and lose its energy. A click beside it later still does.
TEST_F(MainAdJourney, ADoubleClickOnTheOfferPlaysItsVideo) {
  player.EnterIsland();
  const int energy = server.Energy();
  WaitForOffer();
  player.DoubleTap(kButton);
  player.Wait(1);
  ASSERT_TRUE(player.Sees(kVideo));
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), energy + kRewardEnergy);

  WaitForOffer();
  player.Tap(kButton);
  player.WaitFor(kVideo);
  player.Wait(0.5);
  player.Click(ScreenPoint{200, 950});
  player.WaitUntilGone(kVideo);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 1);
}

TEST_F(MainAdJourney, TheHourlyCapHoldsAcrossARestartUntilItsWindowHasPassed) {
  player.EnterIsland();
  const int energy = server.Energy();
  for (int ad = 0; ad < 6; ++ad) WatchOffer();
  EXPECT_EQ(server.Energy(), energy + 6 * kRewardEnergy);

  player.Restart(60);
  player.EnterIsland();
  WaitForOffer();
  player.Tap(kButton);
  player.Step();
  EXPECT_FALSE(player.Sees(kVideo));
  EXPECT_TRUE(player.SeesText(kHourCapTip));
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 6);

  player.Restart(3600);
  player.EnterIsland();
  WatchOffer();
  EXPECT_EQ(server.Energy(), energy + 7 * kRewardEnergy);
}

TEST_F(MainAdJourney, AfterTheTenOffersThatTheServerCountsADayNoneComesUntilTheNextDay) {
  player.EnterIsland();
  for (int ad = 0; ad < 6; ++ad) WatchOffer();
  player.Wait(3600);
  for (int ad = 0; ad < 4; ++ad) WatchOffer();
  player.Wait(kPauseSeconds + 10);
  EXPECT_FALSE(player.Sees(kButton));

  player.Restart(24 * 3600);
  player.EnterIsland();
  WatchOffer();
  EXPECT_EQ(server.Count<protos::SendADCDTimerEnd_C>(), 11);
}

// The offer that runs out lets the energy discount under it slide up into its place: a click aimed
// at the offer as it went, or a slow hand's second, reaches nothing, and a later one opens the
// discount.
TEST_F(MainAdJourney, AClickOnTheOfferAsItRunsOutOpensNotTheDiscountThatSlidesIntoItsPlace) {
  constexpr int kDiscountAsset = 7;
  constexpr int kEnergyDiscount = 8001;
  constexpr char kDiscounts[] = "ExpendDiscountView";
  player.EnterIsland();
  server.Give({kDiscountAsset, kEnergyDiscount, 30});
  player.Sync();
  player.WaitUntilQuiet();
  if (player.Sees(kDiscounts)) {
    player.Tap(std::string(kDiscounts) + "/close");
    player.WaitUntilGone(kDiscounts);
  }
  WaitForOffer();
  const Vec2 offer = screen_search::ScreenCentre(player.Find(kButton));
  player.WaitUntilGone(kButton, kOfferSeconds + 2);
  player.Step();
  ASSERT_TRUE(player.Sees("hud_main/expendDiscount"));
  player.Click(ScreenPoint{offer.x, offer.y});
  player.Wait(0.2);
  player.Click(ScreenPoint{offer.x, offer.y});
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kDiscounts));

  const Vec2 discount = screen_search::ScreenCentre(player.Find("hud_main/expendDiscount/bg"));
  player.Tap(ScreenPoint{discount.x, discount.y});
  player.WaitFor(kDiscounts);
}

// The offer that runs out goes from over the bubbles of the island: a click aimed at any part of
// it as it went, its plate, its seconds or its energy, hands nothing over to the apple tree's gift
// that it leaves in sight beneath.
TEST_F(MainAdJourney, AClickOnTheOfferAsItRunsOutTakesNotTheGiftBeneath) {
  player.EnterIsland();
  for (const char* part : {"AdBtn", "time", "num"}) {
    SCOPED_TRACE(part);
    WaitForOffer();
    const Vec2 spot =
        screen_search::ScreenCentre(player.Find(Format("hud_main/MainAdView/{0}", part)));
    SlideTheGiftUnder(player, spot);
    ASSERT_LT(glm::distance(screen_search::ScreenCentre(player.Find(kAppleTreeGift)), spot), 30);
    player.WaitUntilGone(kButton, kOfferSeconds + 2);
    player.Click(ScreenPoint{spot.x, spot.y});
    player.WaitUntilQuiet();
    EXPECT_FALSE(player.Sees("RewardView"));
    EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 0);
  }
}

}  // namespace
}  // namespace thornvale
