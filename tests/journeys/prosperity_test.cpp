/*
 * Follows the prosperity score from Hazel's question to its rewards: the guide, a building and a
 * skin that raise the score, the gifts it pays, and a visit to the player's own island from the
 * leaderboard. The base fixture brings the player to the level of the guide and answers Hazel,
 * while a derived one leaves her question open for tests that put it off. Expected scores are a
 * start value read from the server plus a known gain, so they do not depend on the exact worth of
 * a new island.
 */
#include "protos/prosperity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/sprite.h"
#include "engine/render/particles.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "player/user_side_modules.h"
#include "protos/ranking.h"
#include "protos/visit.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "services/guide/guide_service.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kProsperityLevel = 7;
constexpr int kFountainProsperity = 20;
constexpr int kFirstMilestoneCoins = 100;
// The score at which the apple tree's gift opens. Any start from 0 to 19 is short of it, and the
// fountain's 20 then carries the score to it in one purchase, whatever the start was.
constexpr int kTreeReached = 20;
constexpr char kGuide[] = "fanrongdu01";
// The paths of Hazel's two replies. Tests also look for them to tell whether her question is on
// the screen.
constexpr char kShowMe[] = "WorkNodeView_StoryDialogView2/TalkOne";
constexpr char kLater[] = "WorkNodeView_StoryDialogView2/TalkTwo";

bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }

// Starts each test on the main screen after a restart at the prosperity level, with the guide
// under way unless a derived fixture turns the answer off.
class ProsperityJourney : public Journey {
 protected:
  // The level changes while the game runs, and the restart that follows is the entry at which
  // Hazel asks. Without the answer her dialog would still cover the screen when a test begins.
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(kProsperityLevel);
    server.Give(sandbox::Diamonds(50));
    player.Restart();
    player.WaitUntilQuiet();
    if (answerHazel) AnswerHazel(kShowMe);
  }

  // Hazel asks whether to show the prosperity as it opens; the reply picks the guide's branch.
  void AnswerHazel(const char* reply) {
    // The reply is tapped a second after it appears, and the wait for the dialog to go keeps the
    // next step from tapping while it is still closing.
    player.WaitFor(reply);
    player.Wait(1);
    player.Tap(reply);
    player.WaitUntilGone("WorkNodeView_StoryDialogView2");
  }

  // Read at the end of SetUp, so a derived fixture has to change it in its constructor, which runs
  // earlier.
  bool answerHazel = true;

  // The server's own score, so that a test can hold the number on the screen against it.
  int ServerScore() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).prosperNum; });
  }

  // Buys one fountain and sets it on the meadow, leaving the placing mode closed. The shop's cell
  // is found by its label: the path goes to the text "Fountain", up to its parent and down to the
  // buy button, so the order of the goods does not matter.
  void BuyAFountain() {
    OpenView("FarmStoreView");
    player.WaitFor("FarmStoreView/dressToggle");
    player.Tap("FarmStoreView/dressToggle");
    player.Wait(0.5);
    player.Tap("FarmStoreView/=Fountain/../buyButton");
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Tap(island::kMeadow);
    player.Wait(0.5);
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitUntilQuiet();
    // The placing buttons may still be up after the confirmation. They are then dismissed by hand,
    // or the wait for them to go would run out.
    if (player.Sees("Cur_Btns/recoveBtn")) player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns");
    player.Wait(2);
  }
};

