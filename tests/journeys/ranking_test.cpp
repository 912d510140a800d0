#include "protos/ranking.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "orders/beach_market_data_module.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/order.h"
#include "protos/purchase.h"
#include "protos/visit.h"
#include "sandbox/activities.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "services/resources/resource_service_extension.h"
#include "tables/ActivityIntegral.h"
#include "tables/Item.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/order_board.h"
#include "tests/support/plots.h"
#include "tests/support/replace_table.h"
#include "tests/support/store_sheet.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kEntrance[] = "HudGiftAndActivityView/RankingActivityBtn";
constexpr char kView[] = "RankingActivityView";
constexpr int kSeasonLevel = 3;
constexpr int kWheat = 1001;
// The sample season's first day and its points for one board order.
constexpr int kFirstDay = 701;
constexpr int kOrderPoints = 10;
constexpr Vec2i kMagicPot{36, 149};
// An island championship that has ended, and a day.
constexpr int kChampionship = 9001;
constexpr int64_t kDayMs = 24LL * 3600 * 1000;

// The nodes under `root` that draw something while not within a reward's icon: what a player sees
// of a page beside its rewards.
std::vector<std::string> DrawnOutsideTheIcons(const Handle<Node>& root) {
  if (!root) return {"no page"};
  const auto withinAnIcon = [&](Handle<Node> node) {
    for (; node && node != root; node = node->Parent()) {
      if (node->name == "Icon") return true;
    }
    return false;
  };
  std::vector<std::string> drawn;
  for (const Handle<Graphic>& graphic : root->GetAllInChildren<Graphic>()) {
    if (graphic->IsRunning() && !withinAnIcon(graphic->GetNode()))
      drawn.push_back(graphic->GetNode()->name);
  }
  return drawn;
}

class RankingJourney : public Journey {
 protected:
  void EnterTheSeason() {
    server.Arrange(sandbox::OpenRankingSeasons);
    server.SetLevel(kSeasonLevel);
    player.EnterIsland();
    player.WaitFor(kEntrance, 3);
  }
  // The ranking building's exchange, with the wheat that its first offer asks for.
  void OpenTheExchangeWithWheatToPay() {
    EnterTheSeason();
    server.Give(sandbox::Items(kWheat, 10));
    player.Sync();
    player.Tap(kMagicPot);
    player.WaitFor("ScoreExchangeView/=Exchange", 3);
  }

  // The first opening of a season shows its rules, which are put away.
  void OpenTheSeason() {
    player.Tap(kEntrance);
    player.WaitFor("RankingActivityDescTips/close", 3);
    player.Wait(1);
    player.Shot("rules");
    player.Tap("RankingActivityDescTips/close");
    player.WaitFor("RankingActivityView/GroupRoot/*/RankBg", 3);
    player.WaitUntilQuiet();
  }
  void FillABoardOrder() {
    server.Give(sandbox::Items(kWheat, 2));
    player.Sync();
    OpenOrderBoard(player);
    player.Tap("OrderView/CompletedBtn");
  }
  // A ranking popup's rules, opened from its button and put away with the back key: the words of
  // their first page.
  std::string ReadTheRules(const std::string& view, const char* shot = nullptr) {
    player.Tap(view + "/IntroductionBtn");
    player.WaitFor("ActRankInstructionView", 2);
    player.Wait(1);
    std::string words = player.Reads("ActRankInstructionView/Step1/Desc");
    if (shot) player.Shot(shot);
    player.Back();
    player.WaitUntilGone("ActRankInstructionView", 2);
    return words;
  }
  // A ranking popup's group page: the milestones that the points passed pay as the bar gets
  // there, and the own row shows the points.
  void SeeTheGroupPageAfterItsMilestones(const std::string& view, int points) {
    player.WaitFor(view + "/GroupRoot1/*/RankBg", 3);
    player.WaitFor("RewardView", 3);
    player.Back();
    player.WaitUntilGone("RewardView", 3);
    EXPECT_TRUE(player.Sees(view + "/MineRank1"));
    ExpectTheOwnRowBelowItsList(view + "/GroupRoot1", view + "/MineRank1");
    EXPECT_EQ(player.Reads(view + "/MineRank1/RankBg/RankValue/ValueTxt"), std::to_string(points));
  }
  // The own row stays below the list, so that the list's last row can be read.
  void ExpectTheOwnRowBelowItsList(const std::string& list, const std::string& ownRow) {
    EXPECT_FALSE(
        ScreenRect(player.Find(ownRow)).Overlaps(ScreenRect(player.Find(list + "/Viewport"))));
  }
  // The list reaches down to the bottom of its frame, or to the own row where that is pinned
  // below it, with no empty strip between.
  void ExpectTheListToReachItsFrameOrTheOwnRow(const std::string& list, const std::string& ownRow) {
    const Rect rows = ScreenRect(player.Find(list + "/Viewport"));
    const Rect frame = ScreenRect(player.Find(list)->Parent());
    const float reach = player.Sees(ownRow) ? ScreenRect(player.Find(ownRow)).max().y : frame.y;
    EXPECT_LT(rows.y - reach, 20) << (player.Sees(ownRow) ? "above the own row" : "in its frame");
  }
  // Scrolled to its end, the list has the own row above it, over none of its rows.
  void ExpectTheOwnRowAboveItsListAtItsEnd(const std::string& list, const std::string& ownRow) {
    player.Find(list)->Get<RecyclingList>()->SetPosition(1);
    player.Wait(0.5);
    ASSERT_TRUE(player.Sees(ownRow));
    const Rect own = ScreenRect(player.Find(ownRow));
    const Rect rows = ScreenRect(player.Find(list + "/Viewport"));
    EXPECT_GT(own.center().y, rows.max().y);
    EXPECT_LT(own.Intersection(rows).height, 1);
  }
  // Once the season has been shown the produce day and the visiting week run, here with points.
  void EnterAfterTheSeason(int day, int points, int level = kSeasonLevel) {
    constexpr int kTheirStart = 176400;
    server.Arrange(sandbox::OpenRankingSeasons);
    server.SetLevel(level);
    player.EnterIsland();
    server.Arrange(
        [=](sandbox::Player& farmer) { farmer.Part<sandbox::Rankings>().scores[day] = points; });
    player.Restart(kTheirStart + 60);
    player.WaitUntilQuiet();
  }
  // Instruction pages turn by their buttons and a swipe, a dot marking the page shown; a turn asked
  // for while one runs is ignored.
  void TurnTheInstructionPages(const std::string& view) {
    player.WaitFor(view + "/Pages", 2);
    player.Wait(1);
    const auto chosen = [&] {
      const auto dots = player.Find(view + "/Dot")->Children();
      std::vector<int> lit;
      for (size_t i = 0; i < dots.size(); ++i) {
        if (dots[i]->Find("Choose")->ActiveSelf()) lit.push_back(static_cast<int>(i));
      }
      return std::make_pair(static_cast<int>(dots.size()), lit);
    };
    EXPECT_EQ(chosen(), std::make_pair(3, std::vector<int>{0}));
    EXPECT_FALSE(player.Sees(view + "/LeftBtn"));
    const Rect next = ScreenRect(player.Find(view + "/RightBtn"));
    player.Tap(view + "/RightBtn");
    player.Tap(view + "/RightBtn");
    player.Wait(0.6);
    EXPECT_EQ(chosen(), std::make_pair(3, std::vector<int>{1}));
    EXPECT_TRUE(player.Sees(view + "/LeftBtn"));
    EXPECT_EQ(ScreenRect(player.Find(view + "/RightBtn")), next) << "a second tap finds it again";
    player.Shot(view);
    const Vec2 at = *player.OnScreen(view + "/Pages");
    player.Drag(ScreenPoint{at.x + 100, at.y}, {ScreenPoint{at.x - 100, at.y}});
    player.Wait(0.6);
    EXPECT_EQ(chosen(), std::make_pair(3, std::vector<int>{2}));
    EXPECT_FALSE(player.Sees(view + "/RightBtn"));
    player.Back();
    player.WaitUntilGone(view, 2);
  }
  // An island championship ended yesterday with points of the player's: its ceremony greets.
  void EnterAfterAChampionshipWonByAnother() {
    server.Arrange([](sandbox::Player& farmer) {
      const auto day = MakeRef<protos::ActivityInfo>();
      day->activityType = static_cast<int>(ActivityType::IslandMaster);
      day->icon = kChampionship;
      day->seasonId = 9;
      day->startTime = farmer.Now() - 2 * kDayMs;
      day->endTime = day->showTime = farmer.Now() - kDayMs;
      farmer.Part<sandbox::ActivitySchedule>().announced.push_back(day);
      farmer.Part<sandbox::Rankings>().scores[kChampionship] = 50;
    });
    server.Arrange(sandbox::OpenRankingSeasons);
    server.SetLevel(kSeasonLevel);
    player.EnterIsland();
    player.WaitFor("ShowRankRewardView/CheerPanel1/NextBtn", 5);
  }
  // The sample's island championship runs on the eighth day: board orders and the ranking
  // building's trades earn its points, and the next login after its end greets with the ceremony.
  void PlayTheSampleChampionship(bool fillAnOrder, int trades) {
    constexpr int kItsDay = 7 * 24 * 3600;
    EnterTheSeason();
    player.Restart(kItsDay + 60);
    CloseTheLoginPopups(player);
    if (fillAnOrder) {
      FillABoardOrder();
      player.WaitUntilQuiet();
    }
    if (trades > 0) {
      constexpr int kWheatOfATrade = 20;
      server.Give(sandbox::Items(kWheat, trades * kWheatOfATrade));
      player.Sync();
      player.Tap(kMagicPot);
      player.WaitFor("ScoreExchangeView/=Exchange", 3);
      for (int traded = 0; traded < trades; ++traded) {
        player.Tap("ScoreExchangeView/=Exchange");
        player.WaitUntilQuiet();
      }
    }
    player.Restart(kItsDay + 24 * 3600 + 60);
  }
  sandbox::Rankings Season() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::Rankings>(); });
  }
};

