/*
 * Plays through the buffs that speed up factories and enlarge harvests, from a farm arranged on
 * the sandbox server to what the player sees on the screen. Each test sets up the server's farm
 * before entering the island, then drives the views by taps and drags and compares the figures
 * shown with the game's data modules and the server's records. One fixture opens a single factory
 * and makes things in it. A second, built on it, starts with a dairy inside a fountain's reach and
 * moves either of the two in the building editor.
 */
#include <gmock/gmock.h>

#include "buildings/buffs/buff_cursor_view.h"
#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/building_buff_view.h"
#include "buildings/buffs/views/farm_buff_describes_view.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "edit/cursor_building.h"
#include "engine/render/particles.h"
#include "engine/widgets/canvas.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "protos/building.h"
#include "protos/factory.h"
#include "protos/map_records.h"
#include "sandbox/buffs.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tables/BuildUpdate.h"
#include "tests/support/building_editor.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr int kDairy = 809101;
constexpr int kBakery = 815101;  // No buff of its own.
constexpr int kMilk = 1102;
constexpr int kBusyDay = 1002;  // Mills, dairies and bakeries work 25 % faster.
constexpr int kBusyDaySeconds = 120;
// A point on the screen, not a map cell: recipes are dropped here to start making them.
constexpr ScreenPoint kIsland{960, 640};
constexpr int kFountain = 850006;  // Speeds up the factories within two cells of it by 10 %.
// Out of reach in both directions: the fountain carried here loses the dairy, and the dairy
// carried here loses the fountain.
constexpr Vec2i kFarFromTheDairy{26, 130};
// MarkedCells finds the range's node by this exact name, so under another name the range would
// count as no cells at all.
constexpr char kFountainRange[] = "[Cursor Building id:1001]";

class BuffJourney : public Journey {
 protected:
  // The building goes into the server's farm before the island is entered, and buffs or table
  // changes a test needs are made before this call too. Every factory is put on the same meadow
  // cell, so call it once in a test.
  void OpenFactory(int cid) {
    server.Arrange([cid](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, cid, island::kMeadow.x, island::kMeadow.y);
    });
    player.EnterIsland();
    player.Tap(island::kMeadow);
    player.WaitFor("PlantView2/Recipe1");
  }

  void OpenDairy() {
    server.Set(sandbox::Items(kMilk, 12));
    OpenFactory(kDairy);
    player.Tap("PlantView2/Recipe1/ImageIcon");
  }

  // Needs PlantView2 open with its first recipe in sight. It returns only once the game is quiet,
  // too late to watch anything brief that the drag sets off.
  void Make() {
    player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
    player.WaitUntilQuiet();
  }

  // Of the cheese being made, in seconds, as the server's record of the dairy says.
  static int64_t ServersMakingTime() {
    // Takes the first slot still in production and passes over the others. With none in production
    // it gives 0, which fails a comparison with a real making time.
    const auto dairy = Injected<IFactoryDataModule>()->GetFactoryBuildDataById(kDairy);
    for (const auto& slot : dairy->fieldList) {
      // The dates are in milliseconds and the division drops any remainder: 33,750 would give 33,
      // so a result of 34 shows that the rounding up is already in the dates.
      if (slot->State() == BakeryBoxState::ProductState)
        return (slot->gridData->end_date - slot->gridData->start_date) / 1000;
    }
    return 0;
  }

  size_t BuffsHeld() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::Buffs>().bySid.size(); });
  }
};