TEST_F(ProsperityJourney, TheGuideLeadsToTheScoreThatABoughtBuildingRaisesAndAMilestonePaysOnce) {
  ASSERT_TRUE(player.Sees("hud_main/Prosperity"));
  EXPECT_TRUE(GuideRuns()) << "the arrow points at the score";
  player.Wait(1);
  const int start = ServerScore();
  ASSERT_LT(start, kTreeReached) << "what stands on a new island is worth a little";
  EXPECT_EQ(player.Reads("hud_main/txtProsperity"), std::to_string(start));
  player.Shot("guide");
  player.OpenBy("hud_main/BtnProsperity", "ProsperityView/BtnClose");
  EXPECT_EQ(player.Reads("ProsperityView/txtPros"), std::to_string(start));
  EXPECT_FALSE(player.Sees("ProsperityView/BtnReceive")) << "the apple tree is not reached yet";
  // The tree's gift may be taken without end.
  EXPECT_EQ(player.Reads("ProsperityView/txtProsperityGainNum3"), "∞ ");
  player.Tap("ProsperityView/BtnClose");
  player.WaitUntilGone("ProsperityView");
  // Opening the score was what the arrow asked for, so the guide has ended and is recorded as
  // completed once the view has been opened and closed.
  EXPECT_FALSE(GuideRuns());
  EXPECT_TRUE(Game::Guide()->CheckGuideIsCompleted(std::string(kGuide)));

  BuyAFountain();
  EXPECT_EQ(ServerScore(), start + kFountainProsperity);
  EXPECT_EQ(player.Reads("hud_main/txtProsperity"), std::to_string(start + kFountainProsperity));

  player.OpenBy("hud_main/BtnProsperity", "ProsperityView/BtnReceive");
  EXPECT_EQ(player.Reads("ProsperityView/txtPros"), std::to_string(start + kFountainProsperity));
  player.Shot("reached");
  player.Tap("ProsperityView/BtnReceive");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::tryGetProsperGift_C>(), 1);
  EXPECT_FALSE(player.Sees("ProsperityView/BtnReceive")) << "the tree's gift is collected";
  // The skin popup shows the tree that was won.
  player.WaitFor("SkinPopUp/confirmBtn");
  EXPECT_EQ(player.Count("SkinPopUp/Single/Root/*"), 1);
  player.Shot("tree won");
  player.Tap("SkinPopUp/confirmBtn");
  player.WaitUntilGone("SkinPopUp");

  player.OpenBy("ProsperityView/BtnRank", "ShipRankViewPros/reward_1");
  EXPECT_EQ(server.Only<protos::GetRanking_C>()->rankingType, 19);
  EXPECT_TRUE(player.Sees("ShipRankViewPros/reward_1/ImgStart")) << "the first milestone glows";
  player.Shot("milestones");
  const int coins = server.Coins();
  // Held until Release, the request is still unanswered when the second tap comes, so the view
  // itself must keep that tap from sending another.
  server.Hold<protos::tryGetProsperRankGift_C>();
  player.Tap("ShipRankViewPros/reward_1");
  player.Tap("ShipRankViewPros/reward_1");
  server.Release();
  player.WaitFor("RewardView/confirmBtn");
  EXPECT_EQ(server.Coins(), coins + kFirstMilestoneCoins);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("ShipRankViewPros/reward_1/icon_open"));
  // A third tap, now on an opened reward. The counts below cover both repeats, the early one and
  // this late one: the coins are up by 100, not by 200 or 300.
  player.Tap("ShipRankViewPros/reward_1");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::tryGetProsperRankGift_C>(), 1) << "collected once";
  EXPECT_EQ(server.Coins(), coins + kFirstMilestoneCoins);
}

// Leaves Hazel's question unanswered after SetUp, so each test here must answer it before it can
// use the main screen.
class ProsperityLaterJourney : public ProsperityJourney {
 protected:
  ProsperityLaterJourney() { answerHazel = false; }
};

// Put off, the talk closes with no arrow after it, the guide is over and the score opens by hand.
TEST_F(ProsperityLaterJourney, PuttingOffHazelsQuestionEndsTheGuideWithoutItsArrow) {
  player.WaitFor(kLater);
  player.Wait(1);
  player.Shot("hazel asks");
  EXPECT_EQ(player.Reads(kShowMe + std::string("/*[0]")), "Show me!");
  EXPECT_FALSE(player.Sees("WorkNodeView_StoryDialogView2/TapHint"));
  player.Tap("WorkNodeView_StoryDialogView2/FullScreenBtn");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kLater)) << "a tap on the line answers nothing";
  AnswerHazel(kLater);
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  EXPECT_TRUE(Game::Guide()->CheckGuideIsCompleted(std::string(kGuide)));
  // A restart is the kind of entry at which the question first came. The extra second gives it
  // time to appear, so that its absence means more than looking too early.
  player.Restart();
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kLater)) << "a guide put off is not asked again";
  player.OpenBy("hud_main/BtnProsperity", "ProsperityView/BtnClose");
}

