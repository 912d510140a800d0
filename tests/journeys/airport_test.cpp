#include "buildings/building_event.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "orders/airport/airport_event.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/duplicate.h"
#include "protos/mutual_help.h"
#include "protos/ranking.h"
#include "protos/visit.h"
#include "sandbox/balloon_flights.h"
#include "services/input/gesture_service.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/order_board.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/islands/island_timeline_helper.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kAirportLevel = 6;
constexpr int kMira = 2000001;
constexpr int kTobias = 2000002;
constexpr int kHomeLikeRanking = 18;
constexpr char kList[] = "OtherFarmBuildEntranceView";
constexpr char kRows[] = "OtherFarmBuildEntranceView/ItemRoot/*";
constexpr char kHud[] = "OtherFarmBuildingMainView";

class AirportJourney : public Journey {
 protected:
  // A player taps the visit lodge, while the airport's balloon has flights to the bosses on offer.
  void OpenIslandList() {
    ASSERT_FALSE(Injected<BallonDuplicateDataModule>()->AllDuplicateShow().empty());
    player.Tap(PictureOf(island::kVisitLodge));
    player.WaitFor(std::string(kRows) + "[0]/root");
    player.WaitUntilQuiet();
  }
};

TEST_F(AirportJourney, BelowItsLevelTheVisitLodgeOnlySaysWhenItOpens) {
  player.EnterIsland();
  player.Tap(island::kVisitLodge);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kList));
  EXPECT_EQ(server.Count<protos::GetOtherUserDates_C>(), 0);
}

// Below its era, a tap on the balloon puts the era that opens it over the balloon, which stays in
// sight under it: the tag stood on the balloon's middle and hid the whole envelope, leaving only
// the basket to be seen.
TEST_F(AirportJourney, BelowItsEraTheBalloonsTagLeavesTheBalloonInSight) {
  constexpr char kTag[] = "FarmUnLockTag/panel";
  player.EnterIsland();
  player.Tap(PictureOf(island::kAirport));
  player.WaitFor(kTag);
  player.Wait(0.5);
  player.Shot("the balloon's era");
  EXPECT_EQ(player.Reads(std::string(kTag) + "/lockPanel/num"), "Era 6");
  const Handle<Node> envelope =
      BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kAirport, 0))->FindDeep("BalloonArt");
  const Rect tag = ScreenRect(player.Find(kTag));
  // From the envelope's waist to its crown, above the picture's foot at the basket.
  for (const float height : {0.9f, 1.2f, 1.5f}) {
    const Vec2 seen(Camera::Main()->WorldToScreen(envelope->Position() + Vec3(0, height, 0)));
    EXPECT_FALSE(tag.Contains(seen)) << height;
  }
}

// Every rider in the balloon's basket, however deep, is drawn in front of the map.
TEST_F(AirportJourney, EveryRiderInTheBalloonIsDrawnInFrontOfTheMap) {
  player.EnterIsland();
  const Vec3i cell(island::kAirport, 0);
  const Handle<BuildingEvent> airport = World::Current()->GetBuildingEvent(cell);
  ASSERT_TRUE(airport && airport->model);
  const Handle<Node> balloon = SpawnXml(R"(<Node>
      <Node name="BuildF">
        <Node name="Role"><SpriteRenderer/></Node>
        <Node name="Basket"><Node name="Role"><SpriteRenderer/></Node></Node>
      </Node>
    </Node>)",
                                        airport->GetNode()->Parent());
  IslandTimelineHelper::SortBalloon(balloon, *airport->model);

  const int inFront = 14000 - WorldUtil::GetOrderByCellPos(airport->model->cellPos, 1, 1);
  const auto riders = balloon->GetAllInChildren<SpriteRenderer>();
  ASSERT_EQ(riders.size(), 2u);
  for (const Handle<SpriteRenderer>& rider : riders) {
    EXPECT_FLOAT_EQ(rider->GetNode()->Parent()->LocalPosition().z, 0.5f);
    EXPECT_EQ(rider->sortingOrder, inFront);
    EXPECT_EQ(rider->sortingLayer, "Default");
  }
  balloon->Destroy();
}

