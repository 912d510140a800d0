#include <algorithm>
#include <string>
#include <vector>

#include "activities/ranking/ranking_center_module.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "modes/fishing/fishing_data_module.h"
#include "protos/activity_records.h"
#include "protos/fishing.h"
#include "protos/purchase.h"
#include "protos/ranking.h"
#include "protos/story.h"
#include "sandbox/activities.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "services/activities/activity_type.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Champion.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "tests/support/back_steps.h"
#include "tests/support/bar_steps.h"
#include "tests/support/fishing_cove.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"
#include "world/beach/fish_group_controller.h"

namespace thornvale {
namespace {

constexpr int kNet = IFishingDataModule::kNetItemId;
constexpr int kFishingLevel = 5;
using fishing_cove::kNetButton;
// The sample's fishing day.
constexpr int kAnglingDay = 901;
// The points item of the ranking days.
constexpr int kRankingPoints = 56000007;

class FishingJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(kFishingLevel);
    server.Give(sandbox::Items(kNet, 2));
    player.EnterIsland();
    player.WaitUntilQuiet();
  }

  // The steps of the reward bar that the edge of its window cuts in two.
  static std::vector<std::string> StepsCut() {
    std::vector<std::string> cut;
    const Rect window =
        ScreenRect(screen_search::FindAll("FishingView/RewardScroll/Viewport").at(0));
    for (const Handle<Node>& step : screen_search::FindAll("FishingView/RewardGroup/*")) {
      const Rect whole = ScreenRect(step);
      const float seen = whole.Intersection(window).width;
      if (seen > 0.5f && seen < whole.width - 0.5f) cut.push_back(step->Path());
    }
    return cut;
  }

  static ScreenPoint Shoal() {
    const Handle<Node> shoal = FishGroupController::Instance().GetFishGroupGo();
    const Vec3 screen = Camera::Main()->WorldToScreen(shoal->FindDeep("Fish")->Position());
    return {screen.x, screen.y};
  }

  void OpenFromTheShoal() {
    ASSERT_TRUE(FishGroupController::Instance().GetFishGroupGo());
    player.Tap(Shoal());
    player.WaitFor("FishingView/tipCloseButton");
    player.Shot("first opening");
    player.Tap("FishingView/tipCloseButton");
    player.WaitUntilQuiet();
  }

  // The cove from the HUD's button on the first visit, its help closed.
  void OpenFromTheHud() {
    player.Tap("FeaturesView/FishingBtn/mainBtn");
    player.WaitFor("FishingView/tipCloseButton");
    player.Tap("FishingView/tipCloseButton");
    player.WaitUntilQuiet();
  }

  // One net from the shoal, its results passed, then the fish book open on its first goal.
  void CastTheNetAndOpenTheBook() {
    OpenFromTheShoal();
    fishing_cove::ThrowANetAndPassItsResults(player);
    fishing_cove::TakeTheRewardStepTheFishCrossed(player);
    player.Tap("FishingView/CollectBtn");
    player.WaitFor("FishingAtlasView/achivementInfo/Content/*[0]/receiveBtn");
    player.WaitUntilQuiet();
  }
};

// Each step of the reward bar stands where the fill stops once the score reaches it, so that no
// step looks reached before it is.
TEST_F(FishingJourney, EachRewardStepStandsWhereTheFillReachesIt) {
  OpenFromTheHud();
  const auto steps = Injected<IRankingCenterModule>()->QueryChampion_TimeLimits(
      static_cast<int>(ActivityType::FiShingReward), 0);
  ASSERT_GE(steps.size(), 3u);
  const auto reach = [&](size_t step) {
    StandingArrives(ActivityType::FiShingReward, steps[step]->Experience);
    player.WaitUntilQuiet();
    player.Shot(Format("step {0} reached", step));
    return BarAndSteps{player.Find("FishingView/ExpSlider"),
                       screen_search::FindAll("FishingView/RewardGroup/*")};
  };
  EXPECT_THAT(StepsOffTheirFill(steps.size(), reach), testing::IsEmpty());
}

