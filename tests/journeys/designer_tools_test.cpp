#include <vector>

#include "edit/cursor_building.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/canvas.h"
#include "protos/building.h"
#include "protos/login_data.h"
#include "protos/map_tools.h"
#include "tables/GroundLock.h"
#include "tests/support/building_editor.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/tap_when_shown.h"
#include "world/camera_controller.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kScarecrowCid = 850004;
constexpr int kBenchCid = 850003;
constexpr int kBeachStallCid = 824101;
constexpr int kWest = 10003;

// The edit dialog's designer tools, which only a developer has.
class DesignerJourney : public Journey {
 protected:
  void EnterEditMode(bool developer) {
    if (developer) {
      player.settings = "[main]\ndeveloper = true\n";
      server.ListAsDeveloper();
    }
    player.EnterIsland();
    player.Tap("CommonView/ChangedModeBtn");
    player.WaitFor("dialog_edit/ModeBtns");
  }
  void OpenTools() {
    player.Tap("extend_dialong_btn");
    player.Wait(0.2);
  }
  void Fill(const char* field, const std::string& text) {
    player.Tap(field);
    player.Type(text);
  }
  static Vec3 CameraAt() { return CameraController::Instance()->GetNode()->Position(); }
  // Gives the west a key cell of its own in the region editor, and sends the island's rules.
  WorldLockController::KeyPoint SaveAKeyCellForTheWest() {
    player.Tap("KeyPointBtn");
    player.WaitFor("KeyPointView");
    player.Tap("KeyUnlockButton");
    player.Tap("ZoneInputField");
    player.PressKey(Key::End);
    player.PressKey(Key::Backspace, 6);
    player.Type(std::to_string(kWest));
    player.Tap("SingleButton");
    player.Tap("SettingButton");
    player.Tap("KeyPointBtn");
    player.Tap("SyncButton");
    player.Tap("PopupTipTwoBtn/ConfirmBtn");
    player.WaitUntilQuiet();
    player.Tap("KeyPointView/CloseButton");
    return WorldLockController::Instance().GetKeyPointByZoneId(100000, kWest).at(0);
  }
  void Sail(const std::string& button) {
    player.Tap("CommonView/DuplicateShowBtn");
    player.WaitFor("InstanceEntryView");
    player.Wait(2);
    player.Tap(button);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
};

TEST_F(DesignerJourney, APlayerHasNoDesignerTools) {
  EnterEditMode(false);
  EXPECT_FALSE(player.Sees("extend_dialong_btn"));
  EXPECT_FALSE(player.Sees("OffLineModeBtn"));
}

// A developer has the eraser too, right above the roads, with no skins between them. Each label
// hangs below its button and keeps clear of the next one down.
TEST_F(DesignerJourney, TheModesLabelsKeepClearOfTheButtonsBelowThem) {
  EnterEditMode(true);
  ASSERT_TRUE(player.Sees("dialog_edit/ModeBtns/EraserBtn"));
  player.Shot("mode buttons");
  std::vector<Handle<Node>> buttons = player.Find("dialog_edit/ModeBtns")->Children();
  std::erase_if(buttons, [](const Handle<Node>& button) { return !button->ActiveSelf(); });
  for (const Handle<Node>& button : buttons) {
    const Rect label = engine::ScreenRect(button->Find("Text"));
    for (const Handle<Node>& other : buttons) {
      if (other != button) EXPECT_FALSE(label.Overlaps(engine::ScreenRect(other))) << button->name;
    }
  }
}

// The designer tools stand clear of the mode buttons beside the open box and of a building's
// buttons in the island's middle, and the box's tabs, two more for a developer, fit in their row.
TEST_F(DesignerJourney, TheDesignerToolsLeaveTheBoxTheModesAndACarriedBuildingInSight) {
  EnterEditMode(true);
  player.Tap(island::kBench);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Wait(0.5);
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilGone("Cur_Btns/confirmBtn");

  player.OpenBy("dialog_edit/ModeBtns/changeBuildingModeBtn", "dialog_edit/building_edit_panel");
  player.Shot("the box beside the designer tools");
  const Rect tools = engine::ScreenRect(player.Find("OffLineModeBtn/../.."));
  for (const Handle<Node>& button : player.Find("dialog_edit/ModeBtns")->Children()) {
    if (button->ActiveSelf())
      EXPECT_FALSE(tools.Overlaps(engine::ScreenRect(button))) << button->name;
  }
  const Rect row = engine::ScreenRect(player.Find("building_edit_panel/front"));
  const Rect panel = engine::ScreenRect(player.Find("dialog_edit/building_edit_panel"));
  for (const Handle<Node>& tab : player.Find("building_edit_panel/front")->Children()) {
    if (!tab->ActiveSelf()) continue;
    const Rect area = engine::ScreenRect(tab);
    EXPECT_GE(area.x, panel.x) << tab->name;
    EXPECT_LE(area.x + area.width, row.x + row.width) << tab->name;
  }
  EXPECT_EQ(player.Reads("building_edit_panel/front/5"), "Nature");
}

TEST_F(DesignerJourney, OpeningTheToolsShowsThemAndClosingKeepsWhatStaysShown) {
  EnterEditMode(true);
  EXPECT_TRUE(player.Sees("extend_dialong_btn"));
  EXPECT_FALSE(player.Sees("FindRegion"));
  EXPECT_TRUE(player.Sees("MapFindBtn"));
  OpenTools();
  player.Shot("designer tools");
  EXPECT_FALSE(player.Sees("extend_dialong_btn"));
  for (const char* shown : {"extend_back_btn", "FindRegion", "exchange_cid_btn", "CheckGridBtn"})
    EXPECT_TRUE(player.Sees(shown)) << shown;
  player.Tap("extend_back_btn");
  EXPECT_TRUE(player.Sees("FindRegion"));
  EXPECT_FALSE(player.Sees("export_building_btn"));
  EXPECT_TRUE(player.Sees("extend_dialong_btn"));
}

// Every scarecrow becomes a bench, on the client and on the server, in one request.
TEST_F(DesignerJourney, ASwapTurnsEveryBuildingOfOneKindIntoAnother) {
  EnterEditMode(true);
  const int scarecrows = server.Owned(kScarecrowCid);
  ASSERT_GT(scarecrows, 0);
  const int benches = server.Owned(kBenchCid);
  OpenTools();
  player.Tap("exchange_cid_btn");
  EXPECT_TRUE(player.SeesText("请先填写被替换的建筑CID"));
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  Fill("OldBuildingId", std::to_string(kScarecrowCid));
  Fill("NewBuildingId", std::to_string(kBenchCid));
  player.Tap("exchange_cid_btn");
  player.WaitUntilQuiet();
  EXPECT_EQ(Split(server.Only<protos::ReplaceOrnamentBuilding_C>()->strStream, '|').size(),
            size_t(scarecrows));
  EXPECT_EQ(server.Owned(kScarecrowCid), 0);
  EXPECT_EQ(server.Owned(kBenchCid), benches + scarecrows);
  // The swap opens every region it can on the way, and says so of each that has no cells.
  ExpectError("posList is null");
}

TEST_F(DesignerJourney, FindingARegionGoesToItsFirstCellAndSaysWhenThereIsNone) {
  EnterEditMode(true);
  OpenTools();
  const Vec3 before = CameraAt();
  Fill("RegionInputId", "3");
  player.Tap("FindRegion");
  player.Wait(1.5);
  EXPECT_GT(glm::distance(CameraAt(), before), 0.5f);
  Fill("RegionInputId", "9");
  player.Tap("FindRegion");
  EXPECT_TRUE(player.SeesText("未找到对应的区域"));
}

// The cottage covers nine cells, each a hit at its one origin: every press goes to the same place.
TEST_F(DesignerJourney, AMapSearchStepsThroughTheCellsOfEachBuildingFound) {
  constexpr int kCottageCid = 800101;
  EnterEditMode(true);
  const Vec3 before = CameraAt();
  Fill("ItemInputId", std::to_string(kCottageCid));
  player.Tap("MapFindBtn");
  player.Wait(3);
  const Vec3 found = CameraAt();
  EXPECT_GT(glm::distance(found, before), 0.5f);
  player.Tap("MapFindBtn");
  player.Wait(3);
  EXPECT_LT(glm::distance(CameraAt(), found), 0.01f);
}

// The region editor keeps a key cell for its zone, and sends the island's rules as its template.
TEST_F(DesignerJourney, TheRegionRuleEditorKeepsAKeyCellAndSendsTheIslandsRules) {
  EnterEditMode(true);
  OpenTools();
  player.OpenBy("KeyPointBtn", "KeyPointView");
  player.Shot("region rule editor");
  player.Tap("SettingButton");
  EXPECT_TRUE(player.SeesText("请选择解锁条件"));
  player.Tap("KeyUnlockButton");
  player.Tap("ZoneInputField");
  player.PressKey(Key::End);
  player.PressKey(Key::Backspace, 6);
  player.Type("9999");
  player.Tap("SettingButton");
  EXPECT_TRUE(player.SeesText("请输入解锁区域"));
  player.Tap("ZoneInputField");
  player.PressKey(Key::End);
  player.PressKey(Key::Backspace, 4);
  player.Type(std::to_string(kWest));
  player.Tap("SingleButton");
  player.Shot("region rule editor, one condition");
  player.Tap("SettingButton");
  EXPECT_FALSE(player.Sees("KeyPointView"));
  const auto keys = WorldLockController::Instance().GetKeyPointByZoneId(100000, kWest);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys.front().UnlockValue, Format("{0}_{1}", keys.front().X, keys.front().Y));