// The order day halves prices in energy in two hours of the day: its one buff button lists them.
TEST_F(RankingJourney, TheOrderDaysBuffButtonListsTheHoursOfCheaperEnergy) {
  EnterTheSeason();
  OpenTheSeason();
  EXPECT_EQ(player.Count("RankingActivityView/BuffGroup/*"), 1);
  player.Tap("RankingActivityView/BuffGroup/Buff");
  player.WaitFor("RankingActivityBuffTips/TitleText", 2);
  player.Wait(0.5);
  player.Shot("buff hours");
  EXPECT_EQ(player.Reads("RankingActivityBuffTips/TitleText"),
            "Prices in energy at 50% at these hours");
  EXPECT_TRUE(player.SeesText("12:00-13:00"));
  EXPECT_TRUE(player.SeesText("19:00-20:00"));
  player.Back();
  player.WaitUntilGone("RankingActivityBuffTips", 2);
  EXPECT_TRUE(player.Sees("RankingActivityView/BuffGroup/Buff"));
}

TEST_F(RankingJourney, ASeasonShowsTodaysCountdownAndOpensOnItsFirstDayWithARobotGroup) {
  EnterTheSeason();
  const std::string countdown = player.Reads("RankingActivityBtn/Timer");
  EXPECT_FALSE(countdown.empty());
  player.Wait(61);
  EXPECT_NE(player.Reads("RankingActivityBtn/Timer"), countdown);
  player.Shot("entrance");

  OpenTheSeason();
  player.Shot("group day");
  ExpectTheOwnRowBelowItsList("RankingActivityView/GroupRoot", "RankingActivityView/MineRank");
  ExpectTheListToReachItsFrameOrTheOwnRow("RankingActivityView/GroupRoot",
                                          "RankingActivityView/MineRank");
  EXPECT_EQ(server.Only<protos::GetGroupPerson_C>()->activityType, 7);
  EXPECT_TRUE(player.Sees("RankingActivityView/GroupShow"));
  EXPECT_FALSE(player.Sees("RankingActivityView/TotalShow"));
  EXPECT_EQ(player.Reads("GroupShow/Title"), "Order champion");
  // The group is the player, the sample's robots and rows of nobody up to its size.
  EXPECT_TRUE(player.SeesText("Clover"));
  EXPECT_EQ(Injected<IChampionImp>()->ChampionGroupRank(ActivityType::BoatChampion).size(), 15u);
  ExpectTheOwnRowAboveItsListAtItsEnd("RankingActivityView/GroupRoot",
                                      "RankingActivityView/MineRank");
  player.Shot("group day at its end");

  // The harvest day has not started: its toggle says so and changes nothing.
  player.Tap("RankingActivityView/DayTog2/LockButton");
  player.WaitFor("=This day has not started yet.", 2);
  EXPECT_TRUE(player.Sees("RankingActivityView/GroupShow"));
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 1);

  player.Back();
  player.WaitUntilGone(kView, 2);
}

// With the player's own row among the first, the season's list shows it in its place and reaches
// down to the bottom of its frame, where a strip of the frame stayed empty under a row cut in half.
TEST_F(RankingJourney, TheSeasonsListFillsItsFrameWhileTheOwnRowIsInSight) {
  constexpr char kList[] = "RankingActivityView/GroupRoot";
  constexpr char kOwnRow[] = "RankingActivityView/MineRank";
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::Rankings>().scores[kFirstDay] = 145; });
  EnterTheSeason();
  OpenTheSeason();
  player.WaitFor("RewardView", 3);
  player.Back();
  player.WaitUntilGone("RewardView", 3);
  player.Shot("group day with the own row in sight");
  EXPECT_TRUE(player.Sees(std::string(kList) + "/=Farmer"));
  EXPECT_FALSE(player.Sees(kOwnRow));
  ExpectTheListToReachItsFrameOrTheOwnRow(kList, kOwnRow);
}

// What a place earns opens in a bubble to the left of its button, beside the name, which stays
// in sight.
TEST_F(RankingJourney, APlacesRewardBubbleLeavesItsNameInSight) {
  EnterTheSeason();
  OpenTheSeason();
  const std::string row = "RankingActivityView/GroupRoot/=Clover/..";
  player.Tap(row + "/Reward/RewardButton");
  player.WaitFor("RankingActivityRewardTips/TipsRoot", 2);
  player.Wait(0.5);  // Until it has popped in.
  player.Shot("reward bubble");
  const Rect bubble = ScreenRect(player.Find("RankingActivityRewardTips/TipsRoot"));
  // The name's box takes the row's spare room, so it is the name's letters that stay clear.
  EXPECT_THAT(engine::FindTextsUnder(bubble, {player.Find(row + "/NameTxt")}), testing::IsEmpty());
  EXPECT_FALSE(bubble.Overlaps(ScreenRect(player.Find(row + "/RankValue"))));
}

// The player's own row, pinned below the list, draws its name as large as the robots' names, which
// all fit their rows.
TEST_F(RankingJourney, TheOwnNameIsAsLargeAsTheOthers) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).name = "Rosa Tester"; });
  EnterTheSeason();
  OpenTheSeason();
  player.Shot("own name");
  const auto drawn = [this](const std::string& name) {
    return player.Find(name)->Get<Text>()->Layout().fontSize;
  };
  const float own = drawn("RankingActivityView/MineRank/=Rosa Tester");
  EXPECT_EQ(own, drawn("RankingActivityView/GroupRoot/=Clover"));
  EXPECT_EQ(own, drawn("RankingActivityView/GroupRoot/=Juniper"));
}

// A board order earns the day's points, which fly to the entrance; the milestone they reach pays
// once, on the server and in the view.
TEST_F(RankingJourney, ABoardOrderOnTheFirstDayRaisesTheScoreAndItsMilestonePaysOnce) {
  EnterTheSeason();
  const int coins = server.Coins();
  FillABoardOrder();
  player.WaitFor("HudDropView", 3);
  player.Shot("points fly");
  player.WaitUntilQuiet();
  EXPECT_EQ(Season().scores.at(kFirstDay), kOrderPoints);
  EXPECT_EQ(Season().paidUpTo.at(kFirstDay), kOrderPoints);
  EXPECT_EQ(Injected<IChampionImp>()->ChampionMyScore(ActivityType::BoatChampion), kOrderPoints);
  const int paid = server.Coins() - coins;

  OpenTheSeason();
  player.WaitFor("RewardView", 3);
  player.Shot("milestone");
  player.Back();
  player.WaitUntilGone("RewardView", 3);
  EXPECT_EQ(player.Reads("ProgressRoot/RankValue/ValueTxt"), std::to_string(kOrderPoints));
  player.Back();
  player.WaitUntilGone(kView, 2);

  player.Tap(kEntrance);
  player.WaitFor("RankingActivityView/GroupRoot/*/RankBg", 3);
  player.Wait(2);
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Coins() - coins, paid);
}

