#include "sandbox/activity_calendar.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/activity.h"
#include "sandbox/rankings.h"
#include "tests/support/building_sight.h"
#include "tests/support/era_upgrade.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/screen_search.h"
#include "tests/support/task_window.h"
#include "tests/support/text_rims.h"

namespace thornvale {
namespace {

constexpr int kCalendarLevel = 3;
constexpr int kHoliday = 22;
constexpr int kLotteryTicket = 36;
constexpr int kLuckyDay = 32;
constexpr int kGiftLadder = 39;
constexpr int kIslandBaskets = 43;
constexpr int kFishing = 47;
constexpr int kFishingLevel = 5;
constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
constexpr char kCalendar[] = "ActivityCalendarView";

class ActivityCalendarJourney : public Journey {
 protected:
  // The holiday has run since yesterday and ends tomorrow; the tickets and a lucky day come in two
  // days for a day.
  void ArrangeCalendar() {
    server.SetLevel(kCalendarLevel);
    server.Arrange([](sandbox::Player& farmer) {
      auto& entries = farmer.Part<sandbox::ActivityCalendar>().entries;
      const int64_t now = farmer.Now();
      entries.push_back({.activityType = kHoliday,
                         .startTime = now - kDayMs,
                         .endTime = now + kDayMs,
                         .giftGroupId = 1});
      entries.push_back({.activityType = kLotteryTicket,
                         .startTime = now + 2 * kDayMs,
                         .endTime = now + 3 * kDayMs,
                         .giftGroupId = 1});
      entries.push_back(
          {.activityType = kLuckyDay, .startTime = now + 2 * kDayMs, .endTime = now + 3 * kDayMs});
    });
  }
  std::string Row(int row, const std::string& part) {
    return std::string(kCalendar) + "/MessageScrollbar/Content/*[" + std::to_string(row) + "]/" +
           part;
  }
};

TEST_F(ActivityCalendarJourney, TheActivityCentreShowsTheWeekAndABarOpensTheActivitysDetails) {
  ArrangeCalendar();
  server.Arrange([](sandbox::Player& farmer) {
    auto& entries = farmer.Part<sandbox::ActivityCalendar>().entries;
    const int64_t now = farmer.Now();
    for (const int gifts : {kGiftLadder, kIslandBaskets})
      entries.push_back({.activityType = gifts, .startTime = now, .endTime = now + 7 * kDayMs});
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  // Until it is seen today, the centre's bubble says that the calendar waits.
  ASSERT_TRUE(player.Sees("clickImage"));
  player.Tap("clickImage");
  player.WaitFor(kCalendar);
  player.Wait(0.5);
  player.Shot("activity calendar");
  EXPECT_TRUE(player.SeesText("New Year gifts"));
  EXPECT_TRUE(player.SeesText("Tickets"));
  // Five rows stand whole in the list, the last one's name uncut.
  EXPECT_TRUE(player.SeesText("Lucky Day"));
  EXPECT_FALSE(player.SeesText("Lucky Day…"));
  const Rect list = ScreenRect(player.Find(std::string(kCalendar) + "/MessageScrollbar/Viewport"));
  const Rect last =
      ScreenRect(player.Find(std::string(kCalendar) + "/MessageScrollbar/Content/*[4]"));
  EXPECT_GE(last.y, list.y);
  EXPECT_LE(last.y + last.height, list.y + list.height);
  // Every bar ends in its activity's picture.
  const auto icons =
      screen_search::FindAll(std::string(kCalendar) + "/MessageScrollbar/Content/*/Icon");
  EXPECT_GE(icons.size(), 5u);
  for (const Handle<Node>& icon : icons) EXPECT_TRUE(icon->Get<Image>()->sprite) << icon->Path();
  // The festival that opens a minute in has no stage of its own, and goes by its activity's name.
  EXPECT_FALSE(player.Sees(std::string(kCalendar) + "/MessageScrollbar/=0"));
  EXPECT_GE(Game::Storage()->UserLoad(StorageTag::ActivityCalendar, 0),
            TimeUtil::GetNowTimeStamp());

  player.Tap(Row(0, "Btn"));
  player.Wait(0.3);
  player.Shot("activity details");
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/ActivityCalendarTips"));
  EXPECT_TRUE(player.SeesText("A gift to claim each day of the New Year."));
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/ActivityCalendarTips/JumpBtn"));
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/Reward1"));
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/Reward3"));
  // A reward of the details names itself in a tip of its own.
  player.Tap(std::string(kCalendar) + "/Reward1");
  player.Wait(0.3);
  player.Shot("reward tip");
  EXPECT_TRUE(player.Sees(std::string(kCalendar) + "/RewardTips"));
  EXPECT_EQ(player.Reads(std::string(kCalendar) + "/RewardTips/TipsTitle"), "Coins");
  // It stands above the reward, which stays in sight.
  const Rect reward = ScreenRect(player.Find(std::string(kCalendar) + "/Reward1"));
  EXPECT_GE(ScreenRect(player.Find(std::string(kCalendar) + "/RewardTips")).y,
            reward.y + reward.height);

  player.Tap(std::string(kCalendar) + "/CloseTips");
  player.Wait(0.3);
  EXPECT_FALSE(player.Sees(std::string(kCalendar) + "/ActivityCalendarTips"));
  player.Tap(Row(1, "Btn"));
  player.Wait(0.3);
  EXPECT_TRUE(player.SeesText("Collect tickets and try your luck for prizes."));
  EXPECT_FALSE(player.Sees(std::string(kCalendar) + "/ActivityCalendarTips/JumpBtn"));

  // Each showing of the bubble draws one of today's hints; the holiday's is among them.
  bool holidayTold = false;
  for (int draw = 0; draw < 30 && !holidayTold; ++draw) {
    player.Tap(std::string(kCalendar) + "/ButtonTalk");
    player.Wait(0.3);
    holidayTold = player.SeesText("The New Year gifts are here: claim one each day!");
    player.Tap(std::string(kCalendar) + "/ButtonTalk");
  }
  EXPECT_TRUE(holidayTold);
  player.Tap(std::string(kCalendar) + "/CloseBtn");
  player.WaitUntilGone(kCalendar);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("clickImage"));
  player.Tap(PictureOf(island::kActivityCentre));
  player.WaitFor(kCalendar);
  // So do those further down, the hub's gifts that run all the time among them.
  std::set<std::string> seen;
  for (int page = 0; page < 12; ++page) {
    const auto shown =
        screen_search::FindAll(std::string(kCalendar) + "/MessageScrollbar/Content/*/Icon");
    for (const Handle<Node>& icon : shown) {
      const std::string name = screen_search::TextOf(icon->Parent()).value_or("");
      if (seen.insert(name).second) EXPECT_TRUE(icon->Get<Image>()->sprite) << name;
    }
    player.Drag(Row(4, "Btn"), {Row(0, "Btn")});
    player.Wait(0.5);
  }
  player.Shot("the calendar's last rows");
  EXPECT_THAT(seen, ::testing::IsSupersetOf({"Gift ladder", "Island baskets"}));
}

// Before the calendar's level neither the centre nor a bubble over it calls for the calendar, which
// has nothing to show yet; the level reached, the bubble calls and opens it.
TEST_F(ActivityCalendarJourney, TheCentresBubbleCallsOnceTheCalendarsLevelIsReached) {
  ArrangeCalendar();
  server.SetLevel(kCalendarLevel - 1);
  player.EnterIsland();
  PutAnOpenTaskWindowAway(player);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("clickImage"));
  player.Tap(PictureOf(island::kActivityCentre));
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kCalendar));