TEST_F(FishingJourney, ANetFromTheShoalBringsUpTenFishThatTheServerGrantsForOneNet) {
  player.Shot("shoal");
  OpenFromTheShoal();
  EXPECT_EQ(player.Reads("FishingView/netCount"), "x2");
  // The reward bar starts empty, working on its first step.
  EXPECT_EQ(player.Reads("FishingView/ProgressRoot/RankValue/ValueTxt"), "0");
  EXPECT_EQ(player.Reads("FishingView/RewardGroup/Step/ValueTxt1"), "0/100");
  EXPECT_THAT(StepsCut(), testing::IsEmpty());
  // The bar ends under the last step, not past it.
  const Rect bar = ScreenRect(player.Find("FishingView/ExpSlider"));
  const auto steps = screen_search::FindAll("FishingView/RewardGroup/*");
  EXPECT_LE(bar.max().x, ScreenRect(steps.back()).max().x + 0.5f);

  player.Tap(kNetButton);
  // A second tap while the net is out throws nothing.
  player.Tap(kNetButton);
  player.WaitFor("FishingResultTenView/skipBtn");
  player.WaitUntilQuiet();
  player.Wait(2);
  player.Shot("ten fish");
  EXPECT_EQ(player.Count("FishingResultTenView/Grid/*"), 10);
  // Each kind is new once: the first of it in the net.
  int kinds = 0;
  for (int id = fishing_cove::kFirstFish; id <= fishing_cove::kLastFish; ++id)
    kinds += server.Stock(id) > 0 ? 1 : 0;
  EXPECT_EQ(player.Count("FishingResultTenView/Grid/*/isNew"), kinds);
  EXPECT_EQ(server.Count<protos::FishNet_C>(), 1);
  EXPECT_EQ(server.Stock(kNet), 1);
  EXPECT_EQ(fishing_cove::FishHeld(server), 10);

  player.Tap("FishingResultTenView/skipBtn");
  player.WaitUntilGone("FishingResultTenView");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("FishingView/netCount"), "x1");
  // The first step of the fishing reward, which the net's fish passed, is shown once they have
  // been seen.
  player.WaitFor("RewardView/confirmBtn");
  player.Wait(1);  // Until it has opened.
  player.Shot("the reward's first step");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  // The fish's points reach the bar from the server's standing.
  const int score = std::stoi(player.Reads("FishingView/ProgressRoot/RankValue/ValueTxt"));
  int points = 0;
  for (int id = fishing_cove::kFirstFish; id <= fishing_cove::kLastFish; ++id)
    points += server.Stock(id) * Fishing_Fish::Get(id)->RankScore;
  EXPECT_EQ(score, points);
  EXPECT_GT(score, 0);
  player.Shot("reward bar");
}

TEST_F(FishingJourney, TheShoalsBoatShowsOffAndItsCallReplaysTheGlow) {
  const Handle<Node> shoal = FishGroupController::Instance().GetFishGroupGo();
  ASSERT_TRUE(shoal);
  const Handle<Skeleton> boat = shoal->FindDeep("Boat")->Get<Skeleton>();
  EXPECT_EQ(boat->AnimationName(), "showtime");
  const Handle<FishGroupObject> fish = shoal->Get<FishGroupObject>();
  fish->RefreshSpineAnimation(false);
  player.Wait(0.5);
  EXPECT_EQ(boat->AnimationName(), "yuchang");

  const Handle<Particles> glow = shoal->FindDeep("diaoyu-jihuo")->Get<Particles>();
  glow->Stop();
  glow->Clear();
  ASSERT_FALSE(glow->IsAlive());
  Game::Event().Dispatch(LocalMessageType::CC_ShowFishingBoat);
  player.Wait(0.5);
  EXPECT_EQ(boat->AnimationName(), "showtime");
  EXPECT_TRUE(glow->IsAlive());
  player.Shot("the shoal's boat");
}

