#include <gmock/gmock.h>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "edit/cursor_building.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/content.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/play_sound_params.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"
#include "tests/support/building_editor.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/picture_light.h"
#include "tests/support/replace_table.h"
#include "tests/support/tap_when_shown.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

using namespace island;

constexpr int kCabinCid = 830101;
constexpr int kScarecrowCid = 850004;
constexpr int kBenchCid = 850003;
constexpr int kAirportCid = 43080012;
constexpr Vec2i kCabinSpot = kMeadow;
constexpr Vec2i kScarecrow{27, 140};
constexpr Vec2i kScarecrowSpot = kFreeCell;
constexpr Vec2i kBenchSpot{33, 136};
// Where a building carried there has its cancel button beyond the screen's edge.
constexpr ScreenPoint kSeaAtTheCorner{90, 250};
constexpr ScreenPoint kTheScreensLeftEdge{12, 400};
constexpr char kDecorTab[] = "dialog_edit/building_edit_panel/front/*[2]/*[0]";
constexpr char kHouseTabBadge[] = "dialog_edit/building_edit_panel/front/*[0]/Red_Node__";
constexpr char kDecorTabBadge[] = "dialog_edit/building_edit_panel/front/*[2]/Red_Node__";
constexpr char kRecyclingRing[] = "dialog_edit/ModeBtns/clearModeBtn/frame_on";
constexpr char kBuildingModeBadge[] = "dialog_edit/ModeBtns/changeBuildingModeBtn/Red_Node__";
constexpr char kHint[] = "dialog_edit/titlePanel/hint";
// The question at the back key whether to keep what moved.
constexpr char kKeepQuestion[] = "Popup_tip_twoBtnOneX";

// Where the server has a building of that kind: its cell, or nothing while it is stored.
struct Placement {
  bool stored = false;
  Vec2i cell{0, 0};
  bool operator==(const Placement&) const = default;
};

class EditJourney : public Journey {
 protected:
  // The scarecrow's picture, where a player taps it: at its foot the balloon's envelope, in front
  // of it, takes the tap.
  static Handle<Node> Scarecrow() { return PictureOf(kScarecrow); }
  static int BuildingAt(Vec2i cell) { return World::Current()->GetBuildingId({cell.x, cell.y, 0}); }

  // The back key leaves the tool in hand, or the editor, without asking whether to keep what moved:
  // there was nothing to keep.
  void BackAsksNothing() {
    player.Back();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees(kKeepQuestion)) << "the back key asked to keep changes";
  }

  // With a building in hand: turn it, carry it to the pond, and pick up the scarecrow.
  void TurnItCarryItToThePondAndTapTheScarecrow() {
    TapWhenShown(player, "Cur_Btns/turnBtn");
    player.Wait(0.3);
    player.Tap(kPond);
    player.Wait(0.3);
    player.Tap(Scarecrow());
  }

  void PickUpTheCabinInTheEditor() {
    player.EnterIsland();
    player.Tap("CommonView/ChangedModeBtn");
    player.WaitFor("dialog_edit/normalBackBtn");
    player.Tap(kCabin);
    player.WaitFor("Cur_Btns/recoveBtn");
  }

  // From the start a stored building is sent at once.
  void StoreTheBenchFromTheStart() {
    player.EnterIsland();
    player.Tap("CommonView/ChangedModeBtn");
    player.WaitFor("dialog_edit/normalBackBtn");
    player.Tap(kBench);
    TapWhenShown(player, "Cur_Btns/removeBtn");
    player.WaitUntilQuiet();
  }

  Placement OnServer(int cid) {
    return server.Look([cid](sandbox::Player& farmer) {
      const auto kind = sandbox::BuildingsOfKind(farmer, cid);
      if (kind.empty()) return Placement{};
      return Placement{kind.front()->idle != 0, {kind.front()->x, kind.front()->y}};
    });
  }

  // The sid of what the island on show draws on that cell.
  static std::string SidAt(Vec2i cell) {
    const auto building = World::Current()->GetBuildingEvent({cell.x, cell.y, 0});
    return building && building->GetModel() ? building->GetModel()->sid : "";
  }

  static bool StoredOnTheClient(int cid) {
    for (const Ref<BuildingData>& building :
         Injected<IBuildingDataModule>()->GetAllBuildingDates(false)) {
      if (building->cid == cid) return building->IsIdle();
    }
    return false;
  }

  void EnterStorageMode() {
    player.EnterIsland();
    EnterBuildingEditor(player);
  }

  // At level 6, the cabin moved in the editor and saved: the answer brings the news of visitors,
  // and with it the editor's message button.
  void SaveTheCabinsMoveInTheEditor() {
    player.EnterIsland();
    server.SetLevel(6);
    player.Restart();
    player.WaitUntilQuiet();
    EnterBuildingEditor(player);
    Carry(kCabin, kCabinSpot);
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitFor("dialog_edit/OtherFarmIcon");
  }

  // Home again after the visit: the bench stands where it stood and is stored on neither side,
  // and the cabin's saved move stays.
  void ExpectTheBenchWhereItStoodAndTheCabinsMoveSaved() {
    EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBench}));
    EXPECT_FALSE(StoredOnTheClient(kBenchCid));
    EXPECT_EQ(BuildingAt(kBench), kBenchCid);
    EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
    EXPECT_EQ(BuildingAt(kCabinSpot), kCabinCid);
  }

  // By the editor's message button, off to the island of the first visitor.
  void VisitFromTheEditor() {
    player.Click("dialog_edit/OtherFarmIcon");
    TapWhenShown(player, "OtherFarmMessageView/MessageBoardScrollbar/Content/*[0]/goBtn");
  }

  void ComeHomeFromTheVisit() {
    player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
    player.WaitUntilQuiet();
    player.Tap("OtherFarmBuildingMainView/closeButton");
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }

  void PullOutOfTheBox(const Place& to) {
    PullOutOfTheList(player, "buildingList/Viewport/Content/*[0]", to);
  }

  // The scarecrow moved and the bench stored, saved in one batch whose refusal the server holds.
  void SendARefusalToComeOfTheScarecrowAndTheBench() {
    const int sentBefore = server.Count<protos::BuildMoreBuilding_C>();
    Carry(Scarecrow(), kScarecrowSpot);
    player.Tap(kBench);
    TapWhenShown(player, "Cur_Btns/removeBtn");
    server.Refuse<protos::BuildMoreBuilding_C>();
    server.Hold<protos::BuildMoreBuilding_C>();
    TapWhenShown(player, "dialog_edit/batchBtnPanel/batchConfirm");
    player.WaitUntil("the batch is sent",
                     [&] { return server.Count<protos::BuildMoreBuilding_C>() == sentBefore + 1; });
  }

  // From the start, where each building goes as it is put down: the scarecrow, put down by picking
  // up the bench, and then the bench, confirmed on the meadow.
  void PutDownTheScarecrowAndThenTheBenchOnTheMeadow() {
    Carry(Scarecrow(), kScarecrowSpot);
    player.Tap(kBench);
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Tap(kMeadow);
    player.Wait(0.3);
    player.Tap("Cur_Btns/confirmBtn");
  }

  // Picks the building up and sets it down on that cell, without confirming.
  void Carry(const Place& from, const Place& to) {
    player.Tap(from);
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Tap(to);
    player.Wait(0.3);
  }
};

TEST_F(EditJourney, MovedAndStoredBuildingsAreSavedInOneBatch) {
  EnterStorageMode();
  player.Shot("storage");
  Carry(kCabin, kCabinSpot);
  // Only decorations go into the box from the map.
  EXPECT_FALSE(player.Sees("Cur_Btns/removeBtn"));
  EXPECT_TRUE(player.Sees("Cur_Btns/turnBtn"));
  Carry(Scarecrow(), kScarecrowSpot);
  player.Shot("carrying");
  // Picking the bench up sets the scarecrow down; the bench goes into the box.
  player.Tap(kBench);
  TapWhenShown(player, "Cur_Btns/removeBtn");
  player.WaitFor("dialog_edit/batchBtnPanel/batchConfirm");
  // The box shows the tab of what was stored.
  player.WaitFor("dialog_edit/building_edit_panel/buildingList/Viewport/Content/*[0]");
  player.Shot("stored");
  EXPECT_EQ(player.Reads("buildingList/Viewport/Content/*[0]/ownedNum"), "1");
  // The count stands under the stored bench's picture, not over it.
  EXPECT_FALSE(
      ScreenRect(player.Find("buildingList/Viewport/Content/*[0]/Image"))
          .Overlaps(ScreenRect(player.Find("buildingList/Viewport/Content/*[0]/ownedNumFrame"))));
  // Decorations may stay in the box, so they are not counted.
  EXPECT_FALSE(player.Sees(kDecorTabBadge));
  EXPECT_FALSE(player.Sees(kBuildingModeBadge));
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);

  player.Tap("dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  player.Shot("saved");

  const auto batch = server.Only<protos::BuildMoreBuilding_C>();
  EXPECT_EQ(batch->sourceType, 1);
  EXPECT_EQ(batch->infos.size(), 3);
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_TRUE(OnServer(kBenchCid).stored);
  EXPECT_EQ(BuildingAt(kCabinSpot), kCabinCid);
  EXPECT_EQ(BuildingAt(kScarecrowSpot), kScarecrowCid);
  EXPECT_EQ(BuildingAt(kBench), -1);
  EXPECT_TRUE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm_gray"));

  // Dragged out of the box and confirmed, it stands again.
  player.Tap(kDecorTab);
  player.WaitFor("dialog_edit/building_edit_panel/buildingList/Viewport/Content/*[0]");
  PullOutOfTheBox(kBenchSpot);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Shot("taken-out");
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBenchSpot}));
  EXPECT_EQ(BuildingAt(kBenchSpot), kBenchCid);
}

