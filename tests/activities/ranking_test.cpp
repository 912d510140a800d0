/*
 * Drives the ranking season's calendar, the champion standings and the rank reward popups with
 * activity lists, dispatched replies and passing time. The fixture replaces the tables before the
 * modules start, and the tests then read the modules' answers. Calculations that need no modules,
 * such as flying pieces, buff windows and progress bars, are tested without the fixture.
 */
#include <utility>
#include <vector>

#include "activities/limit_time_activity_data_module.h"
#include "activities/ranking/champion_data_module.h"
#include "activities/ranking/champion_ranking.h"
#include "activities/ranking/ranking_center_impl.h"
#include "activities/ranking/show_rank_reward_data_module.h"
#include "activities/ranking/views/champion_view.h"
#include "activities/ranking/views/ranking_activity_panels.h"
#include "activities/ranking/views/ranking_activity_tips.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/assets.h"
#include "protos/envelope.h"
#include "protos/player_records.h"
#include "protos/ranking.h"
#include "tables/ActivityGroup.h"
#include "tables/Champion.h"
#include "tables/EnterGame.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/sequence/chunk_settings.h"

namespace thornvale {
namespace {

// Record times are in milliseconds, the unit of the fixture's now.
constexpr int64_t kHourMs = 3600 * 1000;
constexpr auto kBoat = ActivityType::BoatChampion;
constexpr auto kShip = ActivityType::ShipChampion;
constexpr auto kHarvest = ActivityType::HarvestDay;

// The batch travels in the record's icon field.
Ref<protos::ActivityInfo> Day(ActivityType type, int season, int batch, int64_t start, int64_t end,
                              int64_t show) {
  const auto day = MakeRef<protos::ActivityInfo>();
  day->activityType = static_cast<int>(type);
  day->seasonId = season;
  day->icon = batch;
  day->startTime = start;
  day->endTime = end;
  day->showTime = show;
  return day;
}

// Tests set count back to 0 after Announce when they want only the refreshes that passing time
// brings.
struct Counter : RefCounted {
  void Count(const EventObject&) { ++count; }
  int count = 0;
};

class RankingTest : public UiTest {
 protected:
  RankingTest() {
    ReplaceTable<LimitTimeActivity_LimitTime>(
        "id,tpye,UnLockLv,dressID",
        {"7,7,1,56000007", "8,8,1,56000007", "11,11,1,56000007", "18,18,1,56000007"});
    // GroupReward and RankGroup pair up entry by entry: the fourth tier, d, belongs to ranks 4 to
    // 10.
    ReplaceTable<Champion_Data>(
        "id,Type,GroupReward,RankGroup",
        {"1,7,a;b;c;d;e,1_1|2_2|3_3|4_10|11_99", "2,8,,", "3,11,,", "4,18,,"});
    // Type 18 has two different sizes, so a group filled to 4 rather than 6 shows that GroupSize
    // was used.
    ReplaceTable<ActivityGroup_Data>("id,GroupSize,LeaderboardGroupSize", {"7,5,5", "18,4,6"});
    StartDataModules();
    center = GameApp::Resolve<RankingCenterImpl>();
    champions = GameApp::Resolve<ChampionDataModule>();
    champions->OnLoginCallBack();
    // Listening starts last, so nothing raised during start-up is counted.
    EventSystem::Instance().Listen(LocalMessageType::RefreshRankingCenterUI,
                                   {refreshes.get(), &Counter::Count});
  }

  // The activity module takes the list before the center forms its season, so both work from the
  // same records.
  void Announce(std::vector<Ref<protos::ActivityInfo>> list) {
    GameApp::Resolve<LimitTimeActivityDataModule>()->updateActivityInfos(list);
    center->SetActivityTypes(list);
  }

  // Dispatched under the request's id, the reply is handled within this call, and a test can read
  // the result on its next line.
  void Reply(int requestId, const protos::Message& reply) {
    EventSystem::Instance().Dispatch(requestId, NetResponsePackage::Of(reply));
  }

