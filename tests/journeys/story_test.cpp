/*
 * Plays guide stories, timelines, talk bubbles and small scripted scenes on a simulated island,
 * and checks both what the player sees and what the server receives. The story tests repair a
 * bakery or seed saved commands, then restart the game to see which changes last. The timeline
 * tests watch sound, HUD and callbacks around a timeline's length. The scene tests build a
 * flowchart from XML through Play and sample it at chosen moments, so their waits are tied to the
 * delays written in the commands. The last test edits commands as data without running them.
 */
#include <gmock/gmock.h>

#include <iostream>
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_controller.h"
#include "characters/mc_avatar.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/anim/timeline.h"
#include "engine/assets/template.h"
#include "engine/base/format.h"
#include "engine/flow/flowchart.h"
#include "engine/render/tile_map.h"
#include "guide/flowchart_helper.h"
#include "guide/story/fungus_data_module.h"
#include "guide/story/replace_commands.h"
#include "guide/talk_bg_script.h"
#include "guide/timeline_manager.h"
#include "guide/work_flow_farm_elf_controller.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "sandbox/characters.h"
#include "sandbox/guide.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "services/guide/guide_service.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "util/json.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kShoreBakery = 842003;
constexpr int kStump = 860005;
constexpr int kFlowerbed = 850001;
constexpr Vec3i kFlowerCell{32, 134, 0};  // The weeds by the bakery.
constexpr Vec3i kLaneCell{36, 134, 0};    // Between the bakery and the lane.
// Serves both as the tile id read back from the road layer and as the cid of each entry in the
// saved batch.
constexpr int kPathRow = 3001;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kRepairSeconds = 120;
constexpr char kDialog[] = "WorkNodeView_StoryDialogView2";
constexpr char kRepairView[] = "RepairBuildingView";
constexpr Vec3 kBerryAtTheBakery{-52, 41.625f, 0};  // Where the scene's elf runs to.
constexpr char kBerrysCall[] = "Fresh loaves at the bakery, come and see!";

// A cell without road reads as -1, which the tests below rely on to tell bare ground from a laid
// path.
int RoadAt(Vec3i cell) { return World::Current()->GetTileId(World::Layer::Road, cell); }

// The shore bakery, ready to be repaired; its repair is followed by the baker's story.
class StoryJourney : public Journey {
 protected:
  // The building and the goods to pay for it are put on the server before the player enters, so
  // the island loads with them already in place.
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kShoreBakery, island::kMeadow.x, island::kMeadow.y);
    });
    server.Set(sandbox::Items(kPlank, 3));
    server.Set(sandbox::Items(kNail, 2));
    server.Set(sandbox::Coins(100));
    player.EnterIsland();
  }

  // Opens the repair view by tapping the bakery, pays its three rows one at a time, and then waits
  // out the 120 seconds of work. Each row is given time to settle before the next is tapped. The
  // baker's story starts by itself after this, so callers go straight on to wait for its dialog.
  void RepairTheBakery() {
    player.Tap(island::kMeadow);
    for (int row = 1; row <= 3; ++row) {
      const std::string button = std::string(kRepairView) + "/expend" + std::to_string(row);
      player.WaitFor(button + "/bg/BtnUp");
      player.Tap(button + "/bg/BtnUp");
      player.WaitUntilQuiet();
    }
    player.Wait(kRepairSeconds);
  }

  std::string Line() { return player.Reads(std::string(kDialog) + "/TextContent"); }
  void TapTheDialog() {
    player.Tap(std::string(kDialog) + "/FullScreenBtn");
    // Gives the dialog a moment to react, so that a check right after the tap does not see the
    // state before it.
    player.Wait(0.3);
  }

  // A missing building and one whose node is inactive both count as not showing, so the tests do
  // not depend on which way the stump is taken off the island.
  static bool StumpShows() {
    const Handle<Node> stump = World::Current()->GetBuildingGameObject(kStump);
    return stump && stump->ActiveInTree();
  }
  // How many cells the camera's centre is from that one.
  static int CameraOff(Vec2i cell) {
    const Vec3i at =
        WorldUtil::WorldPos2CellPos(CameraController::Instance()->GetNode()->Position());
    // Takes the larger of the two axis distances, so a diagonal neighbour is one cell off: a
    // camera over (35, 135) is 1 away from (34, 134). The checks for at most 1 therefore accept a
    // square of three by three cells.
    return std::max(std::abs(at.x - cell.x), std::abs(at.y - cell.y));
  }

  // Reads the story's progress from the server's own record rather than from the client, so it
  // shows what was really stored.
  int ServerProgress() {
    return server.Look([](sandbox::Player& farmer) {
      return farmer.Part<sandbox::GuideProgress>().groups["bakerystory"];
    });
  }
};

