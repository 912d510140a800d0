/*
 * Plays the picker of head icons and frames as a player would, and checks each choice in the
 * picker, on the HUD and in the server's profile. Looks that a test grants are arranged on the
 * server before the island is entered. The picker is then opened from the HUD's head, a cell is
 * tapped, and the use button wears it. The tests wait until all is quiet before they read the
 * profile, since the choice has to reach the server first. Owned looks are listed before locked
 * ones, so a cell's place depends on what the player owns.
 */
#include "sandbox/head_icons.h"
#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/user.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kHeadDot[] = "hud_main/IconRed";
// These are ids, not places in the grid: the hen has id 3 but stands in the second cell once it is
// owned.
constexpr int kHen = 3;
constexpr int kPig = 4;
constexpr int kFlowerFrame = 3;

class HeadIconJourney : public Journey {
 protected:
  // Compares the sprite itself, not its pixels, so it relies on LoadAsset giving an equal sprite
  // each time for the same picture.
  bool HudHeadShows(const std::string& picture) {
    return player.Find("hud_main/HeadIcon")->Get<Image>()->sprite == LoadAsset<Sprite>(picture);
  }
  int WornOnServer() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).icon; });
  }
  void OpenLooks() {
    player.Tap("hud_main/yuan");
    player.WaitFor("AccountSelectHeadIconView/Root");
  }
  // Takes a place in the grid counted from one, while paths count from zero: Item(2) ends in
  // "*[1]". It matches a look's id only where the order of the list happens to agree.
  std::string Item(int id) {
    return "AccountSelectHeadIconView/GridRoot/*[" + std::to_string(id - 1) + "]";
  }
};

TEST_F(HeadIconJourney, AGrantedIconLightsTheHeadUntilTappedAndWearingItChangesTheHud) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::GrantHeadIcon(farmer, kHen); });
  player.EnterIsland();
  EXPECT_TRUE(player.Sees(kHeadDot));

  OpenLooks();
  player.Shot("head icons");
  // Owned first: the farmer, then the hen; the locked ones after.
  EXPECT_TRUE(player.Sees(Item(2) + "/Red"));
  EXPECT_TRUE(player.Sees("SettingToggleView/HeadIconRed"));
  player.Tap(Item(2));
  // Picking the cell is enough to clear the dots on the head and on the tab; the icon has not been
  // worn yet.
  EXPECT_FALSE(player.Sees(kHeadDot));
  EXPECT_FALSE(player.Sees("SettingToggleView/HeadIconRed"));
  player.Tap("AccountSelectHeadIconView/UseBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(WornOnServer(), kHen);
  EXPECT_TRUE(HudHeadShows("🐔"));
  EXPECT_TRUE(player.Sees(Item(2) + "/Finished"));

  // A locked one says how it is got and cannot be worn.
  player.Tap(Item(4));
  EXPECT_FALSE(player.Sees("AccountSelectHeadIconView/UseBtn"));
  EXPECT_EQ(player.Reads("AccountSelectHeadIconView/Describe"), "Won in events and gifts");

  // After a restart the client starts afresh, so a cleared dot and a worn hen show that both were
  // kept and not merely drawn.
  player.Restart();
  EXPECT_FALSE(player.Sees(kHeadDot));
  EXPECT_TRUE(HudHeadShows("🐔"));
}

TEST_F(HeadIconJourney, ATimedIconThatRunsOutWhileWornGivesWayToTheDefault) {
  server.Arrange([](sandbox::Player& farmer) {
    // The end is given in milliseconds: 120'000 is two minutes from the farmer's present time.
    sandbox::GrantHeadIcon(farmer, kPig, farmer.Now() + 120'000);
  });
  player.EnterIsland();
  OpenLooks();
  player.Tap(Item(2));
  EXPECT_TRUE(player.Sees(Item(2) + "/Clock"));
  player.Tap("AccountSelectHeadIconView/UseBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(WornOnServer(), kPig);
  player.Tap("SettingToggleView/Close");

  // 125 seconds pass the two-minute limit with five to spare, even if no time went by while the
  // icon was chosen.
  player.Wait(125);
  player.WaitUntilQuiet();
  // The last change sent must come from the client by itself, as the player taps nothing after
  // closing the picker. Id 1 is the default farmer.
  EXPECT_EQ(server.All<protos::ChangedHeadIcon_C>().back()->id, 1);
  EXPECT_EQ(WornOnServer(), 1);
  EXPECT_TRUE(HudHeadShows("🧑‍🌾"));
}

TEST_F(HeadIconJourney, AFrameIsWornFromItsTab) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::GrantHeadFrame(farmer, kFlowerFrame); });
  player.EnterIsland();
  OpenLooks();
  player.Tap("SettingToggleView/FrameToggle");
  player.WaitFor("AccountSelectHeadIconView/GridRoot");
  player.Tap(Item(2));
  player.Tap("AccountSelectHeadIconView/UseBtn");
  player.WaitUntilQuiet();
  player.Shot("a frame worn");
  // The worn frame is kept in iconB, apart from the head icon in icon.
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).iconB; }),
            kFlowerFrame);
  EXPECT_EQ(player.Find("hud_main/rim")->Get<Image>()->sprite,
            LoadAsset<Sprite>("Atlas/HeadFrame/headframe_flower"));
}

