/*
 * Plays the merge game through its real screens against a sandbox server, then compares three
 * things: what the player reads, what the client's board model holds and which requests the server
 * got. A test first sets the server's side (balance, items or a half-played game), then enters the
 * board, drops pieces or uses a skill, and checks the outcome, often again after a second visit.
 * Server state has to be set before the client enters, and an answer to be held or refused has to
 * be named before the step that asks for it.
 */
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/merge_game_red_tip.h"
#include "modes/merge/views/merge_game_item.h"
#include "player/currency_data_module.h"
#include "protos/item.h"
#include "protos/merge.h"
#include "sandbox/merge.h"
#include "sandbox/rules/assets.h"
#include "tables/Merge.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/merge_board.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

// Currency id whose balance pays for starting a game, one point a start.
constexpr int kPower = 12;
// Acorn, sprout and tulip are successive steps of one chain: three touching acorns make a sprout,
// three sprouts a tulip. The shell stands outside those steps, so tests use it as a piece that
// should stay as it is.
constexpr int kAcorn = 4308101;
constexpr int kSprout = 4308102;
constexpr int kTulip = 4308103;
constexpr int kShell = 4308201;
// Item ids of the two skills, counted in the server's stock. On the board kClear sits in skill
// slot 1 and kSwap in slot 2.
constexpr int kClear = 43015001;
constexpr int kSwap = 43015002;
constexpr char kRewardButton[] = "MergeGameMainView/ShowRewardBtn";
constexpr char kRewardArrow[] = "MergeGameMainView/ShowRewardBtn/Icon";
constexpr char kRewardList[] = "MergeGameMainView/RewardView";

class MergeBoardJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  // Resolved anew at each call, so no test keeps a board module from an earlier visit.
  static Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }
  // Gives -2 where the board has no model at that cell, which keeps it apart from the -1 that an
  // emptied cell's model reports. A check for -1 thus also proves that the cell exists.
  static int PieceAt(int x, int y) {
    const auto model = Board()->TryGetModel({x, y, 0});
    return model ? model->GetCfgId() : -2;
  }

  // Puts a running game on the server, so it has to come before EnterTheBoard. The steps are those
  // still left, not the total: with 1 the counter reads "1/20".
  void ArrangeGame(std::vector<sandbox::MergeCell> cells, int steps, bool bought = false) {
    ArrangeMergeGame(server, std::move(cells), steps, bought);
  }
  void EnterTheBoard() { EnterTheRunningMergeGame(player); }
  // Returns only after the turn has settled and one more second has passed, so that merges have
  // landed before a test reads the cells. Tests that hold back an answer drag the piece
  // themselves, as they must act while the turn is still open.
  void Drop(int x, int y) {
    player.Drag(kNextPiece, {Vec2i(x, y)});
    player.WaitUntilQuiet();
    player.Wait(1);
  }
  // Takes the skill of that slot in hand, which the player has.
  void PickSkill(int slot) {
    player.OpenBy("MergeGameMainView/SkillItem" + std::to_string(slot) + "/icon",
                  "MergeGameUseSkillView");
  }
  // The last wait lets the way home settle, so a test may look at the island or enter the board
  // again straight away.
  void LeaveTheBoard() {
    player.Tap("MergeGameMainView/reurnFarm");
    player.WaitUntilGone("MergeGameMainView");
    player.WaitUntilQuiet();
  }
};

TEST_F(MergeBoardJourney, StartingAGameCostsOnePowerAndShowsTheBoard) {
  // Exactly one point: it is enough to start a game and leaves 1 - 1 = 0, which the countdown
  // checked at the end of this test depends on.
  server.Set(sandbox::Currency(kPower, 1));
  player.Sync();
  const int power = server.Balance(kPower);
  player.Tap(PictureOf(island::kMagicSandbox));
  player.WaitFor("MergeGameEntranceView/Entrance");
  player.Shot("entrance");
  // The second level's pieces wait for the sandbox's upgrade.
  EXPECT_TRUE(player.Sees("MergeGameEntranceView/LockIcon"));
  player.Tap("MergeGameEntranceView/Entrance");
  player.WaitFor(kNextPiece);
  player.WaitUntilQuiet();
  player.Shot("board");
  EXPECT_EQ(server.Count<protos::TryCreateMergeGame_C>(), 1);
  EXPECT_EQ(server.Balance(kPower), power - 1);
  EXPECT_EQ(Board()->RemainMove(), 20);
  EXPECT_EQ(player.Reads("MergeGameMainView/StepCountTxt"), "20/20");

  // Back home with no sparkle left, the sandbox counts down to the next instead of calling.
  LeaveTheBoard();
  const auto tip = MergeGameRedTip::Ins();
  ASSERT_TRUE(tip);
  EXPECT_FALSE(tip->IsShow);
  EXPECT_TRUE(Timer::IsTimerOpen(tip->timer));
  EXPECT_TRUE(player.Sees("timerRoot/timeText"));
  player.Shot("recharging");
}

