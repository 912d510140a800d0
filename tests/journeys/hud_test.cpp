#include "activities/activity_info.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "engine/render/particles.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_check.h"
#include "farm/warehouse/warehouse_space.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "hud/views/common_view.h"
#include "hud/views/features_view.h"
#include "hud/views/hud_main.h"
#include "hud/views/hud_main_component.h"
#include "instances/table_extension.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/currency.h"
#include "sandbox/notices.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tables/AgeLevelUp.h"
#include "tables/BroadcastConfig.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/era_upgrade_extensions.h"
#include "tests/support/building_sight.h"
#include "tests/support/experience_landing.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/screen_search.h"
#include "tests/support/task_window.h"
#include "tests/support/willow_ruin.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kCottage = 800101;

class HudJourney : public Journey {
 protected:
  void GiveCottage() {
    server.Arrange([](sandbox::Player& farmer) {
      if (sandbox::BuildingsOfKind(farmer, kCottage).empty()) {
        sandbox::AddBuilding(farmer, kCottage, 32, 144);
      }
    });
  }
  int ShownCoins() { return std::stoi(player.Reads("hud_main/CoText")); }
  int Shown(const char* counter) { return std::stoi(player.Reads(counter)); }
  // A hundred of the counter's currency given, its drops on their way: the figure shown before.
  int SendAHundredFlying(CurrencyType type, const sandbox::Asset& gift, const char* counter) {
    player.Wait(4);
    const int before = Shown(counter);
    server.Give(gift);
    player.Sync();
    DropHelper::Drop(DropSetting(type, 100), {});
    player.WaitUntil("the drops to set off", [] { return !FlyingDrops().empty(); });
    return before;
  }
  struct Figures {
    int coins = 0, diamonds = 0, energy = 0;
    Figures Max(const Figures& other) const {
      return {std::max(coins, other.coins), std::max(diamonds, other.diamonds),
              std::max(energy, other.energy)};
    }
    bool operator==(const Figures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Figures& figures) {
      return out << figures.coins << " coins, " << figures.diamonds << " diamonds, "
                 << figures.energy << " energy";
    }
  };
  Figures ServerFigures() { return {server.Coins(), server.Diamonds(), server.Energy()}; }
  // The energy reads "now/most".
  Figures ShownFigures() {
    return {ShownCoins(), std::stoi(player.Reads("hud_main/DiText")),
            std::stoi(player.Reads("hud_main/EnText"))};
  }
  // As a return from another island does, as it was or fresh.
  void Reopen(bool fresh) {
    Game::UI()->CloseView("hud_main");
    player.Wait(0.5);
    OpenView("hud_main", fresh);
    player.Wait(0.5);
  }
  void LandDrops() {
    player.WaitFor("HudDropView", 3);
    player.WaitUntilGone("HudDropView", 10);
  }
};

TEST_F(HudJourney, TheTopBarShowsTheServersFigures) {
  GiveCottage();
  server.Set(sandbox::Coins(1234));
  server.Set(sandbox::Diamonds(56));
  server.Set(sandbox::Energy(17));
  player.EnterIsland();
  player.Shot("top bar");

  EXPECT_EQ(player.Reads("hud_main/CoText"), "1234");
  EXPECT_EQ(player.Reads("hud_main/DiText"), "56");
  const int cap = BuildingDataModule()->GetMaxVigor();
  EXPECT_EQ(player.Reads("hud_main/EnText"), "17/" + std::to_string(cap));
  EXPECT_GT(cap, 17);
  // Energy short of the cap counts down to the next point, its clock inside its plate.
  ASSERT_TRUE(player.Sees("hud_main/ViRechargeObject"));
  EXPECT_THAT(FindLayoutFaults(player.Find("hud_main/ViRechargeObject")), testing::IsEmpty());
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "1");
  EXPECT_EQ(player.Reads("hud_main/Exp_Text"), "0/30");
  // The developer's test view is out of a player's reach.
  EXPECT_FALSE(player.Sees("hud_main/EmBtn"));
}

// The dialog's rewards fly into the bar and the level-up flies them again after it, but the server
// granted them once: no figure passes the server's while they fly, nor after them, when the bar
// comes back with its own figures rather than the counters' catching up. The player's record is
// taken after the currencies, and the energy counter jumps to the balance as it comes.
TEST_F(HudJourney, ALevelUpShowsOnTheBarOnceItsRewardsHaveLanded) {
  player.EnterIsland();
  const Figures start = ShownFigures();
  server.Give(sandbox::Experience(35));
  player.Sync();
  player.WaitFor("AccountLevelUpView/CollectBtn");
  const Figures before = ShownFigures();
  player.Tap("AccountLevelUpView/CollectBtn");
  Figures most = before;
  for (int sample = 0; sample < 80; ++sample) {
    player.Wait(0.1);
    most = most.Max(ShownFigures());
  }
  player.Shot("level two");
  const Figures granted = ServerFigures();
  EXPECT_GT(granted.coins, before.coins);
  EXPECT_GT(granted.energy, start.energy);
  EXPECT_EQ(most, granted);
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "2");
  EXPECT_EQ(player.Reads("hud_main/SatisfactionNameText"), "35%");
  EXPECT_EQ(player.Reads("hud_main/Exp_Text"), "35/100");

  Reopen(false);
  EXPECT_EQ(ShownFigures(), granted);
}

