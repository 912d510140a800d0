#include "farm/factory/factory_prediction.h"

#include <gmock/gmock.h>

#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "farm/asset_messages.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"
#include "net/messages/codec.h"
#include "player/currency_data_module.h"
#include "protos/building.h"
#include "protos/currency.h"
#include "protos/factory.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tests/config/replace_table.h"
#include "tests/ui/ui_test.h"

namespace thornvale {
namespace {

using enum BakeryBoxState;
using testing::ElementsAre;
using testing::Pair;

constexpr char kSid[] = "200";
constexpr int kDairy = 809101;
constexpr int kCheese = 1;  // 30 seconds, from two milk.
constexpr int kButter = 2;  // 60 seconds, from one milk.
constexpr int kMilk = 1102;
constexpr int64_t kSecond = 1000;

struct Slot {
  BakeryBoxState state;
  int goods = 0;
  int64_t start = 0;  // Seconds from now.
  int64_t end = 0;
};

class FactoryPrediction : public UiTest {
 protected:
  FactoryPrediction() {
    ReplaceTable<Goods_goods>(
        "DefineID,Reward,ItemID,Needgoods,NeedTime",
        {"1,1_1302_1,1302,1_1102_2,30", "2,1_1301_1,1301,1_1102_1,60", "3,1_1303_1,1303,0,90"});
    ReplaceTable<BuildUpdate_data>("ID,bulidId,level,GainBuff", {"8091011,809101,1,1_0_0.5_0.5"});
    GameApp::Instance()->StartUpWhenDownload();
    GameApp::Instance()->LoadedDataModule();
    Frames(3);
    const auto dairy = MakeRef<protos::Building>();
    dairy->sid = kSid;
    dairy->cid = kDairy;
    dairy->level = 1;
    BuildingDataModule()->LocalUpdateData({dairy}, false);
    GameApp::Resolve<FactoryGoodRecordModule>()->SetGoodAlreadyProduct(kCheese);
    GameApp::Resolve<FactoryGoodRecordModule>()->SetGoodAlreadyProduct(kButter);
    now = TimeUtil::GetNowTimeStampMillisecond();
  }

  // The slots are numbered in the order given, which is the queue's.
  void Factory(const std::vector<Slot>& slots) {
    const auto record = MakeRef<protos::FactoryBuildingNewData>();
    record->building_sid = kSid;
    int index = 0;
    for (const Slot& slot : slots) {
      const auto grid = record->gridData.emplace_back(MakeRef<protos::FactoryBuildingGridData>());
      grid->grid_index = grid->sort_index = ++index;
      grid->cow_state = static_cast<int>(slot.state);
      grid->item_id = slot.goods;
      grid->start_date = slot.start == 0 && slot.end == 0 ? 0 : now + slot.start * kSecond;
      grid->end_date = slot.start == 0 && slot.end == 0 ? 0 : now + slot.end * kSecond;
    }
    GameApp::Resolve<IFactoryDataModule>()->UpdateState(record, true);
  }

  Prediction Act(BoxBehave behave, int sortIndex, int goods,
                 std::vector<Ref<protos::Assets>> pay = {}) {
    request = {};
    request.buildingSid = kSid;
    request.gridIndex = sortIndex;
    request.behaver = static_cast<int>(behave);
    request.itemId = goods;
    request.payAssets = std::move(pay);
    return PassBy7503Factory(1, request);
  }

  // Each slot by its own number: state, goods, and start and end in seconds from now.
  std::vector<std::tuple<int, BakeryBoxState, int, int64_t, int64_t>> Slots() const {
    std::vector<std::tuple<int, BakeryBoxState, int, int64_t, int64_t>> slots;
    const auto factory = GameApp::Resolve<IFactoryDataModule>()->GetFactoryBuildDataById(kSid);
    for (const auto& slot : factory->ToDataCacheProvider()) {
      const auto seconds = [&](int64_t at) { return at == 0 ? 0 : (at - now) / kSecond; };
      slots.emplace_back(slot->sort_index, static_cast<BakeryBoxState>(slot->cow_state),
                         slot->item_id, seconds(slot->start_date), seconds(slot->end_date));
    }
    std::ranges::sort(slots);
    return slots;
  }

