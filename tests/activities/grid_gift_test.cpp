#include "activities/gifts/grid/grid_gift_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "net/net_response_package.h"
#include "protos/gift_grid.h"
#include "tables/GiftGrid.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kGiftGrid = 60;   // A grid of its own, with an end.
constexpr int kIslandGrid = 2;  // Grids of island instances, kept by instance id.
constexpr int kTurntable = 42;  // Its boxes are those of group 0, whatever its group.
constexpr int64_t kSecondMs = 1000;

struct Counter : RefCounted {
  int count = 0;
  void On() { ++count; }
};

class GridGiftTest : public UiTest {
 protected:
  GridGiftTest() {
    ReplaceTable<GiftGrid_Config>("ID,IsActivity,ActivityType,GroupID,Enabled,GridType,GetOrder",
                                  {"1,0,60,0,1,0,0", "2,0,200301,0,1,3,0", "3,0,200302,0,1,3,0",
                                   "4,0,42,7,1,3,0", "5,0,61,0,1,3,1"});
    // Odd steps are free, even ones bought.
    ReplaceTable<GiftGrid_Data>(
        "ID,ActivityType,UnlockIndex,type",
        {"6001,60,1,0", "6002,60,2,1", "6003,60,3,0", "6004,60,4,1", "6005,60,5,0", "6006,60,6,1",
         "6007,60,7,0", "6008,60,8,1", "6009,60,9,0", "6010,60,10,1", "4201,42,1,0", "6101,61,1,0",
         "6102,61,2,0", "6103,61,3,1"});
    ReplaceTable<GiftGrid_Reward>(
        "ID,ActivityType,GroupID,payNum",
        {"1,60,0,1", "2,60,0,2", "3,42,0,1", "4,42,7,1", "5,200301,0,0", "6,200301,0,10",
         "7,200301,0,20", "8,200301,0,30", "9,200302,0,3"});
    StartDataModules();
    grids = GameApp::Resolve<GridGiftDataModule>();
  }

  static Ref<protos::GiftGridData> Record(int type, int instance, int last, int64_t end = 0) {
    const auto record = MakeRef<protos::GiftGridData>();
    record->activityType = type;
    record->instanceId = instance;
    record->lastGiftId = last;
    record->refreshTime = end;
    record->payNum = "1.5";
    for (const auto& row : GiftGrid_Data::All()) {
      if (row->ActivityType == type || (type == kIslandGrid && row->ActivityType == 60))
        record->giftIdList.push_back(row->ID);
    }
    return record;
  }
  static void Arrive(const std::vector<Ref<protos::GiftGridData>>& records) {
    protos::TryGetAllGridsData_S reply;
    reply.giftGridList = records;
    EventSystem::Instance().Dispatch(protos::TryGetAllGridsData_C::kId,
                                     NetResponsePackage::Of(reply));
  }
  static std::vector<int> Ids(const std::vector<Ref<GiftGrid_Data>>& steps) {
    std::vector<int> ids;
    for (const auto& step : steps) ids.push_back(step->ID);
    return ids;
  }

  Ref<GridGiftDataModule> grids;
};

// The window holds the current step and those after it, or the ladder's last steps near its end.
TEST_F(GridGiftTest, TheWindowFollowsTheLastStepTaken) {
  const struct {
    int last;
    std::vector<int> window;
    int current;
  } cases[] = {{0, {6001, 6002, 6003}, 6001},
               {6002, {6003, 6004, 6005}, 6003},
               {6009, {6008, 6009, 6010}, 6010},
               {6010, {6008, 6009, 6010}, 0}};
  for (const auto& step : cases) {
    Arrive({Record(kGiftGrid, 0, step.last)});
    const auto grid = grids->GetActivityGridDataByType(kGiftGrid);
    EXPECT_EQ(Ids(grid->uigiftDataList), step.window) << step.last;
    EXPECT_EQ(grid->curGiftData ? grid->curGiftData->ID : 0, step.current) << step.last;
  }
  EXPECT_TRUE(grids->CheckIsLastGift(GiftGrid_Data::Get(6008)));
  EXPECT_FALSE(grids->CheckIsLastGift(GiftGrid_Data::Get(6007)));
  EXPECT_TRUE(grids->CheckIsSixLastGift(GiftGrid_Data::Get(6005)));
  EXPECT_TRUE(grids->CheckIsLastThreeGift(GiftGrid_Data::Get(6010)));
  EXPECT_FALSE(grids->CheckIsLastThreeGift(GiftGrid_Data::Get(4201)));
}