// The percentage beside the level bar moves with the bar and its figure, not a moment after them.
// The people's counter does nothing when tapped, and keeps the tap from the island under it: a
// tap there opened the building that stood behind the top bar.
TEST_F(HudJourney, ATapOnThePeoplesCounterReachesNothingBehindIt) {
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  const Vec2 counter = player.OnScreen("hud_main/SatisfactionRoot").value();
  BringUnder(player, PictureOf(island::kWarehouse)->Position(), counter);
  const std::vector<std::string> before = screen_search::OpenViews();
  player.Tap(ScreenPoint{counter.x, counter.y});
  player.Wait(1);
  EXPECT_EQ(screen_search::OpenViews(), before);
}

TEST_F(HudJourney, TheLevelPercentageReadsWhatTheBarShows) {
  player.EnterIsland();
  LandExperience(player, server, 10, "10/30");
  EXPECT_EQ(player.Reads("hud_main/SatisfactionNameText"), "33%");
  LandExperience(player, server, 5, "15/30");
  EXPECT_EQ(player.Reads("hud_main/SatisfactionNameText"), "50%");
}

TEST_F(HudJourney, AGainWaitsForItsDropToLand) {
  player.EnterIsland();
  const int before = ShownCoins();
  server.Give(sandbox::Coins(100));
  player.Sync();
  EXPECT_EQ(ShownCoins(), before);

  DropHelper::Drop(DropSetting(CurrencyType::Co, 100), {});
  player.Wait(0.3);
  EXPECT_EQ(ShownCoins(), before);
  LandDrops();
  player.Wait(1);
  EXPECT_EQ(ShownCoins(), before + 100);
  player.Wait(4);
  EXPECT_EQ(ShownCoins(), server.Coins());
}

// A gift of a hundred for each counter of the bar, with the counter.
struct CounterGift {
  CurrencyType type;
  sandbox::Asset gift;
  const char* counter;
};
std::vector<CounterGift> CounterGifts() {
  return {{CurrencyType::Co, sandbox::Coins(100), "hud_main/CoText"},
          {CurrencyType::Di, sandbox::Diamonds(100), "hud_main/DiText"},
          {CurrencyType::Vi, sandbox::Energy(100), "hud_main/EnText"}};
}

// The re-sync that follows every change on the bar holds each counter at the balance, and a drop
// that lands later still counts it up as it arrives: the counter stood until the next re-sync, a
// second or more after the last drop, and jumped.
TEST_F(HudJourney, ACounterCountsUpAsItsDropsLandAfterAReSync) {
  player.EnterIsland();
  for (const auto& [type, gift, counter] : CounterGifts()) {
    const int before = SendAHundredFlying(type, gift, counter);
    player.WaitUntil("the drops to land", [] { return FlyingDrops().empty(); });
    EXPECT_GT(Shown(counter), before) << counter;
    player.Wait(0.6);
    EXPECT_EQ(Shown(counter), before + 100) << counter;
  }
}

// A re-sync that falls while drops are still in the air leaves their amount to them: the counter
// showed the whole balance at once and fell back as the first of them landed. A gain that a
// re-sync showed before its drop set off stays shown: the counter fell back to climb again.
TEST_F(HudJourney, AReSyncWhileDropsFlyNeverTakesTheCounterBack) {
  player.EnterIsland();
  for (const bool shownEarly : {false, true}) {
    for (const auto& [type, gift, counter] : CounterGifts()) {
      player.Wait(4);
      const int before = Shown(counter);
      server.Give(gift);
      player.Sync();
      if (shownEarly) Game::Event().Dispatch(LocalMessageType::ForceSyncCurrenciesOnHudView);
      std::vector<int> seen{Shown(counter)};
      DropHelper::Drop(DropSetting(type, 100), {});
      player.WaitUntil("the drops to set off", [] { return !FlyingDrops().empty(); });
      Game::Event().Dispatch(LocalMessageType::ForceSyncCurrenciesOnHudView);
      player.WaitUntil("the drops to land", [&] {
        seen.push_back(Shown(counter));
        return FlyingDrops().empty();
      });
      player.Wait(0.6);
      seen.push_back(Shown(counter));
      EXPECT_TRUE(std::ranges::is_sorted(seen))
          << counter << (shownEarly ? ", shown early: " : ": ") << testing::PrintToString(seen);
      EXPECT_EQ(seen.back(), before + 100) << counter;
    }
  }
}

