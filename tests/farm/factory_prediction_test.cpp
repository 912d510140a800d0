/*
 * Checks how the client works out the result of a factory request by itself. Factory() lays out
 * the slots, Act() sends one action through PassBy7503Factory, and the tests compare the reply,
 * the slots as changed locally and the request. The request is a member because the prediction
 * also writes into it, for example the times it worked out.
 */
#include "farm/factory/factory_prediction.h"

#include <gmock/gmock.h>

#include "core/game.h"
#include "farm/asset_messages.h"
#include "farm/factory/plant_view2_data_module.h"
#include "player/currency_data_module.h"
#include "protos/currency.h"
#include "protos/factory.h"
#include "tests/farm/factory_fixture.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;
using testing::ElementsAre;
using testing::Pair;

class FactoryPrediction : public FactoryFixture {
 protected:
  Prediction Act(BoxBehave behave, int sortIndex, int goods,
                 std::vector<Ref<protos::Assets>> pay = {}) {
    // Cleared on each call, so nothing that an earlier prediction wrote is carried over.
    request = {};
    request.buildingSid = kSid;
    request.gridIndex = sortIndex;
    request.behaver = static_cast<int>(behave);
    request.itemId = goods;
    request.payAssets = std::move(pay);
    return PassBy7503Factory(1, request);
  }

  // Amounts are signed: -2 is taken from the player, 2 is given. It reads the updates without a
  // check, so it suits only replies that carry them.
  static std::vector<std::pair<int, int>> Items(const Prediction& prediction) {
    std::vector<std::pair<int, int>> items;
    for (const auto& item : prediction.reply->updates->item)
      items.emplace_back(item->cid, item->num);
    return items;
  }

  protos::FactoryBuildingNewUpdateData_C request;
};

TEST_F(FactoryPrediction, AGoodsQueuesBehindTheSlotThatProducesAndTakesItsMaterials) {
  Factory({{ProductState, kButter, -50, 10}, {UnlockState}, {LockState}});
  const Prediction prediction = Act(BoxBehave::JoinInFoctory, 2, kCheese);

  EXPECT_EQ(prediction.reply->state, 0);
  EXPECT_THAT(Items(prediction), ElementsAre(Pair(kMilk, -2)));
  // Butter produces until 10, so the cheese waits for it and then takes its own 30 seconds, from
  // 10 to 40.
  EXPECT_THAT(Slots(), ElementsAre(std::tuple(1, ProductState, kButter, -50, 10),
                                   std::tuple(2, ReadyState, kCheese, 10, 40),
                                   std::tuple(3, LockState, 0, 0, 0)));
  EXPECT_EQ(request.gridIndex, 2);
  // The times worked out for the slot are written into the request as well, in milliseconds.
  EXPECT_EQ(request.startTime, now + 10 * kSecond);
  EXPECT_EQ(request.endTime, now + 40 * kSecond);
}

TEST_F(FactoryPrediction, TheFirstMakingOfAGoodsEndsAtOnce) {
  constexpr int kNeverMade = 3;
  Factory({{UnlockState}, {UnlockState}});
  Act(BoxBehave::JoinInFoctory, 1, kNeverMade);

  // Goods 3 takes 90 seconds by its row, yet it can be collected at once because it was not marked
  // as made. The prediction then marks it.
  EXPECT_THAT(Slots()[0], std::tuple(1, WaitingReceive, kNeverMade, 0, 0));
  EXPECT_TRUE(GameApp::Resolve<FactoryGoodRecordModule>()->GoodsHasBeenProduct(kNeverMade));
}

TEST_F(FactoryPrediction, WithEverySlotBusyAFinishedOneIsCollectedAndReused) {
  Factory({{ProductState, kButter, -10, 50}, {WaitingReceive, kCheese, -90, -60}});
  const Prediction prediction = Act(BoxBehave::JoinInFoctory, 2, kCheese);

  // The request names the goods that were collected to make room. The new cheese follows the
  // butter, which ends at 50, and so runs to 80.
  EXPECT_EQ(request.lastItemId, kCheese);
  EXPECT_THAT(Slots()[1], std::tuple(2, ReadyState, kCheese, 50, 80));
  // The cheese collected, the milk of the new one taken.
  EXPECT_THAT(Items(prediction), testing::Contains(Pair(1302, testing::AnyOf(1, 2))));
  EXPECT_THAT(Items(prediction), testing::Contains(Pair(kMilk, -2)));
}

