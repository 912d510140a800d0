/*
 * Plays visits to a neighbour's island through the game's own views: `player` taps and reads the
 * screen, while `server` holds the stock, records the requests and can hold, rewrite or refuse its
 * answers. A visit starts at the first row of the ship ranking and shows its own HUD until the
 * home button or the back key brings home back. The list of islands to visit opens again then, so
 * a test that goes on to another visit closes it first. What the screen shows is checked against
 * the requests sent and the buildings on show.
 */
#include <cmath>
#include <filesystem>
#include <set>
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/game_app.h"

#include "engine/device/files.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "instances/instance_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "protos/visit.h"
#include "social/other_build_farm_data_module.h"
#include "tests/support/experience_landing.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/order_board.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kVisitLevel = 6;
constexpr int kGrannyWren = 10001;
// An item id, not an amount: a like's red packet is paid in this item, so its stock on the server
// rises by the sum shown.
constexpr int kLuckMoney = 55555555;
// Serves both as the prefix of the paths on the visit's HUD and, alone, as the sign that a visit
// is on.
constexpr char kHud[] = "OtherFarmBuildingMainView";

class VisitJourney : public Journey {
 protected:
  // The level is set on the server once the island has been entered, and the restart then lets the
  // game log in with it.
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(kVisitLevel);
    player.Restart();
    player.WaitUntilQuiet();
  }

  // The buildings of the island on show, by sid and kind.
  static std::map<std::string, int> BuildingsOnShow() {
    std::map<std::string, int> kinds;
    for (const auto& [sid, building] :
         GameApp::Resolve<IBuildingDataModule>()->GetAllBuildingDates()) {
      // Keeps plain ids rather than the building objects, so a map taken at home can still be
      // compared after the module has moved on to another island.
      kinds[sid] = building->cid;
    }
    return kinds;
  }

  // Must return void, as gtest's ASSERT macros require. It returns with the visit's HUD up and the
  // game quiet, so callers can tap at once.
  void VisitFirstNeighbour() {
    OpenShipRanking(player);
    // The row is tapped by its place, so its name is checked first: another order of the ranking
    // would lead to another island.
    ASSERT_EQ(player.Reads("ShipRankView/RankScroll/Content/*[0]/NameTxt"), "Granny Wren");
    player.Tap("ShipRankView/RankScroll/Content/*[0]/Visit");
    player.WaitFor(std::string(kHud) + "/closeButton", 30);
    player.WaitUntilQuiet();
  }

  // The letters of the red packet's sum move, all by the same offset: it reads as one number.
  void ExpectTheSumBobsOnOneLine() {
    // Takes four looks 0.3 s apart. In each, every letter must stand within 0.5 of the first one;
    // over all four, the first letter must have been at two or more rounded heights. Heights of
    // 0.2, 3.1, 0.3 and 2.8 give {0, 3} and pass, while 0.1, 0.2, 0.3 and 0.2 give {0} and fail.
    std::set<float> heights;
    for (int look = 0; look < 4; ++look) {
      player.Wait(0.3);
      const auto text = player.Find("OtherFarmGetRedLucky/numText")->Get<engine::Text>();
      // Three letters, as the sum reads "X20". The check also guards the reads of the first offset
      // below, which an empty list would not allow.
      ASSERT_EQ(text->charOffsets.size(), 3u) << "each letter of the sum bobs";
      for (const Vec2 offset : text->charOffsets) {
        EXPECT_NEAR(offset.y, text->charOffsets[0].y, 0.5f) << "at look " << look;
        EXPECT_NEAR(offset.x, text->charOffsets[0].x, 0.5f) << "at look " << look;
      }
      heights.insert(std::round(text->charOffsets[0].y));
    }
    EXPECT_GT(heights.size(), 1u) << "the sum stands still";
  }

  // Home from a visit, the list of islands to visit opens again.
  void CloseIslandList() {
    player.WaitFor("OtherFarmBuildEntranceView/closeBtn");
    player.Tap("OtherFarmBuildEntranceView/closeBtn");
    player.WaitUntilGone("OtherFarmBuildEntranceView");
  }

  // Does not wait for the popup to go, since a comment that is refused leaves it open. The caller
  // checks which of the two happened.
  void Comment(const std::string& text) {
    player.Tap(std::string(kHud) + "/ad2Button");
    player.WaitFor("OtherFarmInputView/InputField");
    player.Tap("OtherFarmInputView/InputField");
    player.Type(text);
    player.Tap("OtherFarmInputView/Sure");
    player.WaitUntilQuiet();
  }
};