TEST_F(StoryJourney, TheBakersStoryPlaysItsLinesAndSceneAndTheStumpStaysGoneAfterAReload) {
  // Without the stump standing at the start, its absence later would prove nothing.
  ASSERT_TRUE(StumpShows());
  RepairTheBakery();

  player.WaitFor(std::string(kDialog) + "/TextContent");
  EXPECT_EQ(Line(), "Smell that? The shore bakery bakes bread again!");
  EXPECT_TRUE(Game::Guide()->HasGoingGuide());
  player.Shot("the baker's first line");
  TapTheDialog();

  // From here the test follows the scene in the order it unfolds. Each wait starts from the state
  // the last one reached, so moving one ahead of another can make it miss its moment or pass too
  // early.
  player.WaitUntil("the scene", [] { return FlowchartHelper::IsFlowchart(); });
  const Handle<Node> bakery = World::Current()->GetBuildingGameObject(Vec3i(island::kMeadow, 0));
  ASSERT_TRUE(bakery);
  // The effect is an instance hung under the bakery's node. Its handle is kept because it turns
  // false once the effect is destroyed, which is checked after the stump has gone.
  const Handle<Node> puff = bakery->Find("jianzhushengji(Clone)");
  EXPECT_TRUE(puff) << "the story line's effect plays on the bakery";
  EXPECT_TRUE(FlowchartHelper::IsMovieModel());
  EXPECT_TRUE(player.Sees("MovieView"));
  EXPECT_FALSE(player.Sees(kDialog));
  player.Wait(1.5);
  player.Shot("the camera over the bakery");
  // The HUD's column of offers leaves the scene with the bar it belongs to.
  EXPECT_FALSE(player.Sees("hud_main/MainAdView"));
  EXPECT_LE(CameraOff({34, 134}), 1);

  player.WaitUntil("the scene's elf",
                   [] { return static_cast<bool>(WorkFlowFarmElfController::Get(1)); });
  // Kept beyond the scene, so the elf's node can still be examined after the controller no longer
  // holds an elf at index 1.
  const Handle<Node> berry = WorkFlowFarmElfController::Get(1)->GetNode();
  EXPECT_EQ(berry->Parent(), FarmElfController::Instance().FarmElfMap());
  // Makes the closeness check below meaningful: the elf has more than one unit to cover before it
  // calls, so being within 0.01 then means that it ran there.
  EXPECT_GT(glm::distance(berry->Position(), kBerryAtTheBakery), 1)
      << "the elf starts away from it";
  player.WaitUntil("the elf's call", [this] { return player.SeesText(kBerrysCall); });
  EXPECT_LT(glm::distance(berry->Position(), kBerryAtTheBakery), 0.01f) << "it speaks once there";
  EXPECT_LE(CameraOff({31, 135}), 1) << "the camera followed the elf";
  player.Shot("the scene's elf calls at the bakery");
  // The count of save requests turns true with the first one, so the road is checked once the
  // scene has sent it to the server.
  player.WaitUntil("the path to the lane", [this] { return server.Count<protos::BuildMore_C>(); });
  EXPECT_EQ(RoadAt(kLaneCell), kPathRow);
  player.Shot("the path to the lane");
  // The camera has to arrive before the stump goes, so that the player sees it being taken.
  player.WaitUntil("the camera over the stump",
                   [] { return CameraOff(island::kEnclosedStump) <= 1; });
  player.WaitUntil("the stump taken", [] { return !StumpShows(); });
  EXPECT_FALSE(puff) << "the effect is gone after its three seconds";
  player.WaitUntil("the flowers",
                   [] { return World::Current()->GetBuildingId(kFlowerCell) == kFlowerbed; });
  player.Shot("the stump taken");

  // The dialog was out of sight during the scene, so this waits for its return with the second
  // line and cannot be satisfied by the first.
  player.WaitFor(std::string(kDialog) + "/TextContent");
  EXPECT_FALSE(FlowchartHelper::IsFlowchart());
  EXPECT_FALSE(WorkFlowFarmElfController::Get(1)) << "the scene took its elf away";
  // The node may be destroyed or just switched off; the handle is tested first so that an empty
  // one is not followed.
  EXPECT_FALSE(berry && berry->ActiveInTree());
  player.WaitUntilGone("MovieView", 2);
  EXPECT_EQ(Line(), "The baker took that old stump for the ovens. One less thing in the way!");
  TapTheDialog();
  player.WaitUntilGone(kDialog);
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Find("hud_main/left_extend")->Get<CanvasGroup>()->alpha, 1) << "and comes back";
  EXPECT_FALSE(Game::Guide()->HasGoingGuide());
  // With the story told to its end, the server holds -1 for its group.
  EXPECT_EQ(ServerProgress(), -1);

  // A restart loads the island afresh, which separates changes that were saved, the stump and the
  // path, from the flowers, which were just shown.
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_FALSE(StumpShows()) << "the scene's change outlasts it";
  EXPECT_EQ(RoadAt(kLaneCell), kPathRow) << "and so does its path";
  EXPECT_NE(World::Current()->GetBuildingId(kFlowerCell), kFlowerbed)
      << "the flowers were for the day";
  EXPECT_FALSE(Game::Guide()->HasGoingGuide()) << "the story is told once";
  EXPECT_FALSE(player.Sees(kDialog));
  player.Shot("after a reload");
}