  static std::vector<std::pair<int, int>> Items(const Prediction& prediction) {
    std::vector<std::pair<int, int>> items;
    for (const auto& item : prediction.reply->updates->item)
      items.emplace_back(item->cid, item->num);
    return items;
  }

  protos::FactoryBuildingNewUpdateData_C request;
  int64_t now = 0;
};

TEST_F(FactoryPrediction, AGoodsQueuesBehindTheSlotThatProducesAndTakesItsMaterials) {
  Factory({{ProductState, kButter, -50, 10}, {UnlockState}, {LockState}});
  const Prediction prediction = Act(BoxBehave::JoinInFoctory, 2, kCheese);

  EXPECT_EQ(prediction.reply->state, 0);
  EXPECT_THAT(Items(prediction), ElementsAre(Pair(kMilk, -2)));
  EXPECT_THAT(Slots(), ElementsAre(std::tuple(1, ProductState, kButter, -50, 10),
                                   std::tuple(2, ReadyState, kCheese, 10, 40),
                                   std::tuple(3, LockState, 0, 0, 0)));
  EXPECT_EQ(request.gridIndex, 2);
  EXPECT_EQ(request.startTime, now + 10 * kSecond);
  EXPECT_EQ(request.endTime, now + 40 * kSecond);
}

TEST_F(FactoryPrediction, TheFirstMakingOfAGoodsEndsAtOnce) {
  constexpr int kNeverMade = 3;
  Factory({{UnlockState}, {UnlockState}});
  Act(BoxBehave::JoinInFoctory, 1, kNeverMade);

  EXPECT_THAT(Slots()[0], std::tuple(1, WaitingReceive, kNeverMade, 0, 0));
  EXPECT_TRUE(GameApp::Resolve<FactoryGoodRecordModule>()->GoodsHasBeenProduct(kNeverMade));
}

TEST_F(FactoryPrediction, WithEverySlotBusyAFinishedOneIsCollectedAndReused) {
  Factory({{ProductState, kButter, -10, 50}, {WaitingReceive, kCheese, -90, -60}});
  const Prediction prediction = Act(BoxBehave::JoinInFoctory, 2, kCheese);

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
  Game::DataCurrency()->LocalUpdateCurrency({[] {
    auto diamonds = MakeRef<protos::Currency>();
    diamonds->type = static_cast<int>(CurrencyType::Di);
    diamonds->num = diamonds->totalNum = 100;
    return diamonds;
  }()});
  for (const Case& test : cases) {
    Factory(test.slots);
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

  EXPECT_THAT(Slots(), ElementsAre(std::tuple(1, WaitingReceive, kButter, -50, 0),
                                   std::tuple(2, ProductState, kCheese, 0, 30),
                                   std::tuple(3, ReadyState, kCheese, 30, 60)));
}

TEST_F(FactoryPrediction, CancellingTheSecondInTheQueueMovesTheThirdToItsPlace) {
  Factory({{ProductState, kButter, -50, 10},
           {ReadyState, kCheese, 10, 40},
           {ReadyState, kCheese, 40, 70}});
  const Prediction prediction = Act(BoxBehave::Repeal, 2, kCheese);

  EXPECT_THAT(Items(prediction), ElementsAre(Pair(kMilk, 2)));
  EXPECT_THAT(Slots(), ElementsAre(std::tuple(1, ProductState, kButter, -50, 10),
                                   std::tuple(2, UnlockState, 0, 0, 0),
                                   std::tuple(3, ReadyState, kCheese, 10, 40)));
  EXPECT_EQ(request.endTime, now);
}

TEST_F(FactoryPrediction, ACollectDoublesByTheSlotsStartAlone) {
  // With a chance of one half, the same slot always gives the same yield.
  std::vector<int> yields;
  for (int round = 0; round < 2; ++round) {
    Factory({{WaitingReceive, kCheese, -90, -60}});
    const Prediction prediction = Act(BoxBehave::Get, 1, kCheese);
    yields.push_back(Items(prediction).at(0).second);
    EXPECT_THAT(Slots()[0], std::tuple(1, UnlockState, 0, 0, 0));
  }
  EXPECT_EQ(yields[0], yields[1]);
}

TEST_F(FactoryPrediction, AnUnknownFactoryIsRefused) {
  request.buildingSid = "999";
  EXPECT_EQ(PassBy7503Factory(1, request).reply->msgNo, "NOT_BUILDING");
}

}  // namespace
}  // namespace thornvale
