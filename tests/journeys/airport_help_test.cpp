#include "buildings/tags/tag_shortcuts.h"
#include "characters/mutual/airport_mutual.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/mutual_help.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "services/entities/entity_service.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kAirportLevel = 6;
constexpr int kMira = 2000001;
constexpr int kWheat = 1001;
constexpr int kEgg = 1101;
constexpr char kRows[] = "OtherFarmBuildEntranceView/ItemRoot/*";
constexpr char kHud[] = "OtherFarmBuildingMainView";
constexpr char kView[] = "AirportMutualBubbleView";

class AirportHelpJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    server.SetLevel(kAirportLevel);
    player.Restart();
    player.WaitUntilQuiet();
  }

  // The balloon takes the player to the island of a row of the lodge's list.
  void FlyTo(int row) {
    const std::string entrance = std::string(kRows) + "[" + std::to_string(row) + "]";
    player.Tap(PictureOf(island::kVisitLodge));
    player.WaitFor(entrance + "/root");
    player.WaitUntilQuiet();
    player.Tap(entrance + "/root");
    player.WaitFor(entrance + "/goBtn");
    player.Tap(entrance + "/goBtn");
    player.WaitFor(std::string(kHud) + "/closeButton", 30);
    player.WaitUntilQuiet();
  }

  // Mira's island, whose mill and bakery ask for help.
  void FlyToMira() {
    FlyTo(2);
    player.WaitFor("bubbleBtn");
    player.WaitUntilQuiet();
  }

  void FlyHome() {
    player.Tap(std::string(kHud) + "/closeButton");
    player.WaitFor("hud_main", 30);
    player.WaitUntilGone("MovieView", 10);
    player.WaitUntilQuiet();
    // The island takes no tap until the balloon has landed.
    player.Wait(3);
  }

  // The request of the first factory that asks.
  void OpenARequest() {
    player.Tap("bubbleBtn");
    player.WaitFor(std::string(kView) + "/GiveBtn");
    player.WaitUntilQuiet();
  }

  // On Mira's island, a request open, with none of what it asks for and so many diamonds.
  void OpenARequestHoldingNothing(int diamonds) {
    server.Set(sandbox::Diamonds(diamonds));
    server.Set(sandbox::Items(kWheat, 0));
    server.Set(sandbox::Items(kEgg, 0));
    FlyToMira();
    OpenARequest();
  }

  // On Mira's island, with the wheat and eggs that her first request asks for.
  void HelpWithWhatTheFirstRequestAsks() {
    server.Give(sandbox::Items(kWheat, 3));
    server.Give(sandbox::Items(kEgg, 2));
    FlyToMira();
    OpenARequest();
    player.Tap(std::string(kView) + "/GiveBtn");
    player.WaitUntilGone(kView);
  }

  static int Requests() {
    return static_cast<int>(Injected<IAirportMutualDataModule>()->AirportMutualBubbleData.size());
  }
};

// The handshake over the balloon's lodge says that helps are left today. A farmer who cannot
// visit yet has none, and the lodge, locked until its era, shows no handshake that invites a tap.
class AirportHelpsLeftJourney : public Journey {
 protected:
  static bool SeesTheHandshake() {
    for (const Handle<Node>& bubble : Game::UI()->PendNode()->Children()) {
      const Handle<Node> face = bubble->Find("bgImage");
      for (const Handle<Node>& part : face ? face->Children() : std::vector<Handle<Node>>{}) {
        const Handle<Image> icon = part->Get<Image>();
        if (icon && icon->sprite && icon->sprite->name == "🤝" && screen_search::IsVisible(part))
          return true;
      }
    }
    return false;
  }
};

TEST_F(AirportHelpsLeftJourney, TheLodgeShowsItsHandshakeOnlyOnceVisitsOpen) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Shot("the locked lodge");
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 0);
  EXPECT_FALSE(SeesTheHandshake());
  server.SetLevel(kAirportLevel);
  player.Restart();
  player.WaitUntilQuiet();
  player.Shot("the open lodge");
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 5);
  EXPECT_TRUE(SeesTheHandshake());
}

