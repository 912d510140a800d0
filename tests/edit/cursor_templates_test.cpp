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

}  // namespace
}  // namespace thornvale
