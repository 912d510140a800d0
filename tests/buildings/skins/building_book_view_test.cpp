/*
 * Opens the book page of a building that has one and of an id that has none, then closes it by its
 * button.
 */
#include "buildings/skins/views/building_book_view.h"

#include "engine/widgets/layout_check.h"
#include "tables/BuildingLock.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using BuildingBookViewTest = UiTest;

constexpr int kTower = 842101;

TEST_F(BuildingBookViewTest, ABuildingWithAPageShowsItsTextsAndItsButtonClosesIt) {
  BuildingBookView::OpenBook(kTower + 1);  // No page.
  EXPECT_FALSE(Game::UI()->IsOpened("BuildingBookView"));

  BuildingBookView::OpenBook(kTower);
  const auto view = FindOpenView<BuildingBookView>();
  ASSERT_TRUE(view);
  const auto row = BuildingLock_book::Get(kTower);
  // The expected texts come from the same row and localization, so new wording in the table does
  // not break the test.
  EXPECT_EQ(view->Find<Text>("TileText")->GetText(), Game::Localize(row->bookTile));
  EXPECT_EQ(view->Find<Text>("ContentText2")->GetText(), Game::Localize(row->bookContent2));
  EXPECT_EQ(FindLayoutFaults(view->gameobject), std::vector<std::string>());
  Picture("BuildingBookView");
  Tap(view->Find("closeButton"));
  // Gives the view time to close before it is looked up again.
  Wait(1);
  EXPECT_FALSE(Game::UI()->IsOpened("BuildingBookView"));
}

}  // namespace
}  // namespace thornvale