// A milestone that a trade at the ranking building passed is paid with the trade; an order before
// the ranking is opened brings a newer standing, and the ranking still shows the milestone's gift.
TEST_F(RankingJourney, AMilestonePaidBeforeAnOrderIsShownWhenTheRankingOpens) {
  constexpr int kFirstMilestoneCoins = 50;
  OpenTheExchangeWithWheatToPay();
  const int coins = server.Coins();
  player.Tap("ScoreExchangeView/=Exchange");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins() - coins, kFirstMilestoneCoins);
  player.Back();
  player.WaitUntilGone("ScoreExchangeView", 2);
  FillABoardOrder();
  player.WaitUntilQuiet();
  EXPECT_EQ(Season().scores.at(kFirstDay), 15 + kOrderPoints);

  OpenTheSeason();
  player.WaitFor("RewardView", 3);
  player.Shot("milestone before an order");
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 1);
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"),
            std::to_string(kFirstMilestoneCoins));
  player.Back();
  player.WaitUntilGone("RewardView", 3);
}

// The milestone of sixty points pays five wheat with the order that reaches it: the warehouse
// counts them with the order's reply, as the server does, and the ranking shows them as its gift
// when it opens.
TEST_F(RankingJourney, TheWheatOfAMilestoneThatAnOrderReachesIsInTheWarehouseAtOnce) {
  constexpr int kWheatMilestone = 60;
  constexpr int kMilestoneWheat = 5;
  server.Arrange([](sandbox::Player& farmer) {
    auto& season = farmer.Part<sandbox::Rankings>();
    season.scores[kFirstDay] = season.paidUpTo[kFirstDay] = kWheatMilestone - kOrderPoints;
  });
  EnterTheSeason();
  const int wheat = server.Stock(kWheat);
  FillABoardOrder();
  player.WaitUntilQuiet();

  // The two wheat given for the order went with it.
  EXPECT_EQ(server.Stock(kWheat), wheat + kMilestoneWheat);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), server.Stock(kWheat));
  OpenTheSeason();
  player.WaitFor("RewardView", 3);
  player.Shot("wheat of a milestone");
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"), std::to_string(kMilestoneWheat));
  // Collecting the gift only shows it landing: the wheat is not counted a second time.
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 3);
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWheat), wheat + kMilestoneWheat);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), server.Stock(kWheat));
}

// While the day runs, an order's points leave from the order's cell as the day's points item, on
// the pier's board and on the beach market alike.
TEST_F(RankingJourney, AnOrdersPointsLeaveFromItsCellOnEitherBoard) {
  constexpr int kChickenFeed = 1201;
  struct Board {
    const char* name;
    std::function<void()> open;
    std::string cell, send;
  };
  const std::vector<Board> boards = {
      {"pier", [&] { OpenOrderBoard(player); }, "OrderView/Cells/*[0]", "OrderView/CompletedBtn"},
      {"beach",
       [&] {
         player.Tap(island::kBeachStall);
         player.WaitFor("BeachMarketView/CompletedBtn");
         player.Wait(0.5);
       },
       "BeachMarketView/Cells/*[0]/Root/RewardCurrencies/Currency1/Icon",
       "BeachMarketView/CompletedBtn"},
  };
  player.prepare = [] {
    ReplaceTable<ActivityIntegral_Integral>("ID,ItemId,ActivityId,Integral,IntegralItemId",
                                            {"1001,0,7,10,1201"});
  };
  EnterTheSeason();
  const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
  for (const auto& [id, order] : beach->AllOrders().entries()) {
    for (const auto& [item, count] : order->Consumables()) server.Give(sandbox::Items(item, count));
  }
  server.Give(sandbox::Items(kWheat, 2));
  player.Sync();
  const std::string points =
      ResourceServiceExtension::LoadSprite(Item_items::Get(kChickenFeed)->icon)->name;
  Handle<Image> flying;
  const auto pointsFly = [&] {
    for (const Handle<Image>& icon : FindAllInScene<Image>()) {
      if (icon->GetNode()->ActiveInTree() && icon->sprite && icon->sprite->name == points &&
          icon->GetNode()->Path().find("HudDropView") != std::string::npos) {
        flying = icon;
        return true;
      }
    }
    return false;
  };
  for (const Board& board : boards) {
    board.open();
    const auto cell = player.OnScreen(board.cell);
    ASSERT_TRUE(cell) << board.name;
    player.Tap(board.send);
    player.WaitUntil("the points to fly", pointsFly, 3);
    player.Shot(std::string("points leave the ") + board.name);
    const auto from = player.OnScreen(flying->GetNode());
    ASSERT_TRUE(from) << board.name;
    EXPECT_LT(glm::distance(*from, *cell), 40) << board.name;
    player.WaitUntilQuiet();
    if (player.Sees("BeachMarketView")) player.Tap("BeachMarketView/closeButton");
    player.WaitUntilQuiet();
  }
}

// Far along the track, the milestone row opens scrolled to the player's progress, the slider as
// long as the row.
TEST_F(RankingJourney, TheMilestoneRowOpensAtThePlayersProgress) {
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::Rankings>().scores[kFirstDay] = 250; });
  EnterTheSeason();
  OpenTheSeason();
  player.Wait(1.5);
  if (player.Sees("RewardView")) {
    player.Back();
    player.WaitUntilGone("RewardView", 3);
  }
  const Handle<Node> row = player.Find("RewardScroll/Viewport/Track/RewardGroup");
  const Handle<Node> slider = player.Find("RewardScroll/Viewport/Track/ExpSlider");
  const Handle<Node> viewport = player.Find("RewardScroll")->Get<ScrollView>()->Viewport();
  player.Shot("milestones far along");
  // The bar spans the row but its right margin, which holds the last milestone's mark.
  EXPECT_NEAR(slider->Size().x, row->Size().x - row->Get<LinearLayout>()->padding.right, 1);
  const Rect view = ScreenRect(viewport);
  const auto nodes = row->Children();
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_GT(ScreenRect(nodes[4]).Intersection(view).width, nodes[4]->Size().x / 2)
      << "the last milestone, the one the player heads for";
  EXPECT_LT(ScreenRect(nodes[0]).Intersection(view).width, 1) << "the first, long passed";
}

// At the start of the day the milestone row opens at its start, and its arrow steps it on by one
// milestone at a time, as far as its end.
TEST_F(RankingJourney, TheMilestoneArrowStepsTheRowToItsEnd) {
  EnterTheSeason();
  OpenTheSeason();
  const auto scroll = player.Find("RewardScroll")->Get<ScrollView>();
  EXPECT_NEAR(scroll->Offset().x, 0, 1);
  player.Tap("ArrowBg");
  player.Wait(0.5);
  const float step = scroll->Offset().x;
  const Handle<Node> row = player.Find("RewardGroup");
  EXPECT_NEAR(step, row->Child(0)->Size().x + row->Get<LinearLayout>()->gap, 1);
  for (int tap = 0; tap < 4; ++tap) player.Tap("ArrowBg");
  player.Wait(0.5);
  EXPECT_NEAR(scroll->Offset().x, scroll->MaxOffset().x, 1);
}

