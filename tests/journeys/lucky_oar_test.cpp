#include "protos/lucky_oar.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/lucky_oar/lucky_oar_game_object.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "sandbox/grid_lotteries.h"
#include "sandbox/guide.h"
#include "sandbox/rules/assets.h"
#include "services/guide/guide_service.h"
#include "tests/support/grid_prizes.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/over_the_islands.h"
#include "tests/support/running_activity.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kToken = 43040048;
constexpr int kGroup = 4801;

constexpr char kView[] = "LuckyOarView";
constexpr int kFirstRow = 480101;
constexpr int kCards = 14;

class LuckyOarJourney : public Journey {
 protected:
  static Ref<ILuckyOarDataImpl> Oar() { return GameApp::Resolve<ILuckyOarDataImpl>(); }
  void OarRuns(int tokens) {
    server.SetLevel(4);
    server.Arrange([tokens](sandbox::Player& farmer) {
      RunAlone(farmer, 48, 4801)->giftGroupId = kGroup;
      Grant(farmer, sandbox::Items(kToken, tokens));
    });
  }
  // The boat stands on the grass by the pond, left of the island's middle: the player drags
  // it into the middle of the screen.
  Handle<Node> Boat() {
    const auto building = BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kLuckyOarBoat, 0));
    const Handle<Node> boat = building->FindDeep("Boat");
    const Vec3 seen = Camera::Main()->WorldToScreen(boat->Position());
    const ScreenPoint middle{960, 540};
    player.Drag(middle, {ScreenPoint{2 * middle.x - seen.x, 2 * middle.y - seen.y}});
    player.Wait(1);
    return boat;
  }
  static std::string In(const std::string& path) { return std::string(kView) + "/" + path; }
  static std::string Card(int n) { return In("CardItem" + std::to_string(n)); }
  static std::string Prize(int n, const char* part) {
    return In("rewardItem" + std::to_string(n) + "/" + part);
  }
  // From the islands' entrance, past the rules of the first visit.
  void OpenTheBoard() {
    player.WaitUntil("the board", [] { return Oar()->GetCurLuckyOarData() != nullptr; }, 10);
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor("InstanceEntryView/OarBtn", 5);
    player.Tap("InstanceEntryView/OarBtn");
    player.WaitFor(In("ScoreButton"), 5);
  }
  // With that many tokens, in the board past its rules.
  void OpenTheBoardPastItsRules(int tokens) {
    OarRuns(tokens);
    player.EnterIsland();
    OpenTheBoard();
    player.WaitFor("LuckyOarTipView/GoBtn", 5);
    player.Tap("LuckyOarTipView/GoBtn");
    player.WaitUntilGone("LuckyOarTipView", 5);
  }
  // Pays the board's price, which leaves that many tokens.
  void PayForTheBoard(int tokensLeft) {
    player.Tap(In("ScoreButton"));
    player.WaitUntil("the tokens spent", [&] { return server.Stock(kToken) == tokensLeft; }, 5);
    player.WaitUntilQuiet(5);
  }
  std::vector<int> Turned() {
    return server.Look(
        [](sandbox::Player& farmer) { return sandbox::LuckyOarBoard(farmer)->getGrids; });
  }
};

// The board comes with the login, is paid for with three tokens and its cards turn one by one;
// the next login brings the turned card back.
TEST_F(LuckyOarJourney, TheBoardFromTheLoginIsPaidForAndKeepsItsTurnedCard) {
  server.SetLevel(4);
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, 48, 4801)->giftGroupId = kGroup;
    Grant(farmer, sandbox::Items(kToken, 4));
  });
  player.EnterIsland();
  player.WaitUntil("the board", [] { return Oar()->GetCurLuckyOarData() != nullptr; }, 10);
  EXPECT_TRUE(Oar()->IsActivityOpenAndLevelEnough());
  EXPECT_EQ(Oar()->GetCurLuckyOarData()->groupId, kGroup);
  EXPECT_EQ(Oar()->GetCurItemNum(), 4);
  EXPECT_EQ(Oar()->GetCostItemNum(), 3);

  Oar()->RequestCost(kGroup);
  player.WaitUntil("the tokens spent", [&] { return server.Stock(kToken) == 1; }, 5);
  Oar()->RequestUse(kGroup, 480113);
  player.WaitUntil("the card turned", [&] { return server.Count<protos::TryQuantUse_C>() == 1; });
  player.WaitUntilQuiet(10);

  player.Restart();
  player.WaitUntil("the board after the restart", [] {
    const auto board = Oar()->GetCurLuckyOarData();
    return board && board->isCost;
  });
  EXPECT_EQ(Oar()->GetCurLuckyOarData()->getGrids, std::vector<int>{480113});
  EXPECT_EQ(Oar()->GetCurLuckyOarData()->getRewardIds.size(), 1u);
}

