#include <gtest/gtest.h>

#include <string>

#include "protos/flower.h"
#include "sandbox/pastures.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kCoop = 818101;
constexpr int kSpeedUp = 3;
constexpr int kDiscountAsset = 7;
constexpr int kFifthOffDiamonds = 2001;
// An hour's finish: 2 × √60 is 15.49, a tenth rounded up to 15.5 and then to 16.
constexpr int kHourPrice = 16;

// Finishing a hen that eats for an hour costs its price whatever more is offered, and a running
// discount lowers it as the client shows it. In its last seconds a finish costs nothing, and the
// one diamond that it cost just before is still taken when the offer arrives a moment after the
// price fell, as the player was asked it.
TEST(FarmPricesSandbox, AFinishTakesItsPriceAfterTheDiscountAndNoMoreThanThat) {
  struct Case {
    bool discounted;
    int leftMilliseconds;
    int offered;
    int paid;  // Or the refusal's state when negative.
  };
  constexpr int kHour = 3'600'000;
  for (const Case& c :
       {Case{false, kHour, kHourPrice - 1, -kBadRequest},
        Case{false, kHour, kHourPrice, kHourPrice}, Case{false, kHour, 100, kHourPrice},
        Case{true, kHour, kHourPrice, 12}, Case{true, kHour, 12, 12},
        Case{true, kHour, 11, -kBadRequest}, Case{false, 4'500, 1, 1}, Case{false, 3'500, 1, 1},
        Case{false, 3'500, 0, 0}, Case{false, 1'500, 1, 0}, Case{false, 1'500, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.offered) + " offered " + std::to_string(c.leftMilliseconds) +
                 " ms before the end" + (c.discounted ? " at a discount" : ""));
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    std::string coop;
    int diamonds = 0;
    server.Arrange(client.uid, [&](Player& player) {
      coop = BuildingsOfKind(player, kCoop).at(0)->sid;
      protos::FlowerBuildingGridData& hen = *Pasture(player, coop)->gridData.at(0);
      hen.cow_state = kEating;
      hen.end_date = player.Now() + c.leftMilliseconds;
      if (c.discounted) Grant(player, Asset{kDiscountAsset, kFifthOffDiamonds, 60});
      diamonds = Balance(player, kDiamonds);
    });

    protos::FlowerBuildingNewUpdateData_C finish;
    finish.buildingSid = coop;
    finish.gridIndex = 1;
    finish.behaver = kSpeedUp;
    finish.payAssets = ToMessages({Diamonds(c.offered)});
    const auto answer = client.Ask(finish);
    EXPECT_EQ(answer->state, c.paid < 0 ? -c.paid : 0);
    server.Inspect(client.uid, [&](Player& player) {
      EXPECT_EQ(Balance(player, kDiamonds), diamonds - std::max(c.paid, 0));
      EXPECT_EQ(Pasture(player, coop)->gridData.at(0)->cow_state, c.paid < 0 ? kEating : kReady);
    });
  }
}

}  // namespace
}  // namespace sandbox
