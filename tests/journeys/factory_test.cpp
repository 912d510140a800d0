#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "buildings/building_data_module.h"
#include "buildings/skins/building_skin_module.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/game.h"
#include "engine/assets/bitmap.h"
#include "engine/base/parse.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/plant_view2_data_module.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/factory.h"
#include "sandbox/characters.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/tasks.h"
#include "services/buildings/building_records.h"
#include "tables/Build.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task_module.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/price_discount.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kDairy = 809101;
constexpr int kMilk = 1102;
constexpr int kCheese = 1302;
constexpr int kBakery = 815101;
constexpr int kBread = 1401;
constexpr int kCookie = 1402;
constexpr int kEgg = 1101;
constexpr int kWheat = 1001;
constexpr int kCowFeed = 1202;
constexpr int kPlank = 1503;
constexpr int kPlantThreeWheat = 10001;
// Somewhere over the island, away from the lists.
constexpr ScreenPoint kIsland{960, 640};

class FactoryJourney : public Journey {
 protected:
  // Puts up a factory on the meadow.
  void Build(int cid) {
    server.Arrange([cid](sandbox::Player& farmer) {
      if (sandbox::BuildingsOfKind(farmer, cid).empty())
        sandbox::AddBuilding(farmer, cid, island::kMeadow.x, island::kMeadow.y);
    });
  }

  void Open(Vec2i factory) {
    player.Tap(factory);
    player.WaitFor("PlantView2/Recipe1");
  }

  // Puts up a factory on the meadow with what it makes goods of, and opens it.
  void OpenNew(int cid, int material, int count) {
    Build(cid);
    server.Set(sandbox::Items(material, count));
    player.EnterIsland();
    Open(island::kMeadow);
  }

  void OpenDairy() { OpenNew(kDairy, kMilk, 12); }

  // Opens the mill with wheat to grind and collects its first feed of all, which is ready at once.
  void OpenTheMillPastItsFirstFeed() {
    server.Set(sandbox::Items(kWheat, 6));
    player.EnterIsland();
    Open(island::kFeedMill);
    Make("Recipe1");
    player.Tap("PlantView2/bgButton");
    player.WaitUntilQuiet();
  }

  // Collects the first cheese, which is ready at once, and starts a second, which takes its time.
  void MakeASlowCheese() {
    Make("Recipe1");
    player.Tap("PlantView2/ImageBottomItem0/ImageNick");
    player.WaitUntilQuiet();
    Make("Recipe1");
  }

  void Make(const std::string& recipe) {
    player.Drag("PlantView2/" + recipe + "/ImageIcon", {kIsland});
    player.WaitUntilQuiet();
  }

  static int Held(int item) { return Game::DataItem()->getItemNumById(item); }

  // Of the pixels that make the letters of a label, the share that still reads darker than halfway
  // to the paper with a highlight over them.
  double InkLeftUnder(const std::string& highlight, const std::string& label) {
    const Rect place = engine::ScreenRect(player.Find(label));
    const Handle<Node> over = player.Find(highlight);
    engine::Runtime& runtime = player.client().runtime();
    const engine::Bitmap covered = runtime.Picture();
    over->SetActive(false);
    const engine::Bitmap bare = runtime.Picture();
    over->SetActive(true);
    const auto light = [](const engine::Bitmap& picture, int x, int y) {
      const engine::Pixel pixel = picture.At(x, picture.height - 1 - y);
      return pixel.r + pixel.g + pixel.b;
    };
    int paper = 0;
    for (int y = place.y; y < place.max().y; ++y)
      for (int x = place.x; x < place.max().x; ++x) paper = std::max(paper, light(bare, x, y));
    int ink = 0;
    int kept = 0;
    for (int y = place.y; y < place.max().y; ++y) {
      for (int x = place.x; x < place.max().x; ++x) {
        const int letter = light(bare, x, y);
        if (letter > paper / 2) continue;
        ++ink;
        if (light(covered, x, y) < (letter + paper) / 2) ++kept;
      }
    }
    return ink == 0 ? 0 : static_cast<double>(kept) / ink;
  }
};

// The dairy makes cheese, butter and ice cream alone and in batches: each of its recipes has a
// picture of its own, so that the two of cheese are told apart in the list as by their yield.
TEST_F(FactoryJourney, EachOfTheDairysRecipesHasAPictureOfItsOwn) {
  server.SetLevel(8);
  OpenDairy();
  player.Shot("the dairy's recipes");
  std::set<std::string> pictures;
  int cells = 0;
  for (int cell = 1; cell <= 5; ++cell) {
    const std::string path = Format("PlantView2/Recipe{0}/ImageIcon/Icon", cell);
    if (!player.Sees(path)) continue;
    const Handle<Node> icon = player.Find(path);
    ++cells;
    const auto& sprite = icon->Get<engine::Image>()->sprite;
    ASSERT_TRUE(sprite) << cell;
    pictures.insert(sprite->name);
  }
  EXPECT_EQ(cells, 5);
  EXPECT_EQ(pictures.size(), 5u);
  std::set<std::string> all;
  for (const std::string& goods : Split(Build_buliding::Get(kDairy)->Producible, '|'))
    all.insert(PlantView2DataModule::GetIconByGoodID(ParseInt(goods)));
  EXPECT_EQ(all.size(), 6u);
  player.Tap("PlantView2/Recipe4/ImageIcon");
  EXPECT_EQ(player.Reads("PlantView2/TextTitle"), "Cheese");
  EXPECT_EQ(player.Reads("PlantView2/productNumText"), "Makes <color=#EE6221>2</color>");
}