// A used-up grid of its own counts every box opened, once, and is no longer open or red.
TEST_F(GridGiftTest, BoxesOpenOnceAndAUsedUpGridCloses) {
  Arrive({Record(kGiftGrid, 0, 6003)});
  const auto grid = grids->GetActivityGridDataByType(kGiftGrid);
  EXPECT_TRUE(grids->IsOpen(kGiftGrid));
  EXPECT_EQ(grids->GetRedNum("60"), 1);  // Box 1 at 1 bought of 1.5.
  const auto announced = MakeRef<Counter>();
  EventSystem::Instance().Listen(LocalMessageType::ActivityGift_GetReward,
                                 {announced.get(), &Counter::On});
  protos::TryGetGridBox_S opened;
  opened.activityType = kGiftGrid;
  opened.rewardId = 1;
  for (int i = 0; i < 2; ++i) {
    EventSystem::Instance().Dispatch(protos::TryGetGridBox_C::kId, NetResponsePackage::Of(opened));
  }
  EXPECT_EQ(announced->count, 1);
  EXPECT_EQ(grid->severgiftdata->receivedRewardIdList, std::vector<int>{1});
  // 6004 is bought: the red dot goes, as box 2 needs two.
  EXPECT_EQ(grids->GetRedNum("60"), 0);

  grids->RefreshGridGiftData(kGiftGrid, GiftGrid_Data::Get(6010));
  EXPECT_FALSE(grid->curGiftData);
  EXPECT_EQ(announced->count, 2);
  EXPECT_TRUE(grid->IsMax());
  EXPECT_FALSE(grids->IsOpen(kGiftGrid));
}

// An island's grid is kept under its instance id, and ends under that key too.
TEST_F(GridGiftTest, IslandGridsAreKeptAndEndUnderTheirInstance) {
  const int64_t now = TimeUtil::GetServerSeconds();
  Arrive({Record(kIslandGrid, 200301, 0, now + 2 * kSecondMs),
          Record(kIslandGrid, 200302, 0, now - kSecondMs)});
  ASSERT_TRUE(grids->GetActivityGridDataByType(200301));
  ASSERT_TRUE(grids->GetActivityGridDataByType(200302));
  EXPECT_FALSE(grids->GetActivityGridDataByType(kIslandGrid));
  Wait(3);
  EXPECT_FALSE(grids->GetActivityGridDataByType(200301));
  // One whose end has passed already gets no timer and stays until the server sends it again.
  EXPECT_TRUE(grids->GetActivityGridDataByType(200302));
}

