/*
 * Feeds server replies to the dart and fane data modules through the event system and checks the
 * state and the events that come out. The fixture fills small tables, starts the modules and
 * builds reply records; a test dispatches a reply under the id of the request it answers and then
 * reads the module back. Group 58 is the dart and group 59 the fane throughout. The last test
 * reads no module and checks only the arithmetic of the stage bar.
 */
#include <string>
#include <vector>

#include "activities/dart/dart_activity_data_module.h"
#include "activities/dart/views/dart_activity_view.h"
#include "activities/fane/fane_activity_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/assets.h"
#include "protos/dart.h"
#include "protos/fane.h"
#include "protos/offer_records.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using enum LocalMessageType;

// The events heard, in order.
struct Heard : RefCounted {
  void Note(const EventObject& event) { events.push_back(event.Type()); }
  std::vector<LocalMessageType> events;
};

class DartAndFaneTest : public UiTest {
 protected:
  DartAndFaneTest() {
    // The tables are filled before the modules start, so that the modules find these rows. Rows 4,
    // 9 and 11 match the group 58 and tag 1 of the record that DartBean builds; row 12 has tag 2
    // and must stay off the board.
    ReplaceTable<DartActivity_Grid>("id,GroupId,Tag,Assets_", {"4,58,1,0_1_10", "9,58,1,0_1_20",
                                                               "11,58,1,0_1_30", "12,58,2,0_1_40"});
    // Rows 1 and 2 are the dart's stages, reached at three and four wins. Row 3 belongs to group 7
    // and must not show up among them.
    ReplaceTable<DartActivity_Stage>("id,groupId,Tag,Score", {"1,58,1,3", "2,58,1,4", "3,7,1,1"});
    ReplaceTable<FaneActivity_Stage>("id,groupId,Tag", {"21,59,1", "22,59,1", "23,59,1"});
    StartDataModules();
    dart = GameApp::Resolve<DartActivityDataModule>();
    fane = GameApp::Resolve<FaneActivityDataModule>();
  }
  // The handler holds a raw pointer to the recorder, which the fixture's reference keeps alive.
  // Events dispatched before this call are not recorded, so the place of the call decides what a
  // test counts.
  void Listen(std::initializer_list<LocalMessageType> kinds) {
    for (const auto kind : kinds) EventSystem::Instance().Listen(kind, {heard.get(), &Heard::Note});
  }
  static Ref<protos::DartBean> DartBean(std::vector<int> won) {
    const auto bean = MakeRef<protos::DartBean>();
    bean->groupId = 58;
    bean->tag = 1;
    bean->getRewardIds = std::move(won);
    return bean;
  }
  static Ref<protos::Assets> Relic(int cid) {
    const auto assets = MakeRef<protos::Assets>();
    assets->AssetsType = 12;
    assets->AssetsCid = cid;
    assets->AssetsNum = 1;
    return assets;
  }
  // Relics 1 and 2 both start at 0_0, so the later one is dropped, and 1_0 is a second cell that
  // gives no entry. That leaves relic 1 under 0_0 and relic 3 under 2_1.
  static Ref<protos::FaneDataBean> FaneBean(int level, std::vector<int> paid) {
    const auto bean = MakeRef<protos::FaneDataBean>();
    bean->groupId = 59;
    bean->tag = 1;
    bean->levelId = level;
    bean->stageId = std::move(paid);
    for (const auto& [cid, cells] : std::vector<std::pair<int, std::vector<std::string>>>{
             {1, {"0_0", "1_0"}}, {2, {"0_0"}}, {3, {"2_1"}}}) {
      const auto item = MakeRef<protos::FaneGameDataBean>();
      item->assets = Relic(cid);
      item->gridList = cells;
      bean->gameDataBean.push_back(item);
    }
    return bean;
  }
  static std::vector<bool> Paid(const std::vector<FaneActivityStageSingleData>& stages) {
    std::vector<bool> paid;
    for (const auto& stage : stages) paid.push_back(stage.isGet);
    return paid;
  }