  era_upgrade::RaiseTheSecondEraToTheThird(player, server);
  PutEveryTaskWindowAway(player);
  player.WaitFor("clickImage", 5);
  player.Tap("clickImage");
  player.WaitFor(kCalendar);
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("Tickets"));
}

// On a newcomer's second day the gifts and the fishing that began with the first visit are on:
// the talk button tells of one of them, and a second tap puts the bubble away.
TEST_F(ActivityCalendarJourney, TheTalkButtonTellsOfTheGiftsThatRunToday) {
  server.SetLevel(kCalendarLevel);
  player.EnterIsland();
  player.Restart(kDayMs / 1000 + 3600);
  CloseTheLoginPopups(player);
  PutAnOpenTaskWindowAway(player);
  // The day's energy event shows its window over the activity centre for a few seconds.
  player.WaitUntilGone("LimitTimePowerActivityWindowView", 12);
  player.Tap("clickImage");
  player.WaitFor(kCalendar);
  player.Wait(0.5);
  player.Tap(std::string(kCalendar) + "/ButtonTalk");
  player.Wait(0.3);
  player.Shot("today's hint");
  ASSERT_TRUE(player.Sees(std::string(kCalendar) + "/BtnTips"));
  const std::string hint = player.Reads(std::string(kCalendar) + "/IntroduceText");
  const std::set<std::string> gifts = {
      Game::Localize("step_gift_three_tip"), Game::Localize("step_gift_six_tip"),
      Game::Localize("grid_gift_tip"),       Game::Localize("six_limit_tip"),
      Game::Localize("bargain_grid_tip"),    Game::Localize("lantern_grid_tip"),
      Game::Localize("fishing_activity_tip")};
  EXPECT_TRUE(gifts.contains(hint)) << hint;
  player.Tap(std::string(kCalendar) + "/ButtonTalk");
  player.Wait(0.3);
  EXPECT_FALSE(player.Sees(std::string(kCalendar) + "/BtnTips"));
}