TEST_F(AirportHelpJourney, HelpGivenOnANeighboursIslandPaysAndLeavesAGiftAtHome) {
  server.Give(sandbox::Items(kWheat, 3));
  server.Give(sandbox::Items(kEgg, 2));
  FlyToMira();
  EXPECT_EQ(server.Only<protos::GetMutualBubbleDates_C>()->userId, kMira);
  ASSERT_EQ(Requests(), 2) << "the mill and the bakery ask, the other buildings do not";
  EXPECT_EQ(player.Count("bubbleBtn"), 2);
  // No one has written on Mira's board: its words stand on a plate, not straight on her island.
  EXPECT_EQ(player.Reads(std::string(kHud) + "/EmptyText"), "No comments yet. Be the first!");
  const Rect plate = ScreenRect(player.Find(std::string(kHud) + "/EmptyPlate"));
  const Rect words = ScreenRect(player.Find(std::string(kHud) + "/EmptyText"));
  EXPECT_TRUE(plate.Contains(words.min()) && plate.Contains(words.max()));
  player.Shot("a neighbour's factories ask for help");

  OpenARequest();
  player.Shot("a request for help");
  const std::string wanted = player.Reads(std::string(kView) + "/GiveNum");
  EXPECT_TRUE(wanted == "3" || wanted == "2") << wanted;
  EXPECT_TRUE(player.Sees(std::string(kView) + "/GiveTxt")) << "enough is held";
  const int coins = server.Coins();
  player.Tap(std::string(kView) + "/GiveBtn");
  player.WaitUntilGone(kView);
  player.Wait(0.5);
  EXPECT_EQ(server.Count<protos::MutualBubbleComplete_C>(), 1);
  EXPECT_EQ(server.Only<protos::MutualBubbleComplete_C>()->userId, kMira);
  EXPECT_TRUE(player.Sees("completeImage")) << "done, for two seconds";
  player.Tap("completeImage");
  player.Wait(0.3);
  EXPECT_FALSE(player.Sees(kView)) << "a done request opens nothing";
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(player.Count("bubbleBtn"), 1);
  EXPECT_TRUE(server.Coins() > coins || server.Stock(kWheat) + server.Stock(kEgg) < 5);
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 4);

  FlyHome();
  ASSERT_EQ(Injected<AirportMutualRewardModule>()->rewardDatas.size(), 1u);
  player.WaitFor("reciveBtn");
  EXPECT_EQ(player.Reads("reciveNumText"), "1");
  player.Shot("a gift for help waits at the airport");
  const int beforeGift = server.Coins();
  player.Tap("reciveBtn");
  player.WaitFor("OpenChestBoxView");
  player.Tap("OpenChestBoxView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::MutualRewardReceive_C>(), 1);
  EXPECT_EQ(server.Coins(), beforeGift + 50);
  EXPECT_TRUE(Injected<AirportMutualRewardModule>()->rewardDatas.empty());
  EXPECT_FALSE(player.Sees("reciveBtn"));

  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 4);
  FlyToMira();
  EXPECT_EQ(Requests(), 1) << "a request met today stays met";
}

// Each island that the lodge lists, Granny Wren's, Old Bram's, Mira's and Tobias's, has factories
// that ask a visitor for help: Granny Wren's island, which Tobias's shares, had none, and offered a
// visitor nothing to do but look.
TEST_F(AirportHelpJourney, EveryIslandOfTheLodgesListAsksForHelp) {
  constexpr int kIslandsListed = 4;
  for (int row = 0; row < kIslandsListed; ++row) {
    FlyTo(row);
    const std::string owner = player.Reads(std::string(kHud) + "/nameText");
    EXPECT_EQ(Requests(), 2) << owner;
    EXPECT_EQ(player.Count("bubbleBtn"), 2) << owner;
    if (row == 0) player.Shot("Granny Wren's factories ask for help");
    FlyHome();
  }
}

