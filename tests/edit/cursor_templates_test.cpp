#include "engine/render/sprite_renderer.h"
#include "services/resources/resources_service.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using CursorTemplates = UiTest;

// Every footprint of the sample buildings has a cursor, and what the cursor shows besides loads.
TEST_F(CursorTemplates, LoadForEveryFootprintAndPart) {
  for (const char* path : {"Prefab/Cursor/cursor11Building", "Prefab/Cursor/cursor22Building",
                           "Prefab/Cursor/cursor23Building", "Prefab/Cursor/cursor32Building",
                           "Prefab/Cursor/cursor33Building", "Prefab/Cursor/cursorBuildingBtns",
                           "Prefab/cursorBuilding/FarmGuideArrow",
                           "Prefab/Curve/CursorBuildingCurve", "Prefab/Curve/BuildingFallCure"}) {
    EXPECT_TRUE(Injected<IResourcesService>()->SpawnAsset(path)) << path;
  }
  for (const char* button : {"confirmBtn", "recoveBtn", "turnBtn", "removeBtn",
                             "copyBtn/arrow/arrowLeftButton", "copyBtn/arrow/arrowDownButton"}) {
    EXPECT_TRUE(
        Injected<IResourcesService>()->SpawnAsset("Prefab/Cursor/cursorBuildingBtns")->Find(button))
        << button;
  }
}

// The guide's arrow over the confirm button bobs from two units up down to one, again and again,
// drawn among the interface's pictures.
TEST_F(CursorTemplates, TheGuidesArrowBobsOverTheConfirmButton) {
  const auto arrow =
      Injected<IResourcesService>()->SpawnAsset("Prefab/cursorBuilding/FarmGuideArrow");
  ASSERT_TRUE(arrow);
  Frames(2);
  EXPECT_NEAR(arrow->LocalPosition().y, 2, 0.05f);
  EXPECT_EQ(arrow->Find("arrow")->Get<SpriteRenderer>()->sortingLayer, "UI");
  Wait(0.75f);
  const float halfway = arrow->LocalPosition().y;
  EXPECT_LT(halfway, 2);
  EXPECT_GT(halfway, 1);
  Wait(0.8f);
  EXPECT_GT(arrow->LocalPosition().y, halfway) << "the bob starts again from the top";
}

}  // namespace
}  // namespace thornvale