TEST_F(StoryJourney, SavedSceneChangesComeBackInTheirOrderAndABrokenOneIsPassed) {
  // Builds a saved command from its parameters and its name; each record aims at the same stump,
  // so the records differ in name and in whether they show or hide it.
  const auto record = [](std::string name, const char* show) {
    return SavedStoryCommand{{{"buildingCid", std::to_string(kStump)}, {"isShow", show}}, name};
  };
  const int island = Injected<IUserDataModule>()->GetSelfUser()->InstanceId;
  // Commands are stored per island id. For this island an unknown command comes first, then one
  // that shows the stump and one that hides it: passing over the first and running the rest in
  // order ends with it hidden, while the reverse order would leave it showing. The entry under the
  // next id would show it again if it were applied here by mistake.
  Game::Storage()->UserSave(StorageTag::Fungus,
                            std::map<int, std::vector<SavedStoryCommand>>{
                                {island,
                                 {record("NoSuchCmd", "True"), record("ActiveBuildingCmd", "True"),
                                  record("ActiveBuildingCmd", "False")}},
                                {island + 1, {record("ActiveBuildingCmd", "True")}}});
  // Announced before the restart, since it is while the game starts again that the saved commands
  // are read and the unknown name is reported.
  ExpectError("FungusDataModule read cmd error:no story command NoSuchCmd");
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_FALSE(StumpShows()) << "the last change saved for this island wins";
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

using TimelineJourney = Journey;

TEST_F(TimelineJourney, ATimelineMutesTheMusicOffersItsSkipAndClosesAfterItsLength) {
  player.EnterIsland();
  const Ref<ISoundService> sound = Injected<ISoundService>();
  int closed = 0;
  // The 2 is the length in seconds: the checks fall at 0.5, while it plays, and at 2.5, after its
  // end, when the callback has run once and the music is back.
  TimelineManager::CreateTimeLine("Prefab/TimeLine/xiaochuan_come", 2,
                                  {kNoOwner, [&closed] { ++closed; }});
  player.Wait(0.5);
  EXPECT_TRUE(sound->IsMute(SoundGroup::Bgm));
  EXPECT_TRUE(player.Sees("TimeLineView"));
  player.Wait(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(sound->IsMute(SoundGroup::Bgm));
  player.WaitUntilGone("TimeLineView", 2);

  // One that cannot be skipped, started while the music was off, leaves it off.
  sound->Mute(SoundGroup::Bgm, true);
  // The false withholds the skip, so no TimeLineView appears although the timeline runs and still
  // calls back at its end.
  TimelineManager::CreateTimeLine("Prefab/TimeLine/xiaochuan_come", 1,
                                  {kNoOwner, [&closed] { ++closed; }}, false, Vec3(0));
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("TimeLineView"));
  player.Wait(1);
  EXPECT_EQ(closed, 2);
  // Ending a timeline restores the mute state it found rather than always turning the music on.
  EXPECT_TRUE(sound->IsMute(SoundGroup::Bgm));
}

// A timeline that the end of another starts at once plays on: the close hides only the one that
// ended.
TEST_F(TimelineJourney, ATimelineStartedByTheEndOfAnotherKeepsPlaying) {
  constexpr char kBoat[] = "Prefab/TimeLine/xiaochuan_come";
  // Counts live instances by the name they get when cloned from the prefab, so two overlapping
  // boats would count as 2 and a wrongly closed one as 0.
  const auto playing = [] {
    return std::ranges::count_if(FindAllInScene<Timeline>(), [](const Handle<Timeline>& one) {
      return one->GetNode()->name == "xiaochuan_come(Clone)";
    });
  };
  player.EnterIsland();
  int closed = 0;
  // Runs inside the first timeline's closing callback, the moment at which closing could take the
  // new timeline down along with the old. Just the second timeline's callback raises the count.
  const auto next = [&] {
    TimelineManager::CreateTimeLine(kBoat, 2, {kNoOwner, [&] { ++closed; }});
  };
  TimelineManager::CreateTimeLine(kBoat, 1, {kNoOwner, next});
  // The first timeline ends at 1 second and the second runs from there to about 3. At 1.5 one is
  // playing with nothing counted yet; after another 1.5 the second has ended too.
  player.Wait(1.5);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(playing(), 1) << "the second timeline shows";
  player.Wait(1.5);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(playing(), 0);
}

// A talk bubble shows its line and keeps over the one who speaks as it walks.
TEST_F(TimelineJourney, ATalkBubbleShowsItsLineAndStaysOverItsSpeaker) {
  constexpr int kGoat = 27001;
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  // Looked up anew at each call, because the goat may not have appeared yet when the island is
  // entered.
  const auto goat = [] { return FarmElfAIController::Instance().GetAnimalNpcByCid(kGoat); };
  player.WaitUntil("the goat", [&] { return bool(goat()); });
  const Handle<McAvatar> avatar = goat()->GetNode()->GetInChildren<McAvatar>();
  ASSERT_TRUE(avatar);
  // The bubble hangs under the popup node, so its local position can be compared with a world
  // point converted to UI coordinates.
  const Handle<Node> bubble = Instantiate(
      Injected<IResourcesService>()->LoadAsset("Prefab/Effect/TalkBg"), Game::UI()->PopupNode());
  const Handle<TalkBgScript> talk = bubble->GetOrAdd<TalkBgScript>();
  talk->SetData(3, avatar, "", "NOT_MAJOR_CITY");
  player.Wait(0.5);
  ASSERT_TRUE(talk->talkText);
  EXPECT_EQ(talk->talkText->GetText(), Game::Localize("NOT_MAJOR_CITY"));
  // Samples three times, a second apart, and works out the speaker's place afresh each time, so a
  // bubble that stays where it was first put fails as soon as the goat has walked. A gap below one
  // UI unit is allowed.
  for (int i = 0; i < 3; ++i) {
    player.Wait(1);
    const Vec3 over = ViewTools::WorldToUI(avatar->getAttachPointPosition(""));
    EXPECT_LT(glm::distance(bubble->LocalPosition(), over), 1.0f);
  }
}

// The HUD goes while the timeline plays and comes back when it ends; the skip stands on the
// canvas above every view.
TEST_F(TimelineJourney, APlayedTimelineHidesTheHudUntilItEndsAndItsSkipStandsAboveTheViews) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  // Both calls below share this counter, so the 1 expected at the end means that just one of them
  // has run its callback.
  int finished = 0;
  TimelineManager::PlayTimeLine("", 0, 1, {kNoOwner, [&finished] { ++finished; }});
  EXPECT_TRUE(player.Sees("FeaturesView/WareHouseBtn")) << "an empty path plays nothing";
  TimelineManager::PlayTimeLine("Prefab/TimeLine/xiaochuan_come", 0, 2,
                                {kNoOwner, [&finished] { ++finished; }});
  player.Wait(0.5);
  player.Shot("a timeline with its skip");
  EXPECT_FALSE(player.Sees("FeaturesView/WareHouseBtn"));
  // The skip's parent is the timeline's own canvas, which is what places it over the other views.
  EXPECT_EQ(player.Find("TimeLineView")->Parent(), TimelineManager::GetTimeLineCanvasNode());
  player.Wait(2);
  EXPECT_EQ(finished, 1);
  // Waited for instead of checked at once, since the HUD may need a moment to return after the
  // callback.
  player.WaitFor("FeaturesView/WareHouseBtn", 2);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

constexpr char kBerryRow[] = "95001001";

// Scenes of a few commands, played on a journey's island.
class StoryScenesJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }
  // Wraps the commands in a single block named main, spawns it and starts it before returning, so
  // a command without delay may already have taken effect when the caller looks. The commands go
  // in as raw XML and must be well formed. The returned chart tells through HasExecutingBlocks
  // whether the block still runs; callers that do not need this may drop it.
  static Handle<engine::Flowchart> Play(const std::string& commands) {
    const Handle<Node> scene = engine::SpawnXml("<Flowchart><FlowchartBlock name=\"main\">" +
                                                commands + "</FlowchartBlock></Flowchart>");
    const Handle<engine::Flowchart> chart = scene->Get<engine::Flowchart>();
    chart->ExecuteBlock("main");
    return chart;
  }
};
using StoryElvesJourney = StoryScenesJourney;
using StoryRoadsJourney = StoryScenesJourney;