// A quick double click on the box button stores the bench, and the second click picks up nothing
// from the island that the button leaves bare.
TEST_F(EditJourney, ADoubleClickOnTheBoxButtonStoresOnlyTheBuildingInHand) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kBench);
  player.WaitFor("Cur_Btns/removeBtn");
  player.Wait(0.3);
  player.DoubleClick("Cur_Btns/removeBtn");
  player.Wait(0.5);
  player.Shot("stored by a double click");
  EXPECT_TRUE(StoredOnTheClient(kBenchCid));
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn")) << "nothing else is in hand";
}

// The developers save one building alone; what else waits stays for the batch.
TEST_F(EditJourney, TheDevelopersSendOneEditAloneAndLeaveTheRestWaiting) {
  player.EnterIsland();
  const auto cabin = BuildingDataModule()->GetBuilding(Vec3i(kCabin, 0));
  const auto scarecrow = BuildingDataModule()->GetBuilding(Vec3i(kScarecrow, 0));
  ASSERT_TRUE(cabin && scarecrow);
  TempBuildingData::Ready();
  TempBuildingData::Build(scarecrow->sid, Vec3i(kScarecrowSpot, 0), false, kScarecrowCid);

  ASSERT_TRUE(TempBuildingData::GMUpdateToServer(
      {PlayerHandle::Move, cabin->sid, Vec3i(kCabinSpot, 0), false, 0, 0}));
  player.WaitUntilQuiet();

  const auto sent = server.Only<protos::BuildMoreBuilding_C>();
  EXPECT_EQ(sent->sourceType, 0);
  ASSERT_EQ(sent->infos.size(), 1);
  const auto& row = *sent->infos.front();
  EXPECT_EQ(std::tuple(row.sid, row.cid, row.options, row.x, row.y),
            std::tuple(cabin->sid, kCabinCid, 2, kCabinSpot.x, kCabinSpot.y));
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrow}));
  const auto waiting = TempBuildingData::SortedHandles();
  EXPECT_TRUE(std::ranges::any_of(
      waiting, [&](const auto& handle) { return handle.BuildingSid == scarecrow->sid; }));
  EXPECT_TRUE(TempBuildingData::IsHadInit());
}

// Every building that waits in the edit counts as out of the box; one stored otherwise stays in.
TEST_F(EditJourney, TheWaitingBuildingsAreTakenOutOfTheBoxTogether) {
  player.EnterIsland();
  const auto cabin = BuildingDataModule()->GetBuilding(Vec3i(kCabin, 0));
  const auto scarecrow = BuildingDataModule()->GetBuilding(Vec3i(kScarecrow, 0));
  const auto bench = BuildingDataModule()->GetBuilding(Vec3i(kBench, 0));
  ASSERT_TRUE(cabin && scarecrow && bench);
  TempBuildingData::Ready();
  TempBuildingData::Recovery(cabin->sid, Vec3i(kCabin, 0), true);
  TempBuildingData::Recovery(scarecrow->sid, Vec3i(kScarecrow, 0), true);
  BuildingDataModule()->TempRecovery(bench->sid);
  ASSERT_TRUE(StoredOnTheClient(kCabinCid) && StoredOnTheClient(kScarecrowCid));

  TempBuildingData::TempUse();
  EXPECT_FALSE(StoredOnTheClient(kCabinCid));
  EXPECT_FALSE(StoredOnTheClient(kScarecrowCid));
  EXPECT_TRUE(StoredOnTheClient(kBenchCid));
  EXPECT_EQ(TempBuildingData::SortedHandles().size(), 2);
}

// A refused batch leaves the changes to be saved again, and what is saved stands after a restart.
TEST_F(EditJourney, ARefusedSaveCanBeMadeAgainAndTheSavedLayoutOutlivesARestart) {
  server.Refuse<protos::BuildMoreBuilding_C>();
  EnterStorageMode();
  const auto moveTheScarecrow = [this](const Place& from, Vec2i to) {
    Carry(from, to);
    player.Tap("Cur_Btns/confirmBtn");
    player.WaitUntilQuiet();
    player.Wait(1);
  };
  moveTheScarecrow(Scarecrow(), kScarecrowSpot);
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 1);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrow}));

  moveTheScarecrow(kScarecrowSpot, kBenchSpot);
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 2);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kBenchSpot}));

  player.Restart();
  EXPECT_EQ(BuildingAt(kBenchSpot), kScarecrowCid);
  EXPECT_EQ(BuildingAt(kScarecrow), -1);
}

// A refused batch keeps its changes on the map and in hand, to be saved again; the saved batch
// stands after a restart.
TEST_F(EditJourney, ARefusedBatchKeepsItsChangesForTheNextSaveWhichOutlivesARestart) {
  server.Refuse<protos::BuildMoreBuilding_C>();
  EnterStorageMode();
  Carry(kCabin, kCabinSpot);
  player.Tap(Scarecrow());
  TapWhenShown(player, "Cur_Btns/removeBtn");
  TapWhenShown(player, "dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 1);
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabin}));
  EXPECT_EQ(BuildingAt(kCabinSpot), kCabinCid);
  player.Shot("refused");

  TapWhenShown(player, "dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 2);
  EXPECT_EQ(server.All<protos::BuildMoreBuilding_C>().back()->infos.size(), 2);
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_TRUE(OnServer(kScarecrowCid).stored);
  EXPECT_TRUE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm_gray"));

  player.Restart();
  EXPECT_EQ(BuildingAt(kCabinSpot), kCabinCid);
  EXPECT_EQ(BuildingAt(kScarecrow), -1);
  EXPECT_TRUE(StoredOnTheClient(kScarecrowCid));
}

// What is moved while a save is on its way is kept for the next save, not lost with the first.
TEST_F(EditJourney, AMoveMadeWhileTheBatchIsOnItsWayIsSavedNext) {
  EnterStorageMode();
  Carry(kCabin, kCabinSpot);
  player.Tap(kBench);
  TapWhenShown(player, "Cur_Btns/removeBtn");
  server.Hold<protos::BuildMoreBuilding_C>();
  TapWhenShown(player, "dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntil("the batch is sent",
                   [&] { return server.Count<protos::BuildMoreBuilding_C>() == 1; });
  Carry(Scarecrow(), kScarecrowSpot);
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(1);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_TRUE(OnServer(kBenchCid).stored);

  TapWhenShown(player, "dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 2);
  EXPECT_EQ(server.All<protos::BuildMoreBuilding_C>().back()->infos.size(), 1);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_TRUE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm_gray"));
}

// The answer to the save of a building put down by picking up another comes while the save of the
// second is still on its way: leaving the editor then leaves the second to its own answer, and
// the bench stands where it was put down, as the server has it.
TEST_F(EditJourney, AnEarlierSavesAnswerLeavesTheNextOnItsWay) {
  constexpr int kBuildMoreBuilding = protos::BuildMoreBuilding_C::kId;
  int saves = 0;
  server.Delay([&saves](const auto& send) {
    if (send.id != kBuildMoreBuilding) return 0.0;
    return ++saves == 1 ? 0.5 : 4.0;
  });
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  PutDownTheScarecrowAndThenTheBenchOnTheMeadow();
  player.WaitUntil("the first save is saved", [&] { return server.OnTheirWay() == 1; });
  ASSERT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 2);
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kMeadow}));
  EXPECT_EQ(BuildingAt(kMeadow), kBenchCid) << "the bench went back where it stood";
  EXPECT_EQ(BuildingAt(kBench), -1);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
}

