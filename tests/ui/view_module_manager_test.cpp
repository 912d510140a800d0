/*
 * Checks the older view manager and a helper that reads building costs. Two empty views,
 * registered by class, show how opening, closing and exclusion switch their hosts; the canvas test
 * renames and destroys nodes to steer the lookup by name; the last test swaps in table rows and
 * changes what the player holds.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "player/item_data_module.h"
#include "tables/BuildUpdate.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/base_ui_view.h"
#include "ui/view_module_manager.h"
#include "ui/view_tools.h"

namespace thornvale {
namespace {

// A view with nothing of its own; the manager knows it by its class's name.
struct Stand : BaseUIView {
  ViewLayer GetLayer() const override { return ViewLayer::Blocker; }
  void InitUI() override {}
  void onOpen(const Payload&) override {}
};
struct Shelf : Stand {};
struct Cart : Stand {};

class OlderViewManager : public UiTest {
 protected:
  // The manager is one shared instance, so each test hands it a fresh root before it registers or
  // looks up anything.
  OlderViewManager() { manager.setUIRoot(Node::Create("Root"), {}); }

  static bool Runs(const Ref<BaseUIView>& view) {
    return view->gameobject->Get<ComponentViewHost>()->Enabled();
  }

  ViewModuleManager& manager = ViewModuleManager::Instance();
};

TEST_F(OlderViewManager, AComponentViewIsOnWhileOpenAndClosesItsRivalOfTheGroup) {
  // The first argument ties the host to the view's state: Shelf's host is off until the view
  // opens. Cart passes false, and its host runs from registration on, even after closing.
  const Ref<Shelf> shelf = manager.registerViewModule<Shelf>(true, MutexType::MUTEX_ONE);
  const Ref<Cart> cart = manager.registerViewModule<Cart>(false, MutexType::MUTEX_ONE);
  // A class can be registered once; a different flag and group do not make it another view.
  EXPECT_THROW(manager.registerViewModule<Shelf>(false, MutexType::NONE_MUTEX),
               std::invalid_argument);
  EXPECT_FALSE(Runs(shelf));
  EXPECT_TRUE(Runs(cart));

  manager.openView("Shelf");
  EXPECT_TRUE(manager.isOpened("Shelf"));
  EXPECT_TRUE(Runs(shelf));
  // Both views are in MUTEX_ONE, so opening the second closes the first without a call to
  // closeView.
  manager.openView("Cart");
  EXPECT_FALSE(manager.isOpened("Shelf"));
  EXPECT_FALSE(Runs(shelf));
  EXPECT_TRUE(manager.isOpened("Cart"));
  manager.closeView("Cart");
  EXPECT_FALSE(manager.isOpened("Cart"));
  EXPECT_TRUE(Runs(cart));
  EXPECT_EQ(manager.getViewLayer(*MakeRef<Shelf>()), ViewLayer::Blocker);
}

TEST_F(OlderViewManager, ACanvasNodeWithoutACanvasGetsTheBattlesAndNoNodeIsAnError) {
  const Handle<Canvas> usual = manager.m_UICanvas();
  // Takes the first canvas out of the lookup by name, so the bare node made next is the one found.
  usual->GetNode()->name = "Elsewhere";
  const Handle<Node> bare = Node::Create("UICanvas");
  const Handle<Canvas> battle = manager.m_UICanvas();
  ASSERT_TRUE(battle);
  EXPECT_NE(battle, usual);
  EXPECT_EQ(battle->GetNode()->LocalScale(), Vec3(1));
  EXPECT_EQ(battle->GetNode()->LocalPosition(), Vec3(0));
  EXPECT_EQ(manager.m_UICanvas(), battle);
  // Destroyed at once, so the next lookup finds no node of that name. The renamed canvas still
  // exists but does not stand in.
  bare->DestroyNow();
  EXPECT_THROW(manager.m_UICanvas(), std::runtime_error);
}

TEST_F(OlderViewManager, ABuildingMayGoUpWhenEveryItemOfItsNextLevelIsHeld) {
  // A row's ID is the building's number followed by the level: 801101 at level 1 reads 8011011,
  // which asks for two of item 1503.
  ReplaceTable<BuildUpdate_data>("ID,StuffList",
                                 {"8011011,1_1503_2|0_1_50", "8011012,0", "8011013, "});
  StartDataModules();
  const Injected<IItemDataModule> items;
  items->setItemNumById(1503, 1);
  EXPECT_FALSE(ViewTools::IsUpLevel(801101, 1));
  items->setItemNumById(1503, 2);
  EXPECT_TRUE(ViewTools::IsUpLevel(801101, 1));
  // Levels 2 and 3 have rows without a usable list and level 4 has no row; each counts as not
  // allowed.
  for (const int level : {2, 3, 4}) EXPECT_FALSE(ViewTools::IsUpLevel(801101, level)) << level;
}

}  // namespace
}  // namespace thornvale
