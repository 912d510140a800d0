/*
 * Drives the calendar's data module, its reward lists, its bar layout and its reward cell with
 * small tables and hand-made replies. The fixture puts in the activity table and starts the data
 * modules; a test then replaces the tables it needs, dispatches replies through EventSystem where
 * it needs them, and reads the outcome from the module, from CalendarEntries or from the cell. The
 * tables write a reward as kind_id_count, so 0_1_300 is 300 of currency 1. Rows that are read
 * while the modules start must be in place before that, and replacing them later has no effect on
 * what was read.
 */
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "heroes/photos/card_pack_tip.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/calendar/views/activity_calendar_tips.h"
#include "hud/calendar/views/activity_calendar_view.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "tables/BattlePass.h"
#include "tables/ElvesSanctuary.h"
#include "tables/FestivalActivity.h"
#include "tables/GongGeGiftBag.h"
#include "tables/LimitTimeActivity.h"
#include "tables/LotteryTicket.h"
#include "tables/PhotoCard.h"
#include "tables/RebatePitcher.h"
#include "tables/ScrapsPaper.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class ActivityCalendarTest : public UiTest {
 protected:
  ActivityCalendarTest() {
    // Two rows share type 2, and the one with the greater instance stands first, so picking the
    // first row can be told from picking the lowest instance.
    ReplaceTable<LimitTimeActivity_LimitTime>("id,tpye,instanceId,name",
                                              {"1,2,202001,a", "2,2,201001,b", "3,7,0,c"});
    StartDataModules();
    calendar = GameApp::Resolve<ActivityCalenderModule>();
  }
  Ref<ActivityCalenderModule> calendar;
};

TEST_F(ActivityCalendarTest, RewardsMergeByKindAndIdInTheOrderTheyFirstCame) {
  std::vector<AssetsEntry> merged{{AssetsType::Item, 5, 1}, {AssetsType::Currency, 5, 3}};
  calendar->MergeAllAssets(merged, {{AssetsType::Item, 5, 2}, {AssetsType::Item, 6, 1}});
  // Item 5 adds up to 1 + 2 = 3 in its old place. Currency 5 has the same id but another kind, so
  // it stays at 3, and item 6, being new, goes to the end.
  const std::vector<AssetsEntry> expected{
      {AssetsType::Item, 5, 3}, {AssetsType::Currency, 5, 3}, {AssetsType::Item, 6, 1}};
  EXPECT_EQ(merged, expected);
}

TEST_F(ActivityCalendarTest, AnInstanceBelowOneTakesTheFirstRowOfTheType) {
  // Instance 0 names no instance, so table order decides: row 1 wins although row 2 has the lower
  // instance number.
  EXPECT_EQ(calendar->GetConfigByType(2, 0)->id, 1);
  EXPECT_EQ(calendar->GetConfigByType(2, 201001)->id, 2);
  // An instance that is named but not found gives null. It does not fall back to the first row of
  // its type, as 0 does.
  EXPECT_FALSE(calendar->GetConfigByType(2, 203001));
  EXPECT_FALSE(calendar->GetConfigByType(44, 0));
}

TEST_F(ActivityCalendarTest, AnEmptyReplyKeepsTheList) {
  protos::GetAllActivityCalendar_S reply;
  reply.ActivityInfos.push_back(MakeRef<protos::ActivityInfo>());
  // A reply is dispatched under the id of its request, the _C message, while the package carries
  // the _S body.
  EventSystem::Instance().Dispatch(protos::GetAllActivityCalendar_C::kId,
                                   NetResponsePackage::Of(reply));
  reply.ActivityInfos.clear();
  EventSystem::Instance().Dispatch(protos::GetAllActivityCalendar_C::kId,
                                   NetResponsePackage::Of(reply));
  // The one entry left also proves that the first reply was stored; without that, a handler that
  // ignored both replies would pass.
  EXPECT_EQ(calendar->ActivityInfos().size(), 1u);
}