TEST_F(FactoryJourney, ARecipeDraggedOutOfTheListIsMadeAndCollectedIntoTheWarehouse) {
  OpenDairy();
  player.Tap("PlantView2/Recipe1/ImageIcon");
  player.Shot("dairy");
  EXPECT_EQ(player.Reads("PlantView2/TextTitle"), "Cheese");

  // The first cheese ever made is ready at once.
  Make("Recipe1");
  EXPECT_EQ(server.Stock(kMilk), 10);
  EXPECT_EQ(Held(kMilk), 10);
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  const int firstYield = server.Stock(kCheese);
  EXPECT_GE(firstYield, 1);
  EXPECT_EQ(Held(kCheese), firstYield);

  // The next one takes its time, which the speed-up area counts down.
  Make("Recipe1");
  player.Shot("making");
  EXPECT_TRUE(player.Sees("PlantView2/ImageSpeed"));
  player.Wait(47);
  player.WaitUntilQuiet();
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  EXPECT_GT(server.Stock(kCheese), firstYield);
  EXPECT_EQ(Held(kCheese), server.Stock(kCheese));
}

TEST_F(FactoryJourney, AFinishedCheeseIsCollectedByATapOnItsPictureAsWellAsOnItsTick) {
  OpenDairy();
  Make("Recipe1");
  // The slot's top left corner, across it from the tick.
  const Rect slot = engine::ScreenRect(player.Find("PlantView2/ImageBottomItem0/Bg"));
  player.Tap(ScreenPoint{slot.x + 14, slot.max().y - 14});
  player.WaitUntilQuiet();
  const int firstYield = server.Stock(kCheese);
  EXPECT_GE(firstYield, 1);

  Make("Recipe1");
  player.Wait(47);
  player.WaitUntilQuiet();
  player.Shot("a finished cheese");
  // Twice on the cheese, as an impatient player does: the second finds the slot empty.
  const Vec2 cheese =
      engine::ScreenRect(player.Find("PlantView2/ImageBottomItem0/ImageIcon")).center();
  player.Tap(ScreenPoint{cheese.x, cheese.y});
  player.Tap(ScreenPoint{cheese.x, cheese.y});
  player.WaitUntilQuiet();
  EXPECT_GT(server.Stock(kCheese), firstYield);
  EXPECT_FALSE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));
}

TEST_F(FactoryJourney, TwoGoodsQueueBackToBackAThirdIsRefusedAndCancellingGivesTheMilkBack) {
  OpenDairy();
  for (const char* recipe : {"Recipe1", "Recipe2"}) {
    Make(recipe);  // Ready at once, as the first of its kind.
    player.Tap("PlantView2/ImageBottomItem0/ImageNick");
    player.WaitUntilQuiet();
  }
  server.Forget();
  Make("Recipe1");
  Make("Recipe1");
  player.Shot("queued");
  EXPECT_TRUE(player.Sees("PlantView2/ImageSpeed"));
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem0/TextWait"));
  const auto queued = server.All<protos::FactoryBuildingNewUpdateData_C>().back();
  const auto first = server.All<protos::FactoryBuildingNewUpdateData_C>().front();
  EXPECT_EQ(queued->startTime, first->endTime);

  // Both slots are taken and neither is finished: nothing more goes out.
  player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
  EXPECT_TRUE(player.SeesText("Every slot is busy."));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FactoryBuildingNewUpdateData_C>(), 2);

  const int milk = server.Stock(kMilk);
  player.Tap("PlantView2/ImageBottomItem0/ImageError");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kMilk), milk + 2);
  EXPECT_EQ(Held(kMilk), milk + 2);
  EXPECT_FALSE(player.Sees("PlantView2/ImageBottomItem0/TextWait"));
}

TEST_F(FactoryJourney, GoodsFinishWhileTheViewIsClosed) {
  OpenDairy();
  MakeASlowCheese();
  player.Tap("PlantView2/closeBtn");
  player.WaitUntilGone("PlantView2");
  const int cheese = server.Stock(kCheese);

  // The slot's own countdown tells the server, with no view to ask it.
  server.Forget();
  player.Wait(47);
  player.WaitUntilQuiet();
  const auto ended = server.Only<protos::FactoryBuildingNewUpdateData_C>();
  EXPECT_EQ(ended->behaver, static_cast<int>(BoxBehave::TimerEnd));

  Open(island::kMeadow);
  player.Shot("finished");
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  EXPECT_GT(server.Stock(kCheese), cheese);
  EXPECT_EQ(Held(kCheese), server.Stock(kCheese));
}

TEST_F(FactoryJourney, GoodsFinishedWithTheViewClosedAreCollectedFromTheBubble) {
  OpenDairy();
  MakeASlowCheese();
  player.Tap("PlantView2/closeBtn");
  player.WaitUntilGone("PlantView2");
  const int cheese = server.Stock(kCheese);

  player.Wait(47);
  player.WaitUntilQuiet();
  player.WaitFor("CollectTip/ImageBG");
  player.Shot("bubble");
  player.Tap("CollectTip/iconImage");
  player.WaitUntilQuiet();
  EXPECT_GT(server.Stock(kCheese), cheese);
  EXPECT_EQ(Held(kCheese), server.Stock(kCheese));
  EXPECT_FALSE(player.Sees("PlantView2"));
  EXPECT_FALSE(player.Sees("CollectTip/iconImage"));
}