// A skin's badge in the editor's skin shop is the prosperity that it adds: bought, it raises the
// score on the top bar by as much, under the counter's own picture.
TEST_F(ProsperityLaterJourney, ASkinBoughtInTheEditorRaisesTheScoreByItsBadge) {
  constexpr int kSkinCoin = 43040006;
  // The cell of one skin, reached from its name, so that the badge and the price button read below
  // belong to the same skin.
  constexpr char kSkyBench[] = "BuildingSkinMainView/=Sky Blue Bench/..";
  AnswerHazel(kLater);
  player.WaitUntil("the guide's end", [] { return !GuideRuns(); });
  server.Give(sandbox::Items(kSkinCoin, 30));
  player.Sync();
  const int start = ServerScore();
  // The name of the sprite that a node draws, by which two icons in different views can be
  // compared.
  const auto picture = [&](const std::string& icon) {
    return player.Find(icon)->Get<Image>()->sprite->name;
  };
  // Read before the editor opens, because the top bar is out of sight while the skin shop is
  // compared with it.
  const std::string counter = picture("hud_main/Prosperity/Image/*[0]");
  player.Tap("CommonView/ChangedModeBtn");
  player.OpenBy("dialog_edit/ModeBtns/SkinBtn", "BuildingSkinMainView");
  player.WaitFor(std::string(kSkyBench) + "/priceBtn");
  EXPECT_EQ(player.Reads(std::string(kSkyBench) + "/Prosperity/pItemNum"), "+ 5");
  EXPECT_EQ(picture(std::string(kSkyBench) + "/Prosperity/*[0]"), counter);
  player.Shot("a skin's prosperity");
  player.OpenBy(std::string(kSkyBench) + "/priceBtn", "BuySkinView/Buy");
  player.Tap("BuySkinView/Buy");
  player.WaitFor("SkinPopUp/confirmBtn");
  player.Wait(2);
  player.Tap("SkinPopUp/confirmBtn");
  player.WaitUntilGone("SkinPopUp");
  player.WaitUntilQuiet();
  // The badge read "+ 5", and the server adds the same 5.
  EXPECT_EQ(ServerScore(), start + 5);
  player.Back();
  player.WaitUntilGone("BuildingSkinMainView");
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  // The top bar comes back only after the shop and then the editor are closed, in that order.
  player.WaitFor("hud_main/Prosperity");
  EXPECT_EQ(player.Reads("hud_main/txtProsperity"), std::to_string(start + 5));
}

TEST_F(ProsperityJourney, TheOwnRowOfTheLeaderboardShowsTheIslandAsItsVisitorsSeeIt) {
  player.Tap("hud_main/BtnProsperity");
  player.WaitFor("ProsperityView/BtnRank");
  player.OpenBy("ProsperityView/BtnRank", "ShipRankViewPros/RankScroll");
  // Fifth, the player's own row is pinned under the list, over none of its rows.
  ASSERT_EQ(player.Reads("ShipRankViewPros/MineRankItem/NameTxt"), "Farmer");
  EXPECT_FALSE(ScreenRect(player.Find("ShipRankViewPros/RankScroll"))
                   .Overlaps(ScreenRect(player.Find("ShipRankViewPros/MineRankItem"))));
  // Three visitors liked the island while the player was away.
  const auto visits = GameApp::Resolve<UserVisitDataModuleImpl>();
  // Set on the client's module, not on the server. Arriving at the island uses the likes up, so
  // the number must be 0 afterwards.
  visits->MyLikeNum = 3;
  player.Tap("ShipRankViewPros/MineRankItem/Visit");
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("OtherFarmBuildingMainView/nameText"), "My island");
  EXPECT_FALSE(player.Sees("OtherFarmBuildingMainView/LikeButton")) << "no liking one's own";
  const auto hearts =
      player.Find("OtherFarmBuildingMainView/ParticleSystem")->Get<engine::Particles>();
  EXPECT_EQ(visits->MyLikeNum, 0);
  // Three likes release ten hearts, so the burst is not one heart for each like. The count is
  // taken before the hearts land; four seconds later none is left.
  EXPECT_EQ(hearts->ParticleCount(), 10) << "a heart flies for the likes";
  player.Shot("own island");
  player.Wait(4);
  EXPECT_EQ(hearts->ParticleCount(), 0) << "the likes have flown in to their count";
  player.Tap("OtherFarmBuildingMainView/closeButton");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  // Counted over the whole test: neither the trip nor the hearts may send a like from the player
  // to their own island.
  EXPECT_EQ(server.Count<protos::TryGiveLike_C>(), 0);
}

}  // namespace
}  // namespace thornvale