// While the balloon has flights to the bosses, a tap on the airport or on the bubble over it asks
// for them and lists them; a grounded balloon shows no bubble.
TEST_F(AirportJourney, TheBalloonsFlightsToTheBossesAreAskedOfTheServerAndListed) {
  player.EnterIsland();
  server.SetLevel(kAirportLevel);
  server.Arrange(sandbox::GroundTheBalloon);
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(island::kBalloonBubble));
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::BalloonFlights>().grounded = false; });
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap(PictureOf(island::kAirport));
  player.WaitFor("BallonDuplicateShowView/BackBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetBallonDuplicateInfo_C>(), 1);
  EXPECT_FALSE(player.Sees(kList));
  EXPECT_EQ(player.Count("BallonDuplicateShowView/Content/*"), 2) << "both flights of the tables";
  player.Shot("balloon flights");
  // The first time, a hand points at the second flight, and leaves its words and its picture to
  // be seen.
  const Handle<Node> hand = player.Find("WorkNodeView_ArrowGuide2/Root/Hand");
  ASSERT_TRUE(hand);
  for (const char* words : {"Name", "CountTxt", "Icon"}) {
    const Handle<Node> label =
        player.Find("BallonDuplicateShowView/Content/*[1]/" + std::string(words));
    EXPECT_FALSE(hand->WorldRect().Overlaps(label->WorldRect())) << words;
  }
  player.Tap("BallonDuplicateShowView/BackBtn");
  player.WaitUntilGone("BallonDuplicateShowView");
  player.WaitUntilGone("WorkNodeView_ArrowGuide2");
  player.Tap(island::kBalloonBubble);
  player.WaitFor("BallonDuplicateShowView/BackBtn");
  EXPECT_EQ(server.Count<protos::GetBallonDuplicateInfo_C>(), 2);
  player.Tap("BallonDuplicateShowView/BackBtn");
  player.WaitUntilGone("BallonDuplicateShowView");
}

TEST_F(AirportJourney, TheBalloonFliesToAPickedPlayerAndBringsThePlayerHomeAgain) {
  player.EnterIsland();
  server.SetLevel(kAirportLevel);
  player.Restart();
  player.WaitUntilQuiet();

  OpenIslandList();
  EXPECT_EQ(player.Count("OtherFarmBuildEntranceView/ToggleGroup/*"), 1) << "the balloon's tab";
  EXPECT_EQ(player.Reads("OtherFarmBuildEntranceView/ToggleGroup/*[0]/_label"), "By balloon");
  ASSERT_EQ(player.Count(kRows), 4) << "two NPC islands, then the two players the server offers";
  EXPECT_EQ(player.Reads(std::string(kRows) + "[0]/nameTex"), "Granny Wren");
  EXPECT_EQ(player.Reads(std::string(kRows) + "[2]/nameTex"), "Mira");
  // The longest of the neighbours' names is set as large as the others and the player's own.
  const auto nameSize = [&](const std::string& card) {
    return player.Find(card + "/nameTex")->Get<Text>()->Layout().fontSize;
  };
  const float ownSize = nameSize("OtherFarmBuildEntranceView/OtherFarmBuildEntranceMyself");
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(nameSize(Format("{0}[{1}]", kRows, row)), ownSize) << row;
  EXPECT_EQ(player.Reads("OtherFarmBuildEntranceView/OtherFarmBuildEntranceMyself/goText"),
            "Look as a visitor");
  EXPECT_FALSE(player.Sees(std::string(kRows) + "[2]/goBtn")) << "shown once the row is chosen";
  player.Shot("islands to visit");

  // A ranking that arrives for another tab leaves the balloon's islands as they are.
  auto late = MakeRef<protos::GetRanking_S>();
  late->rankingType = kHomeLikeRanking;
  late->ranking.push_back(MakeRef<protos::RankingBean>());
  late->mySelf = late->ranking.front();
  EventSystem::Instance().Dispatch(protos::GetRanking_C::kId, NetResponsePackage::Of(*late));
  player.Wait(0.2);
  EXPECT_EQ(player.Count(kRows), 4);
  EXPECT_FALSE(player.Sees("OtherFarmBuildEntranceView/OtherFarmBuildEntranceMyself/_rankGroup"));

  player.OpenBy(std::string(kRows) + "[2]/root", std::string(kRows) + "[2]/goBtn");
  player.Shot("an island chosen");
  // The chosen card alone stands out: the player's own does not keep the look of a chosen one.
  EXPECT_NE(player.Find("OtherFarmBuildEntranceView/OtherFarmBuildEntranceMyself/root")
                ->Get<Image>()
                ->sprite->name,
            "gold");
  // The chosen island's card, lifted and grown, is seen whole.
  const Rect list = ScreenRect(player.Find("OtherFarmBuildEntranceView/ItemScroll/Viewport"));
  const Rect head = ScreenRect(player.Find(std::string(kRows) + "[2]/iconFrame"));
  EXPECT_TRUE(list.Contains(head.min()) && list.Contains(head.max()));
  player.Tap(std::string(kRows) + "[2]/goBtn");
  player.Wait(0.5);
  EXPECT_TRUE(AirportEvent::s_isFlyToIsland());
  EXPECT_TRUE(Injected<IGestureService>()->IsLockScreen(LockType::All)) << "during the flight";
  player.Shot("balloon takes off");
  player.WaitFor(std::string(kHud) + "/closeButton", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, kMira);
  EXPECT_EQ(player.Reads(std::string(kHud) + "/nameText"), "Mira");
  EXPECT_FALSE(Injected<IGestureService>()->IsLockScreen(LockType::All));

  player.Tap(std::string(kHud) + "/closeButton");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(AirportEvent::s_isFlyToIsland()) << "the way back has begun";
  player.Shot("balloon comes back");
  player.WaitUntilGone("MovieView", 10);
  EXPECT_FALSE(Injected<IGestureService>()->IsLockScreen(LockType::All));
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), 100000);

  // Home looks at the airport, and the lodge below it stands clear of the HUD.
  player.Wait(3);
  player.Tap(PictureOf(island::kVisitLodge));
  player.WaitFor(std::string(kRows) + "[0]/root");
  EXPECT_EQ(server.Count<protos::GetOtherUserDates_C>(), 1) << "the balloon's list is kept";
}

