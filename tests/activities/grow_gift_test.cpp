/*
 * Checks how a list of offers handed to the grow gift module decides its pop-up, its countdowns
 * and whether it is open. The fixture sets the player's level to 5, the level of the replaced
 * unlock row, and the tests pass lists built by Offer() to UpdateDartData(), then read the
 * module's state. That state carries over between calls within a test.
 */
#include "activities/grow_gift/grow_gift_data_module.h"

#include "core/game_app.h"
#include "core/time_util.h"
#include "protos/offer_records.h"
#include "tables/Unlock.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int64_t kHourMs = 3600 * 1000;

Ref<protos::AgeLevelPurchaseIdBean> Offer(int purchaseId, int64_t endTime = 0) {
  auto offer = MakeRef<protos::AgeLevelPurchaseIdBean>();
  offer->level = 5;
  offer->purchaseId = purchaseId;
  offer->endTime = endTime;
  return offer;
}

class GrowGiftTest : public UiTest {
 protected:
  GrowGiftTest() {
    ReplaceTable<Unlock_Data>("ID,Type,Level", {"163,1,5"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
    users->self->Level = 5;
    gifts = GameApp::Resolve<GrowGiftDataModule>();
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
  Ref<GrowGiftDataModule> gifts;
};

TEST_F(GrowGiftTest, TheLastNewOfferOfAListIsTheOneToPopUp) {
  const struct {
    GrowGiftBeans list;
    int popup;
  } lists[] = {{{Offer(821), Offer(822)}, 822},
               {{Offer(821), Offer(822), Offer(823)}, 823},
               {{Offer(821)}, 823}};
  // The lists go to one module in turn: 823 is new in the second, and the third, which brings
  // nothing new, leaves 823 as the one to pop up.
  for (const auto& step : lists) {
    gifts->UpdateDartData(step.list);
    EXPECT_EQ(gifts->PopupPurchaseId(), step.popup) << step.list.size();
  }
  EXPECT_TRUE(gifts->IsOpen(0));
  EXPECT_FALSE(gifts->HaveRed(0));
}

TEST_F(GrowGiftTest, OffersThatAPlayerPastTheUnlockAlreadyHasPopNothing) {
  users->self->Level = 6;
  gifts->UpdateDartData({Offer(821)});
  EXPECT_EQ(gifts->PopupPurchaseId(), 0);
}

// An ended offer goes at once, and those behind it still get their countdowns.
TEST_F(GrowGiftTest, EndedOffersGoAtOnceAndTheOthersCountDownToTheirEnds) {
  const int64_t now = TimeUtil::GetServerSeconds();
  // 821 and 823 have an end ahead and get countdowns; 822 ended an hour ago and is dropped; 824
  // has end 0 and stays without a countdown. That leaves three offers and two timers.
  gifts->UpdateDartData({Offer(821, now + kHourMs), Offer(822, now - kHourMs),
                         Offer(823, now + 2 * kHourMs), Offer(824)});
  ASSERT_EQ(gifts->GetGrowGiftBeans().size(), 3u);
  EXPECT_EQ(gifts->GiftTimeDic().size(), 2u);
  EXPECT_TRUE(gifts->GiftTimeDic().contains(823));
  EXPECT_FALSE(gifts->GiftTimeDic().contains(824));
  EXPECT_EQ(gifts->GetEndGrowGiftTime(), gifts->GiftTimeDic().at(823));

  for (const int bought : {821, 823, 824}) {
    // The timer and the offer are taken out by separate calls, and 824 has no timer to remove.
    gifts->RemoveTimer(bought);
    gifts->RemoveGrowGiftBeanDatas(bought);
  }
  EXPECT_TRUE(gifts->GiftTimeDic().empty());
  EXPECT_FALSE(gifts->IsOpen(0));
}

}  // namespace
}  // namespace thornvale
