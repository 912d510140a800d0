/*
 * Checks which level rewards of the fund can be taken, for the free and the paid column, as
 * records arrive. The fixture writes its own rows, puts the account at level 4 and the era at 5,
 * and the tests feed records through ToUpdateData() with Send(). Later records add to what the
 * module holds, so the order of the Send() calls in a test matters.
 */
#include "activities/level_fund/level_fund_data_module.h"

#include "core/game_app.h"
#include "protos/envelope.h"
#include "protos/offer_records.h"
#include "tables/LevelFund.h"
#include "tables/Unlock.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using enum LevelFundStatus;

class LevelFundTest : public UiTest {
 protected:
  LevelFundTest() {
    // The config's type 2 is the variant in force until a record names another known one.
    ReplaceTable<LevelFund_Config>("id,PurchaseID,Type", {"1,811,2"});
    // Variant 2 stands in level order but for its last row; variant 1 has one row of its own.
    ReplaceTable<LevelFund_Data>(
        "id,Level,NormalReward,PayReward,PayType",
        {"1,2,0_1_500,0_2_60,2", "2,4,0_1_800,0_2_80,2", "3,6,0_1_900,0_2_90,2",
         "4,3,0_1_100,0_2_10,2", "5,2,0_1_1,0_2_1,1"});
    ReplaceTable<Unlock_Data>("ID,Type,Level", {"134,1,5"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
    fund = GameApp::Resolve<LevelFundDataModuleImpl>();
    SetLevels(4, 5);
  }

  // ExpLevel decides which rows are reached; Level is compared with the unlock row's 5 to decide
  // whether the unbought fund is listed.
  void SetLevels(int account, int era) {
    users->self->ExpLevel = account;
    users->self->Level = era;
  }
  // The two lists hold the levels whose rewards were taken, not row ids.
  void Send(bool isPay, std::vector<int> normal, std::vector<int> paid, int payType = 2,
            bool login = false) {
    auto bean = MakeRef<protos::LevelFundBean>();
    bean->isPay = isPay;
    bean->alreadyNormal = std::move(normal);
    bean->alreadyPay = std::move(paid);
    bean->payType = payType;
    protos::Updates updates;
    updates.LevelFundBean = bean;
    fund->ToUpdateData(0, updates, login, nullptr);
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
  Ref<LevelFundDataModuleImpl> fund;
};

TEST_F(LevelFundTest, BeforeAnyRecordReachedFreeRewardsWaitAndPaidOnesAreLocked) {
  EXPECT_EQ(fund->GetStatus(2, false), CanReceive);
  EXPECT_EQ(fund->GetStatus(2, true), Lock);
  EXPECT_EQ(fund->GetStatus(6, false), Lock);
  EXPECT_TRUE(fund->IsHaveReceiveRewards());
  // Levels 2 and 4 are reached; the walk stops at 6, so the lower 3 behind it is not counted.
  EXPECT_EQ(fund->GetCanReceiveCount(), 2);
  EXPECT_FALSE(fund->TryReceiveOnce(2, true));
  EXPECT_FALSE(fund->TryReceiveOnce(6, false));
}

TEST_F(LevelFundTest, TheFundBoughtFreesThePaidRewardsOfTheLevelsReached) {
  Send(true, {2}, {});
  const struct {
    int index;
    bool isPay;
    LevelFundStatus status;
  } cases[] = {{2, false, AlreadyReceive}, {2, true, CanReceive}, {4, false, CanReceive},
               {4, true, CanReceive},      {6, true, Lock},       {6, false, Lock}};
  for (const auto& c : cases) EXPECT_EQ(fund->GetStatus(c.index, c.isPay), c.status) << c.index;
  // The paid reward of level 2 and both of level 4.
  EXPECT_EQ(fund->GetCanReceiveCount(), 3);
  // A later record without the mark keeps the fund bought, and a level taken twice stays taken.
  Send(false, {2}, {2});
  EXPECT_TRUE(fund->IsPay());
  EXPECT_EQ(fund->GetStatus(2, true), AlreadyReceive);
  // Both rewards of level 2 are gone, which leaves the two of level 4.
  EXPECT_EQ(fund->GetCanReceiveCount(), 2);
  // A level above the one drawn is locked though the record holds it.
  EXPECT_EQ(fund->GetStatus(2, 1, false), Lock);
}

TEST_F(LevelFundTest, TheRecordedVariantOneTakesItsOwnRowsWhateverTheConfigSays) {
  EXPECT_EQ(fund->LevelFundDatas().size(), 4u);
  Send(false, {}, {}, 1);
  EXPECT_EQ(fund->PayType(), 1);
  ASSERT_EQ(fund->LevelFundDatas().size(), 1u);
  EXPECT_EQ(fund->LevelFundDatas().front()->id, 5);
  // Variant 3 is not a known one, so the config's 2 applies again.
  Send(false, {}, {}, 3);
  EXPECT_EQ(fund->PayType(), 2);
}

TEST_F(LevelFundTest, NoRewardIsLeftOnceEveryRowsTwoRewardsAreTaken) {
  // At account level 10 all four rows are reached, also the level 3 row that stands behind 6.
  SetLevels(10, 5);
  Send(true, {2, 3, 4, 6}, {2, 3, 4});
  EXPECT_TRUE(fund->IsHaveReceiveRewards());
  EXPECT_TRUE(fund->IsOpen(0));
  // The free levels taken before are not repeated here, yet they stay taken: this record adds the
  // last paid one, 6.
  Send(true, {}, {6});
  EXPECT_FALSE(fund->IsHaveReceiveRewards());
  EXPECT_EQ(fund->GetCanReceiveCount(), 0);
  EXPECT_FALSE(fund->TryReceiveAll());
  EXPECT_FALSE(fund->IsOpen(0));
}

TEST_F(LevelFundTest, TheHubListsTheFundOnSaleFromItsEraLevelAndAfterwardsWhileRewardsAreLeft) {
  EXPECT_TRUE(fund->IsOpen(0));
  SetLevels(4, 4);
  EXPECT_FALSE(fund->IsOpen(0));
  SetLevels(4, 5);
  Send(true, {}, {}, 2, true);
  EXPECT_TRUE(fund->IsOpen(0));
  EXPECT_TRUE(fund->HaveRed(0));
  // Clearing forgets the purchase, so level 2's paid reward is locked again.
  fund->ClearAllData(false);
  EXPECT_FALSE(fund->IsPay());
  EXPECT_EQ(fund->GetStatus(2, true), Lock);
}

}  // namespace
}  // namespace thornvale