// The balloon's four islands stand whole beside the player's own card, where the last was cut at
// the list's edge though the panel had room for it.
TEST_F(AirportJourney, TheBalloonsIslandsAreSeenWholeBesideTheOwnCard) {
  player.EnterIsland();
  server.SetLevel(kAirportLevel);
  player.Restart();
  player.WaitUntilQuiet();

  OpenIslandList();
  ASSERT_EQ(player.Count(kRows), 4);
  const Rect list = ScreenRect(player.Find("OtherFarmBuildEntranceView/ItemScroll/Viewport"));
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const Rect card =
        ScreenRect(player.Find(std::string(kRows) + "[" + std::to_string(row) + "]/root"));
    EXPECT_TRUE(list.Contains(card.min()) && list.Contains(card.max()));
  }
}

// The player's own card looks at the home island as a visitor sees it: the balloon flies there
// through the loading screen, the visit's HUD names it the player's own, and back brings the player
// home again.
TEST_F(AirportJourney, TheOwnIslandIsLookedAtAsAVisitorSeesItAndLeftWithBack) {
  player.EnterIsland();
  server.SetLevel(kAirportLevel);
  player.Restart();
  player.WaitUntilQuiet();
  const int64_t own = Injected<IUserDataModule>()->GetSelfUser()->Uid;

  OpenIslandList();
  player.Tap("OtherFarmBuildEntranceView/OtherFarmBuildEntranceMyself/goBtn");
  player.Wait(0.5);
  EXPECT_TRUE(AirportEvent::s_isFlyToIsland());
  player.WaitFor("LoadingView", 30);
  player.WaitFor(std::string(kHud) + "/closeButton", 30);
  player.WaitUntilQuiet();
  player.Shot("the own island as a visitor sees it");
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, own);
  EXPECT_EQ(player.Reads(std::string(kHud) + "/nameText"), "My island");
  EXPECT_FALSE(player.Sees("LoadingView"));

  player.Back();
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  player.WaitUntilGone("MovieView", 10);
  EXPECT_FALSE(player.Sees(kHud));
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), 100000);
}

TEST_F(AirportJourney, FromAVisitTheListGoesStraightToTheNextIsland) {
  player.EnterIsland();
  server.SetLevel(kAirportLevel);
  player.Restart();
  player.WaitUntilQuiet();
  OpenShipRanking(player);
  player.Tap("ShipRankView/RankScroll/Content/*[0]/Visit");
  player.WaitFor(std::string(kHud) + "/ad1Button", 30);
  player.WaitUntilQuiet();

  player.Tap(std::string(kHud) + "/ad1Button");
  player.WaitFor(std::string(kRows) + "[3]/root");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(std::string(kRows) + "[3]/nameTex"), "Tobias");
  player.Tap(std::string(kRows) + "[3]/root");
  player.WaitFor(std::string(kRows) + "[3]/goBtn");
  player.Tap(std::string(kRows) + "[3]/goBtn");
  EXPECT_FALSE(AirportEvent::s_isFlyToIsland()) << "no balloon between two visits";
  player.WaitUntilQuiet();
  player.WaitFor(std::string(kHud) + "/closeButton", 30);
  EXPECT_EQ(player.Reads(std::string(kHud) + "/nameText"), "Tobias");
  EXPECT_EQ(server.Count<protos::GetFriendMap_C>(), 2);
  EXPECT_EQ(server.All<protos::GetFriendMap_C>().back()->otherUid, kTobias);
  EXPECT_FALSE(player.Sees("MovieView"));
}

}  // namespace
}  // namespace thornvale
