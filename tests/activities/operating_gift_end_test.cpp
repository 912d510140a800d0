/*
 * Builds offers with different remaining times and checks that the constructor itself settles
 * whether each is listed, by writing isShow on the info it was given.
 */
#include "activities/operating_gift/operating_gift_data_module.h"
#include "core/time_util.h"
#include "protos/month_card.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class OperatingGiftEnd : public UiTest {
 protected:
  OperatingGiftEnd() { StartDataModules(); }
};

// An offer is listed only while a timer stands to end it.
TEST_F(OperatingGiftEnd, AnOfferWithoutAWholeSecondLeftIsOverOnArrival) {
  struct Case {
    int64_t millisecondsLeft;
    bool listed;
  };
  // 999 and 1500 stand on either side of one whole second.
  const Case cases[] = {{-5000, false}, {0, false}, {500, false}, {999, false}, {1500, true}};
  for (const Case& c : cases) {
    auto info = MakeRef<protos::MonthActivityInfo>();
    info->id = 1;
    info->isShow = true;
    info->endTime = TimeUtil::GetServerSeconds() + c.millisecondsLeft;
    const auto offer = MakeRef<OperatingGiftData>(info);
    EXPECT_EQ(info->isShow, c.listed) << c.millisecondsLeft;
    // A TimeID of 0 means that no timer was started for the offer.
    EXPECT_EQ(offer->TimeID() != 0, c.listed) << c.millisecondsLeft;
    offer->Dispose();
  }
}

}  // namespace
}  // namespace thornvale