// The turntable's boxes are group 0's; an error reply and a step of no grid change nothing.
TEST_F(GridGiftTest, TheTurntableTakesGroupZeroAndErrorsChangeNothing) {
  auto record = Record(kTurntable, 0, 0);
  record->groupId = 7;
  Arrive({record});
  const auto grid = grids->GetActivityGridDataByType(kTurntable);
  ASSERT_EQ(grid->rewardDataList.size(), 1u);
  EXPECT_EQ(grid->rewardDataList[0]->ID, 3);

  EventSystem::Instance().Dispatch(protos::TryGetGridGift_C::kId,
                                   NetResponsePackage{.ErrorCode = 1101});
  protos::TryGetGridGift_S stray;
  stray.activityType = 99;
  stray.getGiftId = 4201;
  EventSystem::Instance().Dispatch(protos::TryGetGridGift_C::kId, NetResponsePackage::Of(stray));
  EXPECT_EQ(grid->curGiftData->ID, 4201);

  protos::TryGetGridGift_S taken;
  taken.activityType = kTurntable;
  taken.getGiftId = 4201;
  EventSystem::Instance().Dispatch(protos::TryGetGridGift_C::kId, NetResponsePackage::Of(taken));
  EXPECT_FALSE(grid->curGiftData);
  EXPECT_EQ(grid->ReceivedGiftIdList, std::vector<int>{4201});
}

// The bar stands in equal parts between the boxes; a bar of a single box fills towards it rather
// than dividing by zero. A bought step counts one, to the nearest whole number.
TEST_F(GridGiftTest, TheBarFollowsThePaymentsAndASingleBoxDividesByNothing) {
  Arrive({Record(kIslandGrid, 200301, 0), Record(kIslandGrid, 200302, 0)});
  const auto four = grids->GetActivityGridDataByType(200301);
  const auto one = grids->GetActivityGridDataByType(200302);
  const struct {
    float paid;
    float four, one;
  } cases[] = {{15, 0.5f, 1}, {30, 1, 1}, {0, 0, 0}, {1.5f, 0.05f, 0.5f}, {25, 0.8333333f, 1}};
  for (const auto& step : cases) {
    four->payMoney = one->payMoney = step.paid;
    EXPECT_FLOAT_EQ(four->SliderValue(), step.four) << step.paid;
    EXPECT_FLOAT_EQ(one->SliderValue(), step.one) << step.paid;
  }
  for (const auto& [paid, counted] :
       {std::pair{2.f, 3.f}, {1.5f, 2.f}, {2.5f, 4.f}, {0.25f, 1.f}}) {
    one->payMoney = paid;
    one->CountPurchase();
    EXPECT_FLOAT_EQ(one->payMoney, counted) << paid;
  }
  one->payMoney = 2.995f;
  EXPECT_FLOAT_EQ(one->RoundedPayMoney(), 3);
}

// A ladder in order lets only its current step be taken; one in any order lets every step not yet
// taken, and no step twice.
TEST_F(GridGiftTest, AStepMayBeTakenAtItsTurnOrInAnyOrderWhereTheLadderAllows) {
  constexpr int kAnyOrderGrid = 61;
  Arrive({Record(kGiftGrid, 0, 0), Record(kAnyOrderGrid, 0, 0)});
  const auto inOrder = grids->GetActivityGridDataByType(kGiftGrid);
  EXPECT_TRUE(inOrder->CanTake(6001));
  EXPECT_FALSE(inOrder->CanTake(6002));
  const auto anyOrder = grids->GetActivityGridDataByType(kAnyOrderGrid);
  EXPECT_TRUE(anyOrder->CanTake(6101));
  EXPECT_TRUE(anyOrder->CanTake(6103));
  grids->RefreshGridGiftData(kAnyOrderGrid, GiftGrid_Data::Get(6103));
  EXPECT_FALSE(anyOrder->CanTake(6103));
  EXPECT_TRUE(anyOrder->CanTake(6102));
}

// A grid of its own may have no activity record: its requests name its server record.
TEST_F(GridGiftTest, AGridWithoutAnActivityRecordNamesItsServerRecord) {
  Arrive({Record(kIslandGrid, 200301, 0)});
  const auto grid = grids->GetActivityGridDataByType(200301);
  ASSERT_FALSE(grid->ActivityRecord());
  int type = 0;
  int instance = 0;
  grid->FillRequest(type, instance);
  EXPECT_EQ(type, kIslandGrid);
  EXPECT_EQ(instance, 200301);
}

}  // namespace
}  // namespace thornvale