TEST_F(StoryElvesJourney, AnIndexHoldsOneElfThatJumpsWithoutAMoveTimeAndGoesWhenDeleted) {
  // Two elves are asked for at index 7 and a deletion at index 8, which nobody holds; one elf must
  // remain. The move asks the scene to wait, but with a time of 0 there is nothing to wait for, so
  // the elf is at the bakery and the block done within 0.1 seconds.
  const Handle<engine::Flowchart> scene = Play(Format(
      R"(<GenerateFarmElf _roleIndex="7" _roleId="{0}" _position="-55.5 41.375 0" scale="1"/>
         <GenerateFarmElf _roleIndex="7" _roleId="{0}" _position="0 0 0"/>
         <DeleteFarmElf _farmElfIndex="8" _roleId="{0}"/>
         <MoveFarmElf _moveElfIndex="7" _position="-52 41.625 0" _moveTime="0"
                      _cameraFollow="true" _waitMoveCompleted="true" _ani="StuntState"/>)",
      kBerryRow));
  player.Wait(0.1);
  EXPECT_FALSE(scene->HasExecutingBlocks()) << "a move without time does not hold the scene";
  const Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(7);
  ASSERT_TRUE(elf);
  EXPECT_EQ(WorkFlowFarmElfController::DictElf().size(), 1u);
  EXPECT_LT(glm::distance(elf->GetNode()->Position(), kBerryAtTheBakery), 0.01f);
  EXPECT_NE(elf->Ava->CurrentState(), "StuntState") << "a jump plays no walk";

  // The deletion stands behind a turn of 0.4 seconds that the scene waits for. At 0.2 the elf is
  // therefore still there, and at 0.6 it is gone.
  Play(R"(<RotationFarmElf _index="7" _rotation="0 90 0" _time="0.4" _isWait="true"/>
          <DeleteFarmElf _farmElfIndex="7"/>)");
  player.Wait(0.2);
  EXPECT_TRUE(WorkFlowFarmElfController::Get(7)) << "the scene waits for the turn";
  player.Wait(0.4);
  EXPECT_FALSE(WorkFlowFarmElfController::Get(7));
  EXPECT_FALSE(elf && elf->GetNode()->ActiveInTree());
}