// The burst of stars at the level is drawn to the star's scale, not to the world's, which would
// cover the screen.
TEST_F(HudJourney, ExperienceThatLandsSparklesAtTheLevelStarInItsOwnSize) {
  player.EnterIsland();
  LandExperience(player, server, 5, "5/30");
  const Handle<Node> star = player.Find("hud_main/Level");
  const auto bursts = star->GetAllInChildren<Particles>();
  ASSERT_FALSE(bursts.empty());
  player.Shot("sparkles");
  for (const Handle<Particles>& burst : bursts) {
    EXPECT_EQ(burst->GetNode()->WorldScale(), star->WorldScale());
  }
}

// The level star swells as the experience lands and settles back to its size.
TEST_F(HudJourney, TheLevelStarSwellsWhenExperienceLands) {
  player.EnterIsland();
  const Handle<Node> star = player.Find("hud_main/Level");
  float largest = 0;
  server.Give(sandbox::Experience(5));
  player.Sync();
  DropHelper::Drop(DropSetting(CurrencyType::Ex, 5), {});
  player.WaitUntil("the star to settle after swelling", [&] {
    largest = std::max(largest, star->LocalScale().x);
    return largest > 1.2f && star->LocalScale().x == 1;
  });
  EXPECT_EQ(player.Reads("hud_main/Exp_Text"), "5/30");
}

// A gain that no drop brings shows once the counters catch up, and a cost after it comes off the
// figure shown: the bar never dips below the balance to climb back to it.
TEST_F(HudJourney, ACostAfterAGainThatNoDropBroughtComesOffTheFigureShown) {
  GiveCottage();
  server.Set(sandbox::Energy(50));
  server.Set(sandbox::Coins(500));
  player.EnterIsland();
  server.Give(sandbox::Energy(4));
  server.Give(sandbox::Coins(40));
  player.Sync();
  player.Wait(4);
  ASSERT_EQ(ShownFigures().energy, 54);
  ASSERT_EQ(ShownCoins(), 540);

  server.Set(sandbox::Energy(52));
  server.Set(sandbox::Coins(530));
  player.Sync();
  Figures least = ShownFigures();
  for (int sample = 0; sample < 40; ++sample) {
    player.Wait(0.1);
    const Figures shown = ShownFigures();
    least = {std::min(least.coins, shown.coins), std::min(least.diamonds, shown.diamonds),
             std::min(least.energy, shown.energy)};
  }
  EXPECT_EQ(least.energy, 52);
  EXPECT_EQ(least.coins, 530);
  EXPECT_EQ(ShownFigures(), ServerFigures());
}

// Reopened as it was, the bar shows what it showed, the counters' catching up included; opened
// fresh, what the server holds, also what came while it was closed.
TEST_F(HudJourney, TheBarComesBackAsItWasUnlessOpenedFresh) {
  player.EnterIsland();
  const int before = ShownCoins();
  server.Give(sandbox::Coins(100));
  player.Sync();
  player.Wait(4);
  Reopen(false);
  EXPECT_EQ(ShownCoins(), before + 100);

  Game::UI()->CloseView("hud_main");
  player.Wait(0.5);
  server.Give(sandbox::Coins(50));
  player.Sync();
  OpenView("hud_main", false);
  player.Wait(0.5);
  EXPECT_EQ(ShownCoins(), before + 100);
  Reopen(true);
  EXPECT_EQ(ShownCoins(), before + 150);
}

// A cost shown before the server takes it is used up by the decreases that confirm it, whether
// they come at once or in parts, and a later decrease is shown in full.
TEST_F(HudJourney, DiamondsBuyEnergyWhichFliesIntoTheBar) {
  GiveCottage();
  server.Set(sandbox::Energy(30));
  server.Set(sandbox::Diamonds(50));
  player.EnterIsland();
  const int cap = BuildingDataModule()->GetMaxVigor();
  player.Tap("hud_main/EnIcon");
  player.Shot("buying energy");
  EXPECT_EQ(player.Reads("hud_main/buyViButtonText"), "20");
  EXPECT_EQ(player.Reads("hud_main/buyFullViButtonText"), std::to_string(cap - 30));

  player.Tap("hud_main/buyViButton");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Tap("BuyCommonItemView/Buy");
  LandDrops();
  player.Wait(1);
  EXPECT_EQ(server.Energy(), 50);
  EXPECT_EQ(server.Diamonds(), 30);
  EXPECT_EQ(player.Reads("hud_main/EnText"), "50/" + std::to_string(cap));
  EXPECT_EQ(player.Reads("hud_main/DiText"), "30");
}

// Energy above the bar's maximum, as rewards bring, leaves nothing to fill up: the fill-up costs
// nothing and buys nothing.
TEST_F(HudJourney, AboveItsMaximumTheBarHasNothingToFillUp) {
  GiveCottage();
  server.Set(sandbox::Diamonds(50));
  player.EnterIsland();
  const int cap = BuildingDataModule()->GetMaxVigor();
  server.Set(sandbox::Energy(cap + 65));
  player.Sync();
  player.WaitUntilQuiet();
  player.Tap("hud_main/EnIcon");
  EXPECT_EQ(player.Reads("hud_main/buyFullViButtonText"), "0");
  player.Tap("hud_main/buyFullViButton");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("BuyCommonItemView"));
  EXPECT_EQ(server.Diamonds(), 50);
}

