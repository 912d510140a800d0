/*
 * Tries to put buildings on occupied, watery, fogged and open cells by several kinds of request,
 * and checks the state that the server answers. The fixture wraps each request in a method that
 * takes a cell and returns that state, while Owned and Coins show whether a refusal left the
 * player's buildings and money alone. Two tests cover the store and the shop, one covers moving,
 * and the last runs the remaining routes from a table through pointers to the fixture's methods.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "protos/building.h"
#include "protos/elves.h"
#include "protos/shop.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/island.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

using Cell = engine::Vec2i;

constexpr int kFlowerbed = 850001;  // One cell, sold in the farm store.
constexpr int kButterflyBed = 43050034;
constexpr int kButterflyBedOffer = 3301;
constexpr int kCabin = 830101;
constexpr int kDailyBox = 870101;
constexpr int kPetBox = 870201;
constexpr int kSkinDecoration = 850003;
constexpr int kSkinDecorationEntry = 8;

// On a new player's island: four by four free cells, and cells where no building may stand.
using thornvale::island::kCottage;
using thornvale::island::kFog;
using thornvale::island::kMeadow;
using thornvale::island::kPond;
using thornvale::island::kSea;

struct Refused {
  const char* what;
  Cell cell;
};
constexpr Refused kNoGround[] = {
    {"a building's cell", kCottage}, {"water", kPond}, {"fog", kFog}, {"the sea", kSea}};

// The client tests the cells before it buys or places a building, and the server as well: a
// purchase on cells where the client would not let the building stand is refused unpaid, whatever
// cells the client sent, and so is a second purchase on the cells that the first took.
class BuildingGroundSandbox : public testing::Test, protected WiredSandbox {
 protected:
  // The player is given ample coins and diamonds, so that a refused purchase is refused for its
  // ground and not for want of money.
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [](Player& player) {
      Grant(player, Currency(kCoins, 1000));
      Grant(player, Currency(kDiamonds, 1000));
    });
  }

  int Owned(int cid) {
    return Look(
        [cid](Player& player) { return static_cast<int>(BuildingsOfKind(player, cid).size()); });
  }
  int Coins() {
    return Look([](Player& player) { return Balance(player, kCoins); });
  }

  int BuyInTheStore(Cell cell) {
    protos::BuildingBuyNew_C buy;
    buy.cid = kFlowerbed;
    buy.infos = engine::MakeRef<protos::batchBuildInfo>();
    buy.infos->options = 2;
    buy.infos->x = cell.x;
    buy.infos->y = cell.y;
    return client.Ask(buy)->state;
  }
  int BuyInTheShop(Cell cell) {
    protos::ShopMallBuilding_C buy;
    buy.shopId = kButterflyBedOffer;
    buy.buildingParam = engine::MakeRef<protos::BuildingParam>();
    buy.buildingParam->cid = kButterflyBed;
    buy.buildingParam->x = cell.x;
    buy.buildingParam->y = cell.y;
    return client.Ask(buy)->state;
  }
  int MoveTheCabin(Cell cell) {
    protos::BuildMoreBuilding_C batch;
    const auto info = batch.infos.emplace_back(engine::MakeRef<protos::batchBuildInfo>());
    // Naming the sid of a cabin that already stands makes this a move and not a purchase; front()
    // needs the player to own one.
    info->sid = Look([](Player& player) { return BuildingsOfKind(player, kCabin).front()->sid; });
    info->options = 2;
    info->x = cell.x;
    info->y = cell.y;
    return client.Ask(batch)->state;
  }

 public:
  // The routes of the table below.
  int DropTheDailyBox(Cell cell) {
    protos::TryCreateBuildingBox_C drop;
    drop.x = cell.x;
    drop.y = cell.y;
    drop.sid = 1;
    return client.Ask(drop)->state;
  }
  int DigUpAPetBox(Cell cell) {
    protos::ReplaceOrnamentBuilding_C dig;
    // The cell and the kind travel as one string: cell 3, 4 gives "3_4_870201_0".
    dig.strStream = fmt::format("{}_{}_{}_0", cell.x, cell.y, kPetBox);
    return client.Ask(dig)->state;
  }
  int BuyASkinDecoration(Cell cell) {
    protos::BuildingSkinShopBuy_C buy;
    buy.skinShopCsvId = kSkinDecorationEntry;
    buy.num = 1;
    buy.x = cell.x;
    buy.y = cell.y;
    return client.Ask(buy)->state;
  }
};

// The other ways a building comes down on cells that the client names.
struct PlacingRoute {
  const char* name;
  int cid;
  // A pointer to a member needs an object to be called on, which the test supplies as this. The
  // three methods it can point to here are public because the table below takes their addresses
  // from outside the class.
  int (BuildingGroundSandbox::*place)(Cell);
};
constexpr PlacingRoute kPlacingRoutes[] = {
    {"the daily box", kDailyBox, &BuildingGroundSandbox::DropTheDailyBox},
    {"a pet box", kPetBox, &BuildingGroundSandbox::DigUpAPetBox},
    {"a skin shop decoration", kSkinDecoration, &BuildingGroundSandbox::BuyASkinDecoration},
};

TEST_F(BuildingGroundSandbox, TheStoreSellsNoBuildingWhereItCannotStandNorTwiceOnOneCell) {
  const int coins = Coins();
  const int beds = Owned(kFlowerbed);
  for (const Refused& refused : kNoGround) {
    EXPECT_EQ(BuyInTheStore(refused.cell), kBadRequest) << refused.what;
  }
  EXPECT_EQ(Owned(kFlowerbed), beds);
  EXPECT_EQ(Coins(), coins);

  EXPECT_EQ(BuyInTheStore(kMeadow), 0);
  // The balance is read again after the good purchase, so the refused second one is measured
  // against what was left and not against the starting sum.
  const int paid = Coins();
  EXPECT_EQ(BuyInTheStore(kMeadow), kBadRequest);
  EXPECT_EQ(Owned(kFlowerbed), beds + 1);
  EXPECT_EQ(Coins(), paid);
  // The neighbouring cell is still free, as a flowerbed covers one cell; the refusal above was due
  // to the cell and not to a limit on flowerbeds.
  EXPECT_EQ(BuyInTheStore({kMeadow.x + 1, kMeadow.y}), 0);
}

TEST_F(BuildingGroundSandbox, TheShopSellsNoBuildingWhereItCannotStandNorTwiceOnOneCell) {
  const int beds = Owned(kButterflyBed);
  for (const Refused& refused : kNoGround) {
    EXPECT_EQ(BuyInTheShop(refused.cell), kBadRequest) << refused.what;
  }
  EXPECT_EQ(Owned(kButterflyBed), beds);
  // The good purchase comes after the refusals and uses the same request with another cell, which
  // shows that the cell was what refused them.
  EXPECT_EQ(BuyInTheShop(kMeadow), 0);
  EXPECT_EQ(BuyInTheShop(kMeadow), kBadRequest);
  EXPECT_EQ(Owned(kButterflyBed), beds + 1);
}

TEST_F(BuildingGroundSandbox, NoBuildingIsMovedOntoWaterOrClosedGround) {
  for (const Refused& refused : kNoGround) {
    EXPECT_EQ(MoveTheCabin(refused.cell), kBadRequest) << refused.what;
  }
  // The cabin has stayed where it was through four refusals and can still be moved to free ground.
  EXPECT_EQ(MoveTheCabin(kMeadow), 0);
}

TEST_F(BuildingGroundSandbox, NoOtherRoutePutsABuildingWhereItCannotStandNorTwiceOnOneCell) {
  Cell free = kMeadow;
  for (const PlacingRoute& route : kPlacingRoutes) {
    const auto place = [&](Cell cell) { return (this->*route.place)(cell); };
    // Both counts are taken anew for each route, since the building placed by the route before may
    // have changed them.
    const int coins = Coins();
    const int owned = Owned(route.cid);
    for (const Refused& refused : kNoGround) {
      EXPECT_EQ(place(refused.cell), kBadRequest) << route.name << " on " << refused.what;
    }
    EXPECT_EQ(Owned(route.cid), owned) << route.name;
    EXPECT_EQ(Coins(), coins) << route.name;

    EXPECT_EQ(place(free), 0) << route.name;
    EXPECT_EQ(Owned(route.cid), owned + 1) << route.name;
    EXPECT_EQ(place(free), kBadRequest) << route.name << " twice on one cell";
    EXPECT_EQ(Owned(route.cid), owned + 1) << route.name;
    // The building just placed keeps its cell, so the next route needs another: the three routes
    // use kMeadow.x, then + 1, then + 2 in the same row.
    free.x += 1;
  }
}

}  // namespace
}  // namespace sandbox