  // Taken before the constructor's body runs; the tests place their days relative to this one
  // moment.
  int64_t now = TimeUtil::GetNowTimeStampMillisecond();
  Ref<RankingCenterImpl> center;
  Ref<ChampionDataModule> champions;
  Ref<Counter> refreshes = MakeRef<Counter>();
};

// A season is the ranking records of one season id, one a type, in start order; the last is its
// final day. Records without a season, and duplicates, form none.
TEST_F(RankingTest, ASeasonTakesTheFirstRecordOfEachTypeInStartOrderAndEndsOnItsLastDay) {
  // Harvest is listed first but starts in two hours, so Boat comes before it. The second Harvest
  // record is running now and still loses to the first, and Ship is left out because its season id
  // is 0.
  Announce({Day(kHarvest, 3, 12, now + 2 * kHourMs, now + 3 * kHourMs, now + 4 * kHourMs),
            Day(kBoat, 3, 10, now - kHourMs, now + kHourMs, now + kHourMs),
            Day(kHarvest, 3, 13, now - kHourMs, now + kHourMs, now + kHourMs),
            Day(kShip, 0, 14, now - kHourMs, now + kHourMs, now + kHourMs),
            Day(ActivityType::Duplicate, 3, 15, now - kHourMs, now + kHourMs, now + kHourMs)});
  EXPECT_EQ(center->seasonId(), 3);
  EXPECT_EQ(center->activityTypes(), (std::vector<ActivityType>{kBoat, kHarvest}));
  EXPECT_EQ(center->GetTodayActivityType(), kBoat);
  EXPECT_EQ(center->GetRankingActivityType(kBoat), RankingActivityType::Group);
  EXPECT_TRUE(center->IsFinalRankingActivity(kHarvest));
  // Outside the season a type still counts as a group ranking, as long as there is one.
  EXPECT_TRUE(center->IsGroupRankingActivity(kShip));
  // Day indexes start at 0, so the second day is 1.
  EXPECT_EQ(center->GetRankingDayIndex(kHarvest), 1);
  EXPECT_TRUE(center->IsOpen());
  EXPECT_EQ(refreshes->count, 1);
}

// Of two running seasons the one listed first is current; when it ends, today is Unknow at once.
TEST_F(RankingTest, TheFirstListedRunningSeasonIsCurrentAndTheNextIsTakenOnceItEnds) {
  // Season 5 ends one second from now, and season 4 is already running. Taking 5 first shows that
  // list order decides, not the smaller id.
  Announce({Day(kShip, 5, 20, now - kHourMs, now + 1000, now + 1000),
            Day(kBoat, 4, 21, now - kHourMs, now + kHourMs, now + kHourMs)});
  EXPECT_EQ(center->seasonId(), 5);
  EXPECT_EQ(center->GetTodayActivityType(), kShip);
  refreshes->count = 0;
  Wait(3);
  // Season 5 is gone, and season 4 is taken in the same tick.
  EXPECT_EQ(center->seasonId(), 4);
  EXPECT_EQ(center->GetTodayActivityType(), kBoat);
  // The end of one season and the start of the next share a single refresh.
  EXPECT_EQ(refreshes->count, 1);
}

// Between two days of a season nothing is today; the gap and the next day are each announced.
TEST_F(RankingTest, AGapBetweenTwoDaysIsAnnouncedAsNoDayAndTheNextDayAgain) {
  // Boat ends at second 1 and Harvest starts at second 3, so the first wait stops in the gap and
  // the second at about second 4.
  Announce({Day(kBoat, 1, 30, now - kHourMs, now + 1000, now + 1000),
            Day(kHarvest, 1, 31, now + 3000, now + kHourMs, now + kHourMs)});
  refreshes->count = 0;
  Wait(2);
  EXPECT_EQ(center->GetTodayActivityType(), ActivityType::Unknow);
  // The gap does not end the season, because a later day still belongs to it.
  EXPECT_EQ(center->seasonId(), 1);
  Wait(2);
  EXPECT_EQ(center->GetTodayActivityType(), kHarvest);
  EXPECT_EQ(refreshes->count, 2);
}

// These queries must stay callable when the activity list is empty. Types come back as Unknow and
// the final day's row as null; the building's clip is the one number here that is 1 rather than 0.
TEST_F(RankingTest, WithoutASeasonEveryAnswerIsNeutral) {
  Announce({});
  EXPECT_EQ(center->GetFinalActivityType(), ActivityType::Unknow);
  EXPECT_EQ(center->GetRunningActivityType(), ActivityType::Unknow);
  EXPECT_EQ(center->GetRankingActivityType(kBoat), RankingActivityType::Unknow);
  EXPECT_FALSE(center->FinalChampion_Data());
  EXPECT_EQ(center->GetBuildingState(), 0);
  EXPECT_EQ(center->GetBuildingSpineClip(), 1);
  EXPECT_EQ(center->GetBuildingPopupState(), 0);
  EXPECT_FALSE(center->IsOpen());
  EXPECT_TRUE(center->QueryChampion_TimeLimits(7, -1).empty());
}

// A group reply is sorted by rank and filled with robots up to the group's size; the reply type
// becomes the current one, which -1 reads.
TEST_F(RankingTest, AGroupReplyIsSortedAndFilledWithRobotsAndBecomesTheCurrentType) {
  protos::GetGroupPerson_S reply;
  reply.activityType = 18;
  reply.activityCurrent = 900;
  // Ranks arrive out of order, and each user id is 100 plus the rank, so the ids show the order
  // after sorting.
  for (const int rank : {3, 1, 2}) {
    const auto person = MakeRef<protos::PersonBean>();
    person->userId = 100 + rank;
    person->ranking = rank;
    reply.person.push_back(person);
  }
  // The first person as sent has rank 3, so the player's own record must still be user 103 after
  // the sort has moved it.
  reply.myselfPerson = reply.person.front();
  Reply(protos::GetGroupPerson_C::kId, reply);

  const auto group = champions->ChampionGroupRank(ActivityType::Unknow);
  ASSERT_EQ(group.size(), 4u);
  EXPECT_EQ(group[0]->userId, 101);
  EXPECT_EQ(group[2]->userId, 103);
  // Three persons were sent for a group of four; the robot takes the next rank, 4, and has -1 as
  // its head photo.
  EXPECT_EQ(group[3]->ranking, 4);
  EXPECT_EQ(group[3]->userHeadPhoto, -1);
  EXPECT_EQ(champions->GetChampionMineGroupInfo(ActivityType::Unknow)->userId, 103);
  // Only the three persons sent are recorded, not the robot that fills the group.
  EXPECT_EQ(champions->GetRecordRank(ActivityType::HomeLike)->NewRankInfoDic().size(), 3u);

  // A new instance forgets the ranks that the old one recorded.
  reply.activityCurrent = 901;
  // The person left was in the first reply too, so if the old ranks were kept the count would
  // still be 3 instead of 1.
  reply.person.resize(1);
  Reply(protos::GetGroupPerson_C::kId, reply);
  EXPECT_EQ(champions->GetRecordRank(ActivityType::HomeLike)->NewRankInfoDic().size(), 1u);
}

// Rows past what the server sent are robots, and each row earns its rank's tier.
TEST_F(RankingTest, ListRowsPastTheRepliesAreRobotsAndEachRankEarnsItsTier) {
  Announce({Day(kBoat, 1, 40, now - kHourMs, now + kHourMs, now + kHourMs),
            Day(kHarvest, 1, 41, now + kHourMs, now + 2 * kHourMs, now + 2 * kHourMs)});
  protos::GetGroupPerson_S reply;
  reply.activityType = 7;
  // The only person sent is the player, at rank 3 after rank 5, so row 0 is theirs and its lifting
  // is 3 - 5 = -2.
  const auto own = MakeRef<protos::PersonBean>();
  own->ranking = 3;
  own->lastRanking = 5;
  reply.person = {own};
  reply.myselfPerson = own;
  Reply(protos::GetGroupPerson_C::kId, reply);

  const auto model = ChampionRanking::Create(kBoat, true);
  EXPECT_EQ(model->GetRankingCount(), 5);
  // The index is the rank less one: rank 3 gives 2, although the reply held a single person.
  EXPECT_EQ(model->GetRankingIndex(), 2);
  const auto row = model->GetRankingData(4);
  EXPECT_EQ(row->ranking(), 5);
  EXPECT_EQ(model->GetRankingData(0)->rankState(), 2);
  EXPECT_EQ(model->GetRankingData(0)->rankLifting(), -2);
  // Rank 0 asks for row -1 and gets the first tier, while 10 and 11 lie on either side of the
  // border between d and e.
  for (const auto& [rank, tier] : std::vector<std::pair<int, const char*>>{
           {0, "a"}, {1, "a"}, {3, "c"}, {10, "d"}, {11, "e"}, {50, "e"}}) {
    EXPECT_EQ(model->GetRankingRewards(rank - 1), tier) << "rank " << rank;
  }
}

// Merging sums into new entries, so the standing's own rewards keep their counts.
TEST_F(RankingTest, MergingRewardsLeavesTheGivenEntriesAsTheyAre) {
  const auto entry = [](int type, int cid, int num) {
    const auto asset = MakeRef<protos::Assets>();
    asset->AssetsType = type;
    asset->AssetsCid = cid;
    asset->AssetsNum = num;
    return asset;
  };
  // The first and third entries share type and id, so they merge to 10 + 5 = 15, in the place of
  // the first.
  const std::vector<Ref<protos::Assets>> rewards = {entry(0, 1, 10), entry(1, 5, 1),
                                                    entry(0, 1, 5)};
  // The second pass would give 20 if the first had added its sum into the given entry.
  for (int pass = 0; pass < 2; ++pass) {
    const auto merged = champions->MergeAsset(rewards);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->AssetsNum, 15);
    EXPECT_EQ(merged[1]->AssetsNum, 1);
  }
  EXPECT_EQ(rewards[0]->AssetsNum, 10);
}

// A standing of a day after today is not kept.
TEST_F(RankingTest, AStandingOfALaterDayIsDropped) {
  // Boat's day is over, Ship's is today and Harvest's has yet to start.
  Announce({Day(kBoat, 1, 50, now - 2 * kHourMs, now - kHourMs, now - kHourMs),
            Day(kShip, 1, 51, now - kHourMs, now + kHourMs, now + kHourMs),
            Day(kHarvest, 1, 52, now + kHourMs, now + 2 * kHourMs, now + 2 * kHourMs)});
  std::vector<Ref<protos::ChampionShips>> update;
  for (const int type : {7, 8, 11}) {
    update.push_back(MakeRef<protos::ChampionShips>());
    update.back()->type = type;
    // Each score equals its type's number, so a score read back also tells which standing it came
    // from.
    update.back()->score = type;
  }
  protos::Updates updates;
  updates.championship = update;
  champions->ToUpdateData(0, updates, false, nullptr);
  EXPECT_TRUE(champions->ChampionMyRankInfo(kBoat));
  EXPECT_TRUE(champions->ChampionMyRankInfo(kShip));
  EXPECT_FALSE(champions->ChampionMyRankInfo(kHarvest));
  // The score of the later day is still answered, although its standing was dropped.
  EXPECT_EQ(champions->ChampionMyScore(kHarvest), 11);
}

// A milestone's gift stays listed until a view shows it, its blind boxes with it: a later standing
// that moved past it keeps them and the score the bar starts from; one that still lists them from
// the same claim is taken as sent, and a gift already shown is not listed again.
TEST_F(RankingTest, AGiftNoViewHasShownOutlastsTheNextStanding) {
  // Only the count is set, and the checks below tell the gifts apart by it.
  const auto assets = [](const std::vector<int>& nums) {
    std::vector<Ref<protos::Assets>> list;
    for (const int num : nums) {
      list.push_back(MakeRef<protos::Assets>());
      list.back()->AssetsNum = num;
    }
    return list;
  };
  const auto nums = [](const std::vector<Ref<protos::Assets>>& list) {
    std::vector<int> listed;
    for (const auto& asset : list) listed.push_back(asset->AssetsNum);
    return listed;
  };
  // Sends one standing as an update. The gift flag follows the coins, so a standing without coins
  // arrives as one without a gift.
  const auto standing = [&](int lastGetScore, int score, std::vector<int> coins,
                            std::vector<int> boxes) {
    const auto ships = MakeRef<protos::ChampionShips>();
    ships->type = static_cast<int>(kBoat);
    ships->lastGetScore = lastGetScore;
    ships->score = score;
    ships->reward = assets(coins);
    ships->blindBoxAssets = assets(boxes);
    ships->isHaveGift = !coins.empty();
    protos::Updates updates;
    updates.championship = {ships};
    champions->ToUpdateData(0, updates, false, nullptr);
  };
  // The second fields describe the standing sent after the first one; listed, boxes and barFrom
  // are what must be held afterwards.
  struct Case {
    const char* what;
    int secondFrom;
    std::vector<int> secondGifts;
    std::vector<int> secondBoxes;
    bool shownBetween;
    std::vector<int> listed;
    std::vector<int> boxes;
    int barFrom;
  };
  // The first standing runs from 0 to 10 with gift 50 and box 1. A second one from 10 has moved
  // past that claim, so 50 is kept, a new 300 goes behind it and the bar still starts at 0. A
  // second one from 0 repeats the claim, so 50 is listed once.
  for (const Case& c : {Case{"moved past", 10, {}, {}, false, {50}, {1}, 0},
                        Case{"moved past with a gift", 10, {300}, {}, false, {50, 300}, {1}, 0},
                        Case{"from the same claim", 0, {50}, {1}, false, {50}, {1}, 0},
                        Case{"shown between", 10, {}, {}, true, {}, {}, 10}}) {
    standing(0, 10, {50}, {1});
    // Stands for a view that has shown the gift; after it the next standing has nothing to carry
    // over, and its own 10 becomes the bar's start.
    if (c.shownBetween) champions->ClearRewardInfo(kBoat);
    standing(c.secondFrom, 25, c.secondGifts, c.secondBoxes);
    const auto held = champions->ChampionMyRankInfo(kBoat);
    EXPECT_EQ(nums(held->reward), c.listed) << c.what;
    EXPECT_EQ(nums(held->blindBoxAssets), c.boxes) << c.what;
    EXPECT_EQ(held->lastGetScore, c.barFrom) << c.what;
    EXPECT_EQ(held->isHaveGift, !c.listed.empty()) << c.what;
    // The module lives on through the loop, so an unshown gift would otherwise carry over into the
    // next case.
    champions->ClearRewardInfo(kBoat);
  }
}

TEST(ChampionRankingTest, AnAmountFliesAsAtMostTwentyPiecesThatAddUpToIt) {
  const auto pieces = [](int count) {
    std::vector<int> counts;
    for (const auto& [id, piece] : ChampionRanking::ToList({9, count})) counts.push_back(piece);
    return counts;
  };
  EXPECT_TRUE(pieces(0).empty());
  EXPECT_EQ(pieces(5), std::vector<int>(5, 1));
  EXPECT_EQ(pieces(20), std::vector<int>(20, 1));
  // 45 / 20 gives pieces of 2; nineteen of them make 38, and the last piece takes the remaining 7.
  std::vector<int> fortyFive(19, 2);
  fortyFive.push_back(7);
  EXPECT_EQ(pieces(45), fortyFive);
  EXPECT_EQ(pieces(400), std::vector<int>(20, 20));
}

// A day's buff windows are in the server's hours, shown in the player's with one wrap.
TEST(RankingBuffTest, WindowsShiftByTheServersHoursAndEachBuffKeepsItsEntries) {
  using Tips = RankingActivityBuffTips;
  // UTCHours returns a reference to shared state, so the old value is kept here and put back at
  // the end for the tests that follow.
  const int hours = std::exchange(TimeUtil::UTCHours(), 8);
  const auto morning = Tips::BuffInfo::Create("10:00-12:30#1_5_60");
  EXPECT_EQ(morning.effectiveTime, "02:00-04:30");
  EXPECT_EQ(morning.buffType, 1);
  EXPECT_EQ(morning.buffId, 5);
  EXPECT_EQ(morning.buffDuration, 60);
  // 06:00 less 8 hours falls before midnight and wraps to 22:00, while 09:00 becomes 01:00.
  EXPECT_EQ(Tips::BuffInfo::Create("06:00-09:00#1_5_60").effectiveTime, "22:00-01:00");
  // The empty entry between the two semicolons is skipped. Windows are grouped by buff id, so buff
  // 5 holds two and buff 7 one.
  const auto infos = Tips::CreateInfos("10:00-12:00#1_5_60;14:00-16:00#1_5_60;;20:00-21:00#2_7_30");
  EXPECT_EQ(infos.Keys(), (std::vector<int>{5, 7}));
  EXPECT_EQ(infos.at(5).size(), 2u);
  // A shift of 24 hours is a whole day and leaves the window as written.
  TimeUtil::UTCHours() = 24;
  EXPECT_EQ(Tips::BuffInfo::Create("10:00-12:30#1_5_60").effectiveTime, "10:00-12:30");
  TimeUtil::UTCHours() = hours;
}

// The rewards differ only in their batch, which is how the test tells them apart.
Ref<protos::ActivityReward> RankReward(int batch) {
  const auto reward = MakeRef<protos::ActivityReward>();
  reward->activity_type = static_cast<int>(kBoat);
  reward->batch = batch;
  return reward;
}

// The login's popups ask again for a reward already held for them: they get the same one, and the
// next waits for the view to take it.
TEST_F(RankingTest, ARankRewardHeldForTheLoginPopupsIsTheOneTheyShow) {
  const auto rewards = GameApp::Resolve<ShowRankRewardDataModule>();
  protos::getAllReward_S reply;
  reply.activityReward = {RankReward(1), RankReward(2)};
  Reply(protos::getAllReward_C::kId, reply);
  const auto row = MakeRef<EnterGame_Popup>();
  // Gives the batch of the reward the popup would show, or 0 when its step is not a view.
  auto shown = [&] {
    const auto step = rewards->GetPopupParam(row).GetOr<Ref<SequenceLineChunkSetting>>();
    const auto view = RefCast<ViewChunkSetting>(step);
    return view ? view->Param.Get<Ref<protos::ActivityReward>>()->batch : 0;
  };
  // Only two rewards were sent, so if each question took a new one from the queue, the third would
  // find none.
  for (int asked = 0; asked < 3; ++asked) ASSERT_TRUE(rewards->IsPopup(row)) << asked;
  EXPECT_EQ(shown(), 1);
  // The first reward is already held for the popup, so the queue goes on with batch 2 and is then
  // empty.
  const auto next = rewards->DequeueReward();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->batch, 2);
  EXPECT_FALSE(rewards->DequeueReward());
}