// The milestone row fades out under each edge of its window past which it runs on, rather than
// show its bar cut flat there: at its start only under the edge by the arrow, at its end only
// under the other. In a big window and in a small laptop's.
TEST_F(RankingJourney, TheMilestoneRowFadesUnderTheEdgesItRunsPast) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "a small laptop's window" : "a big window");
    if (small) player.UseASmallLaptopsWindow();
    EnterTheSeason();
    if (small) {
      // Its rules were put away in the big window.
      player.Tap(kEntrance);
      player.WaitFor("RankingActivityView/GroupRoot/*/RankBg", 3);
      player.WaitUntilQuiet();
    } else {
      OpenTheSeason();
    }
    player.Shot(small ? "milestones at the start, small window" : "milestones at the start");
    EXPECT_FALSE(player.Sees("LeftFade"));
    EXPECT_TRUE(player.Sees("RightFade"));
    for (int tap = 0; tap < 5; ++tap) player.Tap("ArrowBg");
    player.Wait(0.5);
    player.Shot(small ? "milestones at the end, small window" : "milestones at the end");
    EXPECT_TRUE(player.Sees("LeftFade"));
    EXPECT_FALSE(player.Sees("RightFade"));
    player.Quit();
  }
}

// A robot's head in the group offers a trip to its island: refused below the level of visits, and
// taken once they open. The bubble hides by itself.
TEST_F(RankingJourney, ARobotsHeadOffersATripToItsIslandOnceVisitsOpen) {
  constexpr char kCloverHead[] = "RankingActivityView/GroupRoot/=Clover/../Bg";
  constexpr char kVisit[] = "RankingActivityView/GroupRoot/=Clover/../../JumpBtn";
  constexpr int kVisitLevel = 6;
  constexpr int kClover = 4;
  EnterTheSeason();
  OpenTheSeason();
  player.Tap(kCloverHead);
  player.WaitFor(kVisit, 2);
  player.Shot("visit bubble");
  player.Tap(kVisit);
  player.WaitFor("=Reach era 6 to join in", 2);
  EXPECT_EQ(server.Count<protos::GetFriendMap_C>(), 0);
  player.Wait(3.5);
  EXPECT_FALSE(player.Sees(kVisit));

  server.SetLevel(kVisitLevel);
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap(kEntrance);
  player.WaitFor(kCloverHead, 3);
  player.WaitUntilQuiet();
  player.Tap(kCloverHead);
  player.WaitFor(kVisit, 2);
  player.Tap(kVisit);
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, kClover);
  EXPECT_EQ(player.Reads("OtherFarmBuildingMainView/nameText"), "Clover");
  EXPECT_FALSE(player.Sees(kView));
}

// The ranking building trades items for the day's points: payable offers first, the others lead to
// where their items are got.
TEST_F(RankingJourney, TheRankingBuildingTradesItemsForTheDaysPoints) {
  OpenTheExchangeWithWheatToPay();
  player.Shot("exchange");
  EXPECT_EQ(player.Count("ScoreExchangeView/=Exchange"), 1);
  EXPECT_EQ(player.Count("ScoreExchangeView/=Go"), 1);
  const int wheat = server.Stock(kWheat);
  player.Tap("ScoreExchangeView/=Exchange");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::ExchangeBattleChampionship_C>()->exchangeId, 1);
  EXPECT_EQ(server.Stock(kWheat), wheat - 10);
  EXPECT_EQ(Season().scores.at(kFirstDay), 15);
  // Nothing is left to pay for, so every offer now leads away.
  EXPECT_EQ(player.Count("ScoreExchangeView/=Go"), 2);
}

// The reply to an exchange that a double click made comes between its two clicks and makes the
// offer payable again: the second click trades nothing, and only a tap of its own trades once more.
TEST_F(RankingJourney, ADoubleClickOnExchangeTradesOnce) {
  OpenTheExchangeWithWheatToPay();
  server.Give(sandbox::Items(kWheat, 20));
  player.Sync();
  server.DelayRepliesTo<protos::ExchangeBattleChampionship_C>(0.04);
  const int wheat = server.Stock(kWheat);
  player.DoubleClick("ScoreExchangeView/=Exchange", 0.1);
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ExchangeBattleChampionship_C>(), 1);
  EXPECT_EQ(server.Stock(kWheat), wheat - 10);
  EXPECT_EQ(Season().scores.at(kFirstDay), 15);

  player.Tap("ScoreExchangeView/=Exchange");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWheat), wheat - 20);
  EXPECT_EQ(Season().scores.at(kFirstDay), 30);
}

// An offer's price opens its tooltip, which goes with the exchange when the exchange closes by
// itself, as it does when its day ends.
TEST_F(RankingJourney, TheExchangesPriceTooltipGoesWithIt) {
  OpenTheExchangeWithWheatToPay();
  player.Tap("ScoreExchangeView/Content/*/ItemRoot/*");
  player.WaitFor("RankingActivityRewardTips/TipsRoot", 2);
  BaseUIView::CloseView("ScoreExchangeView");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("RankingActivityRewardTips"));
}

// The boat champion's entrance leads to the board while the player has no points, then opens the
// group page with its score steps, and the total page; reopened at once, it draws what it holds.
TEST_F(RankingJourney, TheChampionEntranceOpensTheGroupAndTotalListsOnceThereArePoints) {
  constexpr char kChampion[] = "HudGiftAndActivityView/BoatChampionBtn";
  EnterTheSeason();
  player.WaitFor(kChampion, 2);
  player.Tap(kChampion);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ChampionView"));

  FillABoardOrder();
  player.WaitUntilQuiet();
  player.Tap(kChampion);
  SeeTheGroupPageAfterItsMilestones("ChampionView", kOrderPoints);
  player.Shot("champion group");
  EXPECT_GE(server.Count<protos::GetRanking_C>(), 1);
  // The score steps stand inside the column of their bar, the last one too.
  const Handle<Node> steps = player.Find("ChampionView/Steps");
  const Rect column = ScreenRect(steps->Parent());
  for (const Handle<Node>& step : steps->Children()) {
    const Rect slot = ScreenRect(step);
    EXPECT_TRUE(slot.x >= column.x - 0.5f && slot.max().x <= column.max().x + 0.5f) << step->name;
  }

  player.Tap("ChampionView/RankTog");
  player.WaitFor("ChampionView/TotalShow/GroupRoot/*/RankBg", 3);
  player.WaitUntilQuiet();
  player.Shot("champion total");
  ExpectTheListToReachItsFrameOrTheOwnRow("ChampionView/TotalShow/GroupRoot",
                                          "ChampionView/TotalShow/MineRank");
  ExpectTheOwnRowAboveItsListAtItsEnd("ChampionView/TotalShow/GroupRoot",
                                      "ChampionView/TotalShow/MineRank");
  player.Shot("champion total at its end");
  EXPECT_EQ(ReadTheRules("ChampionView", "champion rules"),
            "Deliver board orders while the order champion runs to earn its points.");
  player.Back();
  player.WaitUntilGone("ChampionView", 2);

  // The first asking of a held list starts its ten seconds; within them none goes out.
  for (int opening = 0; opening < 2; ++opening) {
    server.Forget();
    player.Tap(kChampion);
    player.WaitFor("ChampionView/GroupRoot1/*/RankBg", 2);
    player.WaitUntilQuiet();
    EXPECT_FALSE(player.Sees("ChampionView/NetLoading"));
    EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 1 - opening);
    player.Back();
    player.WaitUntilGone("ChampionView", 2);
  }
}

// A name of two words in the champion lists is drawn as large as the short names beside it, on the
// group page and among all players, where it shrank to fit a narrow box.
TEST_F(RankingJourney, AChampionsNameOfTwoWordsIsAsLargeAsTheOthers) {
  constexpr char kChampion[] = "HudGiftAndActivityView/BoatChampionBtn";
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).name = "Wren Holt"; });
  EnterTheSeason();
  FillABoardOrder();
  player.WaitUntilQuiet();
  player.Tap(kChampion);
  SeeTheGroupPageAfterItsMilestones("ChampionView", kOrderPoints);
  const auto drawn = [this](const std::string& name) {
    return player.Find(name)->Get<Text>()->Layout().fontSize;
  };
  player.Shot("a name of two words in the group");
  EXPECT_EQ(drawn("ChampionView/MineRank1/=Wren Holt"), drawn("ChampionView/GroupRoot1/=Clover"));

  player.Tap("ChampionView/RankTog");
  player.WaitFor("ChampionView/TotalShow/GroupRoot/*/RankBg", 3);
  player.WaitUntilQuiet();
  player.Shot("a name of two words among all players");
  EXPECT_EQ(drawn("ChampionView/TotalShow/=Wren Holt"),
            drawn("ChampionView/TotalShow/GroupRoot/=Clover"));
}