TEST_F(FishingJourney, TheHudsButtonShowsTheNetsAndOpensTheCove) {
  EXPECT_EQ(player.Reads("FeaturesView/FishingBtn/netCountText"), "2");
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/tipCloseButton");
  player.Tap("FishingView/tipCloseButton");
  player.Tap("FishingView/CloseBtn");
  player.WaitUntilGone("FishingView");
  // Below the level at which fishing opens there is neither button nor shoal.
  server.SetLevel(kFishingLevel - 1);
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("FeaturesView/FishingBtn/mainBtn"));
  EXPECT_FALSE(FishGroupController::Instance().GetFishGroupGo());
}

// Energy spent on the island fills the bar of the HUD's fishing button toward the next net, and a
// full bar brings the net, which the button counts.
TEST_F(FishingJourney, EnergySpentFillsTheButtonsBarAndAFullOneBringsANet) {
  const auto bar = [&] {
    return player.Find("FeaturesView/FishingBtn")->FindDeep<Slider>("slider")->Value();
  };
  EXPECT_FLOAT_EQ(bar(), 0);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Pay(farmer, sandbox::Energy(20)); });
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_FLOAT_EQ(bar(), 0.4f);
  EXPECT_EQ(GameApp::Resolve<IFishingDataModule>()->curVi(), 20);
  player.Shot("the bar toward a net");

  server.Arrange([](sandbox::Player& farmer) { sandbox::Pay(farmer, sandbox::Energy(35)); });
  player.Sync();
  player.WaitUntilQuiet();
  player.Wait(3);
  EXPECT_EQ(server.Stock(kNet), 3);
  EXPECT_EQ(player.Reads("FeaturesView/FishingBtn/netCountText"), "3");
  EXPECT_FLOAT_EQ(bar(), 0.1f);
}

// A net won by energy: the button pulses and shows it, the bar fills, the net grows and flies into
// the button fading out, and then all stands as before with the new count and the bar's progress.
TEST_F(FishingJourney, AWonNetFillsTheBarAndFliesIntoTheButtonFading) {
  const Handle<Node> button = player.Find("FeaturesView/FishingBtn");
  const Handle<Node> bait = button->FindDeep("baitImg");
  const Handle<Slider> bar = button->FindDeep<Slider>("slider");
  const Vec3 home = bait->LocalPosition();
  const float size = bait->LocalScale().x;
  const auto between = [](float value) { return value > 0.05f && value < 0.95f; };
  const auto alpha = [&] { return bait->Get<Image>()->color.a; };
  server.Arrange([](sandbox::Player& farmer) { sandbox::Pay(farmer, sandbox::Energy(55)); });
  player.Sync();

  player.WaitUntil("the button pulsing", [&] { return button->LocalScale().x > 1.02f; }, 3);
  player.WaitUntil("the bar filling", [&] { return between(bar->Value()); }, 1);
  EXPECT_EQ(player.Reads("FeaturesView/FishingBtn/getbaitNumText"), "+1");
  player.WaitUntil("the net grown", [&] { return bait->LocalScale().x > size * 1.15f; }, 1);
  player.WaitUntil("the net flying and fading", [&] { return between(alpha()); }, 1);
  EXPECT_NE(bait->LocalPosition(), home);
  player.Wait(0.1);
  player.Shot("a net flying in");

  player.Wait(1);
  EXPECT_EQ(bait->LocalPosition(), home);
  EXPECT_FLOAT_EQ(bait->LocalScale().x, size);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
  EXPECT_EQ(player.Reads("FeaturesView/FishingBtn/getbaitNumText"), "");
  EXPECT_EQ(player.Reads("FeaturesView/FishingBtn/netCountText"), "3");
  EXPECT_FLOAT_EQ(bar->Value(), 0.1f);
}