// A double tap on the price pays for the board once and asks nothing more of the server.
TEST_F(LuckyOarJourney, ADoubleTapOnThePricePaysOnce) {
  OpenTheBoardPastItsRules(4);
  // The second tap comes before the answer to the first.
  server.Hold<protos::TryQuantCost_C>();
  player.Tap(In("ScoreButton"));
  player.Tap(In("ScoreButton"));
  server.Release();
  player.WaitUntilQuiet(5);
  EXPECT_EQ(server.Count<protos::TryQuantCost_C>(), 1);
  EXPECT_EQ(server.Stock(kToken), 1);
}

// Through its view: the rules come first; a card tapped before paying asks for the price; paid, a
// tapped card turns over, the reward popup shows the prize that the server granted, and the card
// leaves the board with its prize marked won, also when the board is opened again.
TEST_F(LuckyOarJourney, TheViewPaysForTheBoardAndTurnsTheCardTapped) {
  OarRuns(4);
  player.EnterIsland();
  OpenTheBoard();
  player.WaitFor("LuckyOarTipView/GoBtn", 5);
  player.Wait(1);  // Until it has opened.
  player.Shot("the lucky oar's rules");
  player.Tap("LuckyOarTipView/GoBtn");
  player.WaitUntilGone("LuckyOarTipView", 5);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(In("Hand")));
  EXPECT_EQ(player.Reads(In("CurNumText")), "4");
  EXPECT_EQ(player.Reads(In("ScoreText")), "3");
  for (int n = 1; n <= kCards; ++n) EXPECT_TRUE(player.Sees(Card(n))) << n;
  player.Shot("the lucky oar");
  // The price stands on the panel's cream, clear of its wooden frame, and below the cards.
  constexpr float kFrame = 60;
  const Rect price = ScreenRect(player.Find(In("ScoreButton")));
  EXPECT_GE(price.min().y - ScreenRect(player.Find(In("Panel"))).min().y, kFrame);
  EXPECT_LE(price.max().y, ScreenRect(player.Find(Card(kCards))).min().y);

  player.Tap(Card(3));
  player.WaitUntilQuiet(5);
  EXPECT_TRUE(player.SeesText("Pay for the board with oar tokens first"));
  EXPECT_EQ(server.Count<protos::TryQuantUse_C>(), 0);

  PayForTheBoard(1);
  EXPECT_FALSE(player.Sees(In("ScoreButton")));
  EXPECT_EQ(player.Reads(In("CurNumText")), "1");

  player.Tap(Card(3));
  player.WaitFor("RewardView/confirmBtn", 10);
  player.Shot("a card of the lucky oar turned");
  EXPECT_EQ(Turned(), std::vector<int>{kFirstRow + 2});
  const auto board = Oar()->GetCurLuckyOarData();
  ASSERT_EQ(board->getRewardIds.size(), 1u);
  const int won = board->getRewardIds[0] - kFirstRow + 1;
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  EXPECT_FALSE(player.Sees(Card(3)));
  EXPECT_TRUE(player.Sees(Card(4)));
  EXPECT_TRUE(player.Sees(Prize(won, "Image2 (1)")));

  player.Tap(In("CloseBtn"));
  player.WaitUntilGone(kView, 5);
  player.Tap("InstanceEntryView/OarBtn");
  player.WaitFor(In("CurNumText"), 5);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("LuckyOarTipView"));
  EXPECT_FALSE(player.Sees(In("ScoreButton")));
  EXPECT_FALSE(player.Sees(Card(3)));
  EXPECT_TRUE(player.Sees(Prize(won, "Image2 (1)")));
}