TEST_F(StoryElvesJourney, AWalkHoldsTheSceneUntilItEndsWhenItSaysSo) {
  // The same one-second walk is run with and without waiting. Halfway, at 0.5, the elf walks in
  // both cases, but the block is still executing just when the command asked to wait. At 1.2 the
  // elf has arrived and stands idle either way.
  for (const bool wait : {true, false}) {
    const Handle<engine::Flowchart> scene = Play(Format(
        R"(<GenerateFarmElf _roleIndex="3" _roleId="{0}" _position="-55.5 41.375 0" scale="1"/>
           <MoveFarmElf _moveElfIndex="3" _position="-52 41.625 0" _moveTime="1"
                        _waitMoveCompleted="{1}"/>)",
        kBerryRow, wait ? "true" : "false"));
    player.Wait(0.5);
    const Handle<FarmElfAI_Common> elf = WorkFlowFarmElfController::Get(3);
    ASSERT_TRUE(elf);
    EXPECT_EQ(elf->Ava->CurrentState(), "MoveState");
    EXPECT_EQ(scene->HasExecutingBlocks(), wait);
    player.Wait(0.7);
    EXPECT_FALSE(scene->HasExecutingBlocks());
    EXPECT_LT(glm::distance(elf->GetNode()->Position(), kBerryAtTheBakery), 0.01f);
    EXPECT_EQ(elf->Ava->CurrentState(), "EatIdleState");
    // Frees index 3, so the next round starts with a new elf at the starting point and not with
    // the one that has already arrived.
    Play(R"(<DeleteFarmElf _farmElfIndex="3"/>)");
    player.Wait(0.1);
  }
}