// On the first visit the hand points at the net a moment after the help closes, with its looping
// clip, and goes again a few seconds later; the next visit shows neither.
TEST_F(FishingJourney, TheFirstVisitsHandPointsAtTheNetAfterTheHelp) {
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/tipCloseButton");
  player.Tap("FishingView/tipCloseButton");
  EXPECT_FALSE(player.Sees("FishingView/Hand"));
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees("FishingView/Hand"));
  const Handle<Skeleton> hand = player.Find("FishingView/Hand")->Get<Skeleton>();
  EXPECT_EQ(hand->AnimationName(), "YinDao_xiaoshou_clickCenter");
  EXPECT_TRUE(hand->Current()->loop);
  player.Shot("the hand");
  player.Wait(3.3);
  EXPECT_FALSE(player.Sees("FishingView/Hand"));

  player.Tap("FishingView/CloseBtn");
  player.WaitUntilGone("FishingView");
  player.OpenBy("FeaturesView/FishingBtn/mainBtn", "FishingView/CloseBtn");
  EXPECT_FALSE(player.Sees("FishingView/tipCloseButton"));
  EXPECT_FALSE(player.Sees("FishingView/Hand"));
}

// The end of the fishing guide shows the first net as a reward, and it drops into the net button
// once that closes; the net comes once.
TEST_F(FishingJourney, TheFishingGuidesEndShowsTheFirstNetOnce) {
  OpenFromTheHud();
  EventSystem::Instance().Dispatch(LocalMessageType::EVENT_GUIDE_GROUP_OVER,
                                   std::string("fishing"));
  player.WaitFor("RewardView/confirmBtn");
  player.Wait(1);
  player.Shot("the first net");
  EXPECT_EQ(server.Stock(kNet), 3);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("FishingView/netCount"), "x3");

  EventSystem::Instance().Dispatch(LocalMessageType::EVENT_GUIDE_GROUP_OVER,
                                   std::string("fishing"));
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::SaveRecordData_C>(), 1);
  EXPECT_EQ(server.Stock(kNet), 3);
}

// The cove is blurred behind the tackle, the spots and the fish book while each is open.
TEST_F(FishingJourney, TheCoveIsBlurredBehindTheViewsOverIt) {
  OpenFromTheHud();
  const auto blurred = [&] {
    return player.Find("FishingView")->FindDeep("GaussianVague")->ActiveInTree();
  };
  const std::pair<std::string, std::string> overs[] = {
      {"FishingView/ToolBtn", "FishingSettingView"},
      {"FishingView/switchBtn", "FishingSwitchView"},
      {"FishingView/CollectBtn", "FishingAtlasView"}};
  for (const auto& [button, view] : overs) {
    EXPECT_FALSE(blurred()) << view;
    player.Tap(button);
    player.WaitFor(view);
    player.WaitUntilQuiet();
    EXPECT_TRUE(blurred()) << view;
    player.Shot("blurred behind " + view);
    player.Back();
    player.WaitUntilGone(view);
    EXPECT_FALSE(blurred()) << view;
  }
}

// On a display with a notch at its left, the cove's roots, the tackle and the fish book stand clear
// of it.
TEST_F(FishingJourney, TheCoveAndItsViewsStandClearOfANotch) {
  constexpr float kNotch = 96;
  Game::UI()->CalibrationCanvas(Rect{0, 0, kNotch, 1080});
  const float inset = kNotch / Screen::Size().x;
  OpenFromTheHud();
  player.Shot("the cove beside a notch");
  for (const char* root : {"LeftRoot", "RightRoot", "LeftTopRoot"}) {
    EXPECT_FLOAT_EQ(player.Find("FishingView")->FindDeep(root)->AnchorMin().x, inset) << root;
  }
  EXPECT_EQ(player.Find("FishingView")->FindDeep("RightRoot")->LocalPosition(), Vec3(0));
  const std::pair<std::string, std::string> overs[] = {
      {"FishingView/ToolBtn", "FishingSettingView"},
      {"FishingView/CollectBtn", "FishingAtlasView"}};
  for (const auto& [button, view] : overs) {
    player.Tap(button);
    player.WaitFor(view);
    player.WaitUntilQuiet();
    EXPECT_FLOAT_EQ(player.Find(view)->FindDeep("LeftRoot")->AnchorMin().x, inset) << view;
    player.Back();
    player.WaitUntilGone(view);
  }
}