TEST_F(FactoryJourney, GoodsThatFinishedWhileThePlayerWasAwayAreEndedAtTheLogin) {
  OpenDairy();
  MakeASlowCheese();
  server.Forget();
  player.Restart(120);
  player.EnterIsland();
  EXPECT_EQ(server.Only<protos::FactoryBuildingNewUpdateData_C>()->behaver,
            static_cast<int>(BoxBehave::TimerEnd));
  Open(island::kMeadow);
  player.Tap("PlantView2/ImageBottomItem0/ImageNick");
  player.WaitUntilQuiet();
  EXPECT_EQ(Held(kCheese), server.Stock(kCheese));
  EXPECT_GE(server.Stock(kCheese), 2);
}

TEST_F(FactoryJourney, DiamondsFinishTheGoodsInProductionAtOnce) {
  OpenDairy();
  MakeASlowCheese();
  const int diamonds = server.Diamonds();
  server.Forget();
  player.Tap("PlantView2/ButtonDiamond");
  player.WaitFor("BuyCommonView/Buy");
  player.Shot("speed-up");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_LT(server.Diamonds(), diamonds);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di), server.Diamonds());
  EXPECT_EQ(server.Only<protos::FactoryBuildingNewUpdateData_C>()->behaver,
            static_cast<int>(BoxBehave::PayForTimerEnd));
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));
}

// The dairy's speed-up question follows the price down as the cheese goes on, and goes by itself
// once the price has fallen to nothing, before the cheese finishes: it is never answered for goods
// that are done. The cheese finishes for nothing and waits to be collected.
TEST_F(FactoryJourney, TheDairysSpeedUpQuestionGoesOnceItsPriceFallsToNothing) {
  OpenDairy();
  MakeASlowCheese();
  const int diamonds = server.Diamonds();
  player.Tap("PlantView2/ButtonDiamond");
  player.WaitFor("BuyCommonView/Buy");
  server.Forget();
  player.WaitUntilGone("BuyCommonView", 50);
  EXPECT_FALSE(player.Sees("PlantView2/ImageBottomItem0/ImageNick")) << "the cheese still runs";
  player.Wait(20);
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));
  EXPECT_EQ(server.Only<protos::FactoryBuildingNewUpdateData_C>()->behaver,
            static_cast<int>(BoxBehave::TimerEnd));
  EXPECT_EQ(server.Diamonds(), diamonds);
}

TEST_F(FactoryJourney, MissingMilkIsBoughtWithDiamondsAndTheCheeseStarts) {
  server.SetLevel(2);
  OpenDairy();
  server.Set(sandbox::Items(kMilk, 0));
  player.Sync();
  const int diamonds = server.Diamonds();
  Make("Recipe1");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Shot("buy-milk");
  // The price beside the missing milk has room to be read at its own size.
  const auto price = player.Find("PlantView2/LeftItemContainer/*[0]/buyButton/Text")->Get<Text>();
  EXPECT_EQ(price->Layout().fontSize, 28);
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  const auto made = server.Only<protos::FactoryBuildingNewUpdateData_C>();
  EXPECT_EQ(made->behaver, static_cast<int>(BoxBehave::PayItemJoinin));
  EXPECT_EQ(server.Diamonds(), diamonds - 2 * 3);  // Two milk at three diamonds each.
  EXPECT_EQ(server.Stock(kMilk), 0);
  EXPECT_EQ(Held(kMilk), 0);
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));
}

// The offer of the milk that a recipe lacks, turned down by the back key: made for a recipe dragged
// out of the list it closes the dairy with it, as its cross does; made for the price beside the
// milk it closes alone, over the dairy.
class MilkOfferTurnedDownJourney : public FactoryJourney,
                                   public testing::WithParamInterface<bool> {};

TEST_P(MilkOfferTurnedDownJourney, ClosesTheDairyOnlyAfterADrag) {
  const bool dragged = GetParam();
  server.SetLevel(2);
  OpenDairy();
  server.Set(sandbox::Items(kMilk, 0));
  player.Sync();
  player.WaitUntilQuiet();
  if (dragged) {
    player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
  } else {
    player.Tap("PlantView2/Recipe1/ImageIcon");
    player.Tap("PlantView2/LeftItemContainer/*[0]/buyButton");
  }
  player.WaitFor("BuyCommonItemView/Buy");
  player.Wait(1);
  player.Back();
  player.WaitUntilGone("BuyCommonItemView");
  player.Wait(1);
  EXPECT_EQ(player.Sees("PlantView2"), !dragged);
  EXPECT_EQ(server.Count<protos::FactoryBuildingNewUpdateData_C>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, MilkOfferTurnedDownJourney, testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ForADraggedRecipe" : "BesideTheMilk");
});