// With the player's own row among the first, the list of all players shows it in its place and
// reaches down to the bottom of its frame, and the tabs above stay where the group page had them.
TEST_F(RankingJourney, TheChampionsListOfAllPlayersFillsItsFrameWhileTheOwnRowIsInSight) {
  constexpr char kChampion[] = "HudGiftAndActivityView/BoatChampionBtn";
  constexpr char kList[] = "ChampionView/TotalShow/GroupRoot";
  EnterTheSeason();
  FillABoardOrder();
  player.WaitUntilQuiet();
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::Rankings>().scores[kFirstDay] = 45; });
  player.Tap(kChampion);
  SeeTheGroupPageAfterItsMilestones("ChampionView", 45);
  const Rect tabs = ScreenRect(player.Find("ChampionView/Tabs"));

  player.Tap("ChampionView/RankTog");
  player.WaitFor(std::string(kList) + "/*/RankBg", 3);
  player.WaitUntilQuiet();
  player.Shot("champion total with the own row in sight");
  EXPECT_TRUE(player.Sees(std::string(kList) + "/=Farmer"));
  EXPECT_FALSE(player.Sees("ChampionView/TotalShow/MineRank"));
  ExpectTheListToReachItsFrameOrTheOwnRow(kList, "ChampionView/TotalShow/MineRank");
  EXPECT_NEAR(ScreenRect(player.Find("ChampionView/Tabs")).y, tabs.y, 1);
  player.Tap("ChampionView/GroupTog");
  player.WaitFor("ChampionView/Show", 2);
  EXPECT_NEAR(ScreenRect(player.Find("ChampionView/Tabs")).y, tabs.y, 1);
}

// From the level after the season's own, a running harvest day greets the player once a day with
// the championships: a tab for each, the harvest day's docked without its own close button.
TEST_F(RankingJourney, TheHarvestDayGreetsWithTheChampionshipsWhoseTabsEachDockTheirRanking) {
  constexpr char kCenter[] = "RankingCenterView";
  constexpr char kDocked[] = "RankingCenterView/GiftRoot/PageRoot/ChampionView";
  const auto tab = [](int index) {
    return "RankingCenterView/BtnGroup/*[" + std::to_string(index) + "]";
  };
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kSeasonLevel + 1);
  player.EnterIsland();
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kCenter)) << "the order day greets with nothing";

  player.Restart(kDayMs / 1000);
  if (player.Sees("ShowRankRewardView/collectButton")) {
    player.Tap("ShowRankRewardView/collectButton");
    player.WaitUntilGone("ShowRankRewardView", 5);
  }
  player.WaitFor(kDocked, 5);
  player.WaitUntilQuiet();
  player.Shot("championships");
  EXPECT_EQ(player.Count("RankingCenterView/BtnGroup/*"), 2);
  EXPECT_EQ(player.Reads(tab(0) + "/Btn/UnChooseTxt"), "Order champion");
  EXPECT_EQ(player.Reads(tab(1) + "/Btn/UnChooseTxt"), "Harvest day");
  EXPECT_TRUE(player.Sees(tab(1) + "/Btn/Choose"));
  EXPECT_FALSE(player.Sees(tab(0) + "/Btn/Choose"));
  EXPECT_FALSE(player.Sees("ChampionView/Bg/CloseBtn"));
  EXPECT_EQ(server.All<protos::GetGroupPerson_C>().back()->activityType, 11);

  // The chosen tab again changes nothing; the other docks its own ranking in the place.
  server.Forget();
  player.Tap(tab(1) + "/Btn");
  player.Wait(0.5);
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 0);
  // The docked view takes the other day's skin, and its bar moves in that skin alone.
  player.Tap(tab(0) + "/Btn");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Count(std::string(kDocked) + "/ProgressRoot/*/ExpSlider"), 1);
  EXPECT_TRUE(player.Sees(tab(0) + "/Btn/Choose"));
  EXPECT_FALSE(player.Sees(tab(1) + "/Btn/Choose"));
  EXPECT_TRUE(player.Sees(kDocked));
  EXPECT_EQ(server.All<protos::GetGroupPerson_C>().back()->activityType, 7);
  player.Shot("the order champion's tab");

  // The back key in the docked ranking closes the whole center, and the day's greeting is spent.
  player.Back();
  player.WaitUntilGone(kCenter, 2);
  EXPECT_FALSE(player.Sees("ChampionView"));
  player.Restart(60);
  player.Wait(3);
  EXPECT_FALSE(player.Sees(kCenter));
}

// A plot reaped on the harvest day flies the points of its crop's row, here chicken feed, and not
// the day's own points item.
TEST_F(RankingJourney, AReapOnTheHarvestDayFliesThePointsItemOfTheCropsRow) {
  constexpr int kChickenFeed = 1201;
  player.prepare = [] {
    ReplaceTable<ActivityIntegral_Integral>("ID,ItemId,ActivityId,Integral,IntegralItemId",
                                            {"1101,1001,11,2,1201"});
  };
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kSeasonLevel);
  player.EnterIsland();
  player.Restart(kDayMs / 1000);
  player.WaitUntilQuiet();
  plots::Sow(player, {island::kPlotA});
  player.Wait(3);
  player.Tap(island::kPlotA);
  player.WaitFor("dialog_farm_reap", 120);
  const std::string points =
      ResourceServiceExtension::LoadSprite(Item_items::Get(kChickenFeed)->icon)->name;
  const auto flying = [&] {
    return std::ranges::any_of(FindAllInScene<Image>(), [&](const Handle<Image>& icon) {
      return icon->GetNode()->ActiveInTree() && icon->sprite && icon->sprite->name == points &&
             icon->GetNode()->Path().find("HudDropView") != std::string::npos;
    });
  };
  player.Drag(plots::kSickle, {island::kPlotA});
  player.WaitUntil("the points to fly", flying, 3);
  player.Shot("harvest points");
}

// On the harvest day its HUD icon opens the day's own ranking once the player has points: the
// group page with the player's row and the milestones they passed, then the total page.
TEST_F(RankingJourney, TheHarvestDaysIconOpensItsOwnRankingOnceThereArePoints) {
  constexpr char kHarvestIcon[] = "HudGiftAndActivityView/HarvestDayBtn";
  static constexpr int kHarvestDay = 702;
  constexpr int kHarvestPoints = 30;
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kSeasonLevel);
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::Rankings>().scores[kHarvestDay] = kHarvestPoints;
  });
  player.Restart(kDayMs / 1000);
  player.WaitFor(kHarvestIcon, 5);
  player.WaitUntilQuiet();
  player.Shot("harvest icon");
  player.Tap(kHarvestIcon);
  SeeTheGroupPageAfterItsMilestones("ActPlantHarvest", kHarvestPoints);
  EXPECT_EQ(server.All<protos::GetGroupPerson_C>().back()->activityType, 11);
  player.Shot("harvest group");
  EXPECT_FALSE(player.Sees("ActPlantHarvest/NetLoading"));

  // The day's skin dresses the popup: its cup, its ribbon and the bar under the milestones.
  EXPECT_TRUE(player.Sees("ActPlantHarvest/TitleSkinRoot/*/Text"));
  EXPECT_TRUE(player.Sees("ActPlantHarvest/ProgressRoot/*/ExpSlider"));

  // The atlas lists what earns the day's points, and reopens on the same list.
  for (int opening = 0; opening < 2; ++opening) {
    player.Tap("ActPlantHarvest/BtnAtlas");
    player.WaitFor("ActPlantHarvestAtlas/GroupRoot/*/Item0/Root", 2);
    player.Wait(1);
    EXPECT_EQ(player.Reads("ActPlantHarvestAtlas/GroupRoot/*/Item0/Points"), "2");
    EXPECT_EQ(player.Reads("ActPlantHarvestAtlas/GroupRoot/*/Item1/Points"), "3");
    EXPECT_FALSE(player.Sees("ActPlantHarvestAtlas/GroupRoot/*/Item2/Root"));
    player.Shot("harvest atlas");
    if (opening == 0) {
      player.Tap("ActPlantHarvestAtlas/CloseBtn");
    } else {
      player.Back();
    }
    player.WaitUntilGone("ActPlantHarvestAtlas", 2);
  }

  player.Tap("ActPlantHarvest/RankTog");
  player.WaitFor("ActPlantHarvest/TotalShow/GroupRoot/*/RankBg", 3);
  player.Shot("harvest total");
  ReadTheRules("ActPlantHarvest");
  player.Back();
  player.WaitUntilGone("ActPlantHarvest", 2);
}