  Ref<DartActivityDataModule> dart;
  Ref<FaneActivityDataModule> fane;
  Ref<Heard> heard = MakeRef<Heard>();
};

// A row listed twice is won twice; a throw that wins the last open row refreshes the board and then
// says the dart is over.
TEST_F(DartAndFaneTest, TheDartCountsEveryWinAndEndsWithTheLastRow) {
  Listen({DartActivityDataInit, DartActivityDataRefresh, DartActivityGetFinish});
  protos::TryGetDartData_S data;
  // The ids 4, 9, 4 make three wins but mark two rows, so row 11 stays open. Three wins meet the
  // first stage's score of 3 but not the second's 4.
  data.dartBean = DartBean({4, 9, 4});
  EventSystem::Instance().Dispatch(protos::TryGetDartData_C::kId, NetResponsePackage::Of(data));
  ASSERT_EQ(dart->GetDartActivityGridData().size(), 3u);
  EXPECT_EQ(dart->GetGridDataFishGetNum(), 3);
  std::vector<bool> won;
  for (const auto& row : dart->GetDartActivityGridData()) won.push_back(row.isGet);
  EXPECT_EQ(won, (std::vector<bool>{true, true, false}));
  ASSERT_EQ(dart->GetDartActivityStageData().size(), 2u);
  EXPECT_TRUE(dart->GetDartActivityStageData()[0].isGet);
  EXPECT_FALSE(dart->GetDartActivityStageData()[1].isGet);

  // A reply with an error code leaves the wins at 3, and the event list at the end shows that it
  // raised none of the events listened for.
  EventSystem::Instance().Dispatch(protos::TryDartUse_C::kId,
                                   NetResponsePackage{.ErrorCode = 1204});
  EXPECT_EQ(dart->GetGridDataFishGetNum(), 3);

  protos::TryDartUse_S thrown;
  // The record lists all the wins so far, not just the new one: 4, 9, 4 and 11 make four, which
  // marks the third row and reaches the stage at 4.
  thrown.rewardId = 11;
  thrown.dartBean = DartBean({4, 9, 4, 11});
  EventSystem::Instance().Dispatch(protos::TryDartUse_C::kId, NetResponsePackage::Of(thrown));
  EXPECT_EQ(dart->GetGridDataFishGetNum(), 4);
  EXPECT_TRUE(dart->GetDartActivityGridData()[2].isGet);
  EXPECT_TRUE(dart->GetDartActivityStageData()[1].isGet);
  EXPECT_EQ(dart->GetDartBean()->getRewardIds.size(), 4u);
  EXPECT_FALSE(dart->IsRunning(0));
  // The whole list is compared, so order and number both matter: the end is told once, although
  // IsRunning has answered false as well.
  EXPECT_EQ(heard->events,
            (std::vector<LocalMessageType>{DartActivityDataInit, DartActivityDataRefresh,
                                           DartActivityGetFinish}));
}

// Each kind takes only its own cost-vigor record, handed on from the server's updates.
TEST_F(DartAndFaneTest, EachActivityTakesItsOwnCostVigorRecord) {
  Listen({DartActivityCommonCostViGiftBean, FaneActivityCommonCostViGiftBean});
  const auto record = [](int type) {
    const auto bean = MakeRef<protos::CommonCostViGiftBean>();
    bean->type = type;
    bean->curCostVi = 30;
    bean->maxVi = 100;
    return bean;
  };
  // Type 7 belongs to neither activity and must leave no event behind. The unqualified name is the
  // event, while the protos type of the same name is its payload.
  for (const int type : {59, 7, 58})
    EventSystem::Instance().Dispatch(CommonCostViGiftBean, record(type));
  ASSERT_NE(fane->GetCommonCostViGiftBean(), nullptr);
  EXPECT_EQ(fane->GetCommonCostViGiftBean()->type, 59);
  ASSERT_NE(dart->GetCommonCostViGiftBean(), nullptr);
  EXPECT_EQ(dart->GetCommonCostViGiftBean()->type, 58);
  EXPECT_EQ(heard->events, (std::vector<LocalMessageType>{FaneActivityCommonCostViGiftBean,
                                                          DartActivityCommonCostViGiftBean}));
}