TEST_F(FactoryJourney, MilkBoughtBesideTheRecipeTakesAwayTheWordThatSomethingIsMissing) {
  server.SetLevel(2);
  OpenDairy();
  server.Set(sandbox::Items(kMilk, 0));
  player.Sync();
  player.Tap("PlantView2/Recipe1/ImageIcon");
  EXPECT_TRUE(player.Sees("PlantView2/Tips"));
  player.Tap("PlantView2/LeftItemContainer/*[0]/buyButton");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kMilk), 2);
  EXPECT_FALSE(player.Sees("PlantView2/LeftItemContainer/*[0]/buyButton"));
  EXPECT_FALSE(player.Sees("PlantView2/Tips"));
}

// While the server's answer is on its way, the diamonds show the price paid once.
TEST_F(FactoryJourney, MilkBoughtBesideTheRecipeTakesItsDiamondsOnce) {
  server.SetLevel(2);
  OpenDairy();
  server.Set(sandbox::Items(kMilk, 0));
  player.Sync();
  player.WaitUntilQuiet();
  const int diamonds = server.Diamonds();
  player.Tap("PlantView2/Recipe1/ImageIcon");
  player.Tap("PlantView2/LeftItemContainer/*[0]/buyButton");
  player.WaitFor("BuyCommonItemView/Buy");
  server.Delay([](const auto&) { return 1.5; });
  player.Tap("BuyCommonItemView/Buy");
  // The count may roll down to the new amount, but never below it nor back up.
  std::vector<int> shown;
  for (int frame = 0; frame < 240; ++frame) {
    player.Step(0.02);
    shown.push_back(std::stoi(player.Reads("hud_main/DiText")));
  }
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 2 * 3);
  EXPECT_THAT(shown, ::testing::Each(::testing::Ge(diamonds - 2 * 3)));
  EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>())) << ::testing::PrintToString(shown);
}

TEST_F(FactoryJourney, AtTheFirstLevelAMissingMaterialIsPointedAtInsteadOfSold) {
  OpenDairy();
  server.Set(sandbox::Items(kMilk, 1));
  player.Sync();
  player.Tap("PlantView2/Recipe1/ImageIcon");
  Make("Recipe1");
  EXPECT_TRUE(player.Sees("CommonMaskEffTip"));
  EXPECT_FALSE(player.Sees("BuyCommonItemView"));
  EXPECT_EQ(server.Count<protos::FactoryBuildingNewUpdateData_C>(), 0);
  // The ring round the milk leaves its count readable: the letters still stand dark on the paper.
  player.WaitUntilGone("CommonMaskTip");
  EXPECT_GT(InkLeftUnder("CommonMaskEffTip/target", "PlantView2/LeftItemContainer/*[0]/Text"), 0.9);
}

// The ring round a missing material goes when a window opens over the factory, rather than stand
// bright over the window's shade, pointing at what the window covers.
TEST_F(FactoryJourney, TheRingRoundAMissingMaterialGoesWhenAWindowOpensOverIt) {
  OpenDairy();
  server.Set(sandbox::Items(kMilk, 1));
  player.Sync();
  player.Tap("PlantView2/Recipe1/ImageIcon");
  Make("Recipe1");
  player.WaitUntilGone("CommonMaskTip");
  ASSERT_TRUE(player.Sees("CommonMaskEffTip"));
  player.OpenBy("PlantView2/BuffBtn", "ShowBuffView");
  EXPECT_FALSE(Game::UI()->IsOpened("CommonMaskEffTip"));
}

TEST_F(FactoryJourney, ABoughtSlotOpensForItsPriceInDiamonds) {
  OpenDairy();
  const int diamonds = server.Diamonds();
  player.Tap("PlantView2/ImageBottomItem2/AddButton");
  player.WaitFor("BuyCommonView/Buy");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 20);
  EXPECT_EQ(server.Only<protos::FactoryBuildingNewUpdateData_C>()->behaver,
            static_cast<int>(BoxBehave::Unlock));
  // The third slot is open, and the fourth is for sale, dearer than the diamonds left.
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem2/Bg"));
  EXPECT_EQ(player.Reads("PlantView2/ImageBottomItem3/AddButton/Text"),
            "<color=#DF4944>40</color>");
}

// While diamonds cost a fifth less, a slot opens for the discounted price that its button shows.
TEST_F(FactoryJourney, WhileDiamondsCostLessABoughtSlotTakesThePriceThatItsButtonShows) {
  constexpr int kDiscountAsset = 7;
  constexpr int kFifthOffDiamonds = 2001;
  server.Give(sandbox::Asset{kDiscountAsset, kFifthOffDiamonds, 60});
  OpenDairy();
  const int diamonds = server.Diamonds();
  EXPECT_EQ(player.Reads("PlantView2/ImageBottomItem2/AddButton/Text"), "16");
  player.Tap("PlantView2/ImageBottomItem2/AddButton");
  player.WaitFor("BuyCommonView/Buy");
  player.Shot("a slot at a discount");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem2/Bg"));
  EXPECT_EQ(server.Diamonds(), diamonds - 16);
  player.Wait(3);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di), server.Diamonds());
}

// While diamonds cost a fifth less, the dairy's speed-up and the milk bought for a dragged recipe
// take the discounted prices that their questions show, which the server once refused as too few.
struct DiscountedDairyCase {
  const char* name;
  int milk;  // Held at the start: none leaves the recipe's milk to be bought.
  const char* question;
};

class DiscountedDairyJourney : public FactoryJourney,
                               public testing::WithParamInterface<DiscountedDairyCase> {};