// Away from home the multiple button steps to the next gear that the energy affords, and past the
// last back to x1. Its tip names the highest of them, which the badge reaches gear by gear.
TEST_F(HudJourney, TheMultipleButtonStepsThroughTheGearsTheEnergyAffords) {
  server.SetLevel(8);
  server.Set(sandbox::Energy(400));
  player.EnterIsland();
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(willow_ruin::kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  ASSERT_TRUE(player.Sees("hud_main/addVimultiple"));
  // The tip that a higher gear is within reach hangs below the bar, which stays readable.
  ASSERT_TRUE(player.Sees("hud_main/ViBackground/TipCommon"));
  player.Shot("multiple tip");
  EXPECT_FALSE(ScreenRect(player.Find("hud_main/ViBackground/TipCommon"))
                   .Overlaps(ScreenRect(player.Find("hud_main/ViBackground"))));
  EXPECT_THAT(player.Reads("hud_main/ViBackground/TipCommon/Bg/DescRoot/Text"),
              testing::HasSubstr("x3"));
  EXPECT_EQ(player.Reads("hud_main/addmultipleText"), "x1");
  for (const char* gear : {"x2", "x3", "x1"}) {
    player.Tap("hud_main/addVimultiple");
    EXPECT_EQ(player.Reads("hud_main/addmultipleText"), gear);
  }
}

// Neither too few diamonds nor a bar that is full already buys anything.
TEST_F(HudJourney, TooFewDiamondsOrAFullBarBuyNoEnergy) {
  struct Case {
    int energy;
    int diamonds;
    const char* button;
  };
  GiveCottage();
  for (const Case& buying :
       {Case{30, 3, "hud_main/buyViButton"}, Case{999, 50, "hud_main/buyFullViButton"}}) {
    server.Set(sandbox::Energy(buying.energy));
    server.Set(sandbox::Diamonds(buying.diamonds));
    player.Restart();
    player.Tap("hud_main/EnIcon");
    player.Tap(buying.button);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("BuyCommonItemView")) << buying.button;
    EXPECT_EQ(server.Count<protos::ConvertCurrencyUseDi_C>(), 0) << buying.button;
    EXPECT_EQ(server.Energy(), buying.energy) << buying.button;
  }
}

TEST_F(HudJourney, ACostShownEarlyIsTakenOnlyOnce) {
  struct Case {
    std::vector<int> decreases;
    int shownAfterEach;
  };
  for (const Case& c : {Case{{30}, 470}, Case{{40}, 460}, Case{{20, 10}, 470}}) {
    server.Set(sandbox::Coins(500));
    player.EnterIsland();
    player.Sync();
    player.Wait(4);
    hud_main::InsertBeforehandCurrency(CurrencyType::Co, 30);
    player.Wait(1);
    EXPECT_EQ(ShownCoins(), 470);
    int held = 500;
    for (const int decrease : c.decreases) {
      held -= decrease;
      server.Set(sandbox::Coins(held));
      player.Sync();
    }
    player.Wait(1);
    EXPECT_EQ(ShownCoins(), c.shownAfterEach) << c.decreases.size() << " decreases";
    server.Set(sandbox::Coins(held - 5));
    player.Sync();
    player.Wait(1);
    EXPECT_EQ(ShownCoins(), held - 5);
    player.Quit();
  }
}

TEST_F(HudJourney, TheTrayUnderTheHeadSlidesTheSettingsButtonOutAndBack) {
  player.EnterIsland();
  // Arriving opens the tray, and what it holds comes into sight beside its arrow.
  player.WaitFor("CommonView/GmBtn", 2);
  player.Shot("tray open");
  player.Tap("CommonView/ButtonLeft");
  player.WaitUntilGone("CommonView/GmBtn", 2);
  // The arrow does nothing while the tray still slides.
  player.Wait(0.5);
  player.Tap("CommonView/ButtonRight");
  player.WaitFor("CommonView/GmBtn", 2);
  player.Tap("CommonView/GmBtn");
  player.WaitFor("SettingView/AccountSettingRoot");
}

TEST_F(HudJourney, TheBarnButtonOpensTheBarnAndWarnsWhenItIsNearlyFull) {
  constexpr int kWarehouse = 801101;
  constexpr int kWheat = 1001;
  server.Arrange([](sandbox::Player& farmer) {
    if (sandbox::BuildingsOfKind(farmer, kWarehouse).empty()) {
      sandbox::AddBuilding(farmer, kWarehouse, 40, 130);
    }
  });
  player.EnterIsland();
  // Only the buttons of features that the game has are there to tap.
  for (const char* absent :
       {"FeaturesView/SkinBtn", "FeaturesView/PhotoBtn", "CommonView/ButtonRight"}) {
    EXPECT_FALSE(player.Sees(absent)) << absent;
  }
  // At home the barn has its button among those of the home island, not twice.
  EXPECT_FALSE(player.Sees("CommonView/WareHouseBtn"));
  EXPECT_FALSE(player.Sees("FeaturesView/WareHouseProgress"));

  const int room = WareHouseSpace::GetWareHouseSumCapacity();
  const int used = Game::DataItem()->CurWareHouseCapacity();
  server.Give(sandbox::Items(kWheat, room - used - 1));
  player.Sync();
  player.Shot("nearly full");
  EXPECT_EQ(player.Reads("FeaturesView/WareHouseProgressTexMin"), std::to_string(room - 1));
  EXPECT_EQ(player.Reads("FeaturesView/WareHouseProgressTexMax"), std::to_string(room));

  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView/AllScroll", 5);
}