// The hint to tap the net goes with the last net, where the net says that none is left.
TEST_F(FishingJourney, TheNetsHintShowsOnlyWhileANetIsLeft) {
  OpenFromTheShoal();
  EXPECT_TRUE(player.Sees("FishingView/netHint"));
  EXPECT_FALSE(player.Sees("FishingView/addNetBtn"));
  player.Tap("FishingView/CloseBtn");
  player.WaitUntilGone("FishingView");

  server.Set(sandbox::Items(kNet, 0));
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/CloseBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("FishingView/addNetBtn"));
  EXPECT_FALSE(player.Sees("FishingView/netHint"));
}

TEST_F(FishingJourney, TheBackKeyClosesTheCovesHelpBeforeTheCove) {
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/tipCloseButton");
  back_steps::ShutInTurn(player, "FishingView/tipCloseButton", "FishingView", 1);
}

// The book's cell of that fish of its list, which the list has in view.
Handle<Node> AtlasCell(JourneyPlayer& player, int index) {
  return player.Find("FishingAtlasView/AllScroll")->Get<RecyclingList>()->CellAt(index);
}

TEST_F(FishingJourney, AFishsCompleteGoalPaysOnceFromTheFishBook) {
  CastTheNetAndOpenTheBook();
  player.Shot("fish book");
  // The flags of new fish stay clear of the badges beside them and of the row above.
  const auto cell = [&](int index, const char* part = nullptr) {
    const Handle<Node> node = AtlasCell(player, index);
    return ScreenRect(part ? node->FindDeep(part) : node);
  };
  EXPECT_FALSE(cell(2, "new").Overlaps(cell(1, "tanhao")));
  EXPECT_FALSE(cell(5, "new").Overlaps(cell(0)));
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  player.Tap("FishingAtlasView/achivementInfo/Content/*[0]/receiveBtn");
  // What the goal pays flies off to the counters.
  player.WaitUntil(
      "the goal's reward flies",
      [&] {
        const Handle<Node> flying = player.Find("HudDropView/CurrencyRoot");
        return flying && std::ranges::any_of(flying->Children(), [](const Handle<Node>& icon) {
                 return icon->ActiveInTree();
               });
      },
      3);
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_EQ(server.Count<protos::GetFishAchievementReward_C>(), 1);
  EXPECT_GT(server.Coins() + server.Diamonds(), coins + diamonds);
  player.Shot("claimed");
  EXPECT_TRUE(player.Sees("FishingAtlasView/achivementInfo/Content/*[0]/received"));
  EXPECT_FALSE(player.Sees("FishingAtlasView/achivementInfo/Content/*[0]/receiveBtn"));

  // The chosen fish's size ranking lists the player's largest among the others'.
  player.Tap("FishingAtlasView/detailToggle");
  // The details name what the fish is used for.
  player.WaitUntilQuiet();
  player.Shot("fish details");
  EXPECT_EQ(player.Count("FishingAtlasView/CreelPathScroll/Content/*"), 1);
  player.Tap("FishingAtlasView/rankBtn");
  player.WaitFor("FishingRankView/Scroll/*/*[0]");
  player.WaitUntilQuiet();
  player.Shot("size ranking");
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 1);
  EXPECT_GT(player.Count("FishingRankView/Scroll/*/*"), 1);
  EXPECT_TRUE(player.Reads("FishingRankView/titleText").starts_with("Largest "));
  // Below the rows in sight, the player's own row is pinned to the bottom.
  EXPECT_TRUE(player.Sees("FishingRankView/SelfItem/SelfSign"));
  EXPECT_TRUE(player.Reads("FishingRankView/SelfItem/lengthText").starts_with("Length: "));
  EXPECT_FALSE(ScreenRect(player.Find("FishingRankView/Scroll"))
                   .Overlaps(ScreenRect(player.Find("FishingRankView/SelfItem"))));
}