TEST_F(ActivityCalendarTest, ABarSpansTheColumnsOfItsDays) {
  constexpr int kDay = 86400;
  const int today = 1'000'000'000;
  std::vector<int> times;
  // Seven column starts, a day apart in seconds. Column -2 has index 0, so today has index 2 and
  // the last column index 6.
  for (int column = -2; column <= 4; ++column) times.push_back(today + column * kDay);
  // endIdx is one past the last column covered. An end five seconds into yesterday, index 1, gives
  // 2, and an end exactly on the start of index 4 still takes that column and gives 5. A bar
  // wholly before the window is empty, 0 to 0. The variant is 1 for a bar that ends before today's
  // column, 2 for one that covers it and 3 for one that starts after it.
  const struct {
    int64_t start, end;
    int startIdx, endIdx, variant;
  } cases[] = {
      {today - 10 * kDay, today + 10 * kDay, 0, 7, 2},
      {today - 2 * kDay, today - kDay + 5, 0, 2, 1},
      {today - 10 * kDay, today - 9 * kDay, 0, 0, 1},
      {today + kDay, today + 2 * kDay, 3, 5, 3},
      {today + 10, today + 2 * kDay + 10, 2, 5, 2},
  };
  for (const auto& c : cases) {
    const auto span = ActivityCalendarScrollCell::SpanOf(times, c.start, c.end);
    // A failure prints the offset from today in seconds, which tells the cases apart.
    EXPECT_EQ(span.startIdx, c.startIdx) << c.start - today;
    EXPECT_EQ(span.endIdx, c.endIdx) << c.end - today;
    EXPECT_EQ(span.Variant(), c.variant) << c.start - today;
  }
}

// The instance pass's levels show the rewards of the running pass's variant.
TEST_F(ActivityCalendarTest, TheInstancePassShowsTheColumnsOfItsRunningVariant) {
  constexpr int kCopyBp = 46;
  constexpr int kGroup = 7;
  ReplaceTable<LimitTimeActivity_LimitTime>("id,tpye,instanceId,UnLockLv,ShowLv,name",
                                            {"46,46,0,1,1,pass"});
  // One level with two variants: the columns ending in _1 give 300 and 30, those ending in _2 give
  // 500 and 50. The free reward is listed before the paid one.
  ReplaceTable<ScrapsPaper_BpData>(
      "ID,Gid,RewardItems_1,PayRewardItems_1,RewardItems_2,PayRewardItems_2",
      {"1,7,0_1_300,0_2_30,0_1_500,0_2_50"});
  protos::ActivityInfo pass;
  pass.activityType = kCopyBp;
  pass.icon = kCopyBp;
  pass.giftGroupId = kGroup;
  // These times are in milliseconds, unlike the columns of the bar test. The pass began a second
  // ago and lasts a day, so it is running when the reply comes.
  pass.startTime = DateTime::UtcNow().ToUnixMilliseconds() - 1000;
  pass.endTime = pass.startTime + 86'400'000;
  pass.showTime = pass.endTime;
  protos::GetAllActivity_S running;
  // The reply gets its own copy of the pass; the local one is only used to ask for the rewards.
  running.ActivityInfos.push_back(MakeRef<protos::ActivityInfo>(pass));
  EventSystem::Instance().Dispatch(protos::GetAllActivity_C::kId, NetResponsePackage::Of(running));
  const std::vector<AssetsEntry> first{{AssetsType::Currency, 1, 300},
                                       {AssetsType::Currency, 2, 30}};
  // Before the pass's own record comes, its first columns stand.
  EXPECT_EQ(CalendarEntries::Rewards(*calendar, pass), first);

  // The order matters: tag 1 gives the same rewards as no record at all, so only the step to tag 2
  // shows that a later record for the group takes the place of the earlier one.
  const struct {
    int tag;
    std::vector<AssetsEntry> rewards;
  } cases[] = {{1, first}, {2, {{AssetsType::Currency, 1, 500}, {AssetsType::Currency, 2, 50}}}};
  for (const auto& c : cases) {
    protos::TryGetActivityBpData_S data;
    const auto record = MakeRef<protos::ActivityBpData>();
    record->activityType = kCopyBp;
    record->groupId = kGroup;
    record->tag = c.tag;
    data.activityBpDataList.push_back(record);
    EventSystem::Instance().Dispatch(protos::TryGetActivityBpData_C::kId,
                                     NetResponsePackage::Of(data));
    EXPECT_EQ(CalendarEntries::Rewards(*calendar, pass), c.rewards) << c.tag;
  }
}