// Skins open at their level; until then the editor has no skin button.
TEST_F(EditJourney, TheSkinButtonComesWithSkinsAndOpensTheSkinShop) {
  constexpr int kSkinsLevel = 4;
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/ModeBtns/changeRoadModeBtn");
  EXPECT_FALSE(player.Sees("dialog_edit/ModeBtns/SkinBtn"));

  server.SetLevel(kSkinsLevel);
  player.Restart();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/ModeBtns/SkinBtn/_newFlag");
  player.Shot("skins-new");
  player.OpenBy("dialog_edit/ModeBtns/SkinBtn", "BuildingSkinMainView");
}

TEST_F(EditJourney, AHouseLeftInTheBoxStopsTheSaveAndUndoPutsEverythingBack) {
  EnterStorageMode();
  player.Tap("dialog_edit/ModeBtns/clearModeBtn");
  player.Wait(0.3);
  player.Tap(kCabin);
  player.WaitFor("dialog_edit/building_edit_panel/buildingList/Viewport/Content/*[0]");
  player.Shot("recycled");
  EXPECT_TRUE(player.Sees(kHouseTabBadge));
  player.Tap("dialog_edit/batchBtnPanel/batchConfirm");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("不能保存"));
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
  EXPECT_EQ(BuildingAt(kCabin), -1);

  player.Tap("dialog_edit/batchBtnPanel/batchCancel");
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn");
  player.Shot("undo");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kCabin), kCabinCid);
  EXPECT_EQ(player.Count("buildingList/Viewport/Content/*"), 0);
  EXPECT_FALSE(player.Sees(kHouseTabBadge));
  EXPECT_FALSE(player.Sees(kBuildingModeBadge));
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
  EXPECT_FALSE(OnServer(kCabinCid).stored);

  // Leaving with a change unsaved asks first; closing the question keeps the change, and saving
  // sends it.
  player.Tap(Scarecrow());
  player.WaitFor("dialog_edit/batchBtnPanel/batchConfirm");
  player.OpenBy("dialog_edit/normalBackBtn", "Popup_tip_twoBtnOneX/CloseBtn");
  player.Shot("leaving");
  player.Tap("Popup_tip_twoBtnOneX/CloseBtn");
  player.WaitUntilGone(kKeepQuestion);
  EXPECT_TRUE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm"));
  EXPECT_TRUE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
  EXPECT_EQ(BuildingAt(kScarecrow), -1);
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
  player.Tap("dialog_edit/normalBackBtn");
  TapWhenShown(player, "Popup_tip_twoBtnOneX/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::BuildMoreBuilding_C>()->infos.size(), 1);
  EXPECT_TRUE(OnServer(kScarecrowCid).stored);
  EXPECT_FALSE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
}

// A tab's count stands on its corner, clear of its word: over "Special" it hid the last letter.
TEST_F(EditJourney, ATabsCountLeavesItsWordWhole) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::BuildingsOfKind(farmer, kCabinCid).front()->idle = 1;
    sandbox::BuildingsOfKind(farmer, kAirportCid).front()->idle = 1;
  });
  EnterStorageMode();
  player.Shot("two tabs counted");
  for (const char* tab : {"*[0]", "*[3]"}) {
    SCOPED_TRACE(tab);
    const std::string path = Format("dialog_edit/building_edit_panel/front/{0}", tab);
    ASSERT_TRUE(player.Sees(path + "/Red_Node__"));
    const Handle<Text> word = player.Find(path + "/*[0]")->GetInChildren<Text>();
    // The red disc, which its box holds.
    const Rect badge = engine::ScreenRect(player.Find(path + "/Red_Node__/bg"));
    const Vec2 middle = badge.min() + badge.size() / 2.f;
    const float radius = std::min(badge.width, badge.height) / 2;
    int overWord = 0;
    for (float x = badge.x; x <= badge.x + badge.width; x += 2) {
      for (float y = badge.y; y <= badge.y + badge.height; y += 2) {
        if (glm::distance(Vec2(x, y), middle) > radius) continue;
        overWord += word->Shows(engine::ScreenToLocal(word->GetNode(), {x, y}));
      }
    }
    EXPECT_EQ(overWord, 0);
  }
}

TEST_F(EditJourney, AStoredHouseIsCountedUntilItStandsAgain) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::BuildingsOfKind(farmer, kCabinCid).front()->idle = 1;
  });
  EnterStorageMode();
  player.Shot("counted");
  EXPECT_TRUE(player.Sees(kHouseTabBadge));
  EXPECT_TRUE(player.Sees(kBuildingModeBadge));

  // The box slides away while the house is carried, and back once it stands.
  PullOutOfTheBox(kCabinSpot);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Shot("carried");
  EXPECT_FALSE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_FALSE(player.Sees(kHouseTabBadge));
  EXPECT_FALSE(player.Sees(kBuildingModeBadge));

  // Opened again, the dialog counts afresh.
  player.Tap("dialog_edit/normalBackBtn");
  player.Wait(0.5);
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/ModeBtns/changeBuildingModeBtn");
  EXPECT_FALSE(player.Sees(kBuildingModeBadge));
  EXPECT_FALSE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
}

// A building taken out of the box ends the recycling, whose ring goes out.
TEST_F(EditJourney, ABuildingTakenOutOfTheBoxEndsRecycling) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::BuildingsOfKind(farmer, kCabinCid).front()->idle = 1;
  });
  EnterStorageMode();
  player.Tap("dialog_edit/ModeBtns/clearModeBtn");
  player.Wait(0.3);
  ASSERT_TRUE(player.Sees(kRecyclingRing));
  PullOutOfTheBox(kCabinSpot);
  TapWhenShown(player, "Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(0.5);
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns/clearModeBtn"));
  EXPECT_FALSE(player.Sees(kRecyclingRing));
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), CConst::EditMode::BatchBuilding);
}

// The box keeps its buildings in sight as it slides away for the ground tool.
TEST_F(EditJourney, TheBoxSlidesAwayWithItsBuildings) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::BuildingsOfKind(farmer, kCabinCid).front()->idle = 1;
  });
  EnterStorageMode();
  ASSERT_EQ(player.Count("buildingList/Viewport/Content/*"), 1);
  player.Tap("dialog_edit/ModeBtns/changeRoadModeBtn");
  player.Wait(0.1);
  player.Shot("sliding-away");
  EXPECT_EQ(player.Count("buildingList/Viewport/Content/*"), 1);
}

// A tap that finds no building to lift leaves the editor's tools as they were.
TEST_F(EditJourney, NothingToLiftKeepsTheTools) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/ModeBtns/changeBuildingModeBtn");
  const Vec3 nothing = WorldUtil::CellPos2WorldPos({kFreeCell.x, kFreeCell.y, 0});
  Game::Event().Dispatch(LocalMessageType::OnTapBuildingWhenReadyEditMode, nothing);
  player.Wait(0.6);
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), CConst::EditMode::ReadyEdit);
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns/changeBuildingModeBtn"));

  TapWhenShown(player, "dialog_edit/ModeBtns/changeBuildingModeBtn");
  player.WaitFor("dialog_edit/building_edit_panel");
  Game::Event().Dispatch(LocalMessageType::OnTapBuildingWhenBatchBuildingEditMode, nothing);
  player.Wait(0.6);
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), CConst::EditMode::BatchBuilding);
  EXPECT_TRUE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
}

// A change of the player's items draws the box again.
TEST_F(EditJourney, TheBoxFollowsTheItems) {
  EnterStorageMode();
  ASSERT_EQ(player.Count("buildingList/Viewport/Content/*"), 0);
  for (const Ref<BuildingData>& building :
       Injected<IBuildingDataModule>()->GetAllBuildingDates(false)) {
    if (building->cid == kCabinCid) building->SetIdle(true);
  }
  Game::Event().Dispatch(LocalMessageType::OnItemsNumChangeNewEvent);
  player.Wait(0.1);
  EXPECT_EQ(player.Count("buildingList/Viewport/Content/*"), 1);
}

