#include <gmock/gmock.h>

#include "buildings/tags/tag_shortcuts.h"
#include "edit/temp_building_data.h"
#include "protos/building.h"
#include "services/entities/entity_service.h"
#include "tests/support/building_editor.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/tap_when_shown.h"
#include "world/world.h"

namespace thornvale {
namespace {

using namespace island;

constexpr char kGift[] = "BuildingGiftTag/GiftTagParent/GiftButton";
constexpr char kBackBtn[] = "dialog_edit/normalBackBtn";
constexpr char kSaveQuestion[] = "Popup_tip_twoBtnOneX";
constexpr char kSpeech[] = "FarmElfTalkTag(Clone)";
constexpr int kFullBeehiveCid = 841101;
constexpr int kBusyBeehiveCid = 841102;
constexpr double kBeehiveFillsUpSeconds = 185;

using EditorTagsJourney = Journey;

// While the island is edited its tags step aside with the HUD: a tap where the apple tree's gift
// stood collects nothing, the tree is lifted, and the gift is back once the editor closes.
TEST_F(EditorTagsJourney, TheTagsStepAsideWhileTheIslandIsEdited) {
  player.EnterIsland();
  const ScreenPoint giftSpot = Above(player, kGift, 0);
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor(kBackBtn);
  EXPECT_FALSE(player.Sees(kGift));
  // Nor does a line that the miller says come up over the island.
  const int line = ShowTalkTag(player.Find("BuildingElf"), Vec3(0), "building_elf_miller_3");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(kSpeech));
  Injected<IEntityService>()->HideEntity(line);
  player.Tap(giftSpot);
  player.Wait(0.5);
  player.Tap(kAppleTree);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Shot("the tree in hand");
  EXPECT_FALSE(player.Sees(kGift));
  player.Tap("Cur_Btns/recoveBtn");
  player.Wait(0.5);
  player.Tap(kBackBtn);
  player.WaitUntilGone("dialog_edit");
  player.WaitFor(kGift);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 0);
}

// In storing mode a tap on the beehive neither empties it nor counts as a move, so the editor is
// left without being asked to save.
TEST_F(EditorTagsJourney, TheBeehiveKeepsItsHoneyInTheEditor) {
  player.EnterIsland();
  EnterBuildingEditor(player);
  player.Tap(kBeehive);
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ReplaceOrnamentBuilding_C>(), 0);
  EXPECT_FALSE(TempBuildingData::HasChange());
  player.Tap(kBackBtn);
  player.Wait(0.5);
  player.Tap(kBackBtn);
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(player.Sees(kSaveQuestion));
}

// The busy beehive fills up again while the island is edited: drawn again where it stands, it has
// not moved, and the editor is left without being asked to save.
TEST_F(EditorTagsJourney, ABuildingDrawnAgainWhereItStandsIsNoMove) {
  player.EnterIsland();
  CloseUpOn(player, kBeehive);
  player.Tap(kBeehive);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::ReplaceOrnamentBuilding_C>(), 1);
  player.Tap("CommonView/ChangedModeBtn");
  player.WaitFor(kBackBtn);
  ASSERT_EQ(World::Current()->GetBuildingId(Vec3i(kBeehive, 0)), kBusyBeehiveCid);
  player.Wait(kBeehiveFillsUpSeconds);
  player.WaitUntilQuiet();
  ASSERT_EQ(World::Current()->GetBuildingId(Vec3i(kBeehive, 0)), kFullBeehiveCid);
  EXPECT_FALSE(TempBuildingData::HasChange());
  player.Tap(kBackBtn);
  player.WaitUntilGone("dialog_edit");
  EXPECT_FALSE(player.Sees(kSaveQuestion));
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
}

// The apple tree put into the box and taken back by leaving without saving stands with its gift,
// which collects for it again.
TEST_F(EditorTagsJourney, AStoredAppleTreeTakesItsGiftAlongAndBringsItBack) {
  player.EnterIsland();
  EnterBuildingEditor(player);
  player.Tap("dialog_edit/ModeBtns/clearModeBtn");
  player.Wait(0.3);
  player.Tap(kAppleTree);
  player.WaitFor("dialog_edit/building_edit_panel/buildingList/Viewport/Content/*[0]");
  player.Shot("the tree stored");
  EXPECT_FALSE(player.Sees(kGift));
  player.Tap(kBackBtn);
  TapWhenShown(player, "Popup_tip_twoBtnOneX/CancelBtn");
  player.WaitUntilGone("Popup_tip_twoBtnOneX");
  player.Tap(kBackBtn);
  player.WaitUntilGone("dialog_edit");
  player.WaitFor(kGift);
  player.Shot("the tree back");
  player.Tap(kGift);
  player.WaitFor("RewardView/confirmBtn");
  EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 1);
  EXPECT_EQ(server.Count<protos::BuildMoreBuilding_C>(), 0);
}

}  // namespace
}  // namespace thornvale
