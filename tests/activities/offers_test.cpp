/*
 * Checks the limits and visibility of four kinds of offer: store packs, the three-and-one gift,
 * the rebate jar and blind boxes. Records reach the pack and jar modules as updates through the
 * Send() overloads, the three-and-one record by a direct call, and the blind box shelf as a
 * dispatched reply. Modules keep what earlier updates brought, so the order of steps within a test
 * counts.
 */
#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/operating/rebate_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/envelope.h"
#include "protos/gift.h"
#include "protos/offer_records.h"
#include "tables/GiftBag.h"
#include "tables/RebatePitcher.h"
#include "tables/ShopMall.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class OffersTest : public UiTest {
 protected:
  OffersTest() {
    ReplaceTable<ShopMall_Purchase>("ID,BuyNum", {"5,3", "6,0"});
    // Both boxes are of subtype 2, the number the blind box test asks for.
    ReplaceTable<GiftBag_IAPstorer>("ID,SubType", {"101,2", "102,2"});
    // Row 1 of group 7 has the mark of 100 that the jar test reaches.
    ReplaceTable<RebatePitcher_data>("ID,GroupId,GetType,Value", {"1,7,1_2,100", "2,7,2_4,300"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
    users->self->Uid = 1;
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
};

void Send(SyncedDataModule& module, std::vector<Ref<protos::IAPActivityBean>> counts) {
  protos::Updates updates;
  updates.iapActivityDatas = std::move(counts);
  module.ToUpdateData(0, updates, false, nullptr);
}

// The record is copied, so a test may change it and send it again without touching what was sent
// before.
void Send(SyncedDataModule& module, const protos::RebatePitcherData& jar) {
  protos::Updates updates;
  updates.rebate = MakeRef<protos::RebatePitcherData>(jar);
  module.ToUpdateData(0, updates, false, nullptr);
}

Ref<protos::IAPActivityBean> Counts(int64_t activityId, int purchaseId, int buyNum) {
  auto record = MakeRef<protos::IAPActivityBean>();
  record->activityId = activityId;
  auto gift = MakeRef<protos::IAPActivityGiftBean>();
  gift->purchaseId = purchaseId;
  gift->buyNum = buyNum;
  record->iapGiftList.push_back(gift);
  return record;
}

// The player's uid and the island are added, then the pack and the island activity's id follow.
TEST_F(OffersTest, ABiologyCountdownIsKeptUnderTheSumOfUidAndIslandThenPackAndActivity) {
  // 1 + 2 gives 3, then 5 and 9 are appended; below, 1 + 100000 gives 100001 before the same 5 and
  // 9.
  EXPECT_EQ(ActivityGiftDuplicateModule::CountdownKey("9", 2, 5), "359");
  EXPECT_EQ(ActivityGiftDuplicateModule::CountdownKey("9", 100000, 5), "10000159");
}

// A limit below 2 allows one purchase; the purchases of every store activity count against it.
TEST_F(OffersTest, PurchasesOfEveryActivityCountAgainstAPacksLimit) {
  const auto gifts = GameApp::Resolve<ActivityGiftDuplicateModule>();
  EXPECT_EQ(gifts->GetGiftCanBuyNum(5), 3);
  EXPECT_EQ(gifts->GetGiftCanBuyNum(6), 1);
  // A pack without a row has nothing to buy.
  EXPECT_EQ(gifts->GetGiftCanBuyNum(404), 0);
  Send(*gifts, {Counts(11, 5, 1), Counts(12, 5, 1)});
  EXPECT_EQ(gifts->GetGiftCanBuyNum(5), 1);
  // Activity 12's one purchase still counts though this update leaves it out; 2 bought alone would
  // leave 1 of the 3.
  Send(*gifts, {Counts(11, 5, 2)});
  EXPECT_EQ(gifts->GetGiftCanBuyNum(5), 0);
}

TEST_F(OffersTest, AThreeAndOneRecordWithEveryStageBoughtOffersNothing) {
  const auto gifts = GameApp::Resolve<ActivityGiftDuplicateModule>();
  EXPECT_FALSE(gifts->ThreeAndOneIsNotBuyFinish());
  auto record = MakeRef<protos::Instance3In1GiftBean>();
  record->curStageId = 1;
  record->alreadyPayId = {7};
  gifts->UpdateThreeAndOneServeDateCallBack(record);
  EXPECT_TRUE(gifts->ThreeAndOneIsNotBuyFinish());
  EXPECT_TRUE(gifts->IsPayBuyID(7));
  EXPECT_FALSE(gifts->IsPayBuyID(8));
  // A new record stands for the next state; a stage of -1 means none is left.
  record = MakeRef<protos::Instance3In1GiftBean>();
  record->curStageId = -1;
  gifts->UpdateThreeAndOneServeDateCallBack(record);
  EXPECT_FALSE(gifts->ThreeAndOneIsNotBuyFinish());
  EXPECT_TRUE(gifts->ScreenAvtiveGiftData().empty());
}

// The first way that is free, diamonds or the store decides; an ad is passed over.
TEST_F(OffersTest, AStepCostsWhenItsFirstWayOtherThanAnAdIsDiamondsOrTheStore) {
  // In "2_4" way 2 is passed over and 4 costs; in "2_1" the next way is free. With no way, or way
  // 2 alone, nothing decides and the step costs nothing.
  const struct {
    const char* ways;
    bool cost;
  } steps[] = {{"1_2", false}, {"2", false},  {"2_1", false}, {"3_4", true},
               {"2_4", true},  {"4_1", true}, {"", false}};
  for (const auto& step : steps) {
    RebatePitcher_data row;
    row.GetType = step.ways;
    EXPECT_EQ(RebateDataModule::IsCostStep(row), step.cost) << step.ways;
  }
}

TEST_F(OffersTest, AJarShowsItsCountUpToTheMarkAndHidesWhenNoStepIsLeft) {
  const auto jar = GameApp::Resolve<RebateDataModule>();
  EXPECT_FALSE(jar->IsReceive());  // No step before the first record.
  protos::RebatePitcherData record;
  record.activityGroupId = 7;
  record.current = 1;
  record.count = 0;
  Send(*jar, record);
  EXPECT_EQ(jar->GetRed(""), 0);
  // 120 is past the mark of 100, so 100 is shown and the step can be taken.
  record.count = 120;
  Send(*jar, record);
  EXPECT_EQ(jar->RebateCurValue(), 100);
  EXPECT_TRUE(jar->IsReceive());
  EXPECT_EQ(jar->GetRed(""), 1);
  // Step 0 is no step: the jar closes, but its table row remains the last one held.
  record.current = 0;
  Send(*jar, record);
  EXPECT_FALSE(jar->IsReceive());
  EXPECT_FALSE(jar->IsOpen(0));
  EXPECT_EQ(jar->TableData()->ID, 1);  // The last step stays.
}

// A box without a purchase limit is on the shelf, but never counts as open.
TEST_F(OffersTest, ABoxWithoutALimitIsOnTheShelfButNotOpen) {
  const auto boxes = GameApp::Resolve<BlindBoxActivityModule>();
  protos::GetIAPStorer_S shelf;
  shelf.giftType = 15;
  // 101 has no limit and 102 is sold out at 2 of 2, so neither makes the shelf open, while 101
  // still keeps it showing.
  for (const auto& [id, limit, bought] : {std::tuple{101, 0, 0}, {102, 2, 2}}) {
    auto entry = MakeRef<protos::IAPStorer>();
    entry->id = id;
    entry->buySum = limit;
    entry->curBuyNum = bought;
    entry->shelvesId = id;
    shelf.storer.push_back(entry);
  }
  EventSystem::Instance().Dispatch(protos::GetIAPStorer_C::kId, NetResponsePackage::Of(shelf));
  ASSERT_TRUE(boxes->GetIAPStorer(2));
  EXPECT_EQ(boxes->GetIAPStorer(2)->id, 101);
  EXPECT_FALSE(boxes->IsOpen(2));
  EXPECT_TRUE(boxes->IsShow());
}

}  // namespace
}  // namespace thornvale