// Taken out of the box and put down by picking up another, a house is a change that undo asks
// about and takes back.
TEST_F(EditJourney, UndoTakesBackAHousePutDownByPickingAnother) {
  server.Arrange([](sandbox::Player& farmer) {
    const auto cabin = sandbox::BuildingsOfKind(farmer, kCabinCid).front();
    cabin->idle = 1;
    cabin->x = cabin->y = 0;
  });
  EnterStorageMode();
  PullOutOfTheBox(kCabinSpot);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(Scarecrow());
  player.WaitFor("Cur_Btns/recoveBtn");
  EXPECT_EQ(BuildingAt(kCabinSpot), kCabinCid);
  player.Tap("Cur_Btns/recoveBtn");
  TapWhenShown(player, "dialog_edit/batchBtnPanel/batchCancel");
  TapWhenShown(player, "PopupTipTwoBtn/ConfirmBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kCabinSpot), -1);
  EXPECT_TRUE(StoredOnTheClient(kCabinCid));
  EXPECT_TRUE(OnServer(kCabinCid).stored);
}

// Once the island is saved undo has nothing to ask about: neither after a building moved from the
// start, which is sent as it is put down, nor after the last one of its kind taken out of the box.
TEST_F(EditJourney, UndoAsksNothingOnceEverythingIsSaved) {
  const auto undoAsksNothing = [&] {
    player.Tap("dialog_edit/batchBtnPanel/batchCancel");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
    if (player.Sees("PopupTipTwoBtn")) player.Tap("PopupTipTwoBtn/CancelBtn");
  };
  StoreTheBenchFromTheStart();
  Carry(Scarecrow(), kScarecrowSpot);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  TapWhenShown(player, "dialog_edit/ModeBtns/changeBuildingModeBtn");
  player.WaitFor("dialog_edit/building_edit_panel");
  player.Wait(0.6);
  undoAsksNothing();

  player.Tap(kDecorTab);
  player.WaitFor("dialog_edit/building_edit_panel/buildingList/Viewport/Content/*[0]");
  PullOutOfTheBox(kBenchSpot);
  TapWhenShown(player, "Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  undoAsksNothing();
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBenchSpot}));
}

// The building tool empties the batch, so it stays out of reach while anything waits to be saved.
TEST_F(EditJourney, TheToolsStayHiddenWhileABuildingWaitsInTheBox) {
  EnterStorageMode();
  player.Tap(Scarecrow());
  TapWhenShown(player, "Cur_Btns/removeBtn");
  player.WaitFor("dialog_edit/batchBtnPanel/batchConfirm");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("dialog_edit/ModeBtns/changeBuildingModeBtn"));

  player.Tap("dialog_edit/batchBtnPanel/batchCancel");
  TapWhenShown(player, "PopupTipTwoBtn/ConfirmBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kScarecrow), kScarecrowCid);
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns/changeBuildingModeBtn"));
}

// On its way out the box takes no taps: what its buttons stored from the start would be left
// behind.
TEST_F(EditJourney, TheBoxTakesNoTapsAsItSlidesAway) {
  EnterStorageMode();
  player.Back();
  player.Wait(0.1);
  const std::optional<Vec2> button =
      player.OnScreen("dialog_edit/building_edit_panel/RecoveryBuilding");
  ASSERT_TRUE(button);
  player.Tap(ScreenPoint{button->x, button->y});
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
  EXPECT_FALSE(player.Sees("dialog_edit/building_edit_panel"));
}

// A building that cannot stand where it was carried goes home when another is picked up, and is
// not counted among the stored ones.
TEST_F(EditJourney, ABuildingSentHomeByPickingAnotherIsNotLeftInTheBox) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  Carry(kCabin, kPond);
  player.Tap(Scarecrow());
  player.WaitFor("Cur_Btns/recoveBtn");
  EXPECT_EQ(BuildingAt(kCabin), kCabinCid);
  EXPECT_FALSE(StoredOnTheClient(kCabinCid));
  player.Tap("Cur_Btns/recoveBtn");
  TapWhenShown(player, "dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(StoredOnTheClient(kCabinCid));
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabin}));
}

// From the start each building that is put down is sent at once, also one put down by picking up
// another.
TEST_F(EditJourney, ABuildingPutDownByPickingAnotherIsSent) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  Carry(Scarecrow(), kScarecrowSpot);
  player.Tap(kBench);
  TapWhenShown(player, "Cur_Btns/recoveBtn");
  TapWhenShown(player, "dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  player.WaitUntilQuiet();
  EXPECT_EQ(BuildingAt(kScarecrowSpot), kScarecrowCid);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBench}));
}

// The next one, confirmed while the first is still on its way, is sent as well.
TEST_F(EditJourney, ABuildingPutDownByPickingAnotherDoesNotHoldUpTheNext) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  server.Hold<protos::BuildMoreBuilding_C>();
  PutDownTheScarecrowAndThenTheBenchOnTheMeadow();
  player.Wait(0.3);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 2);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kMeadow}));
}

TEST_F(EditJourney, ABuildingPutDownByLongPressingAnotherIsSent) {
  player.EnterIsland();
  player.LongPress(Scarecrow(), 3);
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Tap(kScarecrowSpot);
  player.Wait(0.3);
  player.Tap(kBench);
  player.Wait(0.3);
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("dialog_edit_oneBuidling");
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBench}));

  // Moved and confirmed while the scarecrow's move is still on its way, the bench is sent too.
  server.Hold<protos::BuildMoreBuilding_C>();
  player.LongPress(kScarecrowSpot, 3);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(kBench);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap(kMeadow);
  player.Wait(0.3);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilGone("dialog_edit_oneBuidling");
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kMeadow}));
}

// A house turned in hand that can neither stand where it is nor go home stays in hand when
// another is tapped, instead of vanishing.
class HouseThatCannotGoHomeJourney : public EditJourney {
 protected:
  static constexpr int kLongHouseCid = 831101;  // Two cells by three.

  void SetUp() override {
    EditJourney::SetUp();
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kLongHouseCid, kMeadow.x, kMeadow.y);
      // Where the house's home would reach once it is turned.
      sandbox::AddBuilding(farmer, kBenchCid, kMeadow.x + 2, kMeadow.y + 1);
    });
    player.EnterIsland();
  }

  void TurnItCarryItToThePondAndTapAnother() {
    TurnItCarryItToThePondAndTapTheScarecrow();
    player.Wait(0.3);
    EXPECT_TRUE(player.SeesText(Game::Localize("tip_building_unableplace")));
    EXPECT_EQ(BuildingAt(kScarecrow), kScarecrowCid);
    EXPECT_TRUE(player.Sees("Cur_Btns/turnBtn"));
    EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
  }
};

TEST_F(HouseThatCannotGoHomeJourney, StaysInHandWhenLongPressed) {
  player.LongPress(kMeadow, 3);
  TurnItCarryItToThePondAndTapAnother();
}

// Sent home by picking up another, a house turned in hand goes back as it stood, as its cancel
// would put it, and the server keeps it unturned.
TEST_F(EditJourney, AHouseTurnedInHandGoesHomeUnturnedWhenAnotherIsPicked) {
  constexpr int kLongHouseCid = 831101;  // Two cells by three.
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kLongHouseCid, kMeadow.x, kMeadow.y);
  });
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kMeadow);
  TurnItCarryItToThePondAndTapTheScarecrow();
  player.WaitFor("Cur_Btns/recoveBtn");
  EXPECT_EQ(BuildingAt(kMeadow), kLongHouseCid);
  EXPECT_FALSE(World::Current()->BuildingIsTurn({kMeadow.x, kMeadow.y, 0}));
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilQuiet();
  const int turned = server.Look([](sandbox::Player& farmer) {
    return sandbox::BuildingsOfKind(farmer, kLongHouseCid).front()->turnFlag;
  });
  EXPECT_EQ(turned, 0);
}

TEST_F(HouseThatCannotGoHomeJourney, StaysInHandInTheEditor) {
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kMeadow);
  TurnItCarryItToThePondAndTapAnother();
}

// Back is the editor's way out, also with a building carried off to the sea, where the camera
// brings its buttons into view: first the building goes home, then the editor closes.
TEST_F(EditJourney, BackPutsACarriedBuildingHomeAndThenLeavesTheEditor) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  Carry(kCabin, kSeaAtTheCorner);
  player.Shot("at-sea");
  EXPECT_TRUE(player.OnScreen("Cur_Btns/recoveBtn"));
  EXPECT_FALSE(player.Sees("dialog_edit/normalBackBtn"));

  BackAsksNothing();
  EXPECT_FALSE(player.Sees("Cur_Btns/recoveBtn"));
  EXPECT_EQ(BuildingAt(kCabin), kCabinCid);
  EXPECT_TRUE(player.Sees("dialog_edit/normalBackBtn"));
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns/changeBuildingModeBtn"));

  player.Back();
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(player.Sees(kKeepQuestion));
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabin}));
}

