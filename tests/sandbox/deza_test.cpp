#include <gtest/gtest.h>

#include "protos/deza.h"
#include "sandbox/activities.h"
#include "sandbox/deza.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int kDeza = 57;
constexpr int kFirstStage = 5711;
constexpr int kSecondStage = 5712;

class DezaSandbox : public ::testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [](Player& player) { thornvale::RunAlone(player, kDeza, 5799); });
  }
  engine::Ref<protos::ActivityDezaData> Record() {
    return ReplyOf<protos::GetDezaTask_S>(client.Ask(protos::GetDezaTask_C{}))->dezaData;
  }
  int ClaimStage(int id) {
    protos::GetDezaStageReward_C claim;
    claim.giftId = id;
    return client.Ask(claim)->state;
  }
  // Plants wheat as often as asked, each planting a step of the planting grid.
  void Plant(int times) {
    server.Arrange(client.uid, [times](Player& player) {
      for (int i = 0; i < times; ++i) player.Raise(CropPlanted{1001});
    });
  }
};

TEST_F(DezaSandbox, DealsEachGridItsFirstTaskAndCountsItsSteps) {
  const auto record = Record();
  ASSERT_EQ(record->dezaTaskBean.size(), 3u);
  EXPECT_EQ(record->dezaTaskBean[0]->taskId, 57101);
  EXPECT_EQ(record->dezaTaskBean[0]->needNum, 2);
  EXPECT_EQ(record->groupId, 5701);
  EXPECT_EQ(record->endTime, kNow + 7 * kDayMs);
  EXPECT_EQ(record->taskRefreshTime, kNow - 1000 + kDayMs);

  Plant(2);
  const auto after = Record();
  EXPECT_EQ(after->curPoint, 10);
  EXPECT_EQ(after->todayTaskNum, 1);
  EXPECT_EQ(after->dezaTaskBean[0]->taskId, 57102);
  EXPECT_EQ(after->dezaTaskBean[0]->curNum, 0);
}

TEST_F(DezaSandbox, PaysAStageOnceAndOnlyWhenItsScoreIsReached) {
  EXPECT_EQ(ClaimStage(kFirstStage), kNotReady);
  Plant(2);
  EXPECT_EQ(ClaimStage(kFirstStage), 0);
  EXPECT_EQ(ClaimStage(kFirstStage), kNotReady);
  EXPECT_EQ(ClaimStage(kSecondStage), kNotReady);
  EXPECT_EQ(Record()->alreadyGetIdList, std::vector<int>{kFirstStage});
}

TEST_F(DezaSandbox, OpensTheBoxOnceEveryGridIsDoneAndRefusesASecond) {
  EXPECT_EQ(client.Ask(protos::GetDezaBoxReward_C{})->state, kNotReady);
  Record();
  server.Arrange(client.uid, [](Player& player) {
    for (auto& [gridId, grid] : player.Part<DezaRun>().grids) grid->gridState = 2;
  });
  const auto opened = client.Ask(protos::GetDezaBoxReward_C{});
  ASSERT_EQ(opened->state, 0);
  EXPECT_EQ(ReplyOf<protos::GetDezaBoxReward_S>(opened)->boxState, 2);
  EXPECT_EQ(client.Ask(protos::GetDezaBoxReward_C{})->state, kNotReady);
  EXPECT_EQ(Record()->boxState, 2);
}

// The period's last task closes the grids whose tasks still run, until the next period.
TEST_F(DezaSandbox, ThePeriodsLastTaskClosesEveryGrid) {
  Plant(6);
  server.Arrange(client.uid, [](Player& player) {
    player.Raise(CropReaped{1001, 2});
    player.Raise(OrderFilled{1});
  });
  const auto record = Record();
  EXPECT_EQ(record->todayTaskNum, 4);
  for (const auto& grid : record->dezaTaskBean) EXPECT_EQ(grid->gridState, 2) << grid->gridId;
  EXPECT_EQ(record->dezaTaskBean[1]->taskId, 57202);
}

}  // namespace
}  // namespace sandbox
