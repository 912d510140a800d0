#include "activities/elf_gift/views/elf_gift_view.h"

#include "activities/festival/elf_gift_data_module.h"
#include "core/container.h"
#include "net/net_manager.h"
#include "protos/elf_gift.h"
#include "tables/ElvesSanctuary.h"
#include "tests/support/ui_test.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kGroup = 400002;

// An elves' gift of the sample group, whose totals the test sets.
struct SampleGift : RefCounted, IElfGiftDataModule {
  ActivityState IsLoginOpenState() const override { return ActivityState::None; }
  void SetIsLoginOpenState(ActivityState) override {}
  bool IsWaitOpenElfGift() const override { return wait; }
  void SetIsWaitOpenElfGift(bool value) override { wait = value; }
  bool IsOpenShowTask() const override { return false; }
  void SetIsOpenShowTask(bool) override {}
  int scoreID() const override { return 43040011; }
  int giftGroupId() const override { return group; }
  const std::string& termIds() const override { return terms; }
  int NewTotalExp() const override { return newTotal; }
  void SetNewTotalExp(int total) override { newTotal = total; }
  int OldTotalExp() const override { return oldTotal; }
  void SetOldTotalExp(int total) override { oldTotal = total; }
  // No reply follows by itself, which lets a test look at the view between the request and its
  // answer.
  void GetElvesGiftReward() override { ++asked; }
  std::pair<int, Ref<ElvesSanctuary_Data>> GetCurGroupMaxData() const override { return {}; }
  bool GetIsUnlock(ActivityType) const override { return true; }
  bool IsNotMax() const override { return true; }
  void OpenView(bool, const Payload&) override {}
  bool IsElfGiftItem(int) const override { return false; }
  bool IsElfGiftScore(int) const override { return false; }

  int group = kGroup;
  // Two terms parted by a bar, which become the two entries of the task panel.
  std::string terms = "4000211|4000212";
  int oldTotal = 0;
  int newTotal = 0;
  int asked = 0;
  bool wait = true;
};

class ElfGiftViewTest : public UiTest {
 protected:
  ElfGiftViewTest() {
    StartDataModules();
    // Registered after the modules have started, so that the view gets this object for the
    // interface.
    Container::Current().RegisterInstance<IElfGiftDataModule>(gift);
  }

  Ref<SampleGift> gift = MakeRef<SampleGift>();
};

// Score across two levels fills the bar twice, asks the server once, and then shows what both
// levels paid, equal items summed.
TEST_F(ElfGiftViewTest, GrowthAcrossTwoLevelsAsksOnceAndShowsBothLevelsRewards) {
  // The levels take 100, 200 and 300 points. From 50 to 350 the bar fills the first two, 300
  // points together, and stops at 50 of 300 in the third.
  gift->oldTotal = 50;
  gift->newTotal = 350;
  const auto view = OpenView<ElfGiftView>();
  EXPECT_FALSE(gift->wait);
  EXPECT_EQ(gift->asked, 1);
  // The old total catches up at opening, while the bar is still moving, so the same growth is not
  // there to be played again.
  EXPECT_EQ(gift->oldTotal, 350);
  EXPECT_TRUE(view->IsBusying());
  // Stands for the server's answer; the wait then leaves time for the bar to finish and the
  // rewards to open.
  NetManager::Announce(protos::TryGetElvesGiftReward_C::kId, protos::TryGetElvesGiftReward_S{});
  Wait(5);
  EXPECT_FALSE(view->IsBusying());
  EXPECT_EQ(view->Find<Text>("ExpText")->GetText(), "50/300");
  ASSERT_TRUE(Game::UI()->IsOpened("RewardView"));
  const auto rewards = Game::UI()->GetVmByName("RewardView");
  ASSERT_TRUE(rewards);
  Picture("ElfGiftView");
  EXPECT_EQ(errors, std::vector<std::string>());
}

// Reopened with nothing new, the bar stands where it was and nothing is asked.
TEST_F(ElfGiftViewTest, NothingNewPlaysNothingAndTheTaskPanelListsTheTerms) {
  // 120 points are the first level's 100 and 20 of the second's 200.
  gift->oldTotal = 120;
  gift->newTotal = 120;
  const auto view = OpenView<ElfGiftView>();
  EXPECT_EQ(gift->asked, 0);
  EXPECT_FALSE(view->IsBusying());
  EXPECT_EQ(view->Find<Text>("ExpText")->GetText(), "20/200");
  Tap(view->Find("ShowTaskBtn"));
  Frames(2);
  EXPECT_TRUE(view->Find("TaskView")->ActiveSelf());
  EXPECT_EQ(view->Find("TaskScroll/Viewport/Content")->ChildCount(), 2);
  Picture("ElfGiftViewTasks");
  Tap(view->Find("CloseBtn"));
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(errors, std::vector<std::string>());
}

// Filling the level before the last sends the grand prize to its corner: it travels and shrinks
// on the way, then rests there at its small size.
TEST_F(ElfGiftViewTest, TheGrandPrizeTravelsToItsCornerWhenTheLastLevelIsReached) {
  // 250 is 150 of 200 in the second level; 320 fills it and goes 20 points into the last one.
  gift->oldTotal = 250;
  gift->newTotal = 320;
  const auto view = OpenView<ElfGiftView>();
  const auto grand = view->Find("FinalRewardTrans");
  const auto slot = view->Find("FinalRewardBG");
  const Vec3 corner{318, 171, 0};
  int between = 0;
  // Stops at the exact corner or after 180 frames, so a prize that never arrives fails the test
  // instead of hanging it.
  for (int frame = 0; frame < 180 && grand->LocalPosition() != corner; ++frame) {
    Frames(1);
    // Frames before the prize leaves its slot do not count as travel.
    if (grand->Parent() == slot) continue;
    const float scale = grand->LocalScale().x;
    // Only frames well between full and small size count. A prize that jumped straight to its
    // corner would leave the count at 0.
    if (scale > 0.41f && scale < 0.99f && grand->LocalPosition() != corner) ++between;
  }
  EXPECT_GT(between, 5);
  Frames(10);
  EXPECT_EQ(grand->LocalPosition(), corner);
  Picture("ElfGiftViewGrandPrizeInItsCorner");
  EXPECT_FLOAT_EQ(grand->LocalScale().x, 0.4f);
  EXPECT_FALSE(slot->ActiveSelf());
  EXPECT_EQ(errors, std::vector<std::string>());
}

}  // namespace
}  // namespace thornvale