// Goods that land one after another bump the barn's button each time, and it ends at its size.
TEST_F(HudJourney, TheBarnButtonComesBackToItsSizeAfterGoodsLandOneAfterAnother) {
  constexpr int kBarnBinder = -1;
  player.EnterIsland();
  player.WaitUntilQuiet();
  const Handle<Node> barn = player.Find("FeaturesView/WareHouseBtn");
  // As the goods of an order land, a tenth of a second apart.
  for (int landing = 0; landing < 2; ++landing) {
    Game::Event().Dispatch(LocalMessageType::DropItemCompleted, kBarnBinder);
    player.Wait(0.1);
  }
  player.Wait(1);
  EXPECT_FLOAT_EQ(barn->LocalScale().x, 1);
}

TEST_F(HudJourney, TheBuildButtonOpensTheFarmStore) {
  player.EnterIsland();
  player.Tap("FeaturesView/BluePrintBtn");
  player.WaitFor("FarmStoreView", 5);
}

// The ship's button looks as its unlock says: hidden before the era that announces the ship, grey
// in that era, where a tap says from when it calls, and open once it calls.
TEST_F(HudJourney, TheShipsButtonStaysHiddenThenGreyUntilTheShipCalls) {
  constexpr char kShip[] = "FeaturesView/ShipOrderBtn";
  struct Case {
    int level;
    bool shown, grey;
  };
  player.EnterIsland();
  for (const Case& test : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}}) {
    SCOPED_TRACE(test.level);
    server.SetLevel(test.level);
    player.Restart();
    player.WaitUntilQuiet();
    EXPECT_EQ(player.Sees(kShip), test.shown);
    if (!test.shown) continue;
    const auto images = player.Find(kShip)->GetAllInChildren<Image>();
    EXPECT_EQ(
        std::ranges::any_of(
            images, [](const Handle<Image>& image) { return image->material == Material::Grey(); }),
        test.grey);
    if (!test.grey) continue;
    player.Shot("the ship's button before the ship calls");
    EXPECT_TRUE(player.SeesText("Era 3"));
    player.Tap(kShip);
    player.Wait(0.5);
    EXPECT_TRUE(player.SeesText("The ship calls here from era 3"));
    EXPECT_FALSE(player.Sees("ShipOrderView"));
  }
}

TEST_F(HudJourney, HidingTheHudSlidesItsPartsAwayAndBack) {
  player.EnterIsland();
  const auto bar = player.Find("hud_main");
  const Vec3 barn = player.Find("FeaturesView/WareHouseBtn")->Position();
  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, false);
  player.Wait(0.5);
  EXPECT_FLOAT_EQ(bar->LocalPosition().y, 300);
  EXPECT_LT(player.Find("FeaturesView/WareHouseBtn")->Position().y, barn.y);

  Game::Event().Dispatch(LocalMessageType::HideOrShowHudView, true);
  player.Wait(0.5);
  EXPECT_FLOAT_EQ(bar->LocalPosition().y, 0);
  EXPECT_NEAR(player.Find("FeaturesView/WareHouseBtn")->Position().y, barn.y, 0.01);

  // While the layer is parked away, drops still fly to where the barn will be.
  Game::UI()->DisplayHud(false);
  player.Wait(0.1);
  const Vec3 target = FeaturesView::GetCommonTargetPosition(-1);
  EXPECT_NEAR(target.x, barn.x, 0.01);
  EXPECT_NEAR(target.y, barn.y, 0.01);
  Game::UI()->DisplayHud(true);
}