// A card tapped and left at once with the back key, before its answer came or while it turns,
// stays turned with its prize marked won when the board is opened again.
class LuckyOarLeftWhileTurning : public LuckyOarJourney,
                                 public testing::WithParamInterface<bool> {};

TEST_P(LuckyOarLeftWhileTurning, TheTurnedCardStaysTurned) {
  const bool answerAfterLeaving = GetParam();
  OpenTheBoardPastItsRules(4);
  PayForTheBoard(1);

  if (answerAfterLeaving) server.Hold<protos::TryQuantUse_C>();
  player.Tap(Card(3));
  if (!answerAfterLeaving) {
    player.WaitUntil("the card turning", [] { return Oar()->GetCurLuckyOarData() != nullptr; });
    player.WaitUntil("the answer", [&] { return server.Count<protos::TryQuantUse_C>() == 1; });
    player.Wait(0.3);
  }
  EXPECT_FALSE(player.Sees("RewardView"));
  player.Back();
  player.WaitUntilGone(kView, 5);
  if (answerAfterLeaving) server.Release();
  player.WaitUntilQuiet(5);
  ASSERT_EQ(Turned(), std::vector<int>{kFirstRow + 2});

  player.Tap("InstanceEntryView/OarBtn");
  player.WaitFor(In("CurNumText"), 5);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(Card(3)));
  const auto board = Oar()->GetCurLuckyOarData();
  ASSERT_EQ(board->getRewardIds.size(), 1u);
  EXPECT_TRUE(player.Sees(Prize(board->getRewardIds[0] - kFirstRow + 1, "Image2 (1)")));
}

INSTANTIATE_TEST_SUITE_P(AnswerAfterLeaving, LuckyOarLeftWhileTurning, testing::Bool());

// Two cards tapped in quick turn each show the prize that the server granted for them.
TEST_F(LuckyOarJourney, TwoCardsTappedInQuickTurnEachShowTheirPrize) {
  OpenTheBoardPastItsRules(3);
  PayForTheBoard(0);

  player.Tap(Card(3));
  player.Tap(Card(4));
  ConfirmPrizesInTurn(player, 2);
  EXPECT_EQ(Turned().size(), 2u);
  EXPECT_FALSE(player.Sees(Card(3)));
  EXPECT_FALSE(player.Sees(Card(4)));
  for (const int id : Oar()->GetCurLuckyOarData()->getRewardIds)
    EXPECT_TRUE(player.Sees(Prize(id - kFirstRow + 1, "Image2 (1)"))) << id;
}

// Short of tokens, the price shakes once and says so; the next tap leads to the islands. The
// shake does not die down: its last swings are as wide as its first, give or take its randomness.
TEST_F(LuckyOarJourney, ShortOfTokensThePriceShakesOnceAndThenLeadsToTheIslands) {
  OarRuns(1);
  player.EnterIsland();
  player.WaitUntil("the board", [] { return Oar()->GetCurLuckyOarData() != nullptr; }, 10);
  OpenView(kView);
  player.WaitFor("LuckyOarTipView/closeBtn", 5);
  player.Tap("LuckyOarTipView/closeBtn");
  player.WaitUntilGone("LuckyOarTipView", 5);
  player.Tap(In("ScoreButton"));
  const Handle<Node> price = player.Find(In("ScoreButton"));
  float early = 0, late = 0;
  for (int frame = 0; frame < 60; ++frame) {
    player.Step();
    const float turn = std::abs(price->LocalAngles().z);
    if (frame < 18) early = std::max(early, turn);
    if (frame >= 42) late = std::max(late, turn);
    if (frame == 45) player.Shot("the price still shaking");
  }
  EXPECT_TRUE(player.SeesText("Not enough oar tokens: win more on the islands"));
  EXPECT_GT(early, 15);
  EXPECT_GT(late, 15);
  player.Wait(4);
  EXPECT_EQ(server.Count<protos::TryQuantCost_C>(), 0);
  player.Tap(In("ScoreButton"));
  player.WaitUntilGone(kView, 5);
  player.WaitFor("InstanceEntryView", 5);
}

// Opened from the islands, the board covers the islands' frame.
TEST_F(LuckyOarJourney, OverTheIslandsOneCloseShows) {
  OpenTheBoardPastItsRules(0);
  player.Wait(1);  // Until it has opened.
  player.Shot("the board over the islands");
  ExpectOneCloseOverTheIslands(player, kView, "CloseBtn");
}

