/*
 * Checks how ranking lists become leaderboard rows, and how the window built on them behaves. Some
 * tests feed hand-made server replies straight into a Leaderboard and read its rows back; another
 * sends replies through the game's events, to see which leaderboard takes them. The rest play
 * through the interface, where OpenLeaderboard must have run before the fixture's lookups can find
 * a view. Every test enters the island first, itself or through OpenLeaderboard.
 */
#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/recycling_list.h"
#include "net/net_response_package.h"
#include "orders/ranking/leaderboard.h"
#include "orders/ranking/ship_rank_imp.h"
#include "orders/ranking/ship_rank_module.h"
#include "orders/ranking/views/ship_rank_view.h"
#include "protos/ranking.h"
#include "sandbox/rules/assets.h"
#include "sandbox/visits.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Differs from the lengths of the test lists on purpose: shorter ones must be filled up to four
// rows, the list of six cut down to four.
constexpr int kShown = 4;
constexpr const char* kNobody = "Nobody yet";

// Places by user id, in the order the server happens to send them.
Ref<protos::GetRanking_S> List(std::vector<std::pair<int64_t, int>> places, bool withMine = false) {
  auto reply = MakeRef<protos::GetRanking_S>();
  for (const auto& [user, place] : places) {
    auto entry = MakeRef<protos::RankingBean>();
    entry->userId = user;
    entry->ranking = place;
    entry->userName = "player " + std::to_string(user);
    entry->level = 7;
    // A better place gets a larger total, so place and score agree: first place has 99, sixth has
    // 94.
    entry->totalNumber = 100 - place;
    reply->ranking.push_back(entry);
  }
  // The own entry is the very object that heads the list, not a copy. It is the first one passed,
  // whatever its place, so withMine needs at least one place.
  if (withMine) reply->mySelf = reply->ranking.front();
  return reply;
}

// Reads one getter, given as a member pointer, from each row in the order of the board, so that a
// single ElementsAre checks values and sorting together.
std::vector<int> Column(const Leaderboard& board, int (ShipRankModule::*of)() const) {
  std::vector<int> values;
  for (const auto& row : board.Rows()) values.push_back(((*row).*of)());
  return values;
}

using testing::ElementsAre;

constexpr int kRankLevel = 5;
constexpr int kWheat = 1001;

class ShipRankingJourney : public Journey {
 protected:
  // The leaderboard as the player reaches it, with the player on it.
  void OpenLeaderboard() {
    player.EnterIsland();
    // Level, wheat and boards are changed on the server's side; the restart below lets the client
    // load them.
    server.SetLevel(kRankLevel);
    server.Give(sandbox::Items(kWheat, 3));
    server.Arrange(sandbox::KeepNeighboursOffTheBoards);
    player.Restart();
    player.WaitUntilQuiet();
    player.Tap(island::kLighthouseTop);
    player.WaitFor("ShipOrderView/ChampionRank");
    // Loading this slot takes the three wheat given above and is what earns the player a place on
    // the board.
    player.Tap("ShipOrderView/Content/*[0]/shipmentButton");
    player.WaitUntilQuiet();
    player.Wait(2);
    player.OpenBy("ShipOrderView/ChampionRank", "ShipRankView/RankScroll");
  }
  // Looked up afresh at each call, so these helpers need the window to be open.
  static Handle<RecyclingList> Rows() { return View()->Find<RecyclingList>("RankScroll"); }
  static Handle<Node> Pinned() { return View()->Find("MineRankItem"); }
  static Ref<ShipRankView> View() { return FindOpenView<ShipRankView>(); }
  // The pinned row stands over none of the rows in view.
  static float PinnedOverTheRows() {
    // An intersection's height rather than a yes or no, so that the tests can allow an overlap of
    // less than one unit where the edges meet.
    return ScreenRect(Pinned()).Intersection(ScreenRect(Rows()->Scroll()->Viewport())).height;
  }
};

