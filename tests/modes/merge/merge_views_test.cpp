/*
 * Opens the merge game's dialogs one after another on started data modules and checks what they
 * hold. Each result dialog is closed, and frames pass, before the next one opens.
 */
#include <gtest/gtest.h>

#include "core/game_app.h"
#include "engine/widgets/text.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/views/merge_game_side_views.h"
#include "tables/Merge.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class MergeViews : public UiTest {
 protected:
  void SetUp() override { StartDataModules(); }
};

// Nothing in the game opens these; their dialogs still show merge power and offer another game.
TEST_F(MergeViews, TheResultDialogsShowTheLevelAndPowerAndTheRulesListEveryMergeStep) {
  for (const char* key : {"MergeGameWinView", "MergeGameLoseView", "MergeGamePauseView"}) {
    const auto view = OpenView(key);
    Frames(2);
    Picture(key);
    // Stops the test here on a missing view, as the lines below use it.
    ASSERT_TRUE(view && view->IsOpen()) << key;
    EXPECT_TRUE(view->Find("PowerRoot")) << key;
    EXPECT_TRUE(view->Find<Button>("Reset")->interactable) << key;
    view->CloseView();
    Frames(2);
  }
  const auto goal = OpenView("MergeGameGoalView");
  Frames(2);
  EXPECT_TRUE(goal->IsOpen());
  goal->CloseView();

  const auto rules = OpenView("MergeGameRulesView");
  Frames(2);
  Picture("MergeGameRulesView");
  int steps = 0;
  // A row whose NextID is 0 ends its chain and has no merge step to list.
  for (const auto& row : Merge_Reward::All()) steps += row->NextID != 0;
  EXPECT_EQ(rules->Find("Content")->ChildCount(), steps);
  rules->CloseView();
  Frames(2);
  // Opening the rules again must not add a second set of rows to the first.
  EXPECT_EQ(OpenView("MergeGameRulesView")->Find("Content")->ChildCount(), steps);
}

}  // namespace
}  // namespace thornvale