// Each activity of a kind of its own lists the rewards of its own rows, those of its group only,
// merged by kind and id. The wheels' grids are read at the start, so theirs are the sample's.
TEST_F(ActivityCalendarTest, AnActivityOfItsOwnKindListsItsGroupsRewards) {
  // Where a table also has a row of group 8, its 999 would show in the sums if rows were not
  // picked by group.
  ReplaceTable<LotteryTicket_Grid>("id,GroupId,Assets_", {"1,7,0_2_9", "2,8,0_2_999"});
  ReplaceTable<BattlePass_Data>("ID,Gid,RewardItems", {"1,7,0_1_40", "2,8,0_1_999"});
  // The final reward adds to the level's: 40 + 60 = 100 of currency 1, and the small reward of 3
  // stays apart as currency 2.
  ReplaceTable<BattlePass_Config>("ID,name,Icon,TipDesc,smallReward,finalRewardItems",
                                  {"7,pass_name,pass_icon,pass_desc,0_2_3,0_1_60"});
  ReplaceTable<ElvesSanctuary_Data>("ID,Gid,RewardItemTeam", {"1,7,0_1_11", "2,8,0_1_999"});
  ReplaceTable<GongGeGiftBag_Data>("ID,GID,itemContent", {"1,7,0_2_12", "2,8,0_2_999"});
  // The reward for the whole collection comes ahead of the themes' rewards, so currency 8 is
  // expected before currency 1.
  ReplaceTable<PhotoCard_Config>("GroupID,FinallyReward", {"7,0_8_13"});
  ReplaceTable<PhotoCard_Theme>("ThemeID,GroupId,Reward", {"1,7,0_1_14", "2,8,0_1_999"});
  // Rows 2 and 3 tie at 90 and the earlier one wins. Its group 3 pays in currency 2, so 90 of
  // currency 2 is expected; taking row 3 would give currency 1.
  ReplaceTable<RebatePitcher_data>("ID,GroupId,HigherValue", {"1,3,50", "2,3,90", "3,4,90"});
  ReplaceTable<RebatePitcher_config>("GroupId,Currency", {"3,2", "4,1"});
  // Both festival tables count: 15 from this one, then 16 from the next, in that order.
  ReplaceTable<FestivalActivity_StageReward_Stage>("ID,GroupId,Reward",
                                                   {"1,7,0_1_15", "2,8,0_1_999"});
  ReplaceTable<FestivalActivity_Reward_Stage>("ID,GroupId,Reward", {"1,7,0_2_16"});
  constexpr int kSampleWheelGroup = 4201;
  // The paper's tables are not replaced here either, so the lists expected for both sample groups
  // must change along with the sample rows.
  constexpr int kSamplePaperGroup = 301001;
  const std::vector<AssetsEntry> wheel = {{AssetsType::Currency, 1, 10000},
                                          {AssetsType::Item, 43240002, 40},
                                          {AssetsType::Currency, 8, 30},
                                          {AssetsType::Item, 1002, 30},
                                          {AssetsType::Item, 1001, 90}};
  const struct {
    ActivityType type;
    int group;
    std::vector<AssetsEntry> rewards;
  } cases[] = {
      {ActivityType::TurnTable, kSampleWheelGroup, wheel},
      {ActivityType::TurnTable42, kSampleWheelGroup, wheel},
      {ActivityType::LotteryTicket, 7, {{AssetsType::Currency, 2, 9}}},
      {ActivityType::BattlePass, 7, {{AssetsType::Currency, 1, 100}, {AssetsType::Currency, 2, 3}}},
      {ActivityType::ElfTemple, 7, {{AssetsType::Currency, 1, 11}}},
      {ActivityType::Christmas, 7, {{AssetsType::Currency, 1, 15}, {AssetsType::Currency, 2, 16}}},
      {ActivityType::FestivalActivity,
       7,
       {{AssetsType::Currency, 1, 15}, {AssetsType::Currency, 2, 16}}},
      {ActivityType::THREE_GIFT, 7, {{AssetsType::Currency, 2, 12}}},
      {ActivityType::SIX_GIFT, 7, {{AssetsType::Currency, 2, 12}}},
      {ActivityType::JouneryPhotosCard,
       7,
       {{AssetsType::Currency, 8, 13}, {AssetsType::Currency, 1, 14}}},
      // The first step of the greatest threshold, whatever the activity's group.
      {ActivityType::Rebate2, 7, {{AssetsType::Currency, 2, 90}}},
      // The third gift's surprise is counted as the hundred coins each that the group makes of it;
      // the second milestone's jingle bells come after the currencies.
      {ActivityType::Scraps,
       kSamplePaperGroup,
       {{AssetsType::Currency, 1, 12500},
        {AssetsType::Currency, 2, 310},
        {AssetsType::Currency, 8, 10},
        {AssetsType::Item, 43041200, 5}}},
  };
  for (const auto& c : cases) {
    // Only type and group are set, so the rewards must be found from these two alone.
    protos::ActivityInfo info;
    info.activityType = static_cast<int>(c.type);
    info.giftGroupId = c.group;
    EXPECT_EQ(CalendarEntries::Rewards(*calendar, info), c.rewards) << EnumName(c.type);
  }
  protos::ActivityInfo pass;
  pass.activityType = static_cast<int>(ActivityType::BattlePass);
  pass.giftGroupId = 7;
  using Texts = CalendarEntries::Texts;
  // The activity's row may be null here, since a battle pass takes its name, icon and description
  // from its own config row.
  EXPECT_EQ(CalendarEntries::RowNameAndIcon(pass, nullptr), Texts({"pass_name", "pass_icon"}));
  EXPECT_EQ(CalendarEntries::TitleAndDesc(pass, nullptr), Texts({"pass_name", "pass_desc"}));

  // A festival goes by its stage's row, and without one by its activity's.
  ReplaceTable<FestivalActivity_Config_Stage>("GroupId,Title,GiftIcon,Desc",
                                              {"7,stage_title,stage_icon,stage_desc"});
  // This row is handed over directly and stands in no table. Its texts differ from the stage's, so
  // each result shows which source was used.
  const auto activity = MakeRef<LimitTimeActivity_LimitTime>();
  activity->name = "activity_name";
  activity->descIcon1 = "activity_icon";
  activity->desc1 = "activity_desc";
  protos::ActivityInfo festival;
  festival.activityType = static_cast<int>(ActivityType::FestivalActivity);
  festival.giftGroupId = 7;
  EXPECT_EQ(CalendarEntries::RowNameAndIcon(festival, activity),
            Texts({"stage_title", "stage_icon"}));
  EXPECT_EQ(CalendarEntries::TitleAndDesc(festival, activity),
            Texts({"stage_title", "stage_desc"}));
  // Group 8 has no stage row, so name, icon and description all come from the activity's row.
  festival.giftGroupId = 8;
  EXPECT_EQ(CalendarEntries::RowNameAndIcon(festival, activity),
            Texts({"activity_name", "activity_icon"}));
  EXPECT_EQ(CalendarEntries::TitleAndDesc(festival, activity),
            Texts({"activity_name", "activity_desc"}));
}