// The book's tabs click; a goal that can be claimed has its button's text outlined green, one
// under way grey; and the goals of the fish shown go as soon as another is chosen, before its
// own arrive.
TEST_F(FishingJourney, TheFishBooksTabsClickAndAFishsGoalsGoWithIt) {
  CastTheNetAndOpenTheBook();
  int clicks = 0;
  EventSystem::Instance().Listen(LocalMessageType::SoundPlayed,
                                 {GameApp::Instance().get(), [&] { ++clicks; }});
  for (const char* tab : {"FishingAtlasView/detailToggle", "FishingAtlasView/achievementToggle"}) {
    const int before = clicks;
    player.Tap(tab);
    player.WaitUntilQuiet();
    EXPECT_EQ(clicks, before + 1) << tab;
  }

  const std::string goals = "FishingAtlasView/achivementInfo/Content";
  const auto outline = [&](int goal) {
    return player.Find(goals)
        ->Child(goal)
        ->FindDeep<Node>("receiveBtn")
        ->FindDeep<Text>("Text")
        ->outlineColor;
  };
  const auto fishing = GameApp::Resolve<IFishingDataModule>();
  auto achievements = fishing->GetFishAchevement(fishing->GetAtlasData(0).serviceData->fishId);
  std::ranges::stable_partition(achievements, [](const auto& goal) { return goal->curState == 2; });
  ASSERT_FALSE(achievements.empty());
  for (size_t goal = 0; goal < std::min<size_t>(achievements.size(), 2); ++goal) {
    const bool claimable = achievements.at(goal)->curState == 2;
    EXPECT_EQ(outline(static_cast<int>(goal)),
              claimable ? *Color::Parse("#296f03") : Color(0.5f, 0.5f, 0.5f, 1))
        << goal;
  }

  server.Hold<protos::FishAchievement_C>();
  player.Tap(AtlasCell(player, 1));
  player.WaitUntil("the goals are asked for",
                   [&] { return server.Count<protos::FishAchievement_C>() == 2; });
  player.Wait(0.5);
  EXPECT_EQ(player.Count(goals + "/*"), 0);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_GT(player.Count(goals + "/*"), 0);
}

