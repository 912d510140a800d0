#include "activities/operating/operating_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/operating/views/operating_center_view.h"
#include "buildings/red/red_util.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "player/item_data_module.h"
#include "protos/month_card.h"
#include "protos/purchase.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tables/OperatingCenter.h"
#include "tests/support/gift_row.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kTabs[] = "OperatingCenterView/BtnGroup";
constexpr char kPage[] = "OperatingGiftView";
constexpr int kFactoryWeekCoins = 2000;
constexpr int kFactoryBuff = 1051;
constexpr int kDairy = 809101;
constexpr int kMilk = 1102;
constexpr int kHubIconLevel = 4;
constexpr double kDay = 24 * 60 * 60;

std::string Page(const std::string& path) { return std::string(kPage) + "/" + path; }
std::string Tab(const std::string& name) { return std::string(kTabs) + "/=" + name + "/.."; }

class OperatingGiftJourney : public Journey {
 protected:
  void OpenTheOffer(OperatingItemType offer) {
    OpenView(kHub, OperatingCenterViewData{.itemtype = offer});
    player.WaitFor(kPage);
    player.Wait(1);
  }
  std::optional<int> FactoryBuff() {
    return Injected<IOperatingGiftImp>()->TryGetBuffID(MonthActivityType::Five);
  }
};

TEST_F(OperatingGiftJourney, APackBoughtGivesItsBuffAndGoodsOnceAndTakesItsOfferAwayForTheMonth) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetMonthActivityInfo_C>(), 1);
  OpenTheOffer(OperatingItemType::OperatingGift1);
  player.Shot("monthly buff gift");
  // A page of the hub leaves the top bar under the hub's shade.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  // The offers share the main page with the hub's other entries.
  const int tabs = player.Count(std::string(kTabs) + "/*");
  EXPECT_TRUE(player.Sees(Tab("Busy factory")));
  EXPECT_TRUE(player.Sees(Tab("Rich fields")));
  EXPECT_EQ(player.Reads(Page("GiftL/BuyBtn/Text")), "$1.99");
  EXPECT_EQ(player.Reads(Page("GiftR/BuyBtn/Text")), "$6.99");
  EXPECT_EQ(player.Reads(Page("GiftL/Discount/DiscountTxt")), "-50%");
  EXPECT_EQ(player.Reads(Page("GiftL/RemainDay/RemainDayTxt")), "7 days");
  EXPECT_EQ(player.Reads(Page("GiftR/RemainDay/RemainDayTxt")), "30 days");
  EXPECT_EQ(player.Reads(Page("GiftL/Items/Item1/Num")), "2000");
  EXPECT_TRUE(player.Sees(Page("TalkObj")));
  EXPECT_TRUE(player.Sees(std::string(kHub) + "/TimerBg"));
  EXPECT_FALSE(FactoryBuff().has_value());

  const int coins = server.Coins();
  player.Tap(Page("GiftL/BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Coins(), coins + kFactoryWeekCoins);
  EXPECT_EQ(FactoryBuff(), kFactoryBuff);
  // The fields' offer, which the factory's purchase leaves on sale, stays.
  EXPECT_EQ(player.Count(std::string(kTabs) + "/*"), tabs - 1);
  EXPECT_FALSE(player.Sees(Tab("Busy factory")));
  EXPECT_TRUE(player.Sees(Tab("Rich fields")));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_EQ(FactoryBuff(), kFactoryBuff);
  OpenTheOffer(OperatingItemType::OperatingGift2);
  // A minute on, the sample festival has begun, and its packs take a tab of their own.
  EXPECT_TRUE(player.Sees(Tab("Festival gifts")));
  EXPECT_EQ(player.Count(std::string(kTabs) + "/*"), tabs);
  EXPECT_FALSE(player.Sees(Tab("Busy factory")));
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
}

// The factory week's faster work shows where it acts: beside what a factory is making, with its
// days.
TEST_F(OperatingGiftJourney, TheFactoryWeekBoughtShowsItsBuffBesideWhatAFactoryMakes) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y);
  });
  server.Set(sandbox::Items(kMilk, 12));
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheOffer(OperatingItemType::OperatingGift1);
  player.Tap(Page("GiftL/BuyBtn"));
  PayInTheStoreSheet(player);
  BaseUIView::CloseView(kHub);
  player.WaitUntilGone(kHub);
  player.WaitUntilQuiet();

  player.Tap(island::kMeadow);
  player.WaitFor("PlantView2/Recipe1");
  // The dairy's first cheese is ready at once; the second takes its time.
  const auto makeACheese = [&] {
    player.Drag("PlantView2/Recipe1/ImageIcon", {ScreenPoint{960, 640}});
    player.WaitUntilQuiet();
  };
  makeACheese();
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  makeACheese();
  player.Wait(1);
  player.Shot("factory with the month's buff");
  const std::string buff = "PlantView2/Image/ImageSpeed/Root/BuffEffIcon";
  EXPECT_TRUE(player.Sees(buff));
  EXPECT_TRUE(player.Sees(buff + "/Text"));
}