// These cells repeat the coordinates written in the XML of TwoRoads, so the two must be changed
// together.
constexpr Vec3i kFirstRoad[] = {{33, 133, 0}, {34, 133, 0}};
constexpr Vec3i kSecondRoad[] = {{35, 133, 0}, {36, 133, 0}};
constexpr Vec3i kAfterAMissingRow{33, 134, 0};

// A tile on the SimGrid layer marks a cell whose road is laid on screen but not yet saved.
bool MarkedUnsaved(Vec3i cell) {
  return World::Current()->GetTileMap(World::Layer::SimGrid)->HasTile(cell);
}

// Two groups of road, the second of which names a tile that no row has before its last cell.
std::string TwoRoads(const std::string& firstDelay, const std::string& secondDelay) {
  // Each entry's z is the tile row to lay at x and y. The delays are passed as text so that a test
  // can also hand in one that is no number. The 0.5 of waitTime runs after the last group has been
  // laid and before the batch is sent.
  return Format(R"(<ReplaceRoadCmd effectPath="jianzhushengji" waitTime="0.5">
        <Set.groups>
          <Group delayTime="{1}"><grids>
            <Vector4Int x="33" y="133" z="{0}"/><Vector4Int x="34" y="133" z="{0}"/>
          </grids></Group>
          <Group delayTime="{2}"><grids>
            <Vector4Int x="35" y="133" z="{0}"/><Vector4Int x="36" y="133" z="{0}"/>
            <Vector4Int x="35" y="134" z="999"/><Vector4Int x="33" y="134" z="{0}"/>
          </grids></Group>
        </Set.groups>
      </ReplaceRoadCmd>)",
                kPathRow, firstDelay, secondDelay);
}