TEST_F(MergeBoardJourney, ThreeEqualPiecesMergeAndTheChainResolvesOnTheDroppedCellAcrossVisits) {
  // The drop at (15, 13) touches the acorn at (14, 13), which touches (13, 13): three acorns
  // become a sprout at (15, 13). That sprout touches (16, 13), which touches (16, 14), so three
  // sprouts become a tulip on the same cell.
  ArrangeGame({{13, 13, kAcorn}, {14, 13, kAcorn}, {16, 13, kSprout}, {16, 14, kSprout}}, 20);
  EnterTheBoard();
  // The whole trace holds only if the piece in hand is an acorn, so the test stops here otherwise.
  ASSERT_EQ(Board()->NextItem()->ID, kAcorn);
  Drop(15, 13);
  player.Shot("merged");
  // The acorns made a sprout on the dropped cell, and the three sprouts there a tulip.
  EXPECT_EQ(PieceAt(15, 13), kTulip);
  for (const auto [x, y] : {std::pair{13, 13}, {14, 13}, {16, 13}, {16, 14}}) {
    EXPECT_EQ(PieceAt(x, y), -1) << x << ", " << y;
  }
  EXPECT_EQ(player.Reads("MergeGameMainView/StepCountTxt"), "19/20");
  EXPECT_EQ(player.Reads("MergeGameMainView/ShowRewardRoot/*[0]/RewardTxt"), "30");
  // One request covers the whole chain, and it carries the board as it ended: four pieces arranged
  // and one dropped leave a single tulip.
  const auto turn = server.Only<protos::TryFinishedMergeGame_C>();
  ASSERT_EQ(turn->mapGridDates.size(), 1u);
  EXPECT_EQ(turn->mapGridDates[0]->cid, kTulip);

  player.OpenBy("MergeGameMainView/HintBtn", "MergeGameRulesView/Content");
  player.Shot("rules");
  player.Tap("MergeGameRulesView/CloseBtn");
  player.WaitUntilGone("MergeGameRulesView");

  // Remembered before leaving, because the piece in hand must survive the visit as the board and
  // the step count do.
  const int next = Board()->NextItem()->ID;
  LeaveTheBoard();
  EnterTheBoard();
  EXPECT_EQ(PieceAt(15, 13), kTulip);
  EXPECT_EQ(Board()->GetModels().size(), 1u);
  EXPECT_EQ(Board()->NextItem()->ID, next);
  EXPECT_EQ(player.Reads("MergeGameMainView/StepCountTxt"), "19/20");
}

TEST_F(MergeBoardJourney, TheRewardBarShowsItsPlateOnlyOnceTheBoardIsWorthSomething) {
  ArrangeGame({}, 20);
  EnterTheBoard();
  EXPECT_FALSE(player.Sees("MergeGameMainView/RewardPlate"));
  Drop(15, 13);
  player.Shot("worth");
  EXPECT_TRUE(player.Sees("MergeGameMainView/RewardPlate"));
  EXPECT_TRUE(player.Sees("MergeGameMainView/ShowRewardRoot/*[0]/RewardTxt"));
}