  player.Tap("KeyPointBtn");
  player.Tap("SyncButton");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  const auto sent = server.Only<protos::SaveInitRegion_C>();
  EXPECT_EQ(sent->bversion, 100000);
  EXPECT_TRUE(std::ranges::any_of(sent->initRegionBean, [](const auto& row) {
    return row->regionId == kWest && row->lockType == 7;
  }));
  // After the toasts of the steps before.
  player.Wait(4);
  EXPECT_TRUE(player.SeesText("保存模板成功.id = 100000, 请使用新账号查看效果"));

  // The developer's own next login brings the rules back over the table's. The sandbox opens
  // regions by the table alone, so it refuses the region whose new key cell is clear.
  server.ExpectRefusal(1103);
  player.Restart();
  player.EnterIsland();
  EXPECT_EQ(GroundLockCfg::Instance().GetCfgDataById(100000, kWest)->LockParam,
            keys.front().UnlockValue);
}

// A developer's switch asks the server for the island each time, and the answer brings back the
// rules saved for it: home's rules are the ground-lock table's again once the developer sails home.
TEST_F(DesignerJourney, SailingHomeBringsBackTheRulesSavedForIt) {
  EnterEditMode(true);
  OpenTools();
  const WorldLockController::KeyPoint key = SaveAKeyCellForTheWest();
  ASSERT_NE(GroundLockCfg::Instance().GetCfgDataById(100000, kWest)->LockParam, key.UnlockValue);
  player.Tap("dialog_edit/normalBackBtn");
  player.WaitUntilGone("dialog_edit");
  server.SetLevel(3);
  player.Sync();
  player.WaitUntilQuiet();

  Sail("InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[0]/Btn");
  EXPECT_EQ(server.Profile()->instanceId, 102001);

  // Home then opens the west by its new key cell, which the sandbox, going by the table alone,
  // refuses.
  server.ExpectRefusal(1103);
  server.Forget();
  Sail("InstanceEntryView/GoHomeButton");
  EXPECT_EQ(server.Only<protos::SwitchInstanceReqData_C>()->instanceId, 100000);
  EXPECT_EQ(GroundLockCfg::Instance().GetCfgDataById(100000, kWest)->LockParam, key.UnlockValue);
  const auto keys = WorldLockController::Instance().GetKeyPointByZoneId(100000, kWest);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys.front().UnlockValue, key.UnlockValue);
}