TEST_F(StoryRoadsJourney, ASceneLaysItsRoadsGroupByGroupAndSavesThemInOneBatch) {
  // Delays count from the start of the scene, not from the group before. With 1 and 2.5 the cells
  // are bare at 0.9, the first pair lies at 1.1 and the second at 2.6. The save is due at 2.5 +
  // 0.5 = 3.0, so at 2.6 nothing has been sent, and at 3.1 it has.
  const Handle<engine::Flowchart> scene = Play(TwoRoads("1", "2.5"));
  player.Wait(0.9);
  EXPECT_EQ(RoadAt(kFirstRoad[0]), -1);
  player.Wait(0.2);
  for (const Vec3i cell : kFirstRoad) EXPECT_EQ(RoadAt(cell), kPathRow);
  EXPECT_TRUE(MarkedUnsaved(kFirstRoad[0]));
  EXPECT_EQ(RoadAt(kSecondRoad[0]), -1);
  player.Wait(1.5);
  for (const Vec3i cell : kSecondRoad) EXPECT_EQ(RoadAt(cell), kPathRow);
  EXPECT_EQ(RoadAt(kAfterAMissingRow), -1) << "a missing row ends its group";
  player.Shot("the scene's roads");
  EXPECT_EQ(server.Count<protos::BuildMore_C>(), 0) << "the scene waits its wait time";
  EXPECT_TRUE(scene->HasExecutingBlocks());

  player.Wait(0.5);
  player.WaitUntilQuiet();
  const auto batch = server.Only<protos::BuildMore_C>();
  // Two cells from each group make four; the entry with row 999 and the one behind it are neither
  // laid nor sent.
  EXPECT_EQ(batch->infos.size(), 4u);
  for (const auto& info : batch->infos) EXPECT_EQ(info->cid, kPathRow);
  EXPECT_FALSE(scene->HasExecutingBlocks());
  EXPECT_FALSE(MarkedUnsaved(kFirstRoad[0])) << "saved, the cells lose their marks";

  player.Restart();
  player.WaitUntilQuiet();
  for (const Vec3i cell : kFirstRoad) EXPECT_EQ(RoadAt(cell), kPathRow) << "the island kept it";
  for (const Vec3i cell : kSecondRoad) EXPECT_EQ(RoadAt(cell), kPathRow);
}

// A delay that is not a number lets the scene go on at once and lays nothing, so that the island
// shows no road it has not saved; a refused batch lets the scene go on too.
TEST_F(StoryRoadsJourney, ABadDelayLaysNothingAndARefusedSaveStillEndsTheScene) {
  // Set up before Play, which starts the block and with it the reading of the delays.
  ExpectError("DelayTime error. Message:soon");
  const Handle<engine::Flowchart> broken = Play(TwoRoads("0", "soon"));
  player.Wait(0.1);
  EXPECT_FALSE(broken->HasExecutingBlocks());
  // This cell belongs to the first group, whose own delay of 0 is valid. It stays bare because one
  // bad delay stops the whole command, not just its group.
  EXPECT_EQ(RoadAt(kFirstRoad[0]), -1);
  EXPECT_EQ(server.Count<protos::BuildMore_C>(), 0);

  server.Refuse<protos::BuildMore_C>();
  // With delays of 1 and 0 the second group is laid before the first. The last laying comes at 1
  // second and the save at 1.5, which the wait of 1.6 covers.
  const Handle<engine::Flowchart> refused = Play(TwoRoads("1", "0"));
  EXPECT_EQ(RoadAt(kSecondRoad[0]), kPathRow) << "a group without delay lays at once";
  player.Wait(1.6);
  player.WaitUntilQuiet();
  // The one request counted is the refused one, as the broken scene sent none.
  EXPECT_EQ(server.Count<protos::BuildMore_C>(), 1);
  EXPECT_FALSE(refused->HasExecutingBlocks());
  EXPECT_EQ(RoadAt(kFirstRoad[0]), kPathRow) << "the refused road waits to be saved";
}