TEST_P(DiscountedDairyJourney, TakesThePriceThatItsQuestionShows) {
  const DiscountedDairyCase& c = GetParam();
  server.SetLevel(2);
  Build(kDairy);
  server.Set(sandbox::Items(kMilk, c.milk));
  player.EnterIsland();
  RunADiscount(server, player, kFifthOffDiamonds, 60);
  Open(island::kMeadow);
  if (c.milk > 0) {
    MakeASlowCheese();
    player.Tap("PlantView2/ButtonDiamond");
  } else {
    Make("Recipe1");
  }
  player.WaitFor(c.question);
  player.Shot("at a discount");
  const std::string price = std::string(c.question) + "/currencyNumText";
  const int shown = std::stoi(player.Reads(price));
  EXPECT_LT(shown, std::stoi(player.Reads(price + "/diamondDiscount/FullPrice")));
  const int diamonds = server.Diamonds();
  player.Tap(c.question);
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - shown));
}

INSTANTIATE_TEST_SUITE_P(Prices, DiscountedDairyJourney,
                         testing::Values(DiscountedDairyCase{"SpeedUp", 12, "BuyCommonView/Buy"},
                                         DiscountedDairyCase{"MissingMilk", 0,
                                                             "BuyCommonItemView/Buy"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactoryJourney, ARefusedMakingLeavesTheSlotAndTheMilkAsTheServerHasThem) {
  OpenDairy();
  server.Refuse<protos::FactoryBuildingNewUpdateData_C>();
  Make("Recipe1");
  player.WaitUntilQuiet();
  EXPECT_EQ(Held(kMilk), 12);
  EXPECT_EQ(server.Stock(kMilk), 12);
  EXPECT_FALSE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));

  // The next try goes through, and is the first cheese still.
  Make("Recipe1");
  EXPECT_TRUE(player.Sees("PlantView2/ImageBottomItem0/ImageNick"));
  EXPECT_EQ(server.Stock(kMilk), 10);
}

// A new good that takes a finished slot collects its goods on the spot. The server draws their
// double as the client does, so what the client counted at once stays.
TEST_F(FactoryJourney, GoodsCollectedFromASlotTakenAgainStayAsTheClientCountedThem) {
  OpenNew(kDairy, kMilk, 40);
  Make("Recipe1");
  Make("Recipe1");
  for (int round = 0; round < 6; ++round) {
    player.Wait(100);
    player.WaitUntilQuiet();
    server.Hold<protos::FactoryBuildingNewUpdateData_C>();
    player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
    const int counted = Held(kCheese);
    server.Release();
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Stock(kCheese), counted) << "round " << round;
  }
}

TEST_F(FactoryJourney, TheMillMakesOneFeedAtATimeAndATapOnItsPanelCollectsIt) {
  server.Set(sandbox::Items(kWheat, 6));
  player.EnterIsland();
  Open(island::kFeedMill);
  // The mill has levels above its first, and its button offers the next.
  EXPECT_EQ(player.Reads("PlantView2/btnUpLevel/Text"), "Upgrade");
  Make("Recipe1");
  player.Shot("ready");
  EXPECT_TRUE(player.Sees("PlantView2/completeRoot"));
  // The count stands in the slot's corner and leaves the feed bag in sight.
  const Rect bag = ScreenRect(player.Find("PlantView2/itemIcon"));
  const Rect covered = bag.Intersection(ScreenRect(player.Find("PlantView2/productNumText")));
  EXPECT_LT(covered.width * covered.height, bag.width * bag.height / 8);
  player.Tap("PlantView2/bgButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCowFeed), Held(kCowFeed));
  EXPECT_GE(server.Stock(kCowFeed), 1);
  // The emptied slot's bar starts over.
  EXPECT_TRUE(player.Sees("PlantView2/idleRoot"));
  EXPECT_EQ(player.Find("PlantView2/slider")->Get<Image>()->FillAmount(), 0);

  Make("Recipe1");
  player.Shot("grinding");
  EXPECT_TRUE(player.Sees("PlantView2/timerRoot"));
  EXPECT_EQ(server.Stock(kWheat), 2);
}

// The header hangs below the top bar's counters with room between them: it stood with its top on
// the foot of the happiness bar, which seemed drawn over it.
TEST_F(FactoryJourney, TheHeaderStandsClearBelowTheTopBar) {
  constexpr float kRoom = 12;
  player.EnterIsland();
  Open(island::kFeedMill);
  const Rect header = ScreenRect(player.Find("PlantView2/Header"));
  for (const char* counter : {"hud_main/SatisfactionFill", "hud_main/SatisfactionRoot"}) {
    const Rect above = ScreenRect(player.Find(counter));
    EXPECT_GE(above.y - (header.y + header.height), kRoom) << counter;
  }
}

// The feed waits in the mill's bubble on the island, after a main task done first as well: the
// task's news of what is done still counts the beginner guide's end, which the bubble waits for.
TEST_F(FactoryJourney, TheMillsFeedWaitsInItsBubbleAfterAMainTaskIsDone) {
  server.Set(sandbox::Items(kWheat, 6));
  player.EnterIsland();
  plots::SowThree(player);
  player.WaitUntil("the planting task's end",
                   [] { return Injected<IMainTaskModule>()->IsCompleteTask(kPlantThreeWheat); });
  Open(island::kFeedMill);
  Make("Recipe1");
  player.Back();
  player.WaitUntilGone("PlantView2");
  player.WaitFor("CollectTip/ImageBG");
  player.Shot("the feed in the bubble");
  const int feed = server.Stock(kCowFeed);
  player.Tap("CollectTip/iconImage");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kCowFeed), feed + 1);
}