// Dragged to the screen's corner, a building takes the camera along, so that its buttons come into
// view and its cancel can be tapped.
// A carried building's picture fades in and out within its bounds.
TEST_F(EditJourney, ACarriedBuildingPulsesBetweenItsBounds) {
  PickUpTheCabinInTheEditor();
  const auto art = CursorBuilding::Current()->colorAlphaTarget();
  ASSERT_TRUE(art);
  const auto picture = art->GetInChildren<SpriteRenderer>();
  ASSERT_TRUE(picture);
  // It starts opaque and fades into the swing.
  player.Wait(1.5);
  float lowest = 1;
  float highest = 0;
  for (int step = 0; step < 40; ++step) {
    player.Wait(0.1);
    lowest = std::min(lowest, picture->color.a);
    highest = std::max(highest, picture->color.a);
  }
  EXPECT_GE(lowest, 0.35f);
  EXPECT_LT(lowest, 0.45f);
  EXPECT_LE(highest, 0.85f);
  EXPECT_GT(highest, 0.75f);
}

// Whatever stands beside it, a carried building draws over it.
TEST_F(EditJourney, ACarriedBuildingDrawsAboveItsNeighbours) {
  PickUpTheCabinInTheEditor();
  const auto neighbour = World::Current()->GetBuildingGameObject(kScarecrowCid);
  ASSERT_TRUE(neighbour);
  int neighbourTop = 0;
  for (const auto& renderer : neighbour->GetAllInChildren<SpriteRenderer>(Include::Inactive))
    neighbourTop = std::max(neighbourTop, renderer->sortingOrder);
  const auto carried =
      CursorBuilding::Current()->colorAlphaTarget()->GetAllInChildren<SpriteRenderer>();
  ASSERT_FALSE(carried.empty());
  for (const auto& renderer : carried) EXPECT_GT(renderer->sortingOrder, neighbourTop);
}

// A figure on a carried building draws a step above a picture of the same order, and it is the
// figure, not the picture, that breathes.
TEST_F(EditJourney, ACarriedFigureDrawsAboveItsPictureAndBreathes) {
  PickUpTheCabinInTheEditor();
  const auto cursor = CursorBuilding::Current();
  const auto art = cursor->colorAlphaTarget();
  ASSERT_TRUE(art);
  const auto drawn = [&art](const char* name, bool figure) {
    const Handle<Node> node = Node::Create(name, art);
    node->GetOrAdd<SpriteRenderer>()->sortingOrder = 3;
    if (figure) node->GetOrAdd<Skeleton>();
    return node;
  };
  const Handle<Node> picture = drawn("picture", false);
  const Handle<Node> figure = drawn("figure", true);
  static_cast<DropBuilding&>(*cursor).UpdatePrefab(Vec3i(kCabin, 0));
  EXPECT_EQ(figure->Get<SpriteRenderer>()->sortingOrder,
            picture->Get<SpriteRenderer>()->sortingOrder + 1);

  const auto first = art->GetInChildren<SpriteRenderer>();
  ASSERT_TRUE(first);
  const float still = first->color.a;
  player.Wait(0.5);
  EXPECT_LT(figure->Get<Skeleton>()->GetColor().a, 1);
  EXPECT_EQ(first->color.a, still);
}

// The writing on a carried building stays readable when the building is turned.
// Asked again for its own cell, the carried picture stays and its orders come back, though
// something lifted them meanwhile.
TEST_F(EditJourney, ACarriedBuildingAskedAgainForItsCellIsOnlySortedAgain) {
  PickUpTheCabinInTheEditor();
  const auto cursor = CursorBuilding::Current();
  const auto art = cursor->colorAlphaTarget();
  const auto orders = [&art] {
    std::vector<int> seen;
    for (const auto& renderer : art->GetAllInChildren<Renderer>(Include::Inactive))
      seen.push_back(renderer->sortingOrder);
    return seen;
  };
  const auto sorted = orders();
  ASSERT_FALSE(sorted.empty());
  for (const auto& renderer : art->GetAllInChildren<Renderer>(Include::Inactive))
    renderer->sortingOrder += 7;

  static_cast<DropBuilding&>(*cursor).UpdatePrefab(Vec3i(kCabin, 0));
  EXPECT_EQ(cursor->colorAlphaTarget(), art);
  EXPECT_EQ(orders(), sorted);
}

TEST_F(EditJourney, WritingOnATurnedBuildingStaysReadable) {
  player.EnterIsland();
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/turnBtn");
  player.Wait(0.5);
  const Handle<Node> art = CursorBuilding::Current()->colorAlphaTarget();
  ASSERT_TRUE(art);
  const Handle<Node> sign = Node::Create("sign", art);
  sign->SetLocalPosition({0, 0.3f, 0.1f});
  sign->GetOrAdd<WorldText>();
  player.Tap("Cur_Btns/turnBtn");
  player.Wait(0.3);
  EXPECT_NEAR(sign->Angles().y, 0, 0.01);
  EXPECT_LT(sign->LocalPosition().z, 0);
  player.Tap("Cur_Btns/turnBtn");
  player.Wait(0.3);
  EXPECT_GT(sign->LocalPosition().z, 0);
}

// A building put down lands as the curves of its tuning say.
TEST_F(EditJourney, ALandingFollowsItsCurves) {
  Content::AddFile("Prefab/Curve/BuildingFallCure.xml", R"(
    <Node><With.SerializableDataMono><Set.data>
      <floatDic><Item key="Anim1Time" value="1"/></floatDic>
      <curveDic><Item key="Anim1Curve" value="0 0; 0.5 1; 1 1"/></curveDic>
      <vector3Dic><Item key="Anim1" value="2 2 2"/></vector3Dic>
    </Set.data></With.SerializableDataMono></Node>)");
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kCabin);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  const Vec3i anchor = CursorBuilding::Current()->AnchorCell();
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  const auto cabin = World::Current()->GetBuildingGameObject(anchor);
  ASSERT_TRUE(cabin);
  EXPECT_GT(cabin->LocalScale().x, 1.9f);
}

// The light behind the editor's panels leaves the buttons as they are: the tools, drawn over it,
// and the bar of a building carried on the island beneath it, where it fades in from nothing.
TEST_F(EditJourney, TheShadeBehindThePanelsLeavesTheButtonsClear) {
  constexpr float kShadeHeight = 310;
  const auto shade = [] {
    return Game::UI()->GetOpenedView("dialog_edit")->FindDeep("buildingMaskImage");
  };
  // How much lighter the middle of a button's place shows with the shade taken away a moment: 1
  // where the shade leaves it untouched.
  const auto lighterWithoutTheShade = [&](const Rect& button) {
    const Vec2 quarter = button.size() / 4.f;
    const Rect middle = Rect::FromMinMax(button.center() - quarter, button.center() + quarter);
    const bool shown = shade()->ActiveSelf();
    engine::Runtime& runtime = player.client().runtime();
    shade()->SetActive(true);
    const engine::Bitmap shaded = runtime.Picture();
    shade()->SetActive(false);
    const engine::Bitmap bare = runtime.Picture();
    shade()->SetActive(shown);
    return Brightness(bare, middle) / std::max(Brightness(shaded, middle), 1.0);
  };
  EnterStorageMode();
  for (const char* button : {"changeBuildingModeBtn", "clearModeBtn", "changeRoadModeBtn"}) {
    const std::string path = std::string("dialog_edit/ModeBtns/") + button;
    EXPECT_NEAR(lighterWithoutTheShade(engine::ScreenRect(player.Find(path))), 1, 0.005) << path;
  }
  // Carried to where its bar stands in the upper part of the shade.
  Carry(kCabin, ScreenPoint{960, 300});
  player.Shot("carried over the shade");
  EXPECT_TRUE(shade()->ActiveSelf());
  for (const char* button : {"turnBtn", "confirmBtn", "recoveBtn"}) {
    const std::string path = std::string("Cur_Btns/") + button;
    const Rect world = player.Find(path)->Get<SpriteRenderer>()->WorldBounds();
    const Rect place = Rect::FromMinMax(Camera::Main()->WorldToScreen(Vec3(world.min(), 0)),
                                        Camera::Main()->WorldToScreen(Vec3(world.max(), 0)));
    ASSERT_LT(place.y, kShadeHeight) << path << " stands above the shade";
    EXPECT_NEAR(lighterWithoutTheShade(place), 1, 0.02) << path;
  }
  // The shade takes no taps: the bar's buttons under it answer.
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
  EXPECT_EQ(BuildingAt(kCabin), kCabinCid);
}