// A locked icon takes the button away and says how it is got; the card keeps its details inside it
// when an owned one is picked again.
TEST_F(HeadIconJourney, TheDetailsStayInsideTheirCardAfterALockedIconWasPicked) {
  player.EnterIsland();
  OpenLooks();
  // Nothing was granted here, so the second cell is already a locked icon and only the first can
  // be worn.
  player.Tap(Item(2));
  EXPECT_FALSE(player.Sees("AccountSelectHeadIconView/UseBtn"));
  player.Tap(Item(1));
  player.Wait(0.5);
  player.Shot("an owned icon after a locked one");
  // The card is found as the parent of the use button, so it is measured while an owned icon is
  // picked and the button is there.
  const Rect card = ScreenRect(player.Find("AccountSelectHeadIconView/UseBtn")->Parent());
  for (const char* part : {"SelectIcon/..", "NameText", "UseBtn"}) {
    const Rect shown = ScreenRect(player.Find(std::string("AccountSelectHeadIconView/") + part));
    // The overlap equals the part's own size only when the part lies wholly inside the card. A
    // part 100 wide that stuck out by 10 would overlap by 90 and fail.
    EXPECT_EQ(card.Intersection(shown).size(), shown.size()) << part;
  }
}

// One title stands over both tabs, and the frames' cells stand where the head icons' do.
TEST_F(HeadIconJourney, BothTabsStandUnderOneTitleWithTheirCellsInTheSamePlaces) {
  constexpr int kFrames = 3;
  player.EnterIsland();
  OpenLooks();
  // Finds the cells anew on each call, so the same code measures whichever tab is open.
  const auto cellsShown = [&] {
    std::vector<Rect> cells;
    for (int id = 1; id <= kFrames; ++id) cells.push_back(ScreenRect(player.Find(Item(id))));
    return cells;
  };
  EXPECT_EQ(player.Reads("AccountSelectHeadIconView/Title"), "Head icons and frames");
  const std::vector<Rect> heads = cellsShown();

  player.Tap("SettingToggleView/FrameToggle");
  // TitleBg goes away with the head icons' tab; waiting for that keeps the second measurement from
  // being taken on the first tab.
  player.WaitUntilGone("AccountSelectHeadIconView/TitleBg");
  player.Shot("frames under the title");
  EXPECT_EQ(player.Reads("AccountSelectHeadIconView/Title"), "Head icons and frames");
  const std::vector<Rect> frames = cellsShown();
  for (int cell = 0; cell < kFrames; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_NEAR(frames[cell].x, heads[cell].x, 1);
    EXPECT_NEAR(frames[cell].y, heads[cell].y, 1);
    EXPECT_NEAR(frames[cell].width, heads[cell].width, 1);
  }
}

// The looks that a level brings are owned from that level on, however the level came.
TEST_F(HeadIconJourney, TheLooksOfTheLevelsReachedAreOwned) {
  player.EnterIsland();
  // The level is set after the player has entered, so the looks must follow from a level that
  // arrives through Sync and was not there at login.
  server.SetLevel(30);
  player.Sync();
  player.WaitUntilQuiet();
  OpenLooks();
  // Owned first: the farmer, then the cow of level 5.
  player.Tap(Item(2));
  EXPECT_EQ(player.Reads("AccountSelectHeadIconView/NameText"), "Cow");
  EXPECT_TRUE(player.Sees("AccountSelectHeadIconView/UseBtn"));
  player.Tap("SettingToggleView/FrameToggle");
  player.WaitFor("AccountSelectHeadIconView/GridRoot");
  player.Tap(Item(2));
  player.Shot("frames at level 30");
  EXPECT_EQ(player.Reads("AccountSelectHeadIconView/NameText"), "Golden frame");
  EXPECT_TRUE(player.Sees("AccountSelectHeadIconView/UseBtn"));
  player.Tap("AccountSelectHeadIconView/UseBtn");
  player.WaitUntilQuiet();
  // Here the place and the id agree: the golden frame stands in the second cell and its id is 2.
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).iconB; }), 2);
}

}  // namespace
}  // namespace thornvale