TEST_F(BuffJourney, ATwoMinuteBuffShortensTheDairysTimeUntilItsEndIsAskedForAndComes) {
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::GrantBuff(farmer, kBusyDay, kBusyDaySeconds); });
  OpenDairy();
  player.Shot("buffed");
  player.Wait(1);
  player.Tap("FarmBuffDescribesView/LeftShowButton");
  player.Wait(0.5);
  EXPECT_TRUE(FindOpenView<FarmBuffDescribesView>()->IsShown());
  player.Shot("the buffs beside the dairy");
  EXPECT_EQ(player.Count("FarmBuffDescribesView/Items/Content/*"), 4);
  EXPECT_EQ(player.Reads("FarmBuffDescribesView/Items/Content/*[0]/buffValueDescribe"), "+25%");
  EXPECT_FALSE(player.Sees("FarmBuffDescribesView/Items/Content/*[1]/buffDescribe"));
  player.Tap("FarmBuffDescribesView/HideBtn");
  player.Wait(0.5);
  // 45 s less a quarter, rounded up.
  EXPECT_THAT(player.Reads("PlantView2/TextTimeLeft"), HasSubstr(">34<"));

  // The first cheese of all is ready at once; the next one takes the buffed time.
  Make();
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  Make();
  EXPECT_EQ(ServersMakingTime(), 34);

  // The buff was granted before the island was entered, so waiting its whole length from here is
  // sure to pass its end.
  player.Wait(kBusyDaySeconds);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::DelBuff_C>(), 1);
  // The request names the held buff by its own number, 1, and not by its kind, which is 1002.
  EXPECT_EQ(server.Only<protos::DelBuff_C>()->buffId, 1);
  EXPECT_EQ(BuffsHeld(), 0);
  // Choosing another recipe and coming back has the time written afresh, now without the buff.
  player.Tap("PlantView2/Recipe2/ImageIcon");
  player.Tap("PlantView2/Recipe1/ImageIcon");
  // The angle brackets pin down the whole number, so 145 or 450 would not pass for 45.
  EXPECT_THAT(player.Reads("PlantView2/TextTimeLeft"), HasSubstr(">45<"));
}

TEST_F(BuffJourney, TheTimeABuffSavesFloatsUpAndFadesOutOverTheDairysCountdown) {
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::GrantBuff(farmer, kBusyDay, kBusyDaySeconds); });
  OpenDairy();
  Make();
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();

  // Dragged without Make, whose wait for quiet could outlast the label.
  player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
  constexpr char kSaved[] = "PlantView2/timeTween";
  player.WaitUntil("the saved time to show", [&] { return player.Sees(kSaved); });
  // The node is kept while it is in sight, so that it can still be asked about after it has been
  // switched off.
  const Handle<Node> label = player.Find(kSaved);
  const auto alpha = [&] { return label->Get<CanvasGroup>()->alpha; };
  // 45 s less the buffed 34 s leaves 11 s saved.
  EXPECT_THAT(player.Reads(kSaved), testing::AllOf(testing::StartsWith("-"), HasSubstr("11")));
  player.Shot("the time the buff saves");
  // The waits add up from the first sight of the label: full at 0.9 s, fading at 1.5 s, risen and
  // all but gone at 1.95 s, switched off by 2.15 s.
  player.Wait(0.9);
  EXPECT_EQ(alpha(), 1);
  player.Wait(0.6);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 0.9);
  player.Wait(0.45);
  EXPECT_NEAR(label->LocalPosition().y, 50, 1);
  EXPECT_LT(alpha(), 0.05);
  player.Wait(0.2);
  EXPECT_FALSE(label->ActiveSelf());
}