// The window's cream inside its wooden frame, on the screen: the wood is at most this broad.
Rect CreamInsideTheFrame(const Handle<Node>& window) {
  constexpr float kWood = 40;
  const Rect outside = ScreenRect(window);
  const float wood = kWood * outside.width / window->Size().x;
  return Rect::FromMinMax(outside.min() + Vec2(wood), outside.max() - Vec2(wood));
}

// Each hint stands whole in the bubble, a long one as well as the short one it followed, and the
// bubble stays inside the window rather than running over its frame.
TEST_F(ActivityCalendarJourney, TheTalkBubbleHoldsEachHintWhole) {
  ArrangeCalendar();
  player.EnterIsland();
  player.Tap("clickImage");
  player.WaitFor(kCalendar);
  player.Wait(0.5);
  std::set<std::string> told;
  for (int draw = 0; draw < 16; ++draw) {
    player.Tap(std::string(kCalendar) + "/ButtonTalk");
    player.Wait(0.3);
    const std::string hint = player.Reads(std::string(kCalendar) + "/IntroduceText");
    if (told.insert(hint).second) player.Shot("hint " + std::to_string(told.size()));
    EXPECT_THAT(TextsOnTheRim(player.Find(std::string(kCalendar) + "/BtnTips"), 4),
                ::testing::IsEmpty())
        << hint;
    const Rect room = CreamInsideTheFrame(player.Find(std::string(kCalendar) + "/Panel"));
    const Rect bubble = ScreenRect(player.Find(std::string(kCalendar) + "/BtnTips"));
    EXPECT_EQ(bubble.Intersection(room), bubble) << hint;
    player.Tap(std::string(kCalendar) + "/ButtonTalk");
  }
  EXPECT_TRUE(told.contains("The New Year gifts are here: claim one each day!"));
}

// The hub lists the calendar on its main page; inside it the hub keeps the closing and the veil.
TEST_F(ActivityCalendarJourney, TheHubListsTheCalendarAndHoldsItWithoutItsOwnClose) {
  ArrangeCalendar();
  player.EnterIsland();
  CloseTheLoginPopups(player);
  player.Tap("HudGiftAndActivityView/OperatingCenterBtn");
  player.WaitFor("OperatingCenterView/BtnGroup");
  player.OpenBy("OperatingCenterView/BtnGroup/=" + Game::Localize("opc_activity_calendar"),
                std::string("OperatingCenterView/GiftRoot/") + kCalendar);
  player.Wait(0.5);
  player.Shot("calendar in the hub");
  EXPECT_TRUE(player.SeesText("New Year gifts"));
  EXPECT_FALSE(player.Sees(std::string(kCalendar) + "/CloseBtn"));
  player.Back();
  player.WaitUntilGone("OperatingCenterView");
  EXPECT_FALSE(player.Sees(kCalendar));
}