TEST_F(ShipRankingJourney, AnEmptyListIsAllPlaceholdersAndTheOwnRowComesOnlyWithTheServersOwn) {
  player.EnterIsland();
  Leaderboard board("ShipRankTest");
  board.TakeList(*List({}), kShown);
  EXPECT_THAT(Column(board, &ShipRankModule::_rank), ElementsAre(1, 2, 3, 4));
  // A placeholder has a place but no player: -1 stands for no level and no former place, while its
  // total is a plain 0.
  EXPECT_THAT(Column(board, &ShipRankModule::_level), ElementsAre(-1, -1, -1, -1));
  EXPECT_THAT(Column(board, &ShipRankModule::_totalSource), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(Column(board, &ShipRankModule::_lastRank), ElementsAre(-1, -1, -1, -1));
  EXPECT_EQ(board.Rows().front()->_name(), kNobody);
  EXPECT_TRUE(board.Rows().front()->IsEmptyPos());
  EXPECT_EQ(board.Rows().front()->GetHeadIconUrl(), "icon_tou_hei");
  EXPECT_FALSE(board.Mine());

  board.TakeList(*List({{9, 1}}, true), kShown);
  ASSERT_TRUE(board.Mine());
  EXPECT_EQ(board.Mine()->_userid(), 9);
}

TEST_F(ShipRankingJourney, ALongListInAnyOrderShowsItsFirstPlacesAndKeepsEveryPlaceForTheNext) {
  player.EnterIsland();
  Leaderboard board("ShipRankTest");
  // Sent from last to first, so that rows in the right order prove the board sorts them itself.
  board.TakeList(*List({{16, 6}, {15, 5}, {14, 4}, {13, 3}, {12, 2}, {11, 1}}), kShown);
  EXPECT_THAT(Column(board, &ShipRankModule::_rank), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(board.LastPlaces().size(), 6u);

  // 11 keeps its place, 12 falls two, 14 climbs three, 17 is new.
  board.TakeList(*List({{11, 1}, {14, 2}, {13, 3}, {12, 4}, {17, 5}}), 5);
  // Former places, read in the new order: the second row is user 14, who stood fourth before, and
  // the fourth is user 12, who stood second.
  EXPECT_THAT(Column(board, &ShipRankModule::_lastRank), ElementsAre(1, 4, 3, 2, -1));
}

TEST_F(ShipRankingJourney, MissingChampionsAreFilledAndTheStoredPlacesCountAfterThemOnly) {
  player.EnterIsland();
  // This board is gone at the end of the line; what the next ones know of it can only come from
  // the places stored under their common name.
  Leaderboard({"ShipRankTest"}).TakeList(*List({{11, 1}, {12, 2}}), kShown);

  Leaderboard later("ShipRankTest");
  // Without champions this list is compared with nothing, yet it still replaces the stored places.
  later.TakeList(*List({{12, 1}}), kShown);
  EXPECT_EQ(later.Rows().front()->_lastRank(), -1) << "the stored places wait for the champions";

  Leaderboard again("ShipRankTest");
  auto champions = MakeRef<protos::GetChampion_S>();
  // One champion of three: the other two must be made up, with their places counted on to 3.
  champions->ranking = List({{12, 1}})->ranking;
  again.TakeChampions(*champions);
  ASSERT_EQ(again.Champions().size(), 3u);
  EXPECT_EQ(again.Champions().at(0)->userId, 12);
  EXPECT_EQ(again.Champions().at(2)->userName, kNobody);
  EXPECT_EQ(again.Champions().at(2)->ranking, 3);
  again.TakeList(*List({{11, 1}, {12, 2}}), kShown);
  // The stored list is the one from "later", where 12 was first and 11 missing. Had the first
  // board's list survived, 11 would show 1 and 12 would show 2.
  EXPECT_THAT(Column(again, &ShipRankModule::_lastRank), ElementsAre(-1, 1, -1, -1))
      << "12 was first in the list kept from before";
}

TEST_F(ShipRankingJourney, TheOwnRowIsPinnedToTheEdgeThatItWasScrolledPast) {
  OpenLeaderboard();
  EXPECT_FALSE(player.Sees("ShipRankView/MineRankItem"));
  // The resting place at the lower edge, noted before any scrolling moves the row.
  const float lower = Pinned()->LocalPosition().y;

  // Past the upper mark, and on until its cell shows another row.
  Rows()->SetPosition(0.05f);
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees("ShipRankView/MineRankItem")) << "scrolled out above the top";
  EXPECT_GT(Pinned()->LocalPosition().y, lower);
  EXPECT_EQ(View()->Find("MainMask")->LocalScale().y, -1) << "the shade upside down";
  EXPECT_LT(PinnedOverTheRows(), 1);
  // Position 1 is the bottom of the list and 0 its top, where the own row is in view again and
  // needs no pin.
  Rows()->SetPosition(1);
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("ShipRankView/MineRankItem"));
  EXPECT_LT(PinnedOverTheRows(), 1);
  player.Shot("pinned-above");

  Rows()->SetPosition(0);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("ShipRankView/MineRankItem"));
  EXPECT_FALSE(player.Sees("ShipRankView/MainMask"));

  // Kept from before the closing, since Pinned() searches an open view and there is none
  // afterwards.
  const Handle<Node> pinned = Pinned();
  // Closes with the row pinned above; from the lower edge the last check would hold without any
  // reset.
  Rows()->SetPosition(0.05f);
  player.Wait(0.5);
  player.Tap("ShipRankView/CloseBtn");
  player.WaitUntilGone("ShipRankView");
  EXPECT_EQ(pinned->LocalPosition().y, lower) << "back below, for the next opening";
}