// The second click of a double click on a factory's bubble lands beside the request that it
// opened, and must not shut it; a tap beside it later still does.
TEST_F(AirportHelpJourney, ADoubleClickOnABubbleKeepsItsRequestOpen) {
  FlyToMira();
  player.DoubleTap("bubbleBtn");
  player.Wait(1);
  ASSERT_TRUE(player.Sees(std::string(kView) + "/GiveBtn"));
  player.Click(ScreenPoint{200, 950});
  player.WaitUntilGone(kView);
}

// Lines come every few seconds over the buildings of Mira's island. Her request, what the player
// flew there for, stays in front of one and opens at a tap however long the line has stood over it:
// it stepped back, and a tap on it a moment and a half later went through and opened the mill.
TEST_F(AirportHelpJourney, ARequestUnderALineStillOpensAtATap) {
  FlyToMira();
  const Handle<Node> request = player.Find("bubbleBtn");
  const Vec2 middle = screen_search::ScreenCentre(request);
  const Handle<Node> passer = Node::Create("PasserBy", World::Current()->GetNode());
  passer->SetPosition(Camera::Main()->ScreenToWorld({middle.x, middle.y, 0}));
  const int line = ShowTalkTag(passer, Vec3(0), "elf_talk_moss_walk");
  player.Wait(2);
  ASSERT_TRUE(ScreenRect(player.Find("FarmElfTalkTag(Clone)")).Overlaps(ScreenRect(request)));
  EXPECT_TRUE(screen_search::IsVisible(request));
  player.Tap(ScreenPoint{middle.x, middle.y});
  player.WaitFor(std::string(kView) + "/GiveBtn");
  Injected<IEntityService>()->HideEntity(line);
  passer->Destroy();
}

// The second click of a double click on the gift for help at home comes while the first is on its
// way: the gift is asked for once, and the server hears of no gift that it cannot find.
TEST_F(AirportHelpJourney, ADoubleClickOnTheGiftForHelpOpensItOnce) {
  HelpWithWhatTheFirstRequestAsks();
  FlyHome();
  player.WaitFor("reciveBtn");
  const int coins = server.Coins();
  server.DelayRepliesTo<protos::MutualRewardReceive_C>(0.5);
  player.DoubleTap("reciveBtn");
  player.WaitFor("OpenChestBoxView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::MutualRewardReceive_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 50);
}

// The second click of a double click on Help comes while the help is on its way: the help is given
// once, and no word comes that it was given already.
TEST_F(AirportHelpJourney, ADoubleClickOnHelpHelpsOnce) {
  server.Give(sandbox::Items(kWheat, 3));
  server.Give(sandbox::Items(kEgg, 2));
  FlyToMira();
  OpenARequest();
  server.DelayRepliesTo<protos::MutualBubbleComplete_C>(0.3);
  player.DoubleClick(std::string(kView) + "/GiveBtn");
  player.WaitUntilGone(kView);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::MutualBubbleComplete_C>(), 1);
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 4);
}

// A help on its way when its request is put aside leaves the other request open to help, and the
// answer completes the request it was asked for.
TEST_F(AirportHelpJourney, AHelpOnItsWayLeavesTheOtherRequestToBeHelped) {
  server.Give(sandbox::Items(kWheat, 3));
  server.Give(sandbox::Items(kEgg, 2));
  FlyToMira();
  const std::vector<Handle<Node>> requests = screen_search::FindAll("bubbleBtn");
  ASSERT_EQ(requests.size(), 2u);
  server.DelayRepliesTo<protos::MutualBubbleComplete_C>(1.5);
  player.Tap(requests[0]);
  player.WaitFor(std::string(kView) + "/GiveBtn");
  player.Tap(std::string(kView) + "/GiveBtn");
  player.Tap(std::string(kView) + "/AwaitBtn");
  player.WaitUntilGone(kView);
  player.Tap(requests[1]);
  player.WaitFor(std::string(kView) + "/GiveBtn");
  player.Tap(std::string(kView) + "/GiveBtn");
  player.WaitUntilGone(kView, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::MutualBubbleComplete_C>(), 2);
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 3);
  player.Wait(2.5);
  player.WaitUntilQuiet();
  EXPECT_EQ(Requests(), 0);
}