// Lucky day is a ranking day, the one day of a season of the sample's: once it runs, its go in the
// calendar leads to the season's ranking, which stays open on that day.
TEST_F(ActivityCalendarJourney, ARunningLuckyDaysGoOpensItsRanking) {
  constexpr int kLuckyDayStart = 176400;
  server.SetLevel(kCalendarLevel);
  server.Arrange(sandbox::OpenRankingSeasons);
  player.EnterIsland();
  player.Restart(kLuckyDayStart + 60);
  CloseTheLoginPopups(player);
  PutAnOpenTaskWindowAway(player);
  player.Tap(PictureOf(island::kActivityCentre));
  player.WaitFor(kCalendar);
  player.Wait(0.5);
  // The season's day comes after the rest of the schedule, below the rows in sight, its name cut to
  // the width of its bar.
  const Rect list = ScreenRect(player.Find(std::string(kCalendar) + "/MessageScrollbar/Viewport"));
  const auto rowOfLuckyDay = [&]() -> std::optional<int> {
    for (int row = 0; row < player.Count(std::string(kCalendar) + "/MessageScrollbar/Content/*");
         ++row) {
      const Rect cell = ScreenRect(player.Find(
          std::string(kCalendar) + "/MessageScrollbar/Content/*[" + std::to_string(row) + "]"));
      if (player.Reads(Row(row, "Content")).starts_with("Lucky D") && cell.y >= list.y &&
          cell.y + cell.height <= list.y + list.height)
        return row;
    }
    return std::nullopt;
  };
  for (int turns = 0; turns < 60 && !rowOfLuckyDay(); ++turns) {
    player.Wheel(std::string(kCalendar) + "/MessageScrollbar", -1);
    player.Wait(0.3);
  }
  const std::optional<int> row = rowOfLuckyDay();
  ASSERT_TRUE(row);
  player.Tap(Row(*row, "Btn"));
  player.Wait(0.3);
  player.Tap(std::string(kCalendar) + "/ActivityCalendarTips/JumpBtn");
  player.WaitUntilGone(kCalendar, 2);
  player.WaitFor("RankingActivityView/TotalShow", 3);
  player.Wait(2);
  player.Shot("lucky day's ranking");
  EXPECT_TRUE(player.Sees("RankingActivityView/TotalShow"));
  EXPECT_TRUE(player.SeesText("Lucky Day"));
}

// Fishing runs, but opens only at a later level: its details say so where the go would stand,
// and offer no go that would only close the calendar.
TEST_F(ActivityCalendarJourney, ARunningActivityAboveThePlayersLevelSaysWhenInPlaceOfItsGo) {
  ArrangeCalendar();
  server.Arrange([](sandbox::Player& farmer) {
    const int64_t now = farmer.Now();
    farmer.Part<sandbox::ActivityCalendar>().entries.push_back(
        {.activityType = kFishing, .startTime = now - kDayMs, .endTime = now + kDayMs});
  });
  player.EnterIsland();
  player.Tap("clickImage");
  player.WaitFor(kCalendar);
  player.Wait(0.5);
  std::optional<int> fishing;
  for (int row = 0; row < player.Count(std::string(kCalendar) + "/MessageScrollbar/Content/*");
       ++row) {
    if (player.Reads(Row(row, "Content")) == "Fishing Days") fishing = row;
  }
  ASSERT_TRUE(fishing);
  player.Tap(Row(*fishing, "Btn"));
  player.Wait(0.3);
  player.Shot("a running activity of a later level");
  const std::string details = std::string(kCalendar) + "/ActivityCalendarTips";
  EXPECT_TRUE(player.SeesText("Throw nets into the cove and fill your fish book."));
  EXPECT_FALSE(player.Sees(details + "/JumpBtn"));
  EXPECT_EQ(player.Reads(details + "/JumpTo"), Format("Opens in era {0}", kFishingLevel));

  player.Click(details + "/JumpBtn1");
  player.Wait(0.3);
  EXPECT_TRUE(player.Sees(details));
}

}  // namespace
}  // namespace thornvale