// The dairy and the fountain already stand on the farm when a test begins. OpenDairy would put a
// second dairy on the same cell, so these tests leave it alone.
class BuffRangeJourney : public BuffJourney {
 protected:
  void SetUp() override {
    BuffJourney::SetUp();
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y);
      sandbox::AddBuilding(farmer, kFountain, island::kFreeCell.x, island::kFreeCell.y);
    });
    player.EnterIsland();
  }

  // A building glows when a BuffRendererBrightness sits anywhere beneath its node. An empty cell
  // counts as not glowing.
  static bool Glows(Vec2i cell) {
    const auto building = BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0));
    return building && building->GetInChildren<BuffRendererBrightness>();
  }

  static bool InHandGlows() {
    const auto cursor = CursorBuilding::Current();
    return cursor && cursor->GetNode()->GetInChildren<BuffRendererBrightness>();
  }

  // In percent, from the game's own buff module and not the server's record. The dairy must be on
  // the farm, as its sid is read unchecked.
  static int DairysSpeedUp() {
    const auto dairy = BuildingDataModule()->GetBuildingByCid(kDairy);
    return Injected<IBuffDataModule>()
        ->GetBuildingEffectAndCardSlotRoleEffect(dairy->sid)
        ->GetSpeedUp(BuffCriteria::CreateBuffScopeAll());
  }

  // The names of the particles that play over the building at that cell.
  static std::vector<std::string> BuffParticles(Vec2i cell) {
    const auto building = BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0));
    // With no building at the cell, or no particle root under it, the list stays empty and the
    // caller's expectation fails instead of the test crashing.
    const auto root = building ? building->FindDeep("buffParticleRoot") : Handle<Node>();
    std::vector<std::string> names;
    if (root) {
      for (const auto& particles : root->GetAllInChildren<Particles>())
        names.push_back(particles->GetNode()->name);
    }
    return names;
  }

  void LeaveBuildingEditor() {
    player.Tap("dialog_edit/normalBackBtn");
    player.Wait(0.5);
    player.Tap("dialog_edit/normalBackBtn");
    player.WaitUntilGone("dialog_edit");
    player.WaitUntilQuiet();
  }

  // Gives 0 when no range is on show, which is how the tests see that it has been put away.
  static size_t MarkedCells() {
    const auto range = Node::FindInScene(kFountainRange);
    return range ? range->Get<BuffCursorView>()->Points().size() : 0;
  }
};

TEST_F(BuffRangeJourney, AFountainInHandShowsItsRangeAndLightsTheDairyItWouldReach) {
  EXPECT_EQ(DairysSpeedUp(), 10);
  EnterBuildingEditor(player);
  player.Tap(island::kFreeCell);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Shot("the fountain in hand");
  // The rings make a six by six square, less the fountain's own four cells: 36 - 4 = 32.
  EXPECT_EQ(MarkedCells(), 32);  // Two rings around its two by two cells.
  EXPECT_TRUE(Glows(island::kMeadow));

  // Carried off it reaches the dairy no more.
  player.Tap(kFarFromTheDairy);
  player.Wait(0.5);
  EXPECT_EQ(MarkedCells(), 32);
  EXPECT_FALSE(Glows(island::kMeadow));
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(MarkedCells(), 0);
  LeaveBuildingEditor();
  EXPECT_EQ(DairysSpeedUp(), 0);
  // The server must have learned of the move as well. This test grants no buff of its own, so the
  // first one held is taken for the fountain's.
  const auto moved = server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::Buffs>().bySid.begin()->second->cellPos->x;
  });
  EXPECT_EQ(moved, kFarFromTheDairy.x);
}