TEST_F(FactoryPrediction, RefusalsLeaveTheSlotsAlone) {
  struct Case {
    const char* name;
    std::vector<Slot> slots;
    BoxBehave behave;
    const char* reason;
  };
  // In the first case no slot is open or finished, so unlike in the test above there is nothing to
  // collect and reuse.
  const Case cases[] = {
      {"no room",
       {{ProductState, kButter, -10, 50}, {ReadyState, kCheese, 50, 80}},
       BoxBehave::JoinInFoctory,
       "GRID_IS_WAITING"},
      {"paid with nine seconds left",
       {{ProductState, kButter, -51, 9}},
       BoxBehave::PayForTimerEnd,
       "TIME_NOT_ENOUGH"},
      {"collect before the end",
       {{ProductState, kButter, -10, 50}},
       BoxBehave::Get,
       "GRID_IS_NOT_MAKE_OVER_STATE"},
      {"unlock an open slot", {{UnlockState}}, BoxBehave::Unlock, "GRID_IS_UNLOCK"},
      {"cancel what produces",
       {{ProductState, kButter, -10, 50}},
       BoxBehave::Repeal,
       "GRID_IS_NOT_READY_STATES"},
  };
  // The player holds 100 diamonds and each action offers 1, so want of money cannot be the reason
  // for a refusal.
  Game::DataCurrency()->LocalUpdateCurrency({[] {
    auto diamonds = MakeRef<protos::Currency>();
    diamonds->type = static_cast<int>(CurrencyType::Di);
    diamonds->num = diamonds->totalNum = 100;
    return diamonds;
  }()});
  for (const Case& test : cases) {
    Factory(test.slots);
    // Taken after the slots are laid out and before the action, so any change a refused action
    // made would show.
    const auto before = Slots();
    const Prediction prediction =
        Act(test.behave, 1, kCheese, {CurrencyAssets(CurrencyType::Di, 1)});
    EXPECT_EQ(prediction.reply->msgNo, test.reason) << test.name;
    EXPECT_EQ(Slots(), before) << test.name;
  }
}

TEST_F(FactoryPrediction, FinishingMovesTheQueueUp) {
  Factory({{ProductState, kButter, -50, 10},
           {ReadyState, kCheese, 10, 40},
           {ReadyState, kCheese, 40, 70}});
  Act(BoxBehave::GuidePayForTimerEnd, 1, kButter);

  // The butter now ends at 0 instead of 10, and everything behind it moves up by the same 10
  // seconds: 10 to 40 becomes 0 to 30, and 40 to 70 becomes 30 to 60.
  EXPECT_THAT(Slots(), ElementsAre(std::tuple(1, WaitingReceive, kButter, -50, 0),
                                   std::tuple(2, ProductState, kCheese, 0, 30),
                                   std::tuple(3, ReadyState, kCheese, 30, 60)));
}

TEST_F(FactoryPrediction, CancellingTheSecondInTheQueueMovesTheThirdToItsPlace) {
  Factory({{ProductState, kButter, -50, 10},
           {ReadyState, kCheese, 10, 40},
           {ReadyState, kCheese, 40, 70}});
  const Prediction prediction = Act(BoxBehave::Repeal, 2, kCheese);

  // The two milk that the cheese had cost come back.
  EXPECT_THAT(Items(prediction), ElementsAre(Pair(kMilk, 2)));
  // Slot 3 takes over the times from 10 to 40 but keeps its own number, and the cancelled slot is
  // left open without times.
  EXPECT_THAT(Slots(), ElementsAre(std::tuple(1, ProductState, kButter, -50, 10),
                                   std::tuple(2, UnlockState, 0, 0, 0),
                                   std::tuple(3, ReadyState, kCheese, 10, 40)));
  EXPECT_EQ(request.endTime, now);
}

TEST_F(FactoryPrediction, ACollectDoublesByTheSlotsStartAlone) {
  // With a chance of one half, the same slot always gives the same yield.
  std::vector<int> yields;
  // Both rounds use the same now, so the slot starts at the same moment each time and has to give
  // the same yield. Which yield that is stays unchecked.
  for (int round = 0; round < 2; ++round) {
    Factory({{WaitingReceive, kCheese, -90, -60}});
    const Prediction prediction = Act(BoxBehave::Get, 1, kCheese);
    yields.push_back(Items(prediction).at(0).second);
    EXPECT_THAT(Slots()[0], std::tuple(1, UnlockState, 0, 0, 0));
  }
  EXPECT_EQ(yields[0], yields[1]);
}

TEST_F(FactoryPrediction, AnUnknownFactoryIsRefused) {
  // Only the sid is filled in, and the fixture registers no building but 200, so the lookup of the
  // building is what refuses.
  request.buildingSid = "999";
  EXPECT_EQ(PassBy7503Factory(1, request).reply->msgNo, "NOT_BUILDING");
}

}  // namespace
}  // namespace thornvale