TEST_F(EditJourney, ABuildingDraggedToTheEdgeTakesTheCameraAlong) {
  PickUpTheCabinInTheEditor();
  const Vec3 cameraBefore = CameraController::Instance()->GetNode()->Position();
  player.Press(kCabin);
  player.MoveTo(kTheScreensLeftEdge, 0.5);
  player.Lift();
  player.Wait(0.5);
  player.Shot("followed");
  EXPECT_GT(glm::distance(CameraController::Instance()->GetNode()->Position(), cameraBefore), 1);
  ASSERT_TRUE(player.OnScreen("Cur_Btns/recoveBtn"));

  player.Tap("Cur_Btns/recoveBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  EXPECT_EQ(BuildingAt(kCabin), kCabinCid);
  EXPECT_FALSE(StoredOnTheClient(kCabinCid));
}

// Ground opened to walking only takes no building: its marker is red and the scarecrow stays in
// hand.
TEST_F(EditJourney, GroundOpenToWalkingOnlyTakesNoBuilding) {
  player.EnterIsland();
  World::Current()->SetTileUnlockStatus({kFreeCell.x, kFreeCell.y, 0}, 1);
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  Carry(Scarecrow(), kFreeCell);
  EXPECT_EQ(
      CursorBuilding::Current()->Find("IconMaps")->Child(0)->Get<SpriteRenderer>()->GetSprite(),
      DropBuilding::RedTile());
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kFreeCell), -1);
  EXPECT_TRUE(player.Sees("Cur_Btns/confirmBtn"));
  player.Tap("Cur_Btns/recoveBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kScarecrow), kScarecrowCid);
}

// The cabin dragged onto the bramble den shows red and its tick takes nothing; right behind the
// den, where the den's mound is drawn over its door, it stands.
TEST_F(EditJourney, ABuildingDraggedOntoTheDenIsRefusedAndStandsBehindIt) {
  constexpr Vec2i kDen{21, 138};
  constexpr Vec2i kBehindTheDen = kDen + Vec2i(1, 2);
  constexpr int kDenCid = 871001;
  PickUpTheCabinInTheEditor();
  player.Drag(kCabin, {kDen});
  player.Wait(0.3);
  player.Shot("cabin on the den");
  const auto marker = [] {
    return CursorBuilding::Current()->Find("IconMaps")->Child(0)->Get<SpriteRenderer>();
  };
  EXPECT_EQ(CursorBuilding::Current()->AnchorCell(), Vec3i(kDen.x, kDen.y, 0));
  EXPECT_EQ(marker()->GetSprite(), DropBuilding::RedTile());
  player.Tap("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("Cur_Btns/confirmBtn"));
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
  EXPECT_EQ(BuildingAt(kDen), kDenCid);

  player.Drag(kDen, {kBehindTheDen});
  player.Wait(0.3);
  EXPECT_EQ(marker()->GetSprite(), DropBuilding::GreenTile());
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kBehindTheDen}));
  EXPECT_EQ(BuildingAt(kDen), kDenCid);
}

// A finger on the carried cabin's roof, well above its cells, drags it as one on its cells does.
TEST_F(EditJourney, ACarriedBuildingIsDraggedByItsPicture) {
  PickUpTheCabinInTheEditor();
  player.Wait(0.5);  // Until it has been lifted.
  const Handle<CursorBuilding> cursor = CursorBuilding::Current();
  const Handle<engine::Camera> camera = engine::Camera::Main();
  const auto onScreen = [&](Vec3 world) {
    const Vec3 point = camera->WorldToScreen(world);
    return ScreenPoint{point.x, point.y};
  };
  const Vec3 roof = cursor->GetNode()->Position() + Vec3(0, 1.1f, 0);
  const Vec3 step = WorldUtil::CellPos2WorldPos({kFreeCell.x, kFreeCell.y, 0}) -
                    WorldUtil::CellPos2WorldPos({kCabin.x, kCabin.y, 0});
  player.Press(onScreen(roof));
  player.MoveTo(onScreen(roof + step), 0.4);
  player.Shot("dragged-by-the-roof");
  player.Lift();
  player.Wait(0.3);
  EXPECT_EQ(cursor->AnchorCell(), Vec3i(kFreeCell.x, kFreeCell.y, 0));
}

// The buttons of a long-pressed building click as they are pressed.
// A long-pressed building is moved through the bar it carries; the dialog's own buttons stay out
// of sight and follow the same placement test.
TEST_F(EditJourney, ALongPressedBuildingIsEditedThroughItsBarAlone) {
  constexpr char kPanelConfirm[] =
      "dialog_edit_oneBuidling/center_down/panel_editOneBuilding/confirm";
  player.EnterIsland();
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Shot("long-pressed");
  const auto confirm = player.Find(kPanelConfirm);
  ASSERT_TRUE(confirm);
  EXPECT_FALSE(player.Sees(kPanelConfirm));
  EXPECT_FALSE(player.OnScreen(kPanelConfirm));
  player.Tap(kSeaAtTheCorner);
  player.Wait(0.3);
  EXPECT_FALSE(confirm->Get<Button>()->interactable);
  player.Tap(kBenchSpot);
  player.Wait(0.3);
  EXPECT_TRUE(confirm->Get<Button>()->interactable);
}

TEST_F(EditJourney, TheButtonsOfALongPressedBuildingClick) {
  player.EnterIsland();
  int clicks = 0;
  const auto owner = MakeRef<RefCounted>();
  Game::Event().Listen(
      LocalMessageType::SoundPlayed,
      {owner.get(), [&clicks](const EventObject& event) {
         if (event.Data<PlaySoundSuccessEventArgs>().SoundAssetName == "Audio/UI/Click") ++clicks;
       }});
  const auto clicksOf = [&](const char* button) {
    TapWhenShown(player, button);
    player.Wait(0.3);
    return std::exchange(clicks, 0);
  };
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/turnBtn");
  player.Wait(0.5);
  clicks = 0;
  EXPECT_EQ(clicksOf("Cur_Btns/turnBtn"), 1);
  EXPECT_EQ(clicksOf("Cur_Btns/recoveBtn"), 1);
  player.WaitUntilGone("dialog_edit_oneBuidling");
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/removeBtn");
  player.Wait(0.5);
  clicks = 0;
  EXPECT_EQ(clicksOf("Cur_Btns/removeBtn"), 1);
}

// A guide that begins while the arrow rises over a long-pressed building leaves the building
// standing, as the guide refuses a long press: the editor opened under the guide could be
// left neither by back, which the guide holds, nor by the bar, which the guide's veil covers.
class GuideOverTheArrowJourney : public EditJourney {
 protected:
  GuideOverTheArrowJourney() {
    player.prepare = [] {
      ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type",
                                     {"931,-1,0,levelone,-1,102"});
    };
  }
};

TEST_F(GuideOverTheArrowJourney, LeavesTheBuildingStandingAndOpensNoEditor) {
  constexpr char kArrow[] = "LongPressArrow/Arrow";
  player.EnterIsland();
  player.Press(kBench);
  player.WaitFor(kArrow);
  ASSERT_TRUE(Game::Guide()->StartGuide("levelone"));
  player.WaitUntil("the guide", [] { return Game::Guide()->HasGoingGuide(); });
  ASSERT_TRUE(player.Sees(kArrow)) << "the guide came only after the arrow";
  player.Wait(1);
  player.Lift();
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("dialog_edit_oneBuidling"));
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn"));
  EXPECT_EQ(BuildingAt(kBench), kBenchCid);
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), CConst::EditMode::Normal);

  player.Tap(kSeaAtTheCorner);
  player.WaitUntil("the guide's end", [] { return !Game::Guide()->HasGoingGuide(); });
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/confirmBtn");
}

// Every view closes at a return to the login; a building carried then goes home as its cancel would
// send it, rather than being counted in the box while the server has it standing.
TEST_F(EditJourney, ABuildingCarriedWhenTheEditorIsClosedGoesHome) {
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  Carry(kCabin, kFreeCell);
  Injected<IUIService>()->CloseAllViewIgnoreHudAndLevelUpPanel();
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(player.Sees("Cur_Btns/recoveBtn"));
  EXPECT_EQ(BuildingAt(kCabin), kCabinCid);
  EXPECT_FALSE(StoredOnTheClient(kCabinCid));

  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Tap(kBenchSpot);
  player.Wait(0.3);
  Injected<IUIService>()->CloseAllViewIgnoreHudAndLevelUpPanel();
  player.WaitUntilGone("dialog_edit_oneBuidling");
  EXPECT_EQ(BuildingAt(kBench), kBenchCid);
  EXPECT_FALSE(StoredOnTheClient(kBenchCid));
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabin}));
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBench}));
}