TEST_F(VisitJourney, ANeighbourFromTheShipRankingIsLikedOnceCommentedTwiceAndLeftForHome) {
  // The map and the stock are taken before the visit, as both are compared with what the visit
  // leaves behind.
  const std::map<std::string, int> home = BuildingsOnShow();
  const int luck = server.Stock(kLuckMoney);
  VisitFirstNeighbour();
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, kGrannyWren);
  EXPECT_EQ(player.Reads(std::string(kHud) + "/nameText"), "Granny Wren");
  EXPECT_EQ(player.Reads(std::string(kHud) + "/praisedText"), "120");
  EXPECT_NE(BuildingsOnShow(), home) << "the neighbour's island stands in place of the home one";
  EXPECT_EQ(player.Count(std::string(kHud) + "/rankgroup/*"), 1) << "one row of red packets";
  player.Wait(6);
  EXPECT_GE(player.Count(std::string(kHud) + "/bulletGroup/*"), 1) << "comments fly";
  player.Shot("visit");

  // With the answer held back, the second tap falls while the first like is still under way. The
  // count of 1 below shows that it sent nothing more.
  server.Hold<protos::TryGiveLike_C>();
  player.Tap(std::string(kHud) + "/LikeButton");
  player.Tap(std::string(kHud) + "/LikeButton");
  server.Release();
  player.WaitFor("OtherFarmGetRedLucky/numText");
  EXPECT_EQ(player.Reads("OtherFarmGetRedLucky/numText"), "X20");
  ExpectTheSumBobsOnOneLine();
  EXPECT_EQ(server.Stock(kLuckMoney), luck + 20);
  player.Shot("red packet");
  player.Tap("OtherFarmGetRedLucky/confirmBtn");
  player.WaitUntilGone("OtherFarmGetRedLucky");
  // The 120 read on arrival plus this one like.
  EXPECT_EQ(player.Reads(std::string(kHud) + "/praisedText"), "121");
  EXPECT_FALSE(player.Sees(std::string(kHud) + "/LikeButton")) << "liked for today";
  EXPECT_EQ(server.Count<protos::TryGiveLike_C>(), 1);

  Comment("Lovely pumpkins");
  Comment("See you soon");
  EXPECT_EQ(server.Count<protos::PostComment_C>(), 2);
  EXPECT_FALSE(player.Sees("OtherFarmInputView")) << "each comment closed the popup";
  Comment("A third one");
  EXPECT_TRUE(player.SeesText("You have left two comments on this island today."));
  EXPECT_EQ(server.Count<protos::PostComment_C>(), 2) << "the third was never sent";
  // The refused comment left the popup open, so it is closed here before the HUD's home button is
  // tapped.
  player.Tap("OtherFarmInputView/Close");
  player.WaitUntilGone("OtherFarmInputView");

  player.Tap(std::string(kHud) + "/closeButton");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kHud));
  EXPECT_EQ(BuildingsOnShow(), home) << "the home island as it was";
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), 100000);
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 0) << "home came from the cache";
  player.Shot("home again");
  CloseIslandList();
  // Compared once more, as closing the list must not change the island behind it.
  EXPECT_EQ(BuildingsOnShow(), home);
}

// Experience gained since home was last fetched from the server is still there after a visit: the
// way home brings the island back from what the client kept of it, not the player's experience.
TEST_F(VisitJourney, ExperienceGainedBeforeAVisitIsStillThereBackHome) {
  // Started on Willow Isle, the game fetches home, with the player's record, on the way there.
  server.SetLevel(12);
  // Brings the level, which replaces the fixture's, to the running game before it sails.
  player.Sync();
  player.WaitUntilQuiet();
  willow_isle::SailFromHome(player);
  player.Quit();
  player.Launch();
  player.WaitFor("hud_main", 60);
  player.WaitUntilQuiet();
  willow_isle::SailHome(player);
  const std::string before = player.Reads("hud_main/Exp_Text");
  const size_t slash = before.find('/');
  // The text reads as gained, a slash, then the rest, and only the first number is raised:
  // "40/200" becomes "55/200". The part from the slash on is kept, so the 15 points must not
  // complete a level.
  const std::string gained =
      std::to_string(std::stoi(before.substr(0, slash)) + 15) + before.substr(slash);
  LandExperience(player, server, 15, gained);
  player.Wait(3);

  VisitFirstNeighbour();
  player.Tap(std::string(kHud) + "/closeButton");
  player.WaitFor("hud_main/Exp_Text", 30);
  // Thirty readings over about three seconds go into a set, so a wrong value shown only briefly
  // after the return stays in it and fails the comparison with the single expected text.
  std::set<std::string> readings;
  for (int sample = 0; sample < 30; ++sample) {
    readings.insert(player.Reads("hud_main/Exp_Text"));
    player.Wait(0.1);
  }
  EXPECT_EQ(readings, std::set<std::string>{gained});
  EXPECT_EQ(GameApp::Resolve<IUserDataModule>()->GetSelfUser()->Exp, server.Profile()->exp);
  player.Shot("home with the experience gained");
}

