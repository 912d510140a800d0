/*
 * Opens the tips view twice over, to show that a tap outside its button leaves it open, and that
 * each confirmation adds one to the player's count.
 */
#include "tasks/views/gameplay_tips.h"

#include "engine/widgets/layout_check.h"
#include "player/user_data_module.h"
#include "tests/support/fake_users.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using GameplayTipsTest = UiTest;

TEST_F(GameplayTipsTest, OnlyItsButtonClosesItAndCountsForThatPlayer) {
  // The fake user is registered before the view opens, so that the test can switch players through
  // it.
  const auto users = MakeRef<FakeUsers>();
  Container::Current().RegisterInstance<IUserDataModule>(users);

  for (int confirmed = 1; confirmed <= 2; ++confirmed) {
    const auto view = OpenView<GameplayTips>();
    Tap({20, 20});
    ASSERT_TRUE(view->IsOpen());
    EXPECT_EQ(FindLayoutFaults(view->gameobject), std::vector<std::string>());
    Picture("GameplayTips");

    Tap(view->Find("READYBut"));
    EXPECT_FALSE(view->IsOpen());
    EXPECT_EQ(GameplayTips::ConfirmCount(), confirmed);
  }

  // Another uid starts from 0, so the two confirmations belong to the first player alone.
  users->self->Uid = 2;
  EXPECT_EQ(GameplayTips::ConfirmCount(), 0);
}

}  // namespace
}  // namespace thornvale