// The days' rewards wait on the server until the next login shows them, one claim each.
TEST_F(RankingJourney, AfterTheSeasonTheNextLoginShowsItsRewardWhichOneClaimGrants) {
  EnterTheSeason();
  FillABoardOrder();
  player.WaitUntilQuiet();
  // Past the lucky day's season too, which the sample runs after the first.
  constexpr int kAfterTheSeason = 3 * 24 * 3600 + 3 * 3600;
  player.Restart(kAfterTheSeason);
  player.WaitFor("ShowRankRewardView/collectButton", 10);
  player.Shot("rank reward");
  EXPECT_EQ(player.Reads("ShowRankRewardView/TitleTxt"), "Order champion has ended");
  const int coins = server.Coins();
  player.Tap("ShowRankRewardView/collectButton");
  player.Wait(0.3);
  player.Shot("the rewards fly");
  EXPECT_THAT(DrawnOutsideTheIcons(player.Find("ShowRankRewardView/Root")), testing::IsEmpty())
      << "no empty frame stays";
  player.WaitUntilGone("ShowRankRewardView", 5);
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::addReward_C>(), 1);
  EXPECT_EQ(server.Only<protos::addReward_C>()->type, kFirstDay);
  EXPECT_TRUE(Season().claimed.contains(kFirstDay));
  EXPECT_GT(server.Coins(), coins);
  EXPECT_FALSE(player.Sees(kEntrance));

  player.Restart(60);
  player.EnterIsland();
  player.Wait(3);
  EXPECT_FALSE(player.Sees("ShowRankRewardView"));
}