// The like that takes the last red packet leaves their icon on the island, in grey.
TEST_F(VisitJourney, TheLikeThatTakesTheLastRedPacketLeavesTheirIconInGrey) {
  VisitFirstNeighbour();
  // Only the list of packets left is emptied; the rest of the server's answer stays, so the like
  // still pays and its popup still opens.
  server.Rewrite<protos::TryGiveLike_C>([](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::TryGiveLike_S>(*response.data->info);
    reply->redPacketList.clear();
    response.data->info = protos::Serialize(*reply);
  });
  player.Tap(std::string(kHud) + "/LikeButton");
  player.WaitFor("OtherFarmGetRedLucky/confirmBtn");
  player.Tap("OtherFarmGetRedLucky/confirmBtn");
  player.WaitUntilGone("OtherFarmGetRedLucky");
  player.Shot("the red packets used up");
  EXPECT_EQ(player.Count(std::string(kHud) + "/rankgroup/*"), 0);
  // Asserted before the icon is looked up, since the next line reads through the node found. A
  // material on the image is what draws it grey.
  ASSERT_TRUE(player.Sees(std::string(kHud) + "/Money"));
  EXPECT_TRUE(player.Find(std::string(kHud) + "/Money")->Get<engine::Image>()->material);
}

// The like and the comment belong to the day, not to one visit, so the second visit must open with
// the like button gone, the count at 121 and one of two comments used.
TEST_F(VisitJourney, TheNextVisitKnowsTheLikeAndTheCommentsOfTheDay) {
  VisitFirstNeighbour();
  player.Tap(std::string(kHud) + "/LikeButton");
  player.WaitFor("OtherFarmGetRedLucky/confirmBtn");
  player.Tap("OtherFarmGetRedLucky/confirmBtn");
  Comment("Hello again");
  // The back key leaves the island as the HUD's home button does.
  player.Back();
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kHud));
  CloseIslandList();

  server.Forget();
  VisitFirstNeighbour();
  EXPECT_FALSE(player.Sees(std::string(kHud) + "/LikeButton"));
  EXPECT_EQ(player.Reads(std::string(kHud) + "/praisedText"), "121");
  EXPECT_EQ(player.Count(std::string(kHud) + "/rankgroup/*"), 1) << "four packets are left";
  player.Tap(std::string(kHud) + "/ad2Button");
  player.WaitFor("OtherFarmInputView/InputTipTxt");
  EXPECT_EQ(player.Reads("OtherFarmInputView/InputTipTxt"), "Comments today: 1/2");
}

// The comment just left flies next, and the board that comes back holds it too; an empty one is
// not sent, and the hint says what to write.
TEST_F(VisitJourney, TheCommentJustLeftNeverCrossesTheIslandTwiceAtOnce) {
  VisitFirstNeighbour();
  Comment("");
  // Looks through the toast layer for an exact text. Toasts that are not active, or have no text
  // at that path, are passed over instead of being read.
  const auto toasted = [](const std::string& words) {
    for (const Handle<Node>& toast : Game::UI()->ToastNode()->Children()) {
      const Handle<Node> text = toast->ActiveInTree() ? toast->Find("Plate/Text") : nullptr;
      if (text && text->Get<engine::Text>()->GetText() == words) return true;
    }
    return false;
  };
  EXPECT_TRUE(toasted("Say something nice…")) << "the field's hint, as a word of what to write";
  EXPECT_EQ(server.Count<protos::PostComment_C>(), 0);
  // The empty comment left the popup open, so the words go into the same field without opening it
  // again.
  player.Tap("OtherFarmInputView/InputField");
  player.Type("Lovely pumpkins");
  player.Tap("OtherFarmInputView/Sure");
  player.WaitUntilGone("OtherFarmInputView");
  const std::string flying = std::string(kHud) + "/bulletGroup/=Lovely pumpkins";
  // Counts the comment's copies in flight once a second for two minutes and keeps the highest
  // count. Exactly 1 is wanted: 0 would mean that it was never seen flying, 2 that it crossed
  // twice at once.
  int most = 0;
  for (int second = 0; second < 120; ++second) {
    player.Wait(1);
    most = std::max(most, player.Count(flying));
  }
  EXPECT_EQ(most, 1);
}

