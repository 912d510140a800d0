/*
 * Checks how the festival module turns building records and table rows into stages, progress and
 * gifts. The fixture fills the tables, starts the modules and counts level-up events; replies are
 * announced under their request's id as if the server had sent them. A full reply makes a group
 * held, and a level-up only changes a group that is held already, so the tests send the full reply
 * first.
 */
#include "activities/festival/festival_activity_data_module.h"
#include "core/container.h"
#include "core/event_system.h"
#include "net/net_manager.h"
#include "protos/activity_records.h"
#include "protos/festival.h"
#include "tables/FestivalActivity.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kGroup = 7001;

Ref<protos::QingRenJieDataBean> Record(int group, int current, int tag = 0) {
  const auto record = MakeRef<protos::QingRenJieDataBean>();
  record->groupId = group;
  record->curLevelUpId = current;
  record->tag = tag;
  record->curSid = "tower";
  return record;
}

struct LevelUps : RefCounted {
  void OnLevelUp() { ++count; }
  int count = 0;
};

class FestivalBuildingRulesTest : public UiTest {
 protected:
  FestivalBuildingRulesTest() {
    // Group 7001 has a purchase list with one unreadable piece, and 7002 has an empty one. The
    // rows are filled in before the modules start.
    ReplaceTable<FestivalActivity_Config_Stage>("GroupId,BuildingId,PurchaseId",
                                                {"7001,9001,1001_2|abc|1002", "7002,9002,"});
    // Group 7001 has three stages under tag 1 and a single one under tag 3, so the number of
    // stages tells which variant was read.
    ReplaceTable<FestivalActivity_Reward_Stage>(
        "ID,GroupId,Tag", {"11,7001,1", "12,7001,1", "13,7001,1", "21,7001,3", "31,7002,1"});
    ReplaceTable<FestivalActivity_StageReward_Stage>("ID,GroupId,Tag,Reward",
                                                     {"51,7001,1,0_1_5", "52,7001,1,0_1_6"});
    StartDataModules();
    EventSystem::Instance().Listen(LocalMessageType::FestivalActivity_LevelUp,
                                   {levelUps.get(), &LevelUps::OnLevelUp});
  }

  static void TakeAll(std::vector<Ref<protos::QingRenJieDataBean>> records) {
    protos::TryGetQingRenJieDatas_S reply;
    reply.qingRenJieDataBean = std::move(records);
    NetManager::Announce(protos::TryGetQingRenJieDatas_C::kId, reply);
  }
  static void TakeLevelUp(Ref<protos::QingRenJieDataBean> record) {
    protos::TryQingRenJieLevelUp_S reply;
    reply.qingRenJieDataBean = std::move(record);
    NetManager::Announce(protos::TryQingRenJieLevelUp_C::kId, reply);
  }

  Injected<IFestivalActivityDataModule> festivals;
  Ref<LevelUps> levelUps = MakeRef<LevelUps>();
};

// A tag below 2 reads the first variant of the rows; the count of stages done follows the stage
// being raised, and all of them once every stage is done.
TEST_F(FestivalBuildingRulesTest, TheStagesFollowTheRecordsVariantAndProgress) {
  // The current id's place in the list gives the stages done: 12 is second of 11, 12, 13, so one
  // is done. An id of -1 means that none is left, which counts all three and is no longer the last
  // stage. Tag 3 has one stage, so its first is also its last.
  const struct {
    int tag, current, stages, done;
    bool last, completed;
  } cases[] = {
      {0, 11, 3, 0, false, false}, {1, 12, 3, 1, false, false}, {1, 13, 3, 2, true, false},
      {1, -1, 3, 3, false, true},  {3, 21, 1, 0, true, false},
  };
  for (const auto& step : cases) {
    TakeAll({Record(kGroup, step.current, step.tag)});
    EXPECT_EQ(festivals->GetRewardList(kGroup).size(), static_cast<size_t>(step.stages))
        << step.tag;
    EXPECT_EQ(festivals->GetRewardScore(kGroup), step.done) << step.current;
    EXPECT_EQ(festivals->IsLastStage(kGroup), step.last) << step.current;
    EXPECT_EQ(festivals->IsStagesCompleted(kGroup), step.completed) << step.current;
  }
  EXPECT_EQ(festivals->GetFestivalBeanBySid("tower")->groupId, kGroup);
  // Group 0 gets an empty list, while 7009, a group without rows, is refused with an exception.
  EXPECT_TRUE(festivals->GetRewardList(0).empty());
  // Turns the exception into its text, so that a call that throws nothing fails the comparison
  // with a readable message.
  const auto refusal = [](const auto& ask) {
    try {
      ask();
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("nothing thrown");
  };
  EXPECT_EQ(refusal([&] { festivals->GetRewardList(7009); }),
            "FestivalActivityDataImpl.GetRewardList() groupId=7009");
  EXPECT_EQ(refusal([&] { festivals->GetStageRewardList(7009); }),
            "FestivalActivityDataImpl.GetStageRewardList() groupId=7009");
}

// Pieces whose purchase does not read as a number are left out; a missing count is 0.
TEST_F(FestivalBuildingRulesTest, TheGiftListSkipsPiecesThatDoNotReadAsPurchases) {
  TakeAll({Record(kGroup, 11)});
  // The list 1001_2|abc|1002 is split at the bars, then each piece at the underscore: 1001 twice,
  // abc dropped, 1002 with a count of 0.
  const auto gifts = festivals->GetGiftList(kGroup);
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(gifts[0].purchaseId, 1001);
  EXPECT_EQ(gifts[0].purchaseTimes, 2);
  EXPECT_EQ(gifts[1].purchaseId, 1002);
  EXPECT_EQ(gifts[1].purchaseTimes, 0);
  // Cleared so that the one error counted next comes from the lookup alone. Index 5 is past the
  // two gifts and gives an empty entry with purchase 0.
  errors.clear();
  EXPECT_EQ(festivals->GetGiftData(kGroup, 5).purchaseId, 0);
  EXPECT_EQ(errors.size(), 1u);
  errors.clear();
  EXPECT_TRUE(festivals->IsCanPay(1001));
}

// A level-up's record replaces only a group that is held, and is announced each time.
TEST_F(FestivalBuildingRulesTest, ALevelUpReplacesOnlyAHeldGroup) {
  TakeAll({Record(kGroup, 11)});
  TakeLevelUp(Record(kGroup, 12));
  EXPECT_EQ(festivals->FestivalBean(kGroup)->curLevelUpId, 12);
  // Group 7002 has table rows but was not in the full reply, so its record is not stored. The
  // event is still raised, which makes two.
  TakeLevelUp(Record(7002, 31));
  EXPECT_FALSE(festivals->FestivalBean(7002));
  EXPECT_EQ(levelUps->count, 2);
}

}  // namespace
}  // namespace thornvale