// An island championship that someone else won shows its ceremony: the winner's page, then the
// player's rewards, claimed once.
TEST_F(RankingJourney, AnIslandChampionshipWonByAnotherShowsTheWinnerThenTheRewards) {
  EnterAfterAChampionshipWonByAnother();
  player.Shot("the winner");
  EXPECT_EQ(player.Reads("CheerPanel1/Frame/name"), "Clover");
  EXPECT_FALSE(player.Sees("ShowRankRewardView/GameObject"));
  player.Tap("ShowRankRewardView/CheerPanel1/NextBtn");
  player.WaitFor("ShowRankRewardView/CheerPanel3/FreeBtn", 2);
  player.Shot("the rewards");
  const std::string season = player.Reads("CheerPanel3/Image/Text");
  player.Tap("ShowRankRewardView/CheerPanel3/Image");
  EXPECT_NE(player.Reads("CheerPanel3/Image/Text"), season);
  const int coins = server.Coins();
  player.Tap("ShowRankRewardView/CheerPanel3/FreeBtn");
  player.WaitUntilGone("ShowRankRewardView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::addReward_C>()->type, kChampionship);
  EXPECT_EQ(server.Coins(), coins + 200) << "the second place's tier";
}

// A paid claim is the page's one claim: a free tap while its rewards fly claims nothing more.
TEST_F(RankingJourney, APaidClaimLeavesTheFreeButtonIdle) {
  EnterAfterAChampionshipWonByAnother();
  player.Tap("ShowRankRewardView/CheerPanel1/NextBtn");
  player.WaitFor("ShowRankRewardView/CheerPanel3/FreeBtn", 2);
  // The store's answer to the extra purchase.
  EventSystem::Instance().Dispatch(LocalMessageType::RankingActivityReward_Buy_Success);
  player.Tap("ShowRankRewardView/CheerPanel3/FreeBtn");
  player.Tap("ShowRankRewardView/CheerPanel3/FreeBtn");
  player.WaitUntilGone("ShowRankRewardView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::addReward_C>(), 0);
}

// The sample's island championship, won by its group's best robot: the winner's page, then the
// rewards with the pay button, whose purchase claims them with its own diamonds.
TEST_F(RankingJourney, TheSampleChampionshipEndsInItsCeremonyWhosePaidClaimBringsTheExtra) {
  constexpr int kSampleChampionship = 2501;
  PlayTheSampleChampionship(true, 0);
  player.WaitFor("ShowRankRewardView/CheerPanel1/NextBtn", 10);
  player.Wait(1);
  player.Shot("the sample championship's winner");
  EXPECT_EQ(player.Reads("CheerPanel1/Frame/name"), "Clover");
  EXPECT_EQ(player.Reads("CheerPanel1/Content/DescText"), "Champion of season 4");
  player.Tap("ShowRankRewardView/CheerPanel1/NextBtn");
  player.WaitFor("ShowRankRewardView/CheerPanel3/PayBtn", 2);
  player.Wait(1);
  player.Shot("the sample championship's rewards");
  EXPECT_EQ(player.Reads("ShowRankRewardView/CheerPanel3/PayBtn/Text"), "Buy more for 1.99");
  const int diamonds = server.Diamonds();
  const int coins = server.Coins();
  player.Tap("ShowRankRewardView/CheerPanel3/PayBtn");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("ShowRankRewardView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(server.Count<protos::addReward_C>(), 0);
  EXPECT_TRUE(Season().claimed.contains(kSampleChampionship));
  EXPECT_EQ(server.Diamonds(), diamonds + 40) << "the purchase's own diamonds";
  EXPECT_EQ(server.Coins(), coins + 200) << "the second place's tier, with the purchase";
}

// Trades at the ranking building outscore the group's best: the winner sees only the winner's page.
TEST_F(RankingJourney, TheSampleChampionshipWonByThePlayerShowsOnlyTheWinnersPage) {
  PlayTheSampleChampionship(false, 4);
  player.WaitFor("ShowRankRewardView/CheerPanel2/FreeBtn", 10);
  player.Wait(1);
  player.Shot("the sample championship won");
  EXPECT_FALSE(player.Sees("ShowRankRewardView/CheerPanel1"));
  EXPECT_EQ(player.Reads("CheerPanel2/Content/TitleText"),
            "Congratulations, you are the champion!");
  EXPECT_EQ(player.Reads("CheerPanel2/Content/Desc2Text"), "Title earned: Island Master");
  const int diamonds = server.Diamonds();
  player.Tap("ShowRankRewardView/CheerPanel2/FreeBtn");
  player.WaitUntilGone("ShowRankRewardView", 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::addReward_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 40) << "the champion's tier";
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

constexpr int kProduceDay = 1201;
constexpr int kVisitingWeek = 1801;
// The visiting week opens with the visits.
constexpr int kVisitLevel = 6;

// After the season the produce day's icon opens its own ranking once there are points, dressed in
// the day's skin: the atlas of the goods that count, the rules, and the way to the factories.
TEST_F(RankingJourney, TheProduceDaysIconOpensItsRankingInItsSkinWithTheAtlasOfItsGoods) {
  constexpr char kIcon[] = "HudGiftAndActivityView/ProduceDayBtn";
  constexpr char kAtlasRow[] = "ActPlantHarvestAtlas/GroupRoot/Content/*";
  EnterAfterTheSeason(kProduceDay, 20);
  player.Shot("produce icon");
  player.Tap(kIcon);
  SeeTheGroupPageAfterItsMilestones("ActProduce", 20);
  EXPECT_EQ(server.All<protos::GetGroupPerson_C>().back()->activityType, 12);
  EXPECT_TRUE(player.Sees("ActProduce/TitleRoot/*/Text"));
  EXPECT_TRUE(player.Sees("ActProduce/ProgressRoot/*/ExpSlider"));
  player.Shot("produce group");

  // Eight goods fill a row of five and three of the next.
  player.Tap("ActProduce/BtnAtlas");
  player.WaitFor(std::string(kAtlasRow) + "[1]/Item2/Root", 2);
  EXPECT_TRUE(player.Sees(std::string(kAtlasRow) + "[0]/Item4/Root"));
  EXPECT_FALSE(player.Sees(std::string(kAtlasRow) + "[1]/Item3/Root"));
  EXPECT_EQ(player.Reads(std::string(kAtlasRow) + "[1]/Item0/Points"), "3");
  player.Shot("produce atlas");
  player.Back();
  player.WaitUntilGone("ActPlantHarvestAtlas", 2);

  EXPECT_EQ(ReadTheRules("ActProduce"),
            "Collect goods from your factories while the produce day runs to earn its points.");

  player.Tap("ActProduce/GoBtn");
  player.WaitUntilGone("ActProduce", 2);
}

// The lucky day is a season of one day, so the season's view shows it as the final day, whose
// panel has no milestone track: the energy gained earns its points, and pays nothing that would
// reach the top bar with no word.
TEST_F(RankingJourney, TheLuckyDayEarnsPointsForEnergyAndPaysNothingUnseen) {
  constexpr int kLuckyDay = 3201;
  EnterAfterTheSeason(kLuckyDay, 0);
  CloseTheLoginPopups(player);
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  server.Give(sandbox::Energy(60));
  player.Sync();
  player.Wait(4);
  EXPECT_EQ(Season().scores.at(kLuckyDay), 60);
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(player.Reads("hud_main/Shop"), std::to_string(coins));

  player.Tap(kEntrance);
  player.WaitFor("RankingActivityView/TotalShow", 3);
  player.Wait(2);
  player.Shot("the lucky day");
  EXPECT_FALSE(player.Sees("RewardView"));
}

// The produce day and the lucky day end together, so their two icons of the strip read alike.
// An activity that ends meanwhile brings the server's list again, which times every activity
// afresh; both icons go on counting, where the produce day's stood still at its old time.
TEST_F(RankingJourney, TheStripsRankingIconsCountOnWhenTheActivitiesComeAgain) {
  constexpr char kProduceTimer[] = "HudGiftAndActivityView/ProduceDayBtn/ProduceTimer";
  constexpr char kSeasonTimer[] = "HudGiftAndActivityView/RankingActivityBtn/Timer";
  constexpr int64_t kAwayMs = (176'400 + 60) * 1000LL;
  server.Arrange([](sandbox::Player& farmer) {
    const auto fair = MakeRef<protos::ActivityInfo>();
    fair->activityType = static_cast<int>(ActivityType::FestivalActivity);
    fair->icon = 1290;
    fair->startTime = farmer.Now() - 1000;
    fair->endTime = farmer.Now() + kAwayMs + 20'000;
    farmer.Part<sandbox::ActivitySchedule>().announced.push_back(fair);
  });
  EnterAfterTheSeason(kProduceDay, 20);
  CloseTheLoginPopups(player);
  ASSERT_TRUE(player.Sees(kProduceTimer));
  ASSERT_TRUE(player.Sees(kSeasonTimer));
  server.Forget();
  player.Wait(30);
  player.WaitUntilQuiet();
  ASSERT_GE(server.Count<protos::GetAllActivity_C>(), 1);
  const std::string before = player.Reads(kProduceTimer);
  player.Wait(61);
  EXPECT_NE(player.Reads(kProduceTimer), before);
  EXPECT_EQ(player.Reads(kProduceTimer), player.Reads(kSeasonTimer));
  player.Shot("two ranking timers");
}

// The visiting week's icon opens its ranking of likes, whose bar is its own; reopened at once it
// is drawn from the lists it holds, and its way to the points leads to the islands to visit.
TEST_F(RankingJourney, TheVisitingWeeksIconOpensItsRankingOfLikesAndLeadsToTheIslandsToVisit) {
  constexpr char kIcon[] = "HudGiftAndActivityView/HomeLikeBtn";
  EnterAfterTheSeason(kVisitingWeek, 20, kVisitLevel);
  player.Tap(kIcon);
  SeeTheGroupPageAfterItsMilestones("ActHomeLike", 20);
  EXPECT_EQ(server.All<protos::GetGroupPerson_C>().back()->activityType, 18);
  // Two of five steps, and a third of the way to the third.
  EXPECT_NEAR(player.Find("ActHomeLike/ExpSlider")->Get<Slider>()->Value(), 0.4667, 0.01);
  player.Shot("visiting week group");

  player.Tap("ActHomeLike/RankTog");
  player.WaitFor("ActHomeLike/TotalShow/GroupRoot/*/RankBg", 3);
  EXPECT_EQ(ReadTheRules("ActHomeLike"),
            "Visit other islands and give them a like to earn the week's points.");
  player.Tap("ActHomeLike/CloseBtn");
  player.WaitUntilGone("ActHomeLike", 2);

  // Asked again within ten seconds of the last asking, the lists go out no more.
  player.Tap(kIcon);
  player.WaitFor("ActHomeLike/GroupRoot1/*/RankBg", 2);
  player.Back();
  player.WaitUntilGone("ActHomeLike", 2);
  server.Forget();
  player.Tap(kIcon);
  player.WaitFor("ActHomeLike/GroupRoot1/*/RankBg", 2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 0);
  EXPECT_FALSE(player.Sees("ActHomeLike/NetLoading"));
  EXPECT_TRUE(player.Sees("ActHomeLike/Show"));

  player.Tap("ActHomeLike/GoBtn");
  player.WaitUntilGone("ActHomeLike", 2);
  player.WaitFor("OtherFarmBuildEntranceView", 3);
  // The week's tab comes first, its ranking listed, under the picture of a like becoming points.
  EXPECT_EQ(player.Reads("OtherFarmBuildEntranceView/ToggleGroup/*[0]/_label"),
            Game::Localize("act_home_like_name"));
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("OtherFarmBuildEntranceView/Introduce/introduceGroup/tarImage"));
  // Each picture of the introduction stands at its art's own size, its shake over.
  for (const char* name : {"iconImage", "srcImage", "arrowImage", "bgImage", "tarImage"}) {
    const auto image =
        player.Find(std::string("OtherFarmBuildEntranceView/Introduce/introduceGroup/") + name);
    ASSERT_TRUE(image->Get<Image>()->sprite) << name;
    EXPECT_EQ(image->Size(), image->Get<Image>()->sprite->Size()) << name;
    EXPECT_EQ(image->LocalScale(), Vec3(1)) << name;
  }
  player.Wait(0.5);
  player.Shot("islands to visit");
}

// On the seventh day the sample schedule runs seafood day, a season of its own that opens at
// level 30: its entrance opens the season's view on that one day, the season's last, whose
// ranking it asks for.
TEST_F(RankingJourney, TheSampleSeafoodDayOpensItsOwnSeasonOnTheSeventhDay) {
  constexpr int kSeafoodLevel = 30;
  constexpr int kSeafoodDayStart = 518400;
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kSeafoodLevel);
  player.EnterIsland();
  player.Restart(kSeafoodDayStart + 60);
  CloseTheLoginPopups(player);
  player.Tap(kEntrance);
  player.WaitFor("RankingActivityView/TotalShow", 3);
  player.WaitUntilQuiet();
  player.Shot("seafood day");
  EXPECT_EQ(server.Only<protos::GetGroupPerson_C>()->activityType, 29);
  EXPECT_FALSE(player.Sees("RankingActivityView/GroupShow"));
  EXPECT_TRUE(player.SeesText("Seafood Day"));
  // The first place's reward, which the last day shows in its bubble, goes first.
  player.Back();
  player.WaitUntilGone("RankingActivityRewardTips", 2);
  player.Back();
  player.WaitUntilGone(kView, 2);
}

// The fishing day's icon stands among the rankings and opens its championship once fish have
// earned points; its red mark is the fishing one, not that of the gifts the points passed.
TEST_F(RankingJourney, TheFishingDaysIconOpensItsChampionshipOnceThereArePoints) {
  constexpr char kIcon[] = "HudGiftAndActivityView/AnglingChampionBtn";
  constexpr int kFishingDay = 901;
  constexpr int kFishingDayStart = 345600;
  constexpr int kPoints = 30;
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kSeasonLevel);
  player.EnterIsland();
  server.Arrange([=](sandbox::Player& farmer) {
    farmer.Part<sandbox::Rankings>().scores[kFishingDay] = kPoints;
  });
  player.Restart(kFishingDayStart + 60);
  CloseTheLoginPopups(player);
  player.WaitFor(kIcon, 3);
  player.Shot("fishing day icon");
  EXPECT_FALSE(player.Sees(std::string(kIcon) + "/AnglingRed"));
  player.Tap(kIcon);
  SeeTheGroupPageAfterItsMilestones("ChampionView", kPoints);
  EXPECT_TRUE(player.SeesText("Fishing day"));
  player.Shot("fishing day championship");
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// Nothing in the game leads to the produce day's prosperity pages, which a jump of the config
// opens by their key: they ask for the group alone, draw it when it comes, and ask for all players
// when that page is shown. Their rules are pages of their own.
TEST_F(RankingJourney, TheProsperityPagesOfTheProduceDayDrawItsGroupWhenItComes) {
  EnterAfterTheSeason(kProduceDay, 20);
  server.Forget();
  OpenView("ProsperityRank");
  SeeTheGroupPageAfterItsMilestones("ProsperityRank", 20);
  EXPECT_FALSE(player.Sees("ProsperityRank/NetLoading"));
  EXPECT_EQ(server.All<protos::GetGroupPerson_C>().back()->activityType, 12);
  EXPECT_EQ(server.Count<protos::GetRanking_C>(), 0);
  EXPECT_NEAR(player.Find("ProsperityRank/ExpSlider")->Get<Slider>()->Value(), 0.4667, 0.01);
  player.Shot("prosperity group");

  player.Tap("ProsperityRank/RankTog");
  player.WaitFor("ProsperityRank/TotalShow/GroupRoot/*/RankBg", 3);
  EXPECT_EQ(server.All<protos::GetRanking_C>().back()->rankingType, 12);
  player.Shot("prosperity total");

  player.Tap("ProsperityRank/BtnAtlas");
  player.WaitFor("ActPlantHarvestAtlas/GroupRoot/Content/*[1]/Item2/Root", 2);
  player.Back();
  player.WaitUntilGone("ActPlantHarvestAtlas", 2);
  for (int opening = 0; opening < 2; ++opening) {
    player.Tap("ProsperityRank/IntroductionBtn");
    TurnTheInstructionPages("ActProduceInstruction");
  }
  player.Tap("ProsperityRank/CloseBtn");
  player.WaitUntilGone("ProsperityRank", 2);
}

// The harvest day's and the visiting week's instruction pages have no opener in the game either.
TEST_F(RankingJourney, TheInstructionPagesOfTheHarvestDayAndTheVisitingWeekTurn) {
  server.SetLevel(kSeasonLevel);
  player.EnterIsland();
  for (const char* view : {"ActPlantHarvestInstruction", "ActHomeLikeInstruction"}) {
    OpenView(view);
    TurnTheInstructionPages(view);
  }
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// A like that passes a milestone of the visiting week opens its ranking at once, where the
// milestone pays.
TEST_F(RankingJourney, ALikeThatPassesAMilestoneOpensTheVisitingWeek) {
  constexpr int kClover = 4;
  EnterAfterTheSeason(kVisitingWeek, 4, kVisitLevel);
  EXPECT_FALSE(player.Sees("ActHomeLike"));
  server.Arrange([](sandbox::Player& farmer) { farmer.Raise(sandbox::LikeGiven{kClover}); });
  player.Sync();
  player.WaitFor("ActHomeLike/GroupRoot1/*/RankBg", 3);
  player.WaitFor("RewardView", 3);
  player.Shot("visiting week opened by a like");
}

// A name of two words in the visiting week's group is drawn as large as the short names beside it,
// its box taking the row's spare room, where it shrank to fit a narrow box.
TEST_F(RankingJourney, ANameOfTwoWordsInTheVisitingWeekIsAsLargeAsTheOthers) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).name = "Wren Holt"; });
  EnterAfterTheSeason(kVisitingWeek, 20, kVisitLevel);
  player.Tap("HudGiftAndActivityView/HomeLikeBtn");
  SeeTheGroupPageAfterItsMilestones("ActHomeLike", 20);
  const auto drawn = [this](const std::string& name) {
    return player.Find(name)->Get<Text>()->Layout().fontSize;
  };
  player.Shot("a name of two words in the visiting week");
  const float clover = drawn("ActHomeLike/GroupRoot1/=Clover");
  EXPECT_EQ(drawn("ActHomeLike/GroupRoot1/=Wren Holt"), clover) << "in the group's list";
  EXPECT_EQ(drawn("ActHomeLike/MineRank1/=Wren Holt"), clover) << "in the own row below it";
}