// The items are known by their first cell, the first of a cell kept; the copy handed out is the
// caller's own. A new level rebuilds the stages after the refresh; the same level only adds paid
// ones. Each false answer of IsRunning says so.
TEST_F(DartAndFaneTest, TheFaneKeepsItsItemsAndStagesAsTheServerSends) {
  protos::TryGetFaneActivityData_S data;
  data.faneDataBean = FaneBean(5, {21});
  EventSystem::Instance().Dispatch(protos::TryGetFaneActivityData_C::kId,
                                   NetResponsePackage::Of(data));
  auto items = fane->GetFaneActivityGridHaveItemDataList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.at("0_0")->AssetsCid, 1);
  EXPECT_EQ(items.at("2_1")->AssetsCid, 3);
  // Both an item and the map are changed, because a copy of the map alone would still share its
  // relics and the 99 would show in the next call.
  items.at("0_0")->AssetsNum = 99;
  items.erase("2_1");
  EXPECT_EQ(fane->GetFaneActivityGridHaveItemDataList().at("0_0")->AssetsNum, 1);
  EXPECT_EQ(fane->GetFaneActivityGridHaveItemDataList().size(), 2u);
  EXPECT_EQ(Paid(fane->GetFaneActivityStageData()), (std::vector<bool>{true, false, false}));

  const auto opened = [](int level, std::vector<int> paid) {
    protos::OpenGridFaneActivity_S reply;
    reply.grid = "2_1";
    reply.faneDataBean = FaneBean(level, std::move(paid));
    EventSystem::Instance().Dispatch(protos::OpenGridFaneActivity_C::kId,
                                     NetResponsePackage::Of(reply));
  };
  // Level 5 is already held, so 22 joins the 21 paid earlier, even though this record no longer
  // lists 21.
  opened(5, {22});
  EXPECT_EQ(Paid(fane->GetFaneActivityStageData()), (std::vector<bool>{true, true, false}));
  opened(6, {23});
  EXPECT_EQ(Paid(fane->GetFaneActivityStageData()), (std::vector<bool>{false, false, true}));

  // Listening starts only here, so the count of three is one event for each of the questions
  // below.
  Listen({FaneActivityGetFinishEnd});
  EXPECT_FALSE(fane->IsRunning(0));
  EXPECT_FALSE(fane->IsPopup(nullptr));
  EXPECT_FALSE(fane->IsUnlock());
  EXPECT_EQ(heard->events.size(), 3u);
}

// Each stage owns an equal share of the bar; once all are reached, or with no score to reach, the
// bar is full rather than divided by zero.
TEST_F(DartAndFaneTest, TheStageBarFillsShareByShareAndEndsFull) {
  // With 1 of 4 stages reached and 7 won between 5 and 10, the bar is (1 + 2/5) / 4 = 0.35; with 2
  // of 3 and 8 between 6 and 10 it is (2 + 2/4) / 3 = 0.8333. In the last three cases prev equals
  // next, which leaves no span to divide by.
  const struct {
    int reached, stages, prev, next, won;
    float bar;
  } cases[] = {{1, 4, 5, 10, 7, 0.35f}, {0, 3, 0, 3, 0, 0}, {2, 3, 6, 10, 8, 0.8333f},
               {3, 3, 10, 10, 10, 1},   {0, 2, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}};
  for (const auto& step : cases) {
    EXPECT_NEAR(
        DartActivityView::StageBar(step.reached, step.stages, step.prev, step.next, step.won),
        step.bar, 1e-3)
        << step.reached << "/" << step.stages << " won " << step.won;
  }
}

}  // namespace
}  // namespace thornvale
