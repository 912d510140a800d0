#include "activities/shop_mall/shop_mall_data_module.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kPresent[] = "NewPresentView";
constexpr int kCorn = 1002;
constexpr int kPresentCorn = 20;

class NewPresentJourney : public Journey {
 protected:
  // As a ship order that lacks corn does when it closes.
  void LackCorn() {
    PresentNeedItems need{.type = NewPresentType::ShipOrder};
    need.items[kCorn] = 16;
    Injected<IShopMallDataModule>()->OpenNewPresentGift(need);
    player.Wait(1);
  }
};

TEST_F(NewPresentJourney, APresentForWhatIsLackingIsSoldOnceAndNotOfferedAgainAfterARestart) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  LackCorn();
  ASSERT_TRUE(player.Sees(kPresent));
  player.Shot("new present");
  EXPECT_EQ(player.Reads("NewPresentView/targetText"), "$1.99");
  EXPECT_EQ(player.Reads("NewPresentView/DisText"), "60%");
  EXPECT_EQ(player.Reads("NewPresentView/Content/*/num"), "x20");
  EXPECT_TRUE(player.Sees("NewPresentView/Reward2"));
  EXPECT_FALSE(player.Sees("NewPresentView/Reward3"));
  EXPECT_TRUE(player.Sees("NewPresentView/CoolDown"));

  // Closed and offered again within its hour, it shows the same offer still running.
  player.Tap("NewPresentView/CloseBtn");
  player.Wait(60);
  LackCorn();
  ASSERT_TRUE(player.Sees(kPresent));

  const int corn = server.Stock(kCorn);
  player.Tap("NewPresentView/buybtn");
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Stock(kCorn), corn + kPresentCorn);
  EXPECT_FALSE(player.Sees(kPresent));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  LackCorn();
  EXPECT_FALSE(player.Sees(kPresent));
}

}  // namespace
}  // namespace thornvale