// A comment left on an island without any takes the board's word of none away at once, and flies
// with the board's next round.
TEST_F(VisitJourney, ACommentLeftWhereThereAreNoneTakesTheWordOfNoneAway) {
  // Set before the visit, so the board that the island opens with is already empty.
  server.Rewrite<protos::getBulletScreen_C>([](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::getBulletScreen_S>(*response.data->info);
    reply->bulletScreenList.clear();
    response.data->info = protos::Serialize(*reply);
  });
  VisitFirstNeighbour();
  const std::string none = std::string(kHud) + "/EmptyPlate";
  // Without this the later check that the plate is gone would also pass on an island that never
  // showed it.
  ASSERT_TRUE(player.Sees(none));
  EXPECT_EQ(player.Reads(std::string(kHud) + "/EmptyText"), "No comments yet. Be the first!");
  Comment("Lovely farm");
  EXPECT_EQ(server.Count<protos::PostComment_C>(), 1);
  EXPECT_FALSE(player.Sees(none));
  player.Shot("a comment on a board that had none");
  const std::string flying = std::string(kHud) + "/bulletGroup/=Lovely farm";
  player.WaitFor(flying, 25);
  // While it flies the rounds that bring it back do not call the board empty either.
  for (int second = 0; second < 60; ++second) {
    player.Wait(1);
    ASSERT_FALSE(player.Sees(none)) << "after " << second << " s";
  }
}

TEST_F(VisitJourney, AFlyingCommentsCountsAreEdgedAndALikedOneInBlack) {
  VisitFirstNeighbour();
  const std::string bullet = std::string(kHud) + "/bulletGroup/*[0]";
  player.WaitFor(bullet + "/UpBtn", 10);
  // Finds the label anew on each call, so the checks after the tap read the label as it is then.
  const auto count = [&](const char* name) {
    return player.Find(bullet + "/" + name)->Get<engine::Text>();
  };
  EXPECT_EQ(count("UpContent")->outlineColor, engine::Color::FromHex(0x995149));
  EXPECT_EQ(count("DownContent")->outlineColor, engine::Color::FromHex(0x995149));
  EXPECT_GT(count("UpContent")->outlineWidth, 0);

  player.Tap(bullet + "/UpBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(count("UpContent")->color, engine::Color::FromHex(0x93f30a));
  EXPECT_EQ(count("UpContent")->outlineColor, engine::kBlack);
  // Only the count that was tapped changes its edge; the other keeps the one it had.
  EXPECT_EQ(count("DownContent")->outlineColor, engine::Color::FromHex(0x995149));
  player.Shot("liked comment");
}

TEST_F(VisitJourney, AnIslandThatCannotBeFetchedLeavesThePlayerAtHomeAsBefore) {
  const std::map<std::string, int> home = BuildingsOnShow();
  server.Refuse<protos::GetFriendMap_C>();
  // Goes to the ranking by hand, because VisitFirstNeighbour waits for the visit's HUD, which must
  // not come here.
  OpenShipRanking(player);
  player.Tap("ShipRankView/RankScroll/Content/*[0]/Visit");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kHud));
  EXPECT_EQ(BuildingsOnShow(), home);
}

// On a neighbour's island the share view speaks of the island on show, not of the player's own,
// and its picture is saved.
TEST_F(VisitJourney, ANeighboursIslandIsSharedAndSaved) {
  VisitFirstNeighbour();
  player.Tap(std::string(kHud) + "/FeedButton");
  player.WaitFor("GameFeed/savebtn");
  player.Wait(0.5);
  player.Shot("sharing a neighbour's island");
  EXPECT_EQ(player.Reads("GameFeed/DescText"), "Show your friends this island.");
  const auto folder = engine::DataFolder() / "DCIM" / "Camera";
  player.Tap("GameFeed/savebtn");
  player.WaitUntilQuiet();
  // The folder's existence is tested first, since is_empty throws on a path that does not exist.
  EXPECT_TRUE(std::filesystem::exists(folder) && !std::filesystem::is_empty(folder));
}

// The server lists the islands that the player has visited, each once, and a refused list leaves
// the one held.
TEST_F(VisitJourney, TheVisitRecordListsTheIslandsVisited) {
  const auto visits = GameApp::Resolve<IOtherBuildFarmDataModule>();
  // The request ends only while the game runs, so the task is started, the game is played on until
  // it is done, and only then is its result read.
  const auto record = [&] {
    const Task<std::vector<int64_t>> asked = visits->GetMyVisitRecord();
    player.WaitUntil("the visit record", [&] { return asked.IsDone(); });
    return asked.Get();
  };
  EXPECT_TRUE(record().empty());
  // Two visits to the same island, so that a record listing each visit rather than each island
  // would show the id twice.
  for (int visit = 0; visit < 2; ++visit) {
    VisitFirstNeighbour();
    player.Back();
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    CloseIslandList();
  }
  EXPECT_EQ(record(), std::vector<int64_t>{kGrannyWren});
  server.Refuse<protos::getMyVisitRecord_C>();
  AllowError("getMyVisitRecord");
  EXPECT_EQ(record(), std::vector<int64_t>{kGrannyWren});
  // The copy that the module holds is checked apart from the call's result, as a refusal must
  // clear neither.
  EXPECT_EQ(visits->MyVisitRecord(), std::vector<int64_t>{kGrannyWren});
}

}  // namespace
}  // namespace thornvale