// The book's cells are filled again at each change of filter, and each fish still counts a claim
// of its goals once.
TEST_F(FishingJourney, AClaimAfterTheFiltersChangedCountsOnceOnTheFishsCell) {
  CastTheNetAndOpenTheBook();
  for (const char* filter :
       {"seniorToggle", "ordinaryToggle", "allToggle", "ordinaryToggle", "allToggle"}) {
    player.Tap(std::string("FishingAtlasView/") + filter);
    player.WaitUntilQuiet();
  }
  const auto fishing = GameApp::Resolve<IFishingDataModule>();
  const Ref<protos::FishHandbook> first = fishing->GetAtlasData(0).serviceData;
  ASSERT_TRUE(first);
  const int claimable = first->canGetNum;
  ASSERT_GE(claimable, 1);
  player.WaitFor("FishingAtlasView/achivementInfo/Content/*[0]/receiveBtn");
  player.Tap("FishingAtlasView/achivementInfo/Content/*[0]/receiveBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(first->canGetNum, claimable - 1);
  EXPECT_EQ(AtlasCell(player, 0)->FindDeep("tanhao")->ActiveInTree(), claimable > 1);
}

// The cove's ranking button is there only while a ranking season has a fishing day: the sample's
// comes on the fifth day, when each fish landed earns its points and the button shows them.
TEST_F(FishingJourney, TheCovesRankingButtonLeadsToTheFishingDayWhereLandedFishCount) {
  constexpr int kFishingDayStart = 345600;
  server.Arrange(sandbox::OpenRankingSeasons);
  player.Restart();
  player.WaitUntilQuiet();
  OpenFromTheShoal();
  EXPECT_FALSE(player.Sees("FishingView/RankingImage"));
  player.Tap("FishingView/CloseBtn");
  player.WaitUntilGone("FishingView");

  player.Restart(kFishingDayStart + 60);
  // Days later the spirit temple greets the player with its gift, and the login with what was kept.
  for (const char* greeting : {"RewardView", "ElfTempleView", "LeaveReturnRewardView"}) {
    player.WaitFor(greeting, 5);
    player.Back();
    player.WaitUntilGone(greeting, 3);
  }
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor("FishingView/RankingImage");
  player.Shot("cove with its ranking button");
  player.Tap(kNetButton);
  player.WaitFor("FishingResultTenView/skipBtn");
  player.WaitUntilQuiet();
  // The net's points leave the cards as the running day's own, the fishing day's.
  const std::string points =
      ResourceServiceExtension::LoadSprite(Item_items::Get(kRankingPoints)->icon)->name;
  player.Tap("FishingResultTenView/skipBtn");
  player.WaitUntil(
      "the day's points to fly",
      [&] {
        return std::ranges::any_of(FindAllInScene<Image>(), [&](const Handle<Image>& icon) {
          return icon->GetNode()->ActiveInTree() && icon->sprite && icon->sprite->name == points &&
                 icon->GetNode()->Path().find("HudDropView") != std::string::npos;
        });
      },
      3);
  player.WaitUntilGone("FishingResultTenView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::Rankings>().scores[kAnglingDay];
  }),
            30);

  player.Tap("FishingView/RankingImage");
  // The day's milestones that the fish passed pay as the ranking opens.
  player.WaitFor("RewardView", 3);
  for (const char* shown : {"RewardView", "RankingActivityRewardTips", "ElfTempleView"}) {
    player.WaitUntilQuiet();
    if (!player.Sees(shown)) continue;
    player.Back();
    player.WaitUntilGone(shown, 3);
  }
  player.WaitUntilQuiet();
  player.Shot("fishing day's ranking");
  // The season's only day is its final, ranked in the total list with the robots.
  EXPECT_TRUE(player.Sees("RankingActivityView/TotalShow"));
  EXPECT_TRUE(player.SeesText("Fishing day"));
  // The player tops the list, so the own row is its first and no pinned copy covers it.
  EXPECT_EQ(player.Reads("RankingActivityView/GroupRoot2/*[0]/RankBg/RankValue/ValueTxt"), "30");
  EXPECT_FALSE(player.Sees("RankingActivityView/MineRank2"));
  EXPECT_TRUE(player.SeesText("Clover"));
}

// The hub's fishing gift sells its pack up to its limit, each purchase counted by the server.
TEST_F(FishingJourney, TheFishingGiftSellsItsPackThreeTimesAndThenRefuses) {
  player.Tap("HudGiftAndActivityView/FishingGiftNewBtn");
  player.WaitFor("FishingGiftNewView/BuyBtn");
  player.WaitUntilQuiet();
  player.Shot("fishing gift");
  EXPECT_EQ(player.Reads("FishingGiftNewView/BuyNum"), "Bought 0/3");
  EXPECT_EQ(player.Reads("FishingGiftNewView/BuyBtn/Text"), "$1.99");
  EXPECT_EQ(player.Reads("FishingGiftNewView/discountText"), "70%");
  EXPECT_EQ(player.Count("FishingGiftNewView/LeftTopReward/*"), 3);

  for (int bought = 1; bought <= 3; ++bought) {
    const int nets = server.Stock(kNet);
    player.Tap("FishingGiftNewView/BuyBtn");
    PayInTheStoreSheet(player);
    EXPECT_EQ(server.Stock(kNet), nets + 5);
    EXPECT_EQ(player.Reads("FishingGiftNewView/BuyNum"), "Bought " + std::to_string(bought) + "/3");
  }
  player.Shot("fishing gift sold out");
  EXPECT_EQ(player.Reads("FishingGiftNewView/BuyBtn/Text"), "Sold out");
  player.Tap("FishingGiftNewView/BuyBtn");
  player.WaitUntil("the toast says the gift is sold out",
                   [&] { return player.SeesText("This gift is sold out for now."); });
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 3);
}

}  // namespace
}  // namespace thornvale