// A bouquet, the top of its chain, shows its mark for two seconds after each tap.
TEST_F(MergeBoardJourney, ATopPiecesMarkStaysTwoSecondsAfterEachTap) {
  constexpr int kBouquet = 4308104;
  ArrangeGame({{15, 15, kBouquet}}, 20);
  EnterTheBoard();
  // Looks the node up at each call instead of keeping it, and counts a missing node as no mark
  // shown.
  const auto mark = [] {
    const Handle<Node> node = Board()->TryGetItemObj({15, 15, 0})->GetNode()->Find("MaxSpt");
    return node && node->ActiveSelf();
  };
  player.Tap(Vec2i(15, 15));
  EXPECT_TRUE(mark());
  player.Wait(1);
  player.Shot("a bouquet's mark");
  player.Tap(Vec2i(15, 15));
  // Now 2.5 seconds after the first tap but 1.5 after the second, so a mark still timed by the
  // first tap would be gone. The next wait brings it to 2.5 after the second, when it must be
  // hidden.
  player.Wait(1.5);
  EXPECT_TRUE(mark()) << "the second tap's two seconds are not over";
  player.Wait(1);
  EXPECT_FALSE(mark());
}

// Which way across the screen the reward bar's arrow points: -1, 1, or 0 if it points neither way.
float RewardArrowPointsX(JourneyPlayer& player) {
  // Combines the direction drawn in the sprite with the node's transform, so a mirrored or turned
  // arrow is judged as it appears. For example, a "left" glyph starts as -1, and under a
  // horizontal flip its world offset becomes positive, giving 1. A sprite with another name gives
  // 0.
  const Handle<Node> arrow = player.Find(kRewardArrow);
  const std::string& glyph = arrow->Get<Image>()->sprite->name;
  const float own = glyph == "left" ? -1.0f : glyph == "right" ? 1.0f : 0.0f;
  const float across = arrow->LocalToWorld({own, 0, 0}).x - arrow->LocalToWorld({}).x;
  return static_cast<float>((across > 0) - (across < 0));
}

float CentreX(JourneyPlayer& player, const char* path) {
  return screen_search::ScreenCentre(player.Find(path)).x;
}

TEST_F(MergeBoardJourney, TheRewardBarsArrowPointsTheWayTheBarSlidesAndStaysBesideIt) {
  ArrangeGame({}, 20);
  EnterTheBoard();
  // Distance between list and button before anything moves; after each slide it must be the same
  // to within one unit.
  const float gap = CentreX(player, kRewardList) - CentreX(player, kRewardButton);
  // The first pass slides the bar one way and the second brings it back. The arrow is read before
  // each tap, since it has to announce the coming move, not the one just made.
  for (const char* shot : {"rewards-slid", "rewards-back"}) {
    const float points = RewardArrowPointsX(player);
    const float from = CentreX(player, kRewardButton);
    player.Tap(kRewardButton);
    player.Wait(1);
    player.Shot(shot);
    const float moved = CentreX(player, kRewardButton) - from;
    EXPECT_NE(points, 0) << shot;
    // Positive only when both have the same sign: an arrow at -1 and a move of -200 give 200,
    // while a move the other way gives a negative product.
    EXPECT_GT(moved * points, 0) << shot;
    EXPECT_NEAR(CentreX(player, kRewardList) - CentreX(player, kRewardButton), gap, 1) << shot;
  }
}

TEST_F(MergeBoardJourney, OneOfferOfStepsAGameThenTheEndPaysTheBoardOnceAndGoesHome) {
  // With a single step left, the first drop already uses up the game's steps and brings the offer.
  ArrangeGame({{13, 13, kShell}, {18, 18, kSprout}}, 1);
  EnterTheBoard();
  Drop(17, 17);
  // Out of steps: the offer, bought with diamonds.
  player.WaitFor("CommonWatchADPop");
  player.Shot("offer");
  const int diamonds = server.Diamonds();
  player.Tap("CommonWatchADPop/currencyGreenBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 10);
  EXPECT_EQ(Board()->RemainMove(), 5);
  EXPECT_EQ(server.Count<protos::TrySendAddCount_C>(), 1);

  const int coins = server.Coins();
  // Five drops, x from 13 to 17, spend exactly the five steps just bought.
  for (int x = 13; x < 18; ++x) Drop(x, 16);
  // The second time the steps run out, the game ends without an offer.
  player.WaitFor("MergeGameEndView");
  // Read while the end view is up; the same number must then appear in that view and be added to
  // the server's coins.
  const int worth = Board()->AllRewardDic().at(1);
  EXPECT_GT(worth, 0);
  player.WaitFor("MergeGameEndView/ShowRoot/=" + std::to_string(worth), 5);
  player.Shot("end");
  player.WaitFor("RewardView/confirmBtn", 30);
  player.Shot("rewards");
  EXPECT_FALSE(player.Sees("CommonWatchADPop"));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("MergeGameEndView", 10);
  player.WaitFor("hud_main");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryClearAll_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + worth);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  // Asks the server's own record of the player, since the client going home does not prove that
  // the game was closed there.
  EXPECT_FALSE(server.Look(
      [](sandbox::Player& farmer) { return farmer.Part<sandbox::MergeGame>().running; }));
}