// They follow the buffs as the buildings were set up: the dairy shimmers on after the fountain
// has gone, until it is set up again.
TEST_F(BuffRangeJourney, TheFountainSpraysOverItselfAndOverTheDairyItReachesUntilItIsStored) {
  player.Wait(1);
  player.Shot("the fountain's buff at play");
  EXPECT_THAT(BuffParticles(island::kFreeCell), ElementsAre(StartsWith("fountain_spray")));
  EXPECT_THAT(BuffParticles(island::kMeadow), ElementsAre(StartsWith("water_blessing")));
  // Counted over the whole scene, so that particles on some third building would show up as well.
  size_t playing = 0;
  for (const auto& view : FindAllInScene<BuildingBuffView>())
    playing += view->GetNode()->FindDeep("buffParticleRoot")->GetAllInChildren<Particles>().size();
  EXPECT_EQ(playing, 2);

  const auto fountainsRoot = BuildingUtils::GetBuildingGoByCellPos(Vec3i(island::kFreeCell, 0))
                                 ->FindDeep("buffParticleRoot");
  // Held from before the fountain is stored, because afterwards its cell no longer leads to it.
  const auto spray = fountainsRoot->GetInChildren<Particles>();
  EXPECT_LT(glm::distance(spray->GetNode()->Position(), fountainsRoot->Position()), 0.5f);
  EnterBuildingEditor(player);
  player.Tap(island::kFreeCell);
  player.WaitFor("Cur_Btns/removeBtn");
  player.Tap("Cur_Btns/removeBtn");
  player.WaitFor("dialog_edit/batchBtnPanel/batchConfirm");
  player.Tap("dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  // Storing switches the spray's node off without destroying it, so the handle must still be good.
  ASSERT_TRUE(spray);
  EXPECT_FALSE(spray->GetNode()->ActiveInTree());
  EXPECT_THAT(BuffParticles(island::kMeadow), ElementsAre(StartsWith("water_blessing")));
}

TEST_F(BuffRangeJourney, AnotherBuildingInHandShowsTheFountainsRangeAndGlowsWhereItWouldBeReached) {
  EnterBuildingEditor(player);
  player.Tap(island::kMeadow);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Shot("the dairy in the fountain's reach");
  EXPECT_EQ(MarkedCells(), 32);
  EXPECT_TRUE(InHandGlows());
  player.Tap(kFarFromTheDairy);
  player.Wait(0.5);
  EXPECT_FALSE(InHandGlows());
  // Puts the dairy back instead of confirming the far cell, and the range must go away on this
  // path too.
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(MarkedCells(), 0);
}

TEST_F(BuffJourney, TheBuffPopupListsTheLevelsGainsAndTheBuffThatReachesTheDairy) {
  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::GrantBuff(farmer, kBusyDay, kBusyDaySeconds); });
  OpenDairy();
  player.OpenBy("PlantView2/BuffBtn", "ShowBuffView/Grid");
  EXPECT_EQ(player.Count("ShowBuffView/Grid/*"), 3);
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[0]/Num"), "0%");
  // The popup gives the cut in time, so the same buff that reads +25% in the list beside the dairy
  // reads -25% here.
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[2]/Num"), "-25%");
  EXPECT_TRUE(player.Sees("ShowBuffView/Grid/*[0]/Select"));

  player.Tap("ShowBuffView/Grid/*[2]");
  player.Shot("the busy day selected");
  EXPECT_TRUE(player.Sees("ShowBuffView/Grid/*[2]/Select"));
  EXPECT_FALSE(player.Sees("ShowBuffView/Grid/*[0]/Select"));
  // The dairy is a workplace of the farm's workers: its next step is theirs, after which the busy
  // day still saves what it saves now, and the figure says that it is the next step's.
  EXPECT_EQ(player.Reads("ShowBuffView/selectNum"), "-25%");
  EXPECT_EQ(player.Reads("ShowBuffView/selectNum/../*[0]"), Game::Localize("buff_view_next"));
}

TEST_F(BuffJourney, TheBuffPopupOfABuildingThatNothingRaisesSaysSo) {
  // A bakery whose levels raise nothing: of the upgrades, only the cottage's are kept.
  ReplaceTable<BuildUpdate_data>(
      "ID,bulidId,level,PrefabID,ExtraVig,NextId,NeedPeoLev",
      {"8001011,800101,1,800101,60,8001012,1", "8001012,800101,2,800102,70,8001013,2"});
  // Opened after the table is replaced: both rows left belong to 800101, so nothing is found for
  // the bakery, 815101.
  OpenFactory(kBakery);
  player.OpenBy("PlantView2/BuffBtn", "ShowBuffView/Empty");
  player.Shot("nothing raises the bakery");
  EXPECT_EQ(player.Count("ShowBuffView/Grid/*"), 0);
  EXPECT_FALSE(player.Sees("ShowBuffView/Current"));
}

// The monthly gift's larger harvests are held on the farm, beside the busy day of the factories.
TEST_F(BuffJourney, TheFieldsGiftIsListedInTheCropDialogsBuffPopup) {
  constexpr int kRichFields = 1061;
  server.Arrange([](sandbox::Player& farmer) { sandbox::GrantBuff(farmer, kRichFields, 3600); });
  player.EnterIsland();
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant/BuffBtn");
  player.OpenBy("DialogFarmCropsPlant/BuffBtn", "ShowBuffView/Grid");
  player.Shot("the fields gift on the farm");
  // Stops the test here if the entry is missing, since the next line reads it by index.
  ASSERT_EQ(player.Count("ShowBuffView/Grid/*"), 1);
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[0]/Num"), "+20%");
  EXPECT_EQ(player.Reads("ShowBuffView/selectNum"), "+20%");
}

}  // namespace
}  // namespace thornvale
