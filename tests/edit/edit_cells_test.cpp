#include "core/event_system.h"
#include "edit/views/panel_remove_one_building.h"
#include "edit/views/scroll_item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/resources/resources_service.h"
#include "tables/Ground.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kMill = 807101;
constexpr int kCabin = 830101;

using EditCells = UiTest;

Handle<Node> Spawn(const char* path) {
  return Injected<IResourcesService>()->SpawnAsset(path, Game::UI()->PendNode());
}

// A catalogue cell names its kind's details, and a tap shows them over the cell and hides them.
TEST_F(EditCells, ACatalogueCellShowsItsDetailsAtATapAndHidesThemAtTheNext) {
  const Handle<Node> cell = Spawn(scrollItemEdit::kPath);
  auto mill = MakeRef<Ground_tile>();
  mill->ID = kMill;
  mill->InformationDetails = "Feed mill, 2 by 2";
  cell->GetOrAdd<scrollItemEdit>()->Init(nullptr, Game::UI()->PendNode(), mill, {}, true);
  Frames(2);
  EXPECT_EQ(cell->FindDeep<Text>("ownedNum")->GetText(), "Feed mill, 2 by 2");
  EXPECT_FALSE(cell->FindDeep("mDetailTextBg")->ActiveInTree());

  Tap(cell->FindDeep("Image"));
  EXPECT_TRUE(cell->FindDeep("mDetailText")->ActiveInTree());
  EXPECT_EQ(cell->FindDeep<Text>("mDetailText")->GetText(), "Feed mill, 2 by 2");
  Tap(cell->FindDeep("Image"));
  EXPECT_FALSE(cell->FindDeep("mDetailTextBg")->ActiveInTree());
}

// A list cell that names its kind shows the name where the count would stand.
TEST_F(EditCells, ANamedCellShowsItsKindsName) {
  const Handle<Node> cell = Spawn(scrollItem::kPath);
  const auto cabin = Ground_tile::Get(kCabin);
  ASSERT_TRUE(cabin);
  cell->GetOrAdd<scrollItem>()->Init(nullptr, Game::UI()->PendNode(), cabin, {}, true);
  Frames(2);
  EXPECT_EQ(cell->FindDeep<Text>("ownedNum")->GetText(), "Cabin");
  EXPECT_EQ(cell->FindDeep<Image>("Image")->color.a, 1);
}

// The removal panel forwards its button, which the cursor greys while the building may not stand.
TEST_F(EditCells, TheRemovalPanelForwardsItsButtonAndFollowsThePlacementTest) {
  const Handle<Node> node = Spawn("Prefab/UI/EditView/panel_removeOneBuilding");
  const Handle<panel_removeOneBuilding> panel = node->GetOrAdd<panel_removeOneBuilding>();
  int removed = 0;
  panel->SetCallBack({kNoOwner, [&removed] { ++removed; }});
  panel->BindAllEvent();
  Frames(2);
  Tap(node->FindDeep("removeBtn"));
  EXPECT_EQ(removed, 1);

  EventSystem::Instance().Dispatch(LocalMessageType::OnEditOneBuildingCanfirmBtnCanClickState,
                                   false);
  EXPECT_FALSE(node->FindDeep<Button>("removeBtn")->interactable);
  Tap(node->FindDeep("removeBtn"));
  EXPECT_EQ(removed, 1);
}

}  // namespace
}  // namespace thornvale