// Rewards fly to, and guides point at, the buttons that the other features ask for by number.
TEST_F(HudJourney, TheNumberedTargetsOfTheHudAreItsButtons) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  struct Target {
    const char* view;
    int id;
    const char* button;
  };
  for (const auto& [view, id, button] : std::initializer_list<Target>{
           {"CommonView", -9, "ScrapsIconBtn"},
           {"CommonView", -50, "PetSanctuaryBtn"},
           {"CommonView", -51, "GenieWishBtn_0"},
           {"FeaturesView", -50, "PetSanctuaryBtn"},
           {"FeaturesView", 1005, "PetsBtn"},
           {"FeaturesView", 1000, "ExploreBtn"},
           {"FeaturesView", -3, "ExploreBtn"},
           {"HudGiftAndActivityView", -11, "battlePassBtn"},
           {"HudGiftAndActivityView", -12, "ElfTempleBtn"},
           {"HudGiftAndActivityView", -22, "DezaActivityBtn"},
       }) {
    const Handle<Node> root = Game::UI()->GetOpenedView(view);
    ASSERT_TRUE(root) << view;
    const Handle<Node> node = root->FindDeep(button);
    const auto binder = FindViewBinder(root);
    ASSERT_TRUE(node && binder) << view << " " << button;
    EXPECT_EQ(binder->FindByID(id), node) << view << " " << id;
  }
  EXPECT_EQ(CommonView::GetDropTargetObj(-9),
            Game::UI()->GetOpenedView("CommonView")->FindDeep("ScrapsIconBtn"));
  EXPECT_EQ(FeaturesView::GetCommonTargetPosition(-50),
            Game::UI()->GetOpenedView("FeaturesView")->FindDeep("PetSanctuaryBtn")->Position());
}

// The panel that views covering the top bar carry reads the balances each time it shows.
TEST_F(HudJourney, TheCurrencyPanelReadsTheBalancesWheneverItShows) {
  server.Set(sandbox::Coins(321));
  server.Set(sandbox::Diamonds(12));
  player.EnterIsland();
  const Handle<Node> root = Node::CreateRect("Panel", Game::UI()->PopupNode());
  root->SetActive(false);
  const auto text = [&](const char* name) { return Node::CreateRect(name, root)->Add<Text>(); };
  const auto panel = root->Add<HudMainComponent>();
  panel->coinText = text("Coins");
  panel->diamondText = text("Diamonds");
  panel->_level = text("Level");
  root->SetActive(true);
  player.Wait(0.1);
  EXPECT_EQ(panel->coinText->GetText(), "321");
  EXPECT_EQ(panel->diamondText->GetText(), "12");
  EXPECT_EQ(panel->_level->GetText(), "1");

  root->SetActive(false);
  server.Set(sandbox::Coins(400));
  player.Sync();
  EXPECT_EQ(panel->coinText->GetText(), "321");
  root->SetActive(true);
  player.Wait(0.1);
  EXPECT_EQ(panel->coinText->GetText(), "400");
  root->Destroy();
}

// Every button that a player sees on the HUD opens something: a view, a popup or a tip.
TEST_F(HudJourney, EveryVisibleButtonOfTheHudOpensSomething) {
  GiveCottage();
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto opened = [] {
    std::vector<std::string> views = screen_search::OpenViews();
    std::ranges::sort(views);
    return views;
  };
  const std::vector<std::string> home = opened();
  std::vector<std::string> tapped;
  for (const char* layer : {"hud_main", "FeaturesView", "CommonView", "HudGiftAndActivityView"}) {
    if (!player.Sees(layer)) continue;
    for (const Handle<Button>& button : player.Find(layer)->GetAllInChildren<Button>()) {
      if (!button->interactable || !screen_search::IsVisible(button->GetNode())) continue;
      const std::string name = std::string(layer) + "/" + button->GetNode()->name;
      // The level star only tells the guide, and the top level, that it was tapped.
      if (name == "hud_main/Level") continue;
      const std::vector<std::string> texts = screen_search::VisibleTexts();
      player.Tap(button->GetNode());
      player.Wait(1.5);
      const std::vector<std::string> now = opened();
      EXPECT_TRUE(now != home || screen_search::VisibleTexts() != texts)
          << name << " leads nowhere";
      tapped.push_back(name);
      for (const std::string& view : now) {
        if (!std::ranges::binary_search(home, view)) Game::UI()->CloseView(view);
      }
      player.WaitUntilQuiet();
      // An inline panel, such as the energy's, folds away on a tap elsewhere.
      if (screen_search::VisibleTexts() != texts) player.Tap(ScreenPoint{10, 400});
      player.Wait(0.5);
    }
  }
  EXPECT_GE(tapped.size(), 5u) << fmt::format("{}", fmt::join(tapped, ", "));
}

// After a login the loading screen fades away over the island; a button that already shows
// through it takes the first tap, which the fading screen once swallowed.
TEST_F(HudJourney, AButtonShowingThroughTheFadingLoadingScreenTakesTheFirstTap) {
  player.EnterIsland();
  player.Quit();
  player.Launch();
  const auto fading = [&] {
    const auto screen = screen_search::FindAll("LoadingView/loginBg");
    const auto group = screen.empty() ? nullptr : screen.front()->Get<CanvasGroup>();
    return group && group->alpha < 0.7f;
  };
  player.WaitUntil("the loading screen to fade", fading);
  const Vec2 mail = screen_search::ScreenCentre(player.Find("CommonView/MailBtn"));
  player.Tap(ScreenPoint{mail.x, mail.y});
  EXPECT_TRUE(fading()) << "the tap came after the screen had gone";
  player.WaitFor("MailView", 2);
}