// A building picked up in storage mode and sent back by its cancel button has not been moved:
// Save stays grey and the tools come back, and back leaves the tool without a question. One moved
// before it still waits to be saved, and the cancelled one is not sent with it.
TEST_F(EditJourney, ABuildingPickedUpAndCancelledLeavesNothingToSave) {
  EnterStorageMode();
  player.Tap(Scarecrow());
  TapWhenShown(player, "Cur_Btns/recoveBtn");
  player.Wait(0.5);
  EXPECT_EQ(BuildingAt(kScarecrow), kScarecrowCid);
  EXPECT_TRUE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm_gray"));
  EXPECT_FALSE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm"));
  EXPECT_TRUE(player.Sees("dialog_edit/ModeBtns/changeRoadModeBtn"));
  BackAsksNothing();
  EXPECT_FALSE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));

  TapWhenShown(player, "dialog_edit/ModeBtns/changeBuildingModeBtn");
  player.WaitFor("dialog_edit/building_edit_panel/RecoveryBuilding");
  Carry(kCabin, kCabinSpot);
  player.Tap(Scarecrow());
  TapWhenShown(player, "Cur_Btns/recoveBtn");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("dialog_edit/batchBtnPanel/batchConfirm"));
  player.Tap("dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  const auto batch = server.Only<protos::BuildMoreBuilding_C>();
  ASSERT_EQ(batch->infos.size(), 1);
  EXPECT_EQ(batch->infos[0]->cid, kCabinCid);
  EXPECT_EQ(OnServer(kCabinCid), (Placement{false, kCabinSpot}));
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrow}));
}

// Left for a neighbour's island by way of the editor's message button, with a building stored and
// not saved, the editor undoes what it was not asked to save: home again, the building stands on
// the client as on the server, and the move that was saved stays.
TEST_F(EditJourney, AVisitFromTheEditorUndoesWhatWasNotSaved) {
  SaveTheCabinsMoveInTheEditor();
  player.Tap(kBench);
  TapWhenShown(player, "Cur_Btns/removeBtn");
  player.WaitFor("dialog_edit/batchBtnPanel/batchConfirm");
  ASSERT_TRUE(StoredOnTheClient(kBenchCid));

  VisitFromTheEditor();
  ComeHomeFromTheVisit();

  ExpectTheBenchWhereItStoodAndTheCabinsMoveSaved();
  EXPECT_EQ(EditModeManager::Instance().CurrentMode(), CConst::EditMode::Normal);
}

// A save of the bench stored and the scarecrow moved is on its way when the player leaves the
// editor for a neighbour's island, and the server refuses it, as the visit begins, while the
// player is there, or on the way home, once the home's records are back but the neighbour's island
// still shows: home again, both stand where they stood, on the client as on the server, and the
// neighbour's island took nothing of them.
enum class Refused { AsItBegins, There, OnTheWayHome };

class RefusedOnAVisitJourney : public EditJourney, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedOnAVisitJourney, LeavesTheIslandAsTheServerHasIt) {
  const Refused moment = GetParam();
  SaveTheCabinsMoveInTheEditor();
  player.WaitUntilQuiet();
  const std::string benchSid = SidAt(kBench);
  const std::string scarecrowSid = SidAt(kScarecrow);
  SendARefusalToComeOfTheScarecrowAndTheBench();

  VisitFromTheEditor();
  player.WaitUntilGone("dialog_edit");
  if (moment == Refused::AsItBegins) server.Release();
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  if (moment == Refused::There) server.Release();
  if (moment == Refused::OnTheWayHome) {
    player.WaitUntilQuiet();
    const std::string neighboursBench = SidAt(kBench);
    player.Tap("OtherFarmBuildingMainView/closeButton");
    ASSERT_TRUE(BuildingDataModule()->GetBuilding(benchSid)) << "the home's records are back";
    ASSERT_EQ(SidAt(kBench), neighboursBench) << "the neighbour's island still shows";
    server.Release();
    player.WaitUntil("the refusal is heard", [&] { return !StoredOnTheClient(kBenchCid); });
    EXPECT_EQ(SidAt(kBench), neighboursBench);
    EXPECT_NE(SidAt(kScarecrow), scarecrowSid);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  } else {
    ComeHomeFromTheVisit();
  }

  ExpectTheBenchWhereItStoodAndTheCabinsMoveSaved();
  EXPECT_EQ(SidAt(kBench), benchSid);
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrow}));
  EXPECT_EQ(SidAt(kScarecrow), scarecrowSid);
  EXPECT_EQ(BuildingAt(kScarecrowSpot), -1);
}

INSTANTIATE_TEST_SUITE_P(EachMoment, RefusedOnAVisitJourney,
                         testing::Values(Refused::AsItBegins, Refused::There,
                                         Refused::OnTheWayHome),
                         [](const auto& info) {
                           switch (info.param) {
                             case Refused::AsItBegins:
                               return std::string("as_it_begins");
                             case Refused::There:
                               return std::string("there");
                             case Refused::OnTheWayHome:
                               break;
                           }
                           return std::string("on_the_way_home");
                         });

// A save refused only after the editor was left without keeping it and opened again puts back its
// buildings as the server has them, but leaves the one that the new edit has in hand to that edit.
TEST_F(EditJourney, ARefusalHeardInALaterEditLeavesWhatItCarries) {
  EnterStorageMode();
  const std::string scarecrowSid = SidAt(kScarecrow);
  SendARefusalToComeOfTheScarecrowAndTheBench();
  player.Tap("dialog_edit/normalBackBtn");
  TapWhenShown(player, "Popup_tip_twoBtnOneX/CancelBtn");
  player.WaitUntilGone("Popup_tip_twoBtnOneX");
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  ASSERT_EQ(SidAt(kScarecrow), scarecrowSid) << "leaving without keeping puts it back";

  EnterBuildingEditor(player);
  Carry(Scarecrow(), kScarecrowSpot);
  server.Release();
  player.WaitUntil("the refusal is heard", [&] { return !StoredOnTheClient(kBenchCid); });
  player.WaitUntilQuiet();
  player.Shot("refused with the scarecrow in hand");
  EXPECT_EQ(SidAt(kScarecrow), "") << "the scarecrow in hand is drawn where it was";
  EXPECT_TRUE(player.Sees("Cur_Btns/confirmBtn"));
  EXPECT_EQ(BuildingAt(kBench), kBenchCid);

  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(OnServer(kScarecrowCid), (Placement{false, kScarecrowSpot}));
  EXPECT_EQ(SidAt(kScarecrowSpot), scarecrowSid);
  EXPECT_EQ(BuildingAt(kScarecrow), -1);
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBench}));
  EXPECT_EQ(BuildingAt(kBench), kBenchCid);
}

// Back answers a question of the editor's as its cancel button, and the storage tool under it
// stays.
TEST_F(EditJourney, BackAnswersTheEditorsQuestionAndLeavesTheToolOpen) {
  EnterStorageMode();
  player.Tap("dialog_edit/building_edit_panel/RecoveryBuilding");
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn");
  BackAsksNothing();
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn/ConfirmBtn"));
  EXPECT_TRUE(player.Sees("dialog_edit/building_edit_panel/RecoveryBuilding"));
}

// Picked up by a long press, a building goes back at the back key, and nothing is sent.
TEST_F(EditJourney, BackPutsALongPressedBuildingBack) {
  player.EnterIsland();
  player.LongPress(kBench, 3);
  player.WaitFor("Cur_Btns/recoveBtn");
  player.Tap(kSeaAtTheCorner);
  player.Wait(0.3);
  player.Back();
  player.WaitUntilGone("dialog_edit_oneBuidling");
  EXPECT_FALSE(player.Sees(kKeepQuestion));
  EXPECT_EQ(BuildingAt(kBench), kBenchCid);
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
}

// A decoration wearing a skin, stored at once from the island, comes out of the box pulled up onto
// the island in its skin; a drag along the box only scrolls it.
TEST_F(EditJourney, AStoredDecorationInASkinIsPulledUpOutOfTheBox) {
  constexpr int kSkyBench = 880002;
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& bench : sandbox::BuildingsOfKind(farmer, kBenchCid)) {
      bench->skinId = kSkyBench;
      sandbox::ReportBuilding(farmer, bench);
    }
  });
  StoreTheBenchFromTheStart();
  ASSERT_TRUE(OnServer(kBenchCid).stored);

  TapWhenShown(player, "dialog_edit/ModeBtns/changeBuildingModeBtn");
  player.WaitFor("dialog_edit/building_edit_panel");
  player.Wait(0.6);
  player.Tap(kDecorTab);
  const std::string card = "buildingList/Viewport/Content/*[0]";
  player.WaitFor("dialog_edit/building_edit_panel/" + card);
  const ScreenPoint alongTheBox = Above(player, card, 10);
  player.Drag(card, {ScreenPoint{alongTheBox.x + 300, alongTheBox.y}});
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Cur_Btns/confirmBtn"));

  PullOutOfTheBox(kBenchSpot);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Shot("skinned bench pulled out");
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(BuildingAt(kBenchSpot), kBenchCid);
  EXPECT_EQ(OnServer(kBenchCid), (Placement{false, kBenchSpot}));
  EXPECT_EQ(BuildingDataModule()->GetBuildingByCid(kBenchCid)->skinId, kSkyBench);
}