// Visits open with the era, as the client counts them: a farmer in the airport's era helps at a
// lower level of experience all the same.
TEST_F(AirportHelpJourney, HelpIsTakenInTheEraOfVisitsWhateverTheLevelOfExperience) {
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::Profile(farmer).level = kAirportLevel - 3; });
  HelpWithWhatTheFirstRequestAsks();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::MutualBubbleComplete_C>(), 1);
  EXPECT_EQ(Injected<AirportMutualRewardModule>()->mutualRemainNum, 4);
}

// Once the player has written on an island that had no comments, its board never reads as empty
// again during the visit, also when the stream has come round to replaying what the island holds.
TEST_F(AirportHelpJourney, ACommentOnAnIslandWithoutCommentsKeepsItsBoardFromReadingEmpty) {
  FlyToMira();
  ASSERT_TRUE(player.Sees(std::string(kHud) + "/EmptyText"));
  player.Tap(std::string(kHud) + "/ad2Button");
  player.WaitFor("OtherFarmInputView/InputField");
  player.Tap("OtherFarmInputView/InputField");
  player.Type("Lovely pears");
  player.Tap("OtherFarmInputView/Sure");
  player.WaitUntilGone("OtherFarmInputView");
  player.Wait(90);
  EXPECT_FALSE(player.Sees(std::string(kHud) + "/EmptyText"));
}

// The price of the missing items is the shared diamond price: short of diamonds, it says so.
TEST_F(AirportHelpJourney, APriceThePlayerCannotPayShowsShort) {
  OpenARequestHoldingNothing(0);
  EXPECT_NE(player.Reads(std::string(kView) + "/Price/Text").find("<color="), std::string::npos);
  player.Shot("a price the player cannot pay");
}

TEST_F(AirportHelpJourney, MissingItemsAreBoughtAndAGiftThatCostsDiamondsAsksFirst) {
  OpenARequestHoldingNothing(100);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/Price")) << "nothing is held";
  const int price = std::stoi(player.Reads(std::string(kView) + "/Price/Text"));
  EXPECT_GT(price, 0);
  player.Tap(std::string(kView) + "/GiveBtn");
  player.WaitFor("BuyCommonItemView");
  player.Shot("the missing items for diamonds");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilGone(kView);
  player.Wait(2.5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::MutualBubbleComplete_C>(), 1);
  EXPECT_EQ(server.Diamonds(), 100 - price);
  EXPECT_EQ(Requests(), 1);

  // The second help's gift is the one that costs diamonds.
  OpenARequest();
  const int second = std::stoi(player.Reads(std::string(kView) + "/Price/Text"));
  player.Tap(std::string(kView) + "/GiveBtn");
  player.WaitFor("BuyCommonItemView");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilGone(kView);
  player.Wait(2.5);
  FlyHome();
  ASSERT_EQ(Injected<AirportMutualRewardModule>()->rewardDatas.size(), 2u);
  player.Tap("reciveBtn");
  player.WaitFor("OpenChestBoxView");
  player.Tap("OpenChestBoxView");
  player.WaitUntilQuiet();
  player.Tap("reciveBtn");
  player.WaitFor("AirportMutualRewardView/OpenButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("AirportMutualRewardView/diamondNumText"), "10");
  player.Shot("a gift that costs diamonds");
  const int diamonds = server.Diamonds();
  EXPECT_EQ(diamonds, 100 - price - second);
  player.Tap("AirportMutualRewardView/OpenButton");
  player.WaitUntilGone("AirportMutualRewardView");
  player.WaitFor("OpenChestBoxView");
  player.Tap("OpenChestBoxView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 10 + 5);
  EXPECT_TRUE(Injected<AirportMutualRewardModule>()->rewardDatas.empty());
}

}  // namespace
}  // namespace thornvale