TEST_F(MergeBoardJourney, AMissingSkillIsBoughtThenUsedOnAPieceTheServerTakesOnce) {
  ArrangeGame({{13, 13, kShell}, {15, 15, kAcorn}}, 20);
  EnterTheBoard();
  EXPECT_EQ(player.Reads("MergeGameMainView/SkillItem1/ownedNum"), "0");
  player.Tap("MergeGameMainView/SkillItem1/icon");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Shot("shortage");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kClear), 1);
  // The purchase has to reach the client's own balance too, not just the server's.
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di), server.Diamonds());
  EXPECT_EQ(player.Reads("MergeGameMainView/SkillItem1/ownedNum"), "1");

  PickSkill(1);
  // Both taps hit the same piece, yet the server may see one use only: the stock goes from 1 to 0
  // and a single request is recorded.
  player.Tap(Vec2i(15, 15));
  player.Tap(Vec2i(15, 15));
  player.WaitUntilGone("MergeGameUseSkillView");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(PieceAt(15, 15), -1);
  EXPECT_EQ(PieceAt(13, 13), kShell);
  EXPECT_EQ(server.Stock(kClear), 0);
  EXPECT_EQ(server.Only<protos::TryUseSkillMergeGame_C>()->itemId, kClear);
  EXPECT_TRUE(player.Sees(kNextPiece));
  LeaveTheBoard();
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// The swap is reported once the merge it made has landed, so the server keeps the board the
// player saw, and the next visit shows it as it was.
TEST_F(MergeBoardJourney, ASwapThatMergesIsKeptAsItLandedAcrossVisits) {
  // Swapping (17, 17) with (16, 16) puts an acorn beside those at (15, 16) and (16, 15), and the
  // three make a sprout at (16, 16). The old sprout, now at (17, 17), touches it only at a corner,
  // so the two stay apart.
  ArrangeGame({{15, 16, kAcorn}, {16, 15, kAcorn}, {17, 17, kAcorn}, {16, 16, kSprout}}, 20);
  server.Give(sandbox::Items(kSwap, 1));
  EnterTheBoard();
  PickSkill(2);
  player.Tap(Vec2i(17, 17));
  player.Tap(Vec2i(16, 16));
  player.WaitUntilGone("MergeGameUseSkillView");
  player.WaitUntilQuiet();
  player.Wait(2);
  const auto use = server.Only<protos::TryUseSkillMergeGame_C>();
  EXPECT_EQ(use->itemId, kSwap);
  // Two pieces, not the four there were before the merge, show that the report was made from the
  // landed board.
  ASSERT_EQ(use->mapGridDates.size(), 2u);
  EXPECT_EQ(server.Stock(kSwap), 0);

  LeaveTheBoard();
  EnterTheBoard();
  EXPECT_EQ(PieceAt(16, 16), kSprout);
  EXPECT_EQ(PieceAt(17, 17), kSprout);
  EXPECT_EQ(PieceAt(15, 16), -1);
  EXPECT_EQ(Board()->GetModels().size(), 2u);
}

