/*
 * Checks the prosperity fund's cell: how far the score has come towards the next node, and how
 * synced records change the reward marks and announce a purchase. FundAt builds a cell from rows
 * and a first full sync, and the tests then read it or sync it further.
 */
#include <gtest/gtest.h>

#include "core/event_system.h"
#include "protos/offer_records.h"
#include "social/prosperity/prosperity_fund_data.h"
#include "tables/Prosperity.h"

namespace thornvale {
namespace {

// Rows get the ids 1, 2, 3 and so on in the order of the thresholds, which the marks below refer
// to. The sync comes last, once the rows are in.
Ref<ProsperityFundCell> FundAt(std::vector<int> thresholds, int score) {
  auto cell = MakeRef<ProsperityFundCell>(0);
  int id = 0;
  for (const int threshold : thresholds) {
    auto row = MakeRef<Prosperity_Fund>();
    row->id = ++id;
    row->ProsperityValue = threshold;
    cell->FillTab(row);
  }
  protos::ProsperFundBean bean;
  bean.prosperNum = score;
  cell->SyncMsgFundBean(bean, true);
  return cell;
}

struct Progress {
  std::vector<int> thresholds;
  int score;
  float fraction;
};

class FundProgress : public testing::TestWithParam<Progress> {};

TEST_P(FundProgress, IsTheWayFromTheLastNodeReachedToTheNext) {
  const Progress& c = GetParam();
  EXPECT_FLOAT_EQ(FundAt(c.thresholds, c.score)->GetNextNeedProgress(), c.fraction);
}

// A score of 150 between 100 and 200 is 50 of 100, so 0.5. The progress is 0 below the first node,
// exactly on a node, at the last node and without any rows.
INSTANTIATE_TEST_SUITE_P(Cases, FundProgress,
                         testing::Values(Progress{{100, 200, 300}, 150, 0.5f},
                                         Progress{{100, 200, 300}, 50, 0},
                                         Progress{{100, 200, 300}, 100, 0},
                                         Progress{{100, 200, 300}, 300, 0}, Progress{{}, 40, 0}));

struct PurchaseHeard : RefCounted, EventObserver {
  void handleEvent(const EventObject&) override { ++count; }
  int count = 0;
};

TEST(FundRecords, AFullSyncReplacesTheMarksAndOnlyALaterPurchaseIsAnnouncedOnce) {
  const auto heard = MakeRef<PurchaseHeard>();
  EventSystem::Instance().subscribeEvent(LocalMessageType::EVENT_PROSPERITY_FUND_PURCHASE,
                                         heard.get());
  const auto cell = FundAt({10, 20}, 25);
  protos::ProsperFundBean bean;
  bean.alreadyNormal = {1};
  cell->SyncMsgFundBean(bean, false);
  // The full sync carries only mark 2, so mark 1 from the partial sync before it must go.
  bean.alreadyNormal = {2};
  bean.isPay = true;
  cell->SyncMsgFundBean(bean, true);
  EXPECT_FALSE(cell->IsFreeCollect(1)) << "the login's record replaces what was held";
  EXPECT_TRUE(cell->IsFreeCollect(2));
  EXPECT_TRUE(cell->IsPayed());
  EXPECT_EQ(heard->count, 0) << "a fund bought before the login is not a purchase";

  // A fresh cell that is not yet paid. The bean still says paid, so the first partial sync
  // announces the purchase, and the second, which changes nothing, stays silent.
  const auto later = FundAt({10}, 15);
  bean.alreadyNormal = {};
  later->SyncMsgFundBean(bean, false);
  later->SyncMsgFundBean(bean, false);
  EXPECT_EQ(heard->count, 1);
  // The observer was handed over as a plain pointer, so it is taken off before it goes out of
  // scope.
  EventSystem::Instance().UnsubscribeAll(heard.get());
}

}  // namespace
}  // namespace thornvale
