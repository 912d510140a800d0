/*
 * Opens the limited offers window on two offers built by hand and pages between them. The offers
 * go straight in as the view's data, so no server list is needed; only the clock is the server's,
 * which keeps the end times relative to its present. The first offer can be bought, the second
 * cannot.
 */
#include "protos/gift.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kView[] = "LimitActView";
constexpr int64_t kHourMs = 60 * 60 * 1000;

std::string View(const std::string& path) { return std::string(kView) + "/" + path; }

// The end time is in milliseconds, on the scale of the server's clock. The discount is the same
// for each offer: "50%" here is read on the page as "-50%".
Ref<protos::DGiftInfo> Offer(int purchaseId, int box, const char* name, bool allowBuy,
                             int64_t endTime) {
  auto offer = MakeRef<protos::DGiftInfo>();
  offer->purchaseId = purchaseId;
  offer->itemBoxId = box;
  offer->giftName = name;
  offer->off = "50%";
  offer->allowBuy = allowBuy;
  offer->endTime = endTime;
  return offer;
}

using LimitActJourney = Journey;

// As the server's list of limited offers hands them over.
TEST_F(LimitActJourney, EachOfferHasItsPageAndOneThatCannotBeBoughtSaysSo) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int64_t now = server.Now();
  // The first offer ends two hours ahead; the second is closed to buying and ended an hour ago, so
  // its page covers both states.
  OpenView(kView, std::vector<Ref<protos::DGiftInfo>>{
                      Offer(1102, 1601, "limit_offer_spring", true, now + 2 * kHourMs),
                      Offer(1103, 1602, "limit_offer_harvest", false, now - kHourMs)});
  player.WaitFor(kView);
  player.Shot("limited offer");
  EXPECT_EQ(player.Reads(View("TitleText")), "Spring offer");
  EXPECT_EQ(player.Reads(View("money")), "$0.99");
  EXPECT_EQ(player.Reads(View("off_value")), "-50%");
  EXPECT_EQ(player.Reads(View("ItemContainer/*[2]/count")), "X 5");
  EXPECT_FALSE(player.Sees(View("PageLeft")));

  player.Tap(View("PageRight"));
  EXPECT_EQ(player.Reads(View("TitleText")), "Harvest offer");
  EXPECT_EQ(player.Reads(View("money")), "Sold out");
  EXPECT_FALSE(player.Sees(View("ItemContainer/*[2]")));
  EXPECT_FALSE(player.Sees(View("PageRight")));
  // Past its end the offer shows no time left, and stays.
  const std::string ended = player.Reads(View("Time_value"));
  // Long enough for a countdown in seconds to change its text if it were still running.
  player.Wait(2);
  EXPECT_EQ(player.Reads(View("Time_value")), ended);
  EXPECT_TRUE(player.Sees(kView));
  // The button still answers a tap on a sold out offer, with a message.
  player.Tap(View("PayBtn"));
  EXPECT_TRUE(player.SeesText("不能购买"));
  player.Tap(View("PageLeft"));
  EXPECT_EQ(player.Reads(View("TitleText")), "Spring offer");
  EXPECT_FALSE(player.Sees(View("PageLeft")));
}

}  // namespace
}  // namespace thornvale