// The fields week's richer soil shows in the reap: the wheat's one crop grows by a fifth, to two,
// on the client's drop and in the server's warehouse alike.
TEST_F(OperatingGiftJourney, TheFieldsWeekBoughtMakesAReapLarger) {
  constexpr int kWheat = 1001;
  constexpr int kFieldsBuff = 1061;
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheOffer(OperatingItemType::OperatingGift2);
  player.Tap(Page("GiftL/BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(Injected<IOperatingGiftImp>()->TryGetBuffID(MonthActivityType::Six), kFieldsBuff);
  BaseUIView::CloseView(kHub);
  player.WaitUntilGone(kHub);
  player.WaitUntilQuiet();

  const int stock = server.Stock(kWheat);
  plots::Sow(player, {island::kPlotA});
  player.Wait(20);
  plots::Reap(player, {island::kPlotA});
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWheat), stock + 2);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), stock + 2);
}

// At level 30 the hub's tabs fill more than its column, and the offers' stand below its fold: the
// one opened is scrolled into sight, lit.
TEST_F(OperatingGiftJourney, AnOfferOpenedLowInTheColumnShowsItsLitTab) {
  server.SetLevel(30);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto litTab = [&]() -> Handle<Node> {
    for (const Handle<Node>& tab : player.Find(kTabs)->Children()) {
      if (tab->Find("Btn/Choose")->ActiveSelf()) return tab;
    }
    return nullptr;
  };
  for (const auto& [offer, name] : {std::pair{OperatingItemType::OperatingGift2, "Rich fields"},
                                    {OperatingItemType::OperatingGift1, "Busy factory"}}) {
    OpenTheOffer(offer);
    player.Wait(1);  // The last tabs grow in after the others.
    const Rect column = ScreenRect(player.Find("OperatingCenterView/Tabs"));
    ASSERT_GT(ScreenRect(player.Find(kTabs)).height, column.height);
    const Handle<Node> lit = litTab();
    ASSERT_TRUE(lit) << name;
    EXPECT_EQ(lit->Find("Btn/Choose/ChooseTxt")->Get<Text>()->GetText(), name);
    const Rect tab = ScreenRect(lit);
    EXPECT_EQ(column.Intersection(tab), tab) << name << " lies out of sight";
    player.Shot(std::string("hub at ") + name);
    BaseUIView::CloseView(kHub);
    player.WaitUntilGone(kHub);
  }
}

TEST_F(OperatingGiftJourney, AnOfferOpenedOnceShowsItsDotOnEachNewDayUntilItsPageOpens) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const std::string badge = Tab("Rich fields") + "/" + RedUtil::redNodeName;
  OpenTheOffer(OperatingItemType::OperatingGift2);
  EXPECT_FALSE(player.Sees(badge));
  player.Back();
  player.WaitUntilGone(kHub);

  player.Restart(kDay);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheOffer(OperatingItemType::OperatingGift1);
  EXPECT_TRUE(player.Sees(badge));
  EXPECT_FALSE(player.Sees(Tab("Busy factory") + "/" + RedUtil::redNodeName));
}

TEST_F(OperatingGiftJourney, TheStripsHubIconOpensTheMainPageWithTheOffers) {
  server.SetLevel(kHubIconLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  ShowTheGiftRow(player);
  player.Shot("gift row with the hub");
  player.OpenBy("HudGiftAndActivityView/OperatingCenterBtn", kPage);
  // The table's first entry is chosen, among the main page's own.
  EXPECT_TRUE(player.Sees(Tab("Daily tasks")));
  EXPECT_TRUE(player.Sees(Tab("Busy factory")));
  EXPECT_TRUE(player.Sees(Tab("Rich fields")));
  EXPECT_EQ(player.Reads(Page("TitleTxt")), "Busy factory");
}

// A tab of an entry that counts nothing keeps its badge hidden; one whose badge is gone says so.
TEST_F(OperatingGiftJourney, ATabOfAnEntryWithoutACountHidesItsBadgeOrSaysItHasNone) {
  constexpr int kCalendar = 10;  // Counts nothing.
  server.SetLevel(kHubIconLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("HudGiftAndActivityView/OperatingCenterBtn", kPage);
  const Handle<Node> tab = player.Find(Tab("Daily tasks"))->Parent();
  const auto button = tab->Get<OperatingBtn>();
  ASSERT_TRUE(button);
  const IOperatingCenterImp::Entry calendar{OperatingItemType::None,
                                            OperatingCenter_Data::Get(kCalendar)};
  EXPECT_FALSE(button->SetData(calendar, {}));
  const Handle<Node> badge = tab->FindDeep(RedUtil::redNodeName);
  ASSERT_TRUE(badge);
  EXPECT_FALSE(badge->ActiveSelf());

  badge->Destroy();
  player.Wait(0.1);
  ExpectError("OperatingBtn redNode is null，transform find node:" + tab->name + ",dataValueID:10");
  EXPECT_FALSE(button->SetData(calendar, {}));
}

}  // namespace
}  // namespace thornvale