// "Make 1 Chicken Feed" sends the player to the mill, which lights the feed's recipe with its ring
// when it is opened by a tap soon after, and no longer once the go-to's hint has run out.
TEST_F(FactoryJourney, AMakingTasksGoToLightsTheRecipeOfItsGoodsForAWhile) {
  constexpr int kMakeChickenFeed = 10004;
  constexpr char kFeedIcon[] = "PlantView2/Recipe2/ImageIcon";
  server.Arrange([](sandbox::Player& farmer) { sandbox::GiveTask(farmer, kMakeChickenFeed); });
  for (const auto [seconds, lit] : {std::pair{0.0, true}, {3.0, true}, {12.0, false}}) {
    SCOPED_TRACE(Format("tapped {0} s after the go-to", seconds));
    player.EnterIsland();
    PutAnOpenTaskWindowAway(player);
    player.Tap(CellOfTask(player, kMakeChickenFeed));
    player.Click("MainTaskWindowView/Find");
    player.Wait(seconds);
    player.Tap(island::kFeedMill);
    player.WaitFor(kFeedIcon);
    player.Wait(0.5);
    EXPECT_EQ(player.Sees("CommonMaskEffTip/target"), lit);
    if (lit) {
      player.Shot(Format("the feed lit {0} s after the go-to", seconds));
      const Rect icon = ScreenRect(player.Find(kFeedIcon));
      EXPECT_TRUE(icon.Contains(ScreenRect(player.Find("CommonMaskEffTip/target")).center()));
    }
    player.Quit();
  }
}

// A recipe of a later era answers a tap with the hand on the factory's upgrade button, for its few
// seconds, as it does for each tap and for a quick double click.
TEST_F(FactoryJourney, ATapOnALockedRecipePointsAtTheUpgradeButton) {
  player.EnterIsland();
  Open(island::kFeedMill);
  ASSERT_TRUE(player.Sees("PlantView2/Recipe3/TextLevelbg"));
  for (int tap = 0; tap < 2; ++tap) {
    player.Tap("PlantView2/Recipe3/ImageIcon");
    player.WaitFor("WorkNodeView_ArrowGuide2", 1);
    if (tap == 0) player.Shot("the hand on the upgrade button");
    const Rect button = ScreenRect(player.Find("PlantView2/btnUpLevel"));
    const Vec2 hand = ScreenRect(player.Find("WorkNodeView_ArrowGuide2/*[0]")).center();
    EXPECT_LT(glm::distance(hand, button.center()), 200) << "tap " << tap;
    player.WaitUntilGone("WorkNodeView_ArrowGuide2", 4);
  }
  player.DoubleClick("PlantView2/Recipe3/ImageIcon");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2")) << "after a double click";
}