// The word under a round HUD button reads as a part of it: a tap on the word, below the plate's
// circle, opens what the button opens, on a large screen and in a small laptop's window alike.
class HudButtonWordJourney : public HudJourney {
 protected:
  void TapTheMailWordBelowItsPlate() {
    player.EnterIsland();
    player.WaitUntilQuiet();
    const Rect plate = ScreenRect(player.Find("CommonView/MailBtn"));
    const Rect word = ScreenRect(player.Find("CommonView/MailBtn/Text"));
    const ScreenPoint belowThePlate{plate.x + plate.width / 2, word.y + word.height / 4};
    ASSERT_LT(belowThePlate.y, plate.y) << "the point is on the plate, not below it";
    player.Tap(belowThePlate);
    player.WaitFor("MailView", 2);
  }
};

TEST_F(HudButtonWordJourney, ATapOnTheMailWordOpensMailOnALargeScreen) {
  TapTheMailWordBelowItsPlate();
}

TEST_F(HudButtonWordJourney, ATapOnTheMailWordOpensMailInASmallWindow) {
  player.UseALaptopsWindow();
  TapTheMailWordBelowItsPlate();
}

class NoticeJourney : public HudJourney {
 protected:
  void Announce(int64_t id, const std::string& message, int passes = 1) {
    server.Arrange([=, this](sandbox::Player& farmer) {
      const auto notice = MakeRef<protos::broadcastData>();
      notice->id = id;
      notice->message = message;
      notice->showCount = passes;
      notice->startTime = server.Now() - 1000;
      notice->endTime = server.Now() + 3 * kDayMs;
      farmer.Part<sandbox::Notices>().broadcasts.push_back(notice);
    });
  }
  void TellOfPlayer(int bid, int64_t uid, const std::string& name, std::vector<int> rankInfo = {},
                    int64_t score = 0) {
    server.Arrange([=](sandbox::Player& farmer) {
      const auto bean = MakeRef<protos::UserBroadcastBean>();
      bean->bid = bid;
      bean->uid = uid;
      bean->name = name;
      bean->rankInfo = rankInfo;
      bean->score = score;
      farmer.Part<sandbox::Notices>().aboutPlayers.push_back(bean);
    });
  }
  std::string Banner() { return player.Reads("NoticeScrollTip/officialText"); }
  void WaitForBanner(const std::string& text, double limit = 20) {
    player.WaitUntil(
        "the banner to read " + text,
        [&] { return player.Sees("NoticeScrollTip") && Banner() == text; }, limit);
  }

  static constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
};

TEST_F(NoticeJourney, TheNewsScrollsByInOrderAndOnlyOnceADay) {
  Announce(1, "The harbour festival begins today!");
  Announce(2, R"({"1":"港口节","2":"Boats race at noon!"})", 2);
  player.EnterIsland();
  WaitForBanner("The harbour festival begins today!");
  player.WaitFor("NoticeScrollTip/officialText");
  player.Wait(1.5);
  player.Shot("news");
  // The text passes beside the megaphone, not under it.
  EXPECT_FALSE(ScreenRect(player.Find("NoticeScrollTip/TextWindow"))
                   .Overlaps(ScreenRect(player.Find("NoticeScrollTip/officialIcon1"))));
  WaitForBanner("Boats race at noon!");
  player.WaitUntilGone("NoticeScrollTip", 30);

  player.Restart(60);
  player.EnterIsland();
  player.Wait(10);
  EXPECT_FALSE(player.Sees("NoticeScrollTip"));

  player.Restart(kDayMs / 1000);
  player.EnterIsland();
  WaitForBanner("The harbour festival begins today!");
}

// An activity that opens is told once its row asks for it; a paused banner waits out of sight.
TEST_F(NoticeJourney, AnOpeningActivityIsToldAndAPauseHoldsTheBanner) {
  ReplaceTable<LimitTimeActivity_LimitTime>(
      "id,tpye,instanceId,UnLockLv,showCount,playSpeed,noticeMessage",
      {"1,14,0,1,1,1000,Tip_Prosperity", "2,15,0,9,1,1000,tip_maxlevel"});
  player.EnterIsland();
  const auto activity = [&](int type, int icon) {
    const auto info = MakeRef<ActivityInfo>();
    info->activityDataInfo = MakeRef<protos::ActivityInfo>();
    info->activityDataInfo->activityType = type;
    info->activityDataInfo->icon = icon;
    info->activityDataInfo->startTime = server.Now() - 1000;
    info->activityDataInfo->endTime = server.Now() + kDayMs;
    return info;
  };
  const auto notices = Injected<INoticeScrollDataModule>();
  notices->Pause();
  // The second activity opens at a level that the player has not reached.
  notices->ActivityInfosNotice({activity(14, 501), activity(15, 502)});
  player.Wait(1);
  EXPECT_TRUE(Game::UI()->IsOpened("NoticeScrollTip"));
  EXPECT_FALSE(player.Sees("NoticeScrollTip/officialText"));

  notices->Resume();
  WaitForBanner(Game::Localize("Tip_Prosperity"));
  player.WaitUntilGone("NoticeScrollTip", 30);
  player.Wait(5);
  EXPECT_FALSE(player.Sees("NoticeScrollTip"));
}

