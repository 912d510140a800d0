/*
 * Checks the two windows of the level-up gift against the chest of the reward row they show. The
 * preview reads the row of the player's present level, while the gift view reads the one below it,
 * the level just left. The tests set the level, open a window, let frames pass and then look at
 * nodes by path; taking or closing the gift leads on to RewardView.
 */
#include "activities/level_gift/views/level_gift_preview.h"
#include "activities/level_gift/views/level_gift_view.h"
#include "engine/anim/animator.h"
#include "engine/widgets/layout_check.h"
#include "tables/AgeLevelUp.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class LevelGiftTest : public UiTest {
 protected:
  LevelGiftTest() {
    // The ids are levels, and a bar separates the rewards. The rows of 8, 9 and 10 hold one, two
    // and three rewards and show chests 1, 2 and 3; the row of 11 has none.
    ReplaceTable<AgeLevelUp_Data>(
        "id,LevelReward", {"8,0_1_100", "9,0_1_300|1_1503_2", "10,0_1_10|0_2_5|1_1504_1", "11,"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
  }

  // False for a missing node as well as a hidden one, and a node under an inactive parent counts
  // as hidden.
  bool Shows(const Ref<BaseUIView>& view, const std::string& path) {
    const Handle<Node> node = view->GetDict(path);
    return node && node->ActiveInTree();
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
};

TEST_F(LevelGiftTest, ThePreviewShowsTheChestOfItsLevelsRewardsAndNamesTheNextLevel) {
  const struct {
    int level;
    int box;
  } cases[] = {{8, 1}, {9, 2}, {10, 3}};
  for (const auto& step : cases) {
    users->self->Level = step.level;
    const auto view = OpenView<LevelGiftPreview>();
    Frames(2);
    for (int box = 1; box <= 3; ++box) {
      EXPECT_EQ(Shows(view, "gift_" + std::to_string(box)), box == step.box) << step.level;
    }
    EXPECT_TRUE(Shows(view, "gift_" + std::to_string(step.box) + "/lock"));
    EXPECT_NE(view->Find<Text>("tipText")->GetText().find(std::to_string(step.level + 1)),
              std::string::npos);
    EXPECT_EQ(FindLayoutFaults(view->gameobject), std::vector<std::string>());
    Picture("LevelGiftPreview" + std::to_string(step.box));
    Tap(view->Find("close"));
    EXPECT_FALSE(view->IsOpen());
  }
}

TEST_F(LevelGiftTest, TheGiftOfTheLevelJustLeftOpensItsChestAndThenRestsWithoutItsLocks) {
  // Level 10 shows row 9, two rewards with 300 first, hence chest 2 and the text 300.
  users->self->Level = 10;
  const auto view = OpenView<LevelGiftView>();
  Frames(1);
  EXPECT_TRUE(Shows(view, "gift_2"));
  EXPECT_EQ(view->Find<Text>("gift_2/bg_1/Text")->GetText(), "300");
  EXPECT_EQ(view->Find<Animator>("gift_2")->State(), "levelgift2box_open");
  EXPECT_TRUE(Shows(view, "gift_2/lock"));

  Wait(1);
  EXPECT_EQ(view->Find<Animator>("gift_2")->State(), "levelgift3box_ide");
  EXPECT_FALSE(Shows(view, "gift_2/lock"));
  EXPECT_FALSE(Shows(view, "gift_2/line_left"));
}

// The rewards show once, whether the player takes them or closes the gift.
TEST_F(LevelGiftTest, ItsRewardsShowOnceByTheButtonOrOnClosing) {
  users->self->Level = 9;
  for (const bool byButton : {true, false}) {
    const auto view = OpenView<LevelGiftView>();
    Frames(1);
    if (byButton) {
      Tap(view->Find("button"));
    } else {
      view->CloseView();
    }
    Frames(2);
    EXPECT_FALSE(view->IsOpen());
    EXPECT_TRUE(UIManager::Instance()->IsOpened("RewardView")) << byButton;
    // RewardView is closed by name so that the next round starts without it; two frames later it
    // must not have come back.
    UIManager::Instance()->CloseView("RewardView");
    Frames(2);
    EXPECT_FALSE(UIManager::Instance()->IsOpened("RewardView")) << byButton;
  }
}

// A level whose row has no gift shows no chest, and leaves the texts as they were.
TEST_F(LevelGiftTest, ALevelWithoutAGiftShowsNoChest) {
  // Level 12 reads row 11, whose rewards are empty.
  users->self->Level = 12;
  const auto view = OpenView<LevelGiftView>();
  Frames(1);
  for (const char* box : {"gift_1", "gift_2", "gift_3"}) EXPECT_FALSE(Shows(view, box)) << box;
  view->CloseView();
  Frames(2);
  UIManager::Instance()->CloseView("RewardView");
}

}  // namespace
}  // namespace thornvale