// A sweep cut short by leaving the board takes nothing, and the broom is ready on the next visit.
TEST_F(MergeBoardJourney, LeavingDuringASweepKeepsThePieceAndTheBroom) {
  ArrangeGame({{13, 13, kShell}, {15, 15, kAcorn}}, 20);
  server.Give(sandbox::Items(kClear, 1));
  EnterTheBoard();
  PickSkill(1);
  player.Tap(Vec2i(15, 15));
  player.Tap(Vec2i(15, 15));
  // Follows the second tap without a wait, as the sweep must still be running when the player
  // leaves.
  player.Tap("MergeGameMainView/reurnFarm");
  player.WaitUntilGone("MergeGameMainView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryUseSkillMergeGame_C>(), 0);
  EXPECT_EQ(server.Stock(kClear), 1);

  EnterTheBoard();
  EXPECT_EQ(PieceAt(15, 15), kAcorn);
  PickSkill(1);
  // Picking the skill again proves that the broken-off sweep left no state behind that blocks it.
  EXPECT_EQ(Board()->CurSkillType(), MergeGameSkillItemType::Clear);
}

TEST_F(MergeBoardJourney,
       ARefusedTurnLetsThePieceBeDroppedAgainAndARefusedEndStillLetsThePlayerGoHome) {
  ArrangeGame({{13, 13, kShell}}, 1);
  // Refuses the first turn alone; the second drop below is accepted. The request count includes
  // the refused one, hence 2.
  server.Refuse<protos::TryFinishedMergeGame_C>();
  EnterTheBoard();
  Drop(15, 15);
  // The server's board is back, and the piece may be dropped again.
  EXPECT_FALSE(Board()->IsReqTryNext());
  EXPECT_EQ(PieceAt(15, 15), -1);
  // The refused turn gives its step back, so the same last step can be played again.
  EXPECT_EQ(player.Reads("MergeGameMainView/StepCountTxt"), "1/20");
  Drop(16, 16);
  EXPECT_EQ(server.Count<protos::TryFinishedMergeGame_C>(), 2);
  EXPECT_EQ(Board()->RemainMove(), 0);

  // Set before the offer is closed, because turning the offer down is what asks the server to end
  // the game.
  server.Refuse<protos::TryClearAll_C>();
  player.WaitFor("CommonWatchADPop/CloseBtn");
  player.Tap("CommonWatchADPop/CloseBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryClearAll_C>(), 1);
  EXPECT_FALSE(player.Sees("MergeGameEndView"));
  LeaveTheBoard();
  player.WaitFor("hud_main");
}

// Sparkles come back one by one up to three; while one is left a game starts, and no countdown.
TEST_F(MergeBoardJourney, WhilePowerIsLeftTheSandboxIsReadyToPlay) {
  // Two points, so that one is left after the start and the sandbox counts as ready both before
  // and after it.
  server.Set(sandbox::Currency(kPower, 2));
  player.Sync();
  player.Tap(PictureOf(island::kMagicSandbox));
  player.WaitFor("MergeGameEntranceView/Entrance");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("MergeGameEntranceView/GoTxt"));
  EXPECT_FALSE(player.Sees("MergeGameEntranceView/EndTime"));
  const auto tip = MergeGameRedTip::Ins();
  ASSERT_TRUE(tip);
  EXPECT_TRUE(tip->IsShow);
  player.Tap("MergeGameEntranceView/Entrance");
  player.WaitFor(kNextPiece);
  EXPECT_EQ(server.Balance(kPower), 1);
}

TEST_F(MergeBoardJourney, TheWayHomeWaitsForTheAnswerToTheLastStep) {
  ArrangeGame({{13, 13, kShell}}, 1);
  EnterTheBoard();
  server.Hold<protos::TryFinishedMergeGame_C>();
  // Dragged without Drop, since the answer is held and the way home must be tapped while it is
  // outstanding.
  player.Drag(kNextPiece, {Vec2i(15, 15)});
  player.Wait(1);
  player.Tap("MergeGameMainView/reurnFarm");
  player.Wait(1);
  // The tap on the way home has not taken effect: the board stays until the server has answered
  // the last step.
  EXPECT_TRUE(player.Sees("MergeGameMainView/reurnFarm"));
  server.Release();
  // The offer of more steps comes on the board, where it can be taken.
  player.WaitFor("CommonWatchADPop");
  EXPECT_TRUE(player.Sees("MergeGameMainView"));
  EXPECT_FALSE(player.Sees("hud_main"));
}

TEST_F(MergeBoardJourney, AFullBoardEndsTheGameOnTheBoardThoughTheWayHomeIsTapped) {
  // Every cell but one, and no two alike side by side: nothing dropped there can merge.
  std::vector<sandbox::MergeCell> cells;
  for (int x = 13; x < 19; ++x) {
    for (int y = 13; y < 19; ++y) {
      if (x == 13 && y == 13) continue;
      // Side neighbours differ by one in x + y, so the two kinds alternate like a chessboard.
      cells.push_back({x, y, (x + y) % 2 == 0 ? kAcorn : kShell});
    }
  }
  // Column 13 fills indexes 0 to 4 (y from 14 to 18), so index 5 is the first cell of column 14.
  // It would be a shell, as is (13, 14), and a shell dropped at (13, 13) between the two would
  // merge all three.
  cells.at(5).cid = kSprout;  // (14, 13), beside the empty cell
  // Five steps are left, so it is the full board that ends the game and not a lack of steps.
  ArrangeGame(cells, 5);
  EnterTheBoard();
  server.Hold<protos::TryClearAll_C>();
  player.Drag(kNextPiece, {Vec2i(13, 13)});
  player.Wait(1);
  // The end must already be asked for when the way home is tapped; otherwise the tap would test an
  // ordinary leaving.
  ASSERT_EQ(server.Count<protos::TryClearAll_C>(), 1);
  player.Tap("MergeGameMainView/reurnFarm");
  player.Wait(1);
  server.Release();
  player.WaitFor("MergeGameEndView");
  EXPECT_TRUE(player.Sees("MergeGameMainView"));
  EXPECT_FALSE(player.Sees("hud_main"));
}

TEST_F(MergeBoardJourney, WithoutPowerTheEntranceCountsDownToTheNextPointAndStartsNothing) {
  server.Set(sandbox::Currency(kPower, 0));
  player.Sync();
  player.Tap(PictureOf(island::kMagicSandbox));
  player.WaitFor("MergeGameEntranceView/EndTime/EndTimeRankTxt");
  player.WaitUntilQuiet();
  player.Shot("recharging");
  EXPECT_FALSE(player.Sees("MergeGameEntranceView/GoTxt"));
  // The button can still be tapped without power, but no game may be requested and the entrance
  // has to stay open.
  player.Tap("MergeGameEntranceView/Entrance");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCreateMergeGame_C>(), 0);
  EXPECT_TRUE(player.Sees("MergeGameEntranceView"));

  // Closed, the sandbox's bubble counts down too, and leads back to the entrance.
  player.Back();
  player.WaitUntilGone("MergeGameEntranceView");
  // Measured once the entrance is gone, and clicked as a point on the screen rather than by the
  // node's path.
  const Vec2 bubble = ScreenRect(player.Find("timerRoot/clock")).center();
  player.Click(ScreenPoint{bubble.x, bubble.y});
  player.WaitFor("MergeGameEntranceView/EndTime/EndTimeRankTxt");
}