// The boat on the grass by the pond leads to the cards while the oar runs, as does the bubble over
// it; before the oar runs the boat only says that it is not running.
TEST_F(LuckyOarJourney, TheBoatAndItsBubbleLeadToTheCards) {
  OarRuns(0);
  player.EnterIsland();
  player.WaitUntil("the board", [] { return Oar()->GetCurLuckyOarData() != nullptr; }, 10);
  const Handle<Node> boat = Boat();
  player.WaitFor("luckyOarTip", 10);
  player.Shot("the lucky oar's boat");
  player.Tap(boat);
  player.WaitFor("LuckyOarTipView/closeBtn", 5);
  player.Tap("LuckyOarTipView/closeBtn");
  player.WaitUntilGone("LuckyOarTipView", 5);
  player.Tap(In("CloseBtn"));
  player.WaitUntilGone(kView, 5);
  player.Tap("luckyOarTip");
  player.WaitFor(In("ScoreButton"), 5);
}

// The visiting elves wait in a line beside their stall; the boat stands away from it, so that
// neither they nor the bubbles over their heads hide it.
TEST_F(LuckyOarJourney, TheBoatStandsClearOfTheLineOfVisitingElves) {
  OarRuns(0);
  player.EnterIsland();
  player.WaitUntil("the board", [] { return Oar()->GetCurLuckyOarData() != nullptr; }, 10);
  const Handle<Node> boat = Boat();
  const auto stall =
      BuildingUtils::GetModelPosByCid(static_cast<int>(CConst::BuildingIds::ElvesBeggingPier));
  ASSERT_TRUE(stall);
  const Handle<Node> line =
      BuildingUtils::GetBuildingGoByCellPos(stall->cellPos)->FindDeep("elfPoints");
  const Camera& camera = *Camera::Main();
  const float boatX = camera.WorldToScreen(boat->Position()).x;
  constexpr float kBoatAndBubbleHalfWidths = 200;
  for (const Handle<Node>& place : line->Children()) {
    EXPECT_GT(std::abs(camera.WorldToScreen(place->Position()).x - boatX), kBoatAndBubbleHalfWidths)
        << place->name;
  }
}

// The boat comes with the oar's run; a player below the oar's level meets only its toast.
TEST_F(LuckyOarJourney, BelowTheOarsLevelTheBoatSaysItIsNotOpen) {
  OarRuns(0);
  server.SetLevel(3);
  player.EnterIsland();
  player.WaitUntilQuiet(5);
  const Handle<Node> boat = Boat();
  EXPECT_FALSE(player.Sees("luckyOarTip"));
  player.Tap(boat);
  player.Wait(0.3);
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_TRUE(player.SeesText(Game::Localize("ACTIVITY_IS_NOT_OPEN")));
}

// While a guide runs the boat opens nothing; in developer mode its guide filter refuses the tap
// outright, and otherwise lets it through only for a step that names the boat.
class LuckyOarGuideCheck : public LuckyOarJourney, public testing::WithParamInterface<bool> {};

TEST_P(LuckyOarGuideCheck, ARunningGuideKeepsTheBoatShut) {
  const bool developer = GetParam();
  if (developer) player.settings = "[main]\ndeveloper = true\n";
  OarRuns(0);
  server.Arrange(sandbox::MeetBeginnerGuide);
  player.EnterIsland();
  player.WaitUntil("the guide", [] { return Game::Guide()->HasGoingGuide(); }, 10);
  const auto building = BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kLuckyOarBoat, 0));
  const auto boat = building->FindDeep("Boat")->Get<LuckyOarGameObject>();
  ASSERT_TRUE(boat);
  const std::optional<int> step = Game::Guide()->GetAvailableBuildingID();
  const bool letThrough = !developer && (!step || *step == 0);
  EXPECT_EQ(boat->CheckCanClickByGuide(), letThrough);
  boat->PreOnMouseDown();
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kView));
}

INSTANTIATE_TEST_SUITE_P(Developer, LuckyOarGuideCheck, testing::Bool());

}  // namespace
}  // namespace thornvale