// A stored decoration stays in the box when the server tells of it for another reason before the
// layout is saved, and goes into storage with the save.
TEST_F(EditJourney, AStoredDecorationStaysInTheBoxWhenTheServerSpeaksOfIt) {
  EnterStorageMode();
  player.Tap("dialog_edit/ModeBtns/clearModeBtn");
  player.Wait(0.5);
  EXPECT_EQ(player.Reads(kHint), Game::Localize("edit_hint_recycle"));
  player.Tap(Scarecrow());
  player.Wait(0.5);
  ASSERT_TRUE(StoredOnTheClient(kScarecrowCid));
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& scarecrow : sandbox::BuildingsOfKind(farmer, kScarecrowCid))
      sandbox::ReportBuilding(farmer, scarecrow);
  });
  player.Sync();
  EXPECT_TRUE(StoredOnTheClient(kScarecrowCid));
  player.Tap("dialog_edit/building_edit_panel/front/*[0]/*[0]");
  player.Tap(kDecorTab);
  player.WaitFor("dialog_edit/building_edit_panel/buildingList/Viewport/Content/*[0]");
  EXPECT_EQ(player.Count("buildingList/Viewport/Content/*"), 1);

  player.Tap("dialog_edit/batchBtnPanel/batchConfirm");
  player.WaitUntilQuiet();
  EXPECT_TRUE(OnServer(kScarecrowCid).stored);
  EXPECT_TRUE(StoredOnTheClient(kScarecrowCid));
}

// On a small window a carried balloon is taken by its envelope, high above its pad, and follows
// the finger whether the hand moves slowly or in jumps of many pixels between two frames; the
// island stays where it was.
class SmallWindowEditJourney : public EditJourney {
 protected:
  void SetUp() override {
    player.UseASmallLaptopsWindow();
    EditJourney::SetUp();
  }
};

TEST_F(SmallWindowEditJourney, ACarriedBalloonFollowsTheFingerAtAnySpeed) {
  struct Hand {
    const char* name;
    double seconds;  // For the whole way of 100 pixels: a frame's time is a single jump.
  };
  constexpr Hand kHands[] = {{"a jump", 0.01}, {"a quick hand", 0.05}, {"a slow hand", 0.4}};
  player.EnterIsland();
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor("dialog_edit/normalBackBtn");
  player.Tap(kAirport);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);  // Until it has been lifted.
  const Handle<CursorBuilding> cursor = CursorBuilding::Current();
  const Handle<Node> envelope = cursor->GetNode()->FindDeep("BalloonArt");
  ASSERT_TRUE(envelope);
  for (const Hand& hand : kHands) {
    SCOPED_TRACE(hand.name);
    const Vec3i before = cursor->AnchorCell();
    const Vec3 camera = CameraController::Instance()->GetNode()->Position();
    const Rect art = envelope->Get<SpriteRenderer>()->WorldBounds();
    // Well above the pad and the cells, which take a finger as they always did.
    const Vec3 from = engine::Camera::Main()->WorldToScreen(
        Vec3(art.x + art.width / 2, art.y + art.height * 0.6f, 0));
    player.Press(ScreenPoint{from.x, from.y});
    player.MoveTo(ScreenPoint{from.x + 90, from.y + 45}, hand.seconds);
    player.Lift();
    player.Wait(0.3);
    player.Shot(hand.name);
    EXPECT_NE(cursor->AnchorCell(), before);
    EXPECT_LT(glm::distance(CameraController::Instance()->GetNode()->Position(), camera), 0.1f);
  }
  // The line over the island speaks of the balloon in hand until it is let go.
  EXPECT_EQ(player.Reads(kHint), Game::Localize("edit_hint_carry"));
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
  EXPECT_EQ(player.Reads(kHint), Game::Localize("edit_hint"));
}

// Let go by the bottom of a small window, with the finger short of the edge, the cabin's buttons
// would stand below the screen: the camera brings them into view, and the cancel takes it home.
TEST_F(SmallWindowEditJourney, ABuildingLetGoByTheEdgeBringsItsButtonsIntoView) {
  PickUpTheCabinInTheEditor();
  player.Wait(0.5);  // Until it has been lifted.
  const Vec2 cabin = player.OnScreen(kCabin).value();
  player.Press(kCabin);
  player.MoveTo(ScreenPoint{cabin.x + 150, 45}, 0.3);
  ASSERT_FALSE(player.OnScreen("Cur_Btns/turnBtn"));
  player.Lift();
  player.Wait(0.5);
  player.Shot("buttons in view");
  for (const char* button : {"Cur_Btns/confirmBtn", "Cur_Btns/turnBtn", "Cur_Btns/recoveBtn"})
    EXPECT_TRUE(player.OnScreen(button)) << button;

  // Looked away from afterwards, the camera stays where the player takes it.
  const Vec3 away = CameraController::Instance()->GetNode()->Position();
  player.Drag(kMeadow, {ScreenPoint{cabin.x, 600}});
  player.Wait(1);
  EXPECT_GT(glm::distance(CameraController::Instance()->GetNode()->Position(), away), 1);
  EXPECT_FALSE(player.OnScreen("Cur_Btns/turnBtn"));
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

bool DrawsOver(const Handle<Node>& building, Vec2 worldPoint) {
  for (const auto& collider : engine::CollidersAt(worldPoint)) {
    for (Handle<Node> node = collider->GetNode(); node; node = node->Parent()) {
      if (node == building) return true;
    }
  }
  return false;
}

// The balloon stands in front of the cabin, whose wall its envelope hides in places.
class BalloonBeforeTheCabinJourney : public EditJourney {
 protected:
  static constexpr Vec2i kBeforeTheCabin{22, 140};

  // In the editor, a point of the envelope where the cabin stands behind it.
  ScreenPoint EnvelopeOverTheCabin() {
    player.EnterIsland();
    server.Arrange([](sandbox::Player& farmer) {
      const auto balloon = sandbox::BuildingsOfKind(farmer, kAirportCid).front();
      balloon->x = kBeforeTheCabin.x;
      balloon->y = kBeforeTheCabin.y;
    });
    player.Restart();
    player.WaitUntilQuiet();
    player.Tap("CommonView/ChangedModeBtn");
    player.WaitFor("dialog_edit/normalBackBtn");
    const Handle<Node> cabin = BuildingUtils::GetBuildingGoByCellPos(Vec3i(kCabin, 0));
    const Handle<SpriteRenderer> envelope =
        BuildingUtils::GetBuildingGoByCellPos(Vec3i(kBeforeTheCabin, 0))
            ->FindDeep("BalloonArt")
            ->Get<SpriteRenderer>();
    const Rect art = envelope->WorldBounds();
    for (float up = 0.9f; up > 0.1f; up -= 0.05f) {
      for (float along = 0.1f; along < 0.9f; along += 0.05f) {
        const Vec2 at(art.x + art.width * along, art.y + art.height * up);
        if (!engine::IsOpaqueAt(*envelope, at) || !DrawsOver(cabin, at)) continue;
        const Vec3 on = engine::Camera::Main()->WorldToScreen(Vec3(at, 0));
        return {on.x, on.y};
      }
    }
    throw std::logic_error("the envelope covers none of the cabin");
  }

  void ExpectTheBalloonInHand() {
    player.WaitFor("Cur_Btns/confirmBtn");
    player.Wait(0.5);
    EXPECT_EQ(CursorBuilding::Current()->GetCfgData()->ID, kAirportCid);
    EXPECT_EQ(BuildingAt(kCabin), kCabinCid) << "the cabin stays where it stands";
  }
};

// A tap on the envelope picks the balloon up, where the cabin behind it took the tap.
TEST_F(BalloonBeforeTheCabinJourney, ATapOnTheEnvelopePicksTheBalloon) {
  player.Tap(EnvelopeOverTheCabin());
  player.Shot("the balloon before the cabin picked up");
  ExpectTheBalloonInHand();
}

// The first click lifts the balloon off the cabin, and the second, meant for the balloon too,
// reaches nothing: it put the balloon down and took the cabin up.
TEST_F(BalloonBeforeTheCabinJourney, ADoubleClickOnTheEnvelopePicksTheBalloonOnce) {
  player.DoubleClick(EnvelopeOverTheCabin());
  ExpectTheBalloonInHand();
}

}  // namespace
}  // namespace thornvale