TEST_F(MergeBoardJourney, TheEntranceLeadsToTheSandboxsUpgrade) {
  player.Tap(PictureOf(island::kMagicSandbox));
  player.WaitFor("MergeGameEntranceView/Upgrade");
  EXPECT_TRUE(player.Sees("MergeGameEntranceView/UpdateRed"));
  player.Tap("MergeGameEntranceView/Upgrade");
  player.WaitFor("BuildUp");
  player.WaitUntilQuiet();
  player.Shot("upgrade");
  EXPECT_FALSE(player.Sees("MergeGameEntranceView"));

  // What the sandbox's next level brings reads at a size one can read, clear of the button.
  const auto gain = player.Find("BuildUp/IncreaseText")->Get<engine::Text>();
  EXPECT_EQ(gain->GetText(), "The sandbox's board makes finer pieces");
  EXPECT_GE(gain->Layout().fontSize, 24);
  EXPECT_TRUE(gain->Layout().fits);
  // Compares the rectangles as they lie on the screen, so an overlap is caught even though the two
  // nodes have different parents.
  EXPECT_FALSE(ScreenRect(gain->GetNode()).Overlaps(ScreenRect(player.Find("BuildUp/BtnGroup"))));
  // It brings no benefit of the kinds a board shows, so no empty board stands under the text.
  EXPECT_FALSE(player.Sees("BuildUp/GainParent"));
}

}  // namespace
}  // namespace thornvale