// Bread goes to the warehouse, since orders ask for it; a cookie is eaten for energy. The oven
// offers something to collect only when something is ready.
TEST_F(FactoryJourney, TheBakerysBreadGoesToTheWarehouseAndItsCookiesAreEatenForEnergy) {
  server.Set(sandbox::Items(kEgg, 1));
  OpenNew(kBakery, kWheat, 12);
  player.Shot("an empty oven");
  EXPECT_TRUE(player.Sees("PlantView2/idleRoot"));
  EXPECT_FALSE(player.Sees("PlantView2/receiveBtn"));
  EXPECT_FALSE(player.Sees("PlantView2/itemRoot"));

  Make("Recipe1");
  player.Shot("baked");
  player.Tap("PlantView2/receiveBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kBread), 1);
  EXPECT_EQ(Held(kBread), 1);

  const int energy = server.Energy();
  Make("Recipe2");
  player.Tap("PlantView2/receiveBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), energy + 8);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi), energy + 8);
  EXPECT_EQ(server.Stock(kCookie), 0);

  // The oven bakes one loaf at a time, and what bakes is not to be collected yet.
  Make("Recipe1");
  player.Shot("baking");
  EXPECT_TRUE(player.Sees("PlantView2/speedBtn"));
  EXPECT_FALSE(player.Sees("PlantView2/receiveBtn"));
  player.Drag("PlantView2/Recipe1/ImageIcon", {kIsland});
  EXPECT_TRUE(player.SeesText("Every slot is busy."));
}

// A cookie is eaten when it is collected, which a player with three times the energy cap is too
// full to do: it waits in the oven, which bakes nothing else meanwhile, until the energy falls
// below that.
TEST_F(FactoryJourney, ACookieWaitsInTheOvenWhileThePlayerIsTooFullToEatIt) {
  server.Set(sandbox::Items(kEgg, 1));
  OpenNew(kBakery, kWheat, 12);
  const int tooFull = 3 * Injected<IBuildingRecords>()->GetMaxVigor();
  server.Set(sandbox::Energy(tooFull));
  player.Sync();
  Make("Recipe2");
  player.Tap("PlantView2/receiveBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("You are too full of energy to eat now."));
  EXPECT_TRUE(player.Sees("PlantView2/receiveBtn"));
  EXPECT_EQ(server.Count<protos::FactoryBuildingNewUpdateData_C>(), 1) << "only the baking";
  EXPECT_EQ(server.Energy(), tooFull);

  server.Set(sandbox::Energy(tooFull - 1));
  player.Sync();
  player.Tap("PlantView2/receiveBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), tooFull - 1 + 8);
  EXPECT_TRUE(player.Sees("PlantView2/idleRoot"));
}

// The elves come to the bakery to eat a cookie that was collected there, and go back to what they
// did once they have eaten; its energy then flies from the bakery to the top bar, which is how the
// player learns where the cookie went.
TEST_F(FactoryJourney, TheElvesComeToTheBakeryToEatACollectedCookie) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  server.Set(sandbox::Items(kEgg, 1));
  OpenNew(kBakery, kWheat, 12);
  const auto eating = [] {
    int count = 0;
    for (const int elf : {18020, 18021}) {
      const Handle<FarmElfAI_Common> common = FarmElfAIController::Instance().GetHeroByCid(elf);
      count += common && common->FarmAi()->IsWork();
    }
    return count;
  };
  ASSERT_EQ(eating(), 0);
  Make("Recipe2");
  player.Tap("PlantView2/receiveBtn");
  player.WaitUntilQuiet();
  EXPECT_GE(eating(), 1);
  EXPECT_THAT(FlyingDrops(), testing::Not(testing::Contains("energy"))) << "before it is eaten";
  player.Back();
  player.Wait(3);
  player.Shot("the elves at the bakery");
  WaitForFlying(player, {"energy"}, 30);
  player.Wait(1);
  EXPECT_EQ(eating(), 0);
}

// The dairy's upgrade waits for the second era, and then leads to the upgrade popup; at its second
// level the dairy makes goods a tenth faster.
TEST_F(FactoryJourney, TheDairysUpgradeWaitsForTheEraAndItsSecondLevelMakesGoodsFaster) {
  constexpr int kCheese = 80910101;  // Forty-five seconds at the first level.
  OpenDairy();
  EXPECT_EQ(player.Reads("PlantView2/btnUpLevel/Text"), "Upgrade");
  EXPECT_FALSE(player.Sees("PlantView2/btnUpLevel/Shine"));
  player.Tap("PlantView2/btnUpLevel");
  const std::string waitForTheEra =
      Format("Reach {0} first.", Injected<IEraUpgradeModule>()->GetEraName(2));
  player.WaitUntil(waitForTheEra, [&] { return player.SeesText(waitForTheEra); }, 2);
  EXPECT_TRUE(player.Sees("PlantView2"));

  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 2; });
  server.Set(sandbox::Items(kPlank, 0));
  player.Restart();
  player.WaitUntilQuiet();
  Open(island::kMeadow);
  // Short of its planks, the button says that something is missing.
  EXPECT_TRUE(player.Sees("PlantView2/btnUpLevel/upLevelIcon"));
  EXPECT_FALSE(player.Sees("PlantView2/btnUpLevel/Shine"));
  player.Back();
  player.WaitUntilGone("PlantView2");
  server.Set(sandbox::Items(kPlank, 2));
  player.Sync();
  Open(island::kMeadow);
  player.Wait(1);
  player.Shot("the dairy may be upgraded");
  EXPECT_TRUE(player.Sees("PlantView2/btnUpLevel/Shine"));
  EXPECT_FALSE(player.Sees("PlantView2/btnUpLevel/upLevelIcon"));
  player.Tap("PlantView2/btnUpLevel");
  player.WaitFor("BuildUp/ItemsContent");
  EXPECT_FALSE(player.Sees("PlantView2"));

  server.Arrange(
      [](sandbox::Player& farmer) { sandbox::BuildingsOfKind(farmer, kDairy).front()->level = 2; });
  player.Restart();
  player.WaitUntilQuiet();
  Open(island::kMeadow);
  const std::string sid = BuildingDataModule()->GetBuildingByCid(kDairy)->sid;
  EXPECT_FLOAT_EQ(Injected<IFactoryDataModule>()->GetFactoryBuildDataById(sid)->GetAllTime(kCheese),
                  40.5f);
  MakeASlowCheese();
  const auto slow = server.All<protos::FactoryBuildingNewUpdateData_C>().back();
  EXPECT_LT(slow->endTime - slow->startTime, 45000) << "the cheese takes its first level's time";
}

// Each factory of the store climbs above its first level: once its era has come, its button offers
// the upgrade, whose popup asks for the planks and nails of the step and goes by the back key
// before the island; at its top level the button says so.
struct FactoryStep {
  const char* name;
  int cid;
  int era;
};

class FactoryUpgradeJourney : public FactoryJourney,
                              public testing::WithParamInterface<FactoryStep> {};

TEST_P(FactoryUpgradeJourney, OffersItsUpgradeOnceItsEraHasComeAndSaysWhenItIsAtTheTop) {
  constexpr int kNail = 1504;
  constexpr int kTopLevel = 3;
  const FactoryStep step = GetParam();
  Build(step.cid);
  server.Arrange([&](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = step.era; });
  server.Set(sandbox::Items(kPlank, 10));
  server.Set(sandbox::Items(kNail, 10));
  player.EnterIsland();
  const Vec2i place = step.cid == 807101 ? island::kFeedMill : island::kMeadow;
  Open(place);
  EXPECT_EQ(player.Reads("PlantView2/btnUpLevel/Text"), "Upgrade");
  player.Tap("PlantView2/btnUpLevel");
  player.WaitFor("BuildUp/=Plank");
  player.Shot(std::string("the upgrade of the ") + step.name);
  EXPECT_TRUE(player.Sees("BuildUp/=Nail"));
  player.Back();
  player.WaitUntilGone("BuildUp");
  EXPECT_FALSE(player.Sees("PlantView2"));

  server.Arrange([&](sandbox::Player& farmer) {
    sandbox::BuildingsOfKind(farmer, step.cid).front()->level = kTopLevel;
  });
  player.Restart();
  player.WaitUntilQuiet();
  PutEveryTaskWindowAway(player);
  Open(place);
  player.Shot(std::string("the ") + step.name + " at its top");
  EXPECT_EQ(player.Reads("PlantView2/btnUpLevel/Text"), "Top level");
}

INSTANTIATE_TEST_SUITE_P(Factories, FactoryUpgradeJourney,
                         testing::Values(FactoryStep{"feed mill", 807101, 2},
                                         FactoryStep{"bakery", 815101, 2},
                                         FactoryStep{"woodworks", 804101, 4}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, ' ');
                           return name;
                         });