// A reward cell that showed a card pack and is shown again for a coin answers a tap with the coin's
// tip only.
TEST_F(ActivityCalendarTest, AHiddenRewardCellDropsItsTapAndItsCardPacksTip) {
  constexpr int kCardPack = 1;
  const Handle<Node> node = Node::CreateRect("Reward");
  // The button, icon and count are made before the cell is added, so they are there whenever it
  // looks for them.
  const Handle<Button> button = node->Add<Button>();
  Node::CreateRect("Icon", node)->Add<Image>();
  Node::CreateRect("Count", node)->Add<Text>();
  const Handle<ActivityCalendarRewardItem> cell = node->Add<ActivityCalendarRewardItem>();
  cell->SetData(AssetsType::JouneryPhotos, kCardPack, 1, {});
  Frames();
  EXPECT_TRUE(node->Get<JouneryPhotosShopView_TipControl>());

  // Hiding the cell must undo both things the card pack left on the node, the tip control and the
  // click listener; otherwise they would still answer once the cell is reused.
  node->SetActive(false);
  Frames();
  EXPECT_FALSE(node->Get<JouneryPhotosShopView_TipControl>());
  EXPECT_TRUE(button->onClick.empty());

  node->SetActive(true);
  cell->SetData(AssetsType::Currency, 1, 5, {});
  Frames();
  EXPECT_FALSE(node->Get<JouneryPhotosShopView_TipControl>());
  // The coin has a listener of its own, so the missing tip control does not come from a cell that
  // was left unset.
  EXPECT_FALSE(button->onClick.empty());
}

TEST_F(ActivityCalendarTest, AShuffleKeepsEveryHint) {
  std::vector<std::string> none;
  EXPECT_TRUE(ActivityCalenderModule::RandomArray(none).empty());
  std::vector<std::string> hints{"a", "b", "c", "d"};
  auto shuffled = ActivityCalenderModule::RandomArray(hints);
  // The order is random, so only the sorted result can be compared; it shows that no hint was lost
  // or doubled.
  std::ranges::sort(shuffled);
  EXPECT_EQ(shuffled, (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace thornvale