TEST_F(ShipRankingJourney, AChosenPlayersTipStaysUpThreeSecondsFromTheLastChoice) {
  OpenLeaderboard();
  const auto choose = [] {
    Game::Event().Dispatch(LocalMessageType::ChooseShipRankItem,
                           std::pair<int64_t, Vec3>(7, Vec3(0)));
  };
  choose();
  // Counted from the first choice: the second comes at 2 seconds, the look at 4 is past the first
  // one's three, and at 5.5 the second one's, due at 5, have run out too.
  player.Wait(2);
  EXPECT_TRUE(player.Sees("ShipRankView/Tip"));
  choose();
  player.Wait(2);
  EXPECT_TRUE(player.Sees("ShipRankView/Tip")) << "the second choice started the time again";
  player.Wait(1.5);
  EXPECT_FALSE(player.Sees("ShipRankView/Tip"));
}

TEST_F(ShipRankingJourney, EachLeaderboardTakesOnlyTheListsOfItsOwnTypeAndNoRefusal) {
  player.EnterIsland();
  const Injected<IShipRankImp> ships;
  const Injected<IShipRankImpPros> prosperity;
  // Plays the server's part: the reply goes out under the id of the request, where both
  // leaderboards can hear it.
  const auto reply = [](int type, int errorCode = 0) {
    const auto list = List({{11, 1}, {12, 2}}, true);
    list->rankingType = type;
    NetResponsePackage package = NetResponsePackage::Of(*list);
    package.ErrorCode = errorCode;
    Game::Event().Dispatch(protos::GetRanking_C::kId, package);
  };
  // Type 19 belongs to the prosperity board, which keeps the two entries without filling up.
  reply(19);
  EXPECT_EQ(prosperity->AllRankInfoLst().size(), 2u);
  EXPECT_TRUE(ships->AllRankInfoLst().empty());
  reply(7);
  // The ships' own type, but refused: neither the list nor the own row may be taken from it.
  reply(3, 1);
  EXPECT_TRUE(ships->AllRankInfoLst().empty());
  EXPECT_FALSE(ships->MineRank());
  reply(3);
  // Two entries came; placeholders make up the other eighteen.
  EXPECT_EQ(ships->AllRankInfoLst().size(), 20u);
  ASSERT_TRUE(ships->MineRank());
  // No button was tapped: the accepted reply itself opens the window.
  player.WaitFor("ShipRankView/RankScroll");
}

// Nothing of the game opens the note yet.
TEST_F(ShipRankingJourney, TheRankingNoteClosesByItsButton) {
  player.EnterIsland();
  OpenView("RankingActivityWingView");
  player.WaitFor("RankingActivityWingView/mailspine");
  player.Wait(1);  // Until it has opened, for its picture.
  player.Tap("RankingActivityWingView/mailspine");
  player.WaitUntilGone("RankingActivityWingView");
}

// The neighbours on the boards, whom the server names in English, read in the player's language.
TEST_F(ShipRankingJourney, TheNeighboursAreNamedInThePlayersLanguage) {
  player.locale = "zh_CN";
  player.EnterIsland();
  // Unlike OpenLeaderboard, this leaves the neighbours on the boards, as their names are what is
  // read here.
  server.SetLevel(kRankLevel);
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap(island::kLighthouseTop);
  player.WaitFor("ShipOrderView/ChampionRank");
  player.WaitUntilQuiet();
  player.Shot("champions");
  EXPECT_EQ(player.Reads("ShipOrderView/UserNameOne"), "雷恩奶奶");
  EXPECT_EQ(player.Reads("ShipOrderView/UserNameTwo"), "老布拉姆");
  player.OpenBy("ShipOrderView/ChampionRank", "ShipRankView/RankScroll");
  EXPECT_TRUE(player.SeesText("雷恩奶奶"));
  EXPECT_FALSE(player.SeesText("Granny Wren"));
}

}  // namespace
}  // namespace thornvale