// The catalogue lists the designers' buildings by tag (the third tag's ten decorations, the
// birdhouse and the name board among them); its last tab holds those added by hand.
TEST_F(DesignerJourney, TheCatalogueListsEachTagsBuildingsAndThoseAddedByHand) {
  EnterEditMode(true);
  player.Tap("OffLineModeBtn");
  player.WaitFor("allitem_edit_panel");
  player.Wait(0.6);
  EXPECT_TRUE(player.Sees("TextMode"));
  EXPECT_EQ(player.Reads("offlineBack/*[0]/*[0]"), "115");
  EXPECT_EQ(player.Count("offlineBuildList/Viewport/Content/*"), 0);
  player.Tap("offlineFront/*[2]/*[0]");
  EXPECT_TRUE(player.SeesText("数据加载中...10"));
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  EXPECT_EQ(player.Count("offlineBuildList/Viewport/Content/*"), 10);
  EXPECT_TRUE(player.Sees("offlineFront/*[2]/1"));
  player.Shot("developer catalogue");
  // A building put down from the catalogue leaves the catalogue as it was.
  PullOutOfTheList(player, "offlineBuildList/Viewport/Content/*[0]", island::kMeadow);
  TapWhenShown(player, "Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(0.5);
  EXPECT_EQ(player.Count("offlineBuildList/Viewport/Content/*"), 10);

  // The search finds the scarecrow under the decorations' tag; an empty tab says nothing.
  player.Tap("offlineFront/*[0]/*[0]");
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
  Fill("ItemInputId", std::to_string(kScarecrowCid));
  player.Tap("FindBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  EXPECT_TRUE(player.Sees("offlineFront/*[2]/1"));

  player.Tap("ItemInputId");
  player.PressKey(Key::End);
  player.PressKey(Key::Backspace, 6);
  player.Type("830101");
  player.Tap("AddBtn");
  EXPECT_EQ(player.Count("offlineBuildList/Viewport/Content/*"), 1);
  player.Tap("AddBtn");
  EXPECT_TRUE(player.SeesText("发放物品已存在"));
}

// The copy button stands clear above what is carried, so that a lamp shows its head under it,
// and no lower than over a bench.
TEST_F(DesignerJourney, TheCopyButtonStandsAboveTheCarriedPicture) {
  constexpr Vec2i kLamp{28, 136};
  EnterEditMode(true);
  for (const Vec2i cell : {kLamp, island::kBench}) {
    player.Tap(cell);
    player.WaitFor("Cur_Btns/copyBtn");
    player.Wait(0.5);
    const Handle<Node> copy = player.Find("Cur_Btns/copyBtn");
    const Handle<Node> top = CursorBuilding::Current()->GetNode()->FindDeep("MountPoint");
    ASSERT_TRUE(top);
    const float lowerEdge = copy->Position().y - 0.55f * copy->WorldScale().y;
    EXPECT_GT(lowerEdge, top->Position().y) << cell.x << " " << cell.y;
    EXPECT_GE(copy->LocalPosition().y, 1.6f);
    if (cell == kLamp) player.Shot("a lamp carried under the copy button");
    player.Tap("Cur_Btns/recoveBtn");
    player.WaitUntilGone("Cur_Btns/copyBtn");
  }
}

// A copy towards a side waits until the building before it has been saved.
TEST_F(DesignerJourney, ACopyWaitsForTheLastSaveToComeBack) {
  EnterEditMode(true);
  player.Tap(island::kBench);
  player.WaitFor("Cur_Btns/copyBtn");
  player.Wait(0.5);
  server.Hold<protos::BuildMoreBuilding_C>();
  player.Tap("Cur_Btns/copyBtn");
  player.WaitFor("Cur_Btns/copyBtn/arrow/arrowLeftButton");
  player.Wait(0.5);
  const Vec3i copyAt = CursorBuilding::Current()->AnchorCell();
  player.Tap("Cur_Btns/copyBtn/arrow/arrowLeftButton");
  EXPECT_TRUE(player.SeesText("正在等待消息返回"));
  EXPECT_EQ(CursorBuilding::Current()->AnchorCell(), copyAt);
  EXPECT_EQ(World::Current()->GetBuildingId(copyAt), -1);
  server.Release();
  player.WaitUntilQuiet();
  player.Tap("Cur_Btns/copyBtn/arrow/arrowLeftButton");
  player.Wait(0.5);
  EXPECT_EQ(World::Current()->GetBuildingId(copyAt), kBenchCid);
}

// The building tool takes the catalogue's title away.
TEST_F(DesignerJourney, TheBuildingToolEndsTheCatalogue) {
  EnterEditMode(true);
  player.Tap("OffLineModeBtn");
  player.WaitFor("allitem_edit_panel");
  player.Wait(0.6);
  ASSERT_TRUE(player.Sees("TextMode"));
  player.Tap("dialog_edit/ModeBtns/changeBuildingModeBtn");
  player.Wait(0.6);
  player.Shot("the building tool pressed");
  EXPECT_FALSE(player.Sees("TextMode"));
}

// The beach stall's bird stops while the stall is carried, and moves again once it stands.
TEST_F(DesignerJourney, ACarriedBuildingsFigureHangsStill) {
  EnterEditMode(true);
  player.Tap("OffLineModeBtn");
  player.WaitFor("allitem_edit_panel");
  player.Wait(0.6);
  Fill("ItemInputId", std::to_string(kBeachStallCid));
  player.Tap("AddBtn");
  PullOutOfTheList(player, "offlineBuildList/Viewport/Content/*[0]", island::kMeadow);
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Shot("carried stall");
  const auto figures =
      CursorBuilding::Current()->GetNode()->GetAllInChildren<Skeleton>(Include::Inactive);
  ASSERT_FALSE(figures.empty());
  for (const auto& figure : figures) EXPECT_FALSE(figure->Enabled());
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  const auto stall =
      World::Current()->GetBuildingGameObject({island::kMeadow.x, island::kMeadow.y, 0});
  ASSERT_TRUE(stall);
  EXPECT_TRUE(stall->GetInChildren<Skeleton>()->Enabled());
}

}  // namespace
}  // namespace thornvale