// Authoring a scene: the entries marked to follow the island take the cell picked on it, and the
// building standing there.
TEST_F(StoryScenesJourney, MarkedEntriesTakeThePickedCellAndTheBuildingOnIt) {
  // The block is spawned but never executed, so the commands can be changed as data and nothing is
  // built on the island.
  const Handle<Node> scene = engine::SpawnXml(R"(<Flowchart><FlowchartBlock name="main">
      <ReplaceBuildingCmd name="Replace" effectPath="jianzhushengji"><Set.groups>
        <Group delayTime="0"><grids>
          <Vector4Int x="1" y="1" z="5" SYNC="SYNC"/><Vector4Int x="2" y="2" z="6"/>
        </grids></Group>
        <Group delayTime="0"><grids><Vector4Int SYNC="SYNC"/></grids></Group>
      </Set.groups></ReplaceBuildingCmd>
      <ReplaceRoadCmd name="Empty"/>
    </FlowchartBlock></Flowchart>)");
  const Handle<ReplaceBuildingCmd> command = scene->FindDeep("Replace")->Get<ReplaceBuildingCmd>();
  // Flattens the groups into rows of x, y, z, w and the mark, in document order, so that one
  // comparison covers every field; a mark of 0 means the entry no longer follows the island.
  const auto cells = [&command] {
    std::vector<std::array<int, 5>> cells;
    for (const auto& group : command->groups) {
      for (const Vector4Int& grid : group.grids) {
        cells.push_back({grid.x, grid.y, grid.z, grid.w, static_cast<int>(grid.SYNC)});
      }
    }
    return cells;
  };
  using Cells = std::vector<std::array<int, 5>>;
  constexpr int kCottageRow = 800101;

  EXPECT_TRUE(command->CheckSync());
  // Both marked entries, though in different groups, take the cell, the building's row as z and
  // the last argument as w, and lose their marks. So 1, 1, 5 becomes 28, 143, 800101, 1, while the
  // unmarked 2, 2, 6 stays as it was. CheckSync then finds nothing left to fill.
  command->SyncCellPos(island::kCottage.x, island::kCottage.y, kCottageRow, 1);
  EXPECT_EQ(cells(),
            (Cells{{28, 143, kCottageRow, 1, 0}, {2, 2, 6, 0, 0}, {28, 143, kCottageRow, 1, 0}}));
  EXPECT_FALSE(command->CheckSync());

  // Marked again by hand, because the call before cleared the marks and the unmarked entries are
  // left alone.
  command->groups[0].grids[1].SYNC = OptionType::SYNC;
  command->SyncCellPos(island::kFreeCell.x, island::kFreeCell.y, kCottageRow, 1);
  // On a free cell the position is still taken and the mark cleared, but z keeps its 6 and w its
  // 0, and the player is shown a message about it.
  EXPECT_EQ(cells()[1], (std::array{31, 135, 6, 0, 0})) << "no building there to take";
  EXPECT_TRUE(player.SeesText("建筑获取失败"));

  command->SyncItemId(7);
  // Unlike the picked cell, the item id goes into z of every entry, whether marked or not.
  for (const auto& cell : cells()) EXPECT_EQ(cell[2], 7);
  command->SyncEffect("");
  EXPECT_EQ(command->effectPath, "jianzhushengji");
  command->SyncEffect("yanwu");
  EXPECT_EQ(command->effectPath, "yanwu");

  // The command named Empty has no groups: CheckSync reports this as an error and answers false,
  // the same answer as for a command without marks.
  ExpectError("ReplaceCmd. Message:group is null!");
  EXPECT_FALSE(scene->FindDeep("Empty")->Get<ReplaceRoadCmd>()->CheckSync());
}

}  // namespace
}  // namespace thornvale