// Once visits are open, a robot's row in the visiting week's list of all players leads to its
// island; the player's own row offers no trip.
TEST_F(RankingJourney, TheVisitingWeeksListOfAllPlayersLeadsToARobotsIsland) {
  constexpr int kClover = 4;
  constexpr char kCloverVisit[] = "ActHomeLike/TotalShow/GroupRoot/=Clover/../../Visit";
  EnterAfterTheSeason(kVisitingWeek, 20, kVisitLevel);
  player.Tap("HudGiftAndActivityView/HomeLikeBtn");
  SeeTheGroupPageAfterItsMilestones("ActHomeLike", 20);
  player.Tap("ActHomeLike/RankTog");
  player.WaitFor(kCloverVisit, 3);
  EXPECT_FALSE(player.Sees("ActHomeLike/TotalShow/GroupRoot/=Farmer/../../Visit"));
  player.Shot("visiting week visits");
  player.Tap(kCloverVisit);
  player.WaitFor("OtherFarmBuildingMainView/closeButton", 30);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::GetFriendMap_C>()->otherUid, kClover);
  EXPECT_FALSE(player.Sees("ActHomeLike"));
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// Reopened within ten seconds, a ranking is drawn from the lists it holds of its own day, even
// when another day's lists came in between.
TEST_F(RankingJourney, ARankingReopenedAtOnceShowsItsOwnDaysHeldListsAfterAnotherDaysCame) {
  constexpr char kProduceScore[] = "ActProduce/MineRank1/RankBg/RankValue/ValueTxt";
  constexpr int kTheirStart = 176400;
  // Opened by their keys, as the HUD's icons do. Short of the first milestones, so that no reward
  // holds the pages up.
  server.Arrange(sandbox::OpenRankingSeasons);
  server.SetLevel(kVisitLevel);
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) {
    farmer.Part<sandbox::Rankings>().scores[kProduceDay] = 3;
    farmer.Part<sandbox::Rankings>().scores[kVisitingWeek] = 4;
  });
  player.Restart(kTheirStart + 60);
  player.WaitUntilQuiet();
  // The first asking of a day's lists starts no ten seconds; the next does.
  for (int opening = 0; opening < 2; ++opening) {
    OpenView("ActProduce");
    player.WaitFor("ActProduce/GroupRoot1/*/RankBg", 3);
    player.WaitUntilQuiet();
    EXPECT_EQ(player.Reads(kProduceScore), "3");
    // Third in the group, the player's own row offers the third place's prize, not the first's.
    EXPECT_EQ(player.Reads("ActProduce/MineRank1/RankBg/RankNum/Text"), "3");
    EXPECT_EQ(player.Reads("ActProduce/MineRank1/RankBg/Reward/Reward0/Tip"), "30");
    player.Back();
    player.WaitUntilGone("ActProduce", 2);
  }
  OpenView("ActHomeLike");
  player.WaitFor("ActHomeLike/GroupRoot1/*/RankBg", 3);
  EXPECT_EQ(player.Reads("ActHomeLike/MineRank1/RankBg/RankValue/ValueTxt"), "4");
  player.Back();
  player.WaitUntilGone("ActHomeLike", 2);

  server.Forget();
  OpenView("ActProduce");
  player.WaitFor("ActProduce/GroupRoot1/*/RankBg", 2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 0);
  EXPECT_FALSE(player.Sees("ActProduce/NetLoading"));
  EXPECT_EQ(player.Reads(kProduceScore), "3");
  player.Shot("produce reopened");
}

}  // namespace
}  // namespace thornvale