TEST_F(NoticeJourney, ThePlayerCanSilenceTheNewsForTheRestOfThePlay) {
  Announce(1, "A long story about the weather on the western isles, told slowly.", 5);
  player.EnterIsland();
  WaitForBanner("A long story about the weather on the western isles, told slowly.");
  EXPECT_FALSE(player.Sees("NoticeScrollTip/CloseNextNoticeBtn"));
  player.WaitFor("NoticeScrollTip/CloseNextNoticeBtn", 10);
  player.Tap("NoticeScrollTip/CloseNextNoticeBtn");
  player.WaitUntilGone("NoticeScrollTip", 2);

  TellOfPlayer(58, 777, "Maple");
  player.Sync();
  player.Wait(5);
  EXPECT_FALSE(player.Sees("NoticeScrollTip"));
}

TEST_F(NoticeJourney, NewsOfPlayersFollowsTheOfficialNews) {
  Announce(1, "Welcome to the islands!");
  TellOfPlayer(58, 777, "Maple");
  TellOfPlayer(58, 778, "Birch");
  // Beyond the tenth place, the ranking waits to come with the others.
  TellOfPlayer(30, 779, "Cedar", {12});
  player.EnterIsland();
  WaitForBanner("Welcome to the islands!");
  WaitForBanner("Maple has sailed to a new island!");
  player.Shot("news of a player");
  // One row's news is told once, whoever it is about.
  WaitForBanner("Cedar is now number 12 in the harvest ranking!", 40);
  player.WaitUntilGone("NoticeScrollTip", 30);
  player.Wait(5);
  EXPECT_FALSE(player.Sees("NoticeScrollTip"));
}

// The news of a wheel's prizes is told of each player who won, where a row's other news is told
// once.
TEST_F(NoticeJourney, EachPlayerWhoWonAtTheWheelIsToldInTurn) {
  ReplaceTable<BroadcastConfig_Data>(
      "id,type,activityType,message,speed,count,delay,GroupTime,GroupNum",
      {"90,0,24,notice_player_new_island,1000,1,0,0,0"});
  TellOfPlayer(90, 777, "Maple");
  TellOfPlayer(90, 778, "Birch");
  player.EnterIsland();
  WaitForBanner("Maple has sailed to a new island!");
  WaitForBanner("Birch has sailed to a new island!", 40);
}

// The album and the festivals word their own rows: the album tells of a score but not of a row it
// has no words for, and a festival's row names the player.
TEST_F(NoticeJourney, TheAlbumAndTheFestivalsWordTheirOwnNews) {
  ReplaceTable<BroadcastConfig_Data>(
      "id,type,activityType,message,speed,count,delay,GroupTime,GroupNum",
      {"62,0,37,notice_player_new_island,1000,1,0,0,0",
       "61,0,37,notice_player_new_island,1000,1,0,0,0",
       "70,2301,23,notice_player_new_island,1000,1,0,0,0"});
  TellOfPlayer(62, 776, "Alder");
  TellOfPlayer(61, 777, "Maple");
  TellOfPlayer(70, 778, "Birch");
  player.EnterIsland();
  player.WaitUntil("the banner", [&] { return player.Sees("NoticeScrollTip"); }, 20);
  EXPECT_EQ(Banner(), "Maple has sailed to a new island!") << "Alder's row has no words";
  WaitForBanner("Birch has sailed to a new island!", 40);
}

// The heroes word the news of a drawn card (its quality second), the eras that of a new era and the
// islands that of an island sailed to, each from a table of its own; an island that no table has
// goes untold.
TEST_F(NoticeJourney, TheHeroesTheErasAndTheIslandsWordTheirOwnNews) {
  ReplaceTable<BroadcastConfig_Data>(
      "id,type,activityType,message,speed,count,delay,GroupTime,GroupNum",
      {"64,0,0,notice_ranking_place,1000,1,0,0,0", "63,0,0,notice_ranking_place,1000,1,0,0,0",
       "40,0,2,notice_ranking_place,1000,1,0,0,0"});
  TellOfPlayer(64, 776, "Alder", {}, 23003);
  TellOfPlayer(40, 777, "Maple", {}, 1);
  TellOfPlayer(63, 778, "Birch", {}, 2);
  TellOfPlayer(40, 779, "Cedar", {}, willow_ruin::kWillow);
  const auto told = [](const std::string& name, const std::string& what) {
    return Game::Localize("notice_ranking_place", name, what);
  };
  player.EnterIsland();
  WaitForBanner(told("Alder", "R"));
  WaitForBanner(told("Birch", EraUpgradeExtensions::GetEraName(*AgeLevelUp_Data::Get(2))), 40);
  WaitForBanner(
      told("Cedar",
           Game::Localize(TableExtension::Title(*Instance_Data::Get(willow_ruin::kWillow)))),
      40);
}

}  // namespace
}  // namespace thornvale