// A bakery that wears the rose skin titles its panel after it, also when the panel is opened again
// as it was left; in its own look it has the kitchen's title.
TEST_F(FactoryJourney, ABakerysPanelIsTitledAfterTheSkinItWears) {
  constexpr int kRoseBakery = 8151012;
  constexpr char kTitle[] = "PlantView2/BgRoot";
  OpenNew(kBakery, kWheat, 9);
  EXPECT_EQ(player.Reads(kTitle), "Made here today");
  player.Back();
  player.WaitUntilGone("PlantView2");

  BuildingSkinModule::Dress(BuildingDataModule()->GetBuildingByCid(kBakery), kRoseBakery,
                            SkinUseType::Building);
  player.Wait(1);
  Open(island::kMeadow);
  player.Wait(1);
  player.Shot("the rose bakery");
  EXPECT_EQ(player.Reads(kTitle), "Fresh from the rose oven");
}

// The mill's speed-up is priced from the seconds left: one diamond asked at ten seconds is one
// paid, and in its last seconds the button reads "Free", with no diamond beside it, and finishes
// the feed without asking.
TEST_F(FactoryJourney, TheMillsSpeedUpTakesThePriceItShows) {
  struct Case {
    double waited;
    std::string price;
    int paid;
  };
  OpenTheMillPastItsFirstFeed();
  for (const Case& c : {Case{10, "1", 1}, Case{17.5, "Free", 0}}) {
    SCOPED_TRACE(c.price);
    Make("Recipe1");
    player.Wait(c.waited);
    const int diamonds = server.Diamonds();
    EXPECT_EQ(player.Reads("PlantView2/currencyText"), c.price);
    EXPECT_EQ(player.Sees("PlantView2/currencyIcon"), c.paid > 0) << "a diamond beside the price";
    player.Tap("PlantView2/bgButton");
    if (c.paid > 0) {
      player.WaitFor("BuyCommonView/Buy");
      EXPECT_EQ(player.Reads("BuyCommonView/Buy"), c.price);
      player.Tap("BuyCommonView/Buy");
    }
    player.WaitUntilQuiet();
    EXPECT_FALSE(player.Sees("BuyCommonView"));
    EXPECT_TRUE(player.Sees("PlantView2/completeRoot"));
    EXPECT_EQ(server.Diamonds(), diamonds - c.paid);
    EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - c.paid));
    player.Tap("PlantView2/bgButton");
    player.WaitUntilQuiet();
  }
}

// The question of the mill's speed-up keeps the price that it was opened at while the time runs
// on. Answered once the price has fallen to nothing, it finishes the feed for nothing; answered
// once the feed has finished, it asks nothing of the server, and the feed waits to be collected.
TEST_F(FactoryJourney, TheMillsSpeedUpAnsweredLateTakesWhatItCostsThen) {
  struct Case {
    const char* then;
    double answeredAfter;
    int asks;  // Of the server, at the answer.
  };
  OpenTheMillPastItsFirstFeed();
  for (const Case& c : {Case{"free", 6, 1}, Case{"finished", 12, 0}}) {
    SCOPED_TRACE(c.then);
    Make("Recipe1");
    player.Wait(10);
    const int diamonds = server.Diamonds();
    player.Tap("PlantView2/bgButton");
    player.WaitFor("BuyCommonView/Buy");
    EXPECT_EQ(player.Reads("BuyCommonView/Buy"), "1");
    player.Wait(c.answeredAfter);
    const int asked = server.Count<protos::FactoryBuildingNewUpdateData_C>();
    player.Tap("BuyCommonView/Buy");
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Count<protos::FactoryBuildingNewUpdateData_C>(), asked + c.asks);
    EXPECT_TRUE(player.Sees("PlantView2/completeRoot"));
    EXPECT_EQ(server.Diamonds(), diamonds);
    EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds));
    player.Tap("PlantView2/bgButton");
    player.WaitUntilQuiet();
  }
}

}  // namespace
}  // namespace thornvale