TEST(RankingTrackTest, EachMilestoneOwnsAnEqualShareOfTheTrack) {
  const std::vector<int> thresholds = {100, 300, 600};
  // With three milestones each owns a third, whatever its width in points: 50 is half of the
  // first, 1/6, and 200 is half of the second, 1/3 + 1/6 = 0.5. Scores past the last milestone
  // stay at 1.
  for (const auto& [score, share] : std::vector<std::pair<int, float>>{
           {0, 0}, {50, 1.0f / 6}, {100, 1.0f / 3}, {200, 0.5f}, {600, 1}, {900, 1}}) {
    EXPECT_FLOAT_EQ(RankingActivityGroupPanel::Progress(score, thresholds), share) << score;
  }
  // Without milestones there is nothing to divide by, and the answer is 0.
  EXPECT_EQ(RankingActivityGroupPanel::Progress(50, {}), 0);
}

TEST(ChampionStepsTest, FiveStepsOfAFifthEachFillTheBar) {
  std::map<int, Ref<Champion_TimeLimit>> steps;
  for (int level = 1; level <= 5; ++level) {
    steps[level] = MakeRef<Champion_TimeLimit>();
    steps[level]->Level = level;
    steps[level]->Experience = level * 100;
  }
  // Thresholds stand at 100 to 500. 320 has three full steps, 0.6, and a fifth of the fourth,
  // 0.04, which makes 0.64.
  for (const auto& [score, share] : std::vector<std::pair<int, float>>{
           {0, 0}, {150, 0.3f}, {320, 0.64f}, {499, 0.998f}, {500, 1}, {900, 1}}) {
    EXPECT_NEAR(ChampionView::SliderValue(score, steps), share, 1e-5) << score;
  }
}

}  // namespace
}  // namespace thornvale
