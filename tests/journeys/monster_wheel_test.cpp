#include <algorithm>
#include <array>
#include <cmath>

#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "protos/duplicate.h"
#include "sandbox/monsters.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/tasks.h"
#include "tasks/era_upgrade_impl.h"
#include "tests/support/flying_drops.h"
#include "tests/support/holdings.h"
#include "tests/support/island.h"
#include "tests/support/island_chest.h"
#include "tests/support/journey.h"
#include "tests/support/picture_light.h"
#include "tests/support/price_discount.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kView[] = "MonsterHpTurnTableView";
constexpr char kStrike[] = "MonsterHpTurnTableView/hurtBtn";
constexpr char kHp[] = "MonsterHpTurnTableView/hpText";
constexpr char kHitNumber[] = "MonsterHpTurnTableView/TurnSelectNumText";
constexpr char kWheel[] = "MonsterHpTurnTableView/turnTableParent";
constexpr int kCells = 6;
constexpr int kTroll = 872001;
constexpr int kTrollHp = 60;
constexpr int kSpinEnergy = 5;
// What the troll's own row pays at its fall, beside what its task pays.
constexpr int kRewardCoins = 800;
constexpr int kRewardWheat = 20;
// A spin from the tap to the end of the bar's count.
constexpr double kSpinSeconds = 5;
// The damage of the troll's cells; cell k stands 60 k degrees anticlockwise from the pointer.
constexpr std::array<int, 6> kCellDamage = {10, 25, 15, 40, 10, 20};

constexpr char kIslandsButton[] = "CommonView/DuplicateShowBtn";
constexpr char kThornCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[2]";
// The bubble over a monster that still stands.
constexpr char kTrollBubble[] = "Red_Node__/bgButton";
// Thorn Isle's one task on its strip, the troll beaten, and what finishing the isle pays.
constexpr int kTrollTask = 104101;
constexpr int kThornIsle = 104001;
constexpr char kTaskCell[] = "MainTaskView/Content/*[0]";
constexpr char kTaskFind[] = "MainTaskWindowView/Find";
constexpr int kTrollTaskCoins = 50;
constexpr int kFinishCoins = 500;
constexpr int kFinishDiamonds = 15;
// Enough wheat for the gathering task of each of the first eras; the troll's coins are enough for
// their earning task.
constexpr int kWheat = 1001;
constexpr int kEraWheat = 40;

class MonsterWheelJourney : public Journey {
 protected:
  void EnterWithTroll() {
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kTroll, island::kMeadow.x, island::kMeadow.y);
      sandbox::SetHeld(farmer, sandbox::Energy(200));
    });
    player.EnterIsland();
    _sid = server.Look([](sandbox::Player& farmer) {
      return sandbox::BuildingsOfKind(farmer, kTroll).at(0)->sid;
    });
  }
  // The damage of the cell that the wheel has brought under the pointer.
  int DamageUnderPointer() {
    const float angle = player.Find("MonsterHpTurnTableView/turnTableParent")->LocalAngles().z;
    const float back = std::fmod(std::fmod(-angle, 360.0f) + 360.0f + 30.0f, 360.0f);
    return kCellDamage.at(static_cast<int>(back / 60) % 6);
  }
  // The colour of the wedge beside each cell's number, on its side away from the hub, where the
  // sparkles of a spin do not reach.
  std::vector<engine::Pixel> WedgesBesideTheNumbers() {
    const engine::Bitmap picture = player.client().runtime().Picture();
    const Vec2 hub = ScreenRect(player.Find(kWheel)).center();
    std::vector<engine::Pixel> colours;
    for (int cell = 0; cell < kCells; ++cell) {
      const std::string number = fmt::format("{}/*[{}]/dropHpText", kWheel, cell);
      const Vec2 spot = hub + (ScreenRect(player.Find(number)).center() - hub) * 1.3f;
      ForEachPixelIn(picture, Rect{spot.x, spot.y, 1, 1},
                     [&](const engine::Pixel& pixel) { colours.push_back(pixel); });
    }
    return colours;
  }
  int Hurt() {
    return server.Look([this](sandbox::Player& farmer) {
      const auto& hurt = farmer.Part<sandbox::MonsterDamage>().hurt;
      const auto found = hurt.find(_sid);
      return found == hurt.end() ? 0 : found->second;
    });
  }
  bool TrollStands() {
    return server.Look(
        [](sandbox::Player& farmer) { return !sandbox::BuildingsOfKind(farmer, kTroll).empty(); });
  }
  // Spins until the troll is beaten; gives the spins.
  int BeatTheTroll() {
    int spins = 0;
    while (TrollStands() && spins < 20) {
      player.Tap(kStrike);
      ++spins;
      player.Wait(kSpinSeconds);
      player.WaitUntilQuiet();
    }
    return spins;
  }
  // Opens the wheel by the troll's bubble, beats the troll and waits for the wheel to go.
  void FightTheTrollFromItsBubble() {
    player.Tap(kTrollBubble);
    player.WaitFor(kStrike, 5);
    player.Wait(1);
    BeatTheTroll();
    player.WaitUntilGone(kView, 5);
    player.WaitUntilQuiet();
  }
  // At level 3 with energy for the wheel, the list of islands open at home.
  void OpenTheIslandsAtLevelThree() {
    server.SetLevel(3);
    server.Arrange([](sandbox::Player& farmer) { sandbox::SetHeld(farmer, sandbox::Energy(200)); });
    player.EnterIsland();
    player.Tap(kIslandsButton);
    player.WaitFor("InstanceEntryView");
    player.Wait(2);
  }
  void SailToThornIsle() {
    player.Tap(std::string(kThornCell) + "/Btn");
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
  // The troll as the player's map stands it.
  static bool TrollOnTheMap() {
    return World::Current()->GetBuildingId({island::kMeadow.x, island::kMeadow.y, 0}) == kTroll;
  }
  std::string _sid;
};

// Each spin lowers the bar by the damage of the cell that the server drew; at no hit points left
// the rewards fly, the troll fades from the map and the server no longer has it.
TEST_F(MonsterWheelJourney, SpinsWearTheTrollDownUntilItDiesAndPays) {
  EnterWithTroll();
  const int coins = server.Coins();
  player.Tap(island::kMeadow);
  player.WaitFor(kStrike, 5);
  player.Wait(1);
  player.Shot("wheel");
  // The bar that trails the hit points down lies under their own, not beside it.
  const Rect trail = ScreenRect(player.Find("MonsterHpTurnTableView/hpSliderbefore"));
  const Rect bar = ScreenRect(player.Find("MonsterHpTurnTableView/hpSlider"));
  EXPECT_EQ(trail.min(), bar.min());
  EXPECT_EQ(trail.size(), bar.size());
  EXPECT_TRUE(TrollOnTheMap());
  EXPECT_EQ(player.Reads(kHp), "60");
  EXPECT_FALSE(player.Sees("hud_main"));

  // Strike stays where it is, with and without the last hit's number beside the troll, so that the
  // next tap in the same place strikes again.
  const Rect strike = ScreenRect(player.Find(kStrike));
  int spins = 0;
  while (TrollStands() && spins < 20) {
    const int before = Hurt();
    EXPECT_EQ(ScreenRect(player.Find(kStrike)).min(), strike.min()) << "before strike " << spins;
    player.Tap(kStrike);
    ++spins;
    // A second tap while the wheel turns asks nothing more.
    if (spins == 1) {
      player.Wait(0.5);
      player.Tap(kStrike);
      player.Wait(1);
      player.Shot("turning");
      player.Back();
      player.Wait(0.2);
      EXPECT_TRUE(player.Sees(kView));
    }
    player.WaitUntil("the hit's number", [&] { return player.Sees(kHitNumber); });
    EXPECT_EQ(ScreenRect(player.Find(kStrike)).min(), strike.min()) << "by strike " << spins;
    if (spins == 1) player.Shot("the hit");
    // The number shown is the one under the pointer, and the strike that beats the troll is one
    // whose cell takes at least what it had left.
    const int underPointer = DamageUnderPointer();
    EXPECT_EQ(player.Reads(kHitNumber), "-" + std::to_string(underPointer));
    player.Wait(kSpinSeconds);
    player.WaitUntilQuiet();
    if (!TrollStands()) {
      EXPECT_GE(underPointer, kTrollHp - before);
      break;
    }
    EXPECT_EQ(underPointer, Hurt() - before);
    EXPECT_EQ(player.Reads(kHp), std::to_string(kTrollHp - Hurt()));
  }
  EXPECT_EQ(server.Count<protos::TryShootMonsterBuilding_C>(), spins);
  EXPECT_EQ(server.Energy(), 200 - spins * kSpinEnergy);
  player.WaitUntilGone(kView, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + kRewardCoins);
  EXPECT_FALSE(TrollOnTheMap());
  EXPECT_TRUE(player.Sees("hud_main"));
  EXPECT_TRUE(server
                  .Look([](sandbox::Player& farmer) {
                    return Differences(Holdings::OfTheClient(), Holdings::OfTheServer(farmer));
                  })
                  .empty());
  player.Shot("beaten");
}

// Each number keeps its own wedge while the wheel turns and after it stops, as a wheel painted in
// one piece would.
TEST_F(MonsterWheelJourney, TheWedgesTurnWithTheirNumbers) {
  EnterWithTroll();
  player.Tap(island::kMeadow);
  player.WaitFor(kStrike, 5);
  player.Wait(3);
  const std::vector<engine::Pixel> atRest = WedgesBesideTheNumbers();
  ASSERT_EQ(atRest.size(), kCells);
  const auto sameColours = [&](const std::vector<engine::Pixel>& colours) {
    return std::ranges::equal(colours, atRest, [](engine::Pixel a, engine::Pixel b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
    });
  };
  for (int spin = 0; spin < 3 && TrollStands(); ++spin) {
    player.Tap(kStrike);
    player.Wait(1);
    if (spin == 0) player.Shot("turning");
    EXPECT_TRUE(sameColours(WedgesBesideTheNumbers())) << "turning, spin " << spin;
    player.Wait(kSpinSeconds);
    player.WaitUntilQuiet();
    if (!TrollStands()) break;
    EXPECT_TRUE(sameColours(WedgesBesideTheNumbers())) << "stopped, spin " << spin;
  }
}

// While energy costs half, a strike costs what its button says, on the server as on the wheel.
TEST_F(MonsterWheelJourney, AStrikeCostsTheDiscountedPriceThatItsButtonShows) {
  EnterWithTroll();
  RunADiscount(server, player, kHalfPriceEnergy, 60);
  player.Tap(island::kMeadow);
  player.WaitFor(kStrike, 5);
  player.Wait(1);
  EXPECT_EQ(player.Reads("MonsterHpTurnTableView/consumeNumTxt"), "2");
  player.Tap(kStrike);
  player.Wait(kSpinSeconds);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Energy(), 200 - 2);
  EXPECT_EQ(player.Reads("MonsterHpTurnTableView/EnText"), std::to_string(server.Energy()));
}

// The last strike leaves the wheel open while the troll falls, with nothing more to strike.
TEST_F(MonsterWheelJourney, AtNoHitPointsLeftStrikeIsGreyAndAsksNothing) {
  EnterWithTroll();
  server.Arrange([this](sandbox::Player& farmer) {
    farmer.Part<sandbox::MonsterDamage>().hurt[_sid] = kTrollHp - 10;
  });
  player.Tap(island::kMeadow);
  player.WaitFor(kStrike, 5);
  player.Wait(1);
  player.Tap(kStrike);
  WaitForFlying(player, {"coin", "wheat"}, 10);
  player.Shot("the reward flies");
  player.WaitUntil("no hit points", [this] { return player.Reads(kHp) == "0"; }, 10);
  ASSERT_TRUE(player.Sees(kView));
  EXPECT_TRUE(player.Find(kStrike)->Get<engine::Graphic>()->material);
  player.Shot("fallen");
  player.Tap(kStrike);
  player.WaitUntilGone(kView, 5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryShootMonsterBuilding_C>(), 1);
  EXPECT_FALSE(TrollOnTheMap());
}

// Thorn Isle's troll stands there from the first landing, its bubble over it, and is fought in the
// same way; the bubble hides while the wheel is open and is gone with the troll.
TEST_F(MonsterWheelJourney, ThornIslesTrollIsFoughtOnItsIsland) {
  OpenTheIslandsAtLevelThree();
  EXPECT_EQ(player.Reads(std::string(kThornCell) + "/Name"), "Thorn Isle");
  SailToThornIsle();
  ASSERT_TRUE(TrollStands());
  player.Shot("thorn isle");
  player.Tap(kTrollBubble);
  player.WaitFor(kStrike, 5);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kTrollBubble));
  const int spins = BeatTheTroll();
  EXPECT_FALSE(TrollStands());
  EXPECT_EQ(server.Energy(), 200 - spins * kSpinEnergy);
  player.WaitUntilGone(kView, 5);
  player.WaitUntilQuiet();
  EXPECT_TRUE(server
                  .Look([](sandbox::Player& farmer) {
                    return Differences(Holdings::OfTheClient(), Holdings::OfTheServer(farmer));
                  })
                  .empty());
  EXPECT_FALSE(player.Sees(kTrollBubble));
  player.Shot("thorn isle cleared");
}

// Thorn Isle's task asks the troll beaten, and its go-to points at the troll. The last strike
// finishes the task and with it the island: its card fills and its chest pays once.
TEST_F(MonsterWheelJourney, BeatingThornIslesTrollFinishesTheIslandAndItsChestPays) {
  OpenTheIslandsAtLevelThree();
  EXPECT_TRUE(player.Sees(std::string(kThornCell) + "/RewardImage"));
  SailToThornIsle();
  ASSERT_TRUE(player.SeesText("Beat the Thorn Troll"));
  player.Tap(kTaskCell);
  player.WaitFor(kTaskFind);
  player.Shot("the troll's task");
  player.Tap(kTaskFind);
  player.WaitFor("WorkNodeView_ArrowGuide2", 6);
  player.Wait(1);
  player.Shot("the troll pointed at");

  const int coinsBefore = server.Coins();
  const int wheatBefore = server.Stock(kWheat);
  FightTheTrollFromItsBubble();
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return std::ranges::count(sandbox::CompletedTasks(farmer), kTrollTask);
  }),
            1);
  EXPECT_FALSE(player.SeesText("Beat the Thorn Troll"));
  // The troll's fall pays its own row, and its task the coins on its card; nothing more.
  EXPECT_EQ(server.Coins(), coinsBefore + kRewardCoins + kTrollTaskCoins);
  EXPECT_EQ(server.Stock(kWheat), wheatBefore + kRewardWheat);
  // The task's coins are counted as they land.
  player.WaitUntil("the task's coins to land", [&] {
    return player.Reads("hud_main/CoText") == std::to_string(server.Coins());
  });

  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  player.Tap(kIslandsButton);
  player.WaitFor("RewardView", 30);
  player.Shot("thorn isle's chest");
  EXPECT_EQ(server.Coins(), coins + kFinishCoins);
  EXPECT_EQ(server.Diamonds(), diamonds + kFinishDiamonds);
  TakeTheChestOf(player, kThornCell);
  EXPECT_TRUE(player.Sees(std::string(kThornCell) + "/taskSlider/images")) << "the bar is full";
  player.Shot("thorn isle finished");
  EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 1);
}

// The troll's coins finish the last of the era's tasks while Thorn Isle is shown, where the cottage
// does not stand: the era's check of the cottage's upgrade asks it without a fault.
TEST_F(MonsterWheelJourney, AnEraFinishedOnThornIsleLooksForNoCottageThere) {
  OpenTheIslandsAtLevelThree();
  server.Give(sandbox::Items(kWheat, kEraWheat));
  player.Sync();
  SailToThornIsle();
  FightTheTrollFromItsBubble();
  EXPECT_TRUE(Injected<EraUpgradeImpl>()->EraUpgradable());
}

// A wheel left with the troll still standing leaves the troll in sight: no plate of its name lies
// over its face, as the tap would leave one for a building without a wheel of its own.
TEST_F(MonsterWheelJourney, TheWheelLeftWithTheTrollStandingLeavesNoPlateOverIt) {
  EnterWithTroll();
  player.Tap(island::kMeadow);
  player.WaitFor(kStrike, 5);
  player.Wait(1);
  player.Tap(kStrike);
  player.Wait(kSpinSeconds);
  player.WaitUntilQuiet();
  ASSERT_TRUE(TrollStands());
  player.Back();
  player.WaitUntilGone(kView);
  player.Wait(1);
  player.Shot("the wheel left");
  EXPECT_FALSE(player.SeesText("Thorn Troll"));
  EXPECT_TRUE(TrollOnTheMap());
}

// A developer's level command sent at home leaves the next trip whole: the server is on Thorn Isle
// after the sail, and the troll's fall there counts for the island's task.
TEST_F(MonsterWheelJourney, TheLevelCommandLeavesTheSailToThornIsleWhole) {
  server.ListAsDeveloper();
  server.SetLevelAndEra(2, 3);
  server.Arrange([](sandbox::Player& farmer) { sandbox::SetHeld(farmer, sandbox::Energy(200)); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.Command({"level 3"});
  player.Tap(kIslandsButton);
  player.WaitFor("InstanceEntryView");
  player.Wait(2);
  SailToThornIsle();
  EXPECT_EQ(server.Profile()->instanceId, kThornIsle);
  player.WaitFor("AccountLevelUpView/CollectBtn");
  player.Tap("AccountLevelUpView/CollectBtn");
  player.WaitUntilGone("AccountLevelUpView");
  player.WaitUntilQuiet();
  FightTheTrollFromItsBubble();
  EXPECT_EQ(server.Profile()->instanceId, kThornIsle);
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return std::ranges::count(sandbox::CompletedTasks(farmer), kTrollTask);
  }),
            1);
}

// On the isle the top bar reads the energy over the cap of the cottage at home, as it does at
// home, though the isle has no cottage of its own.
TEST_F(MonsterWheelJourney, ThornIslesTopBarReadsTheEnergyOverTheCapOfTheCottageAtHome) {
  OpenTheIslandsAtLevelThree();
  player.Back();
  const std::string atHome = player.Reads("hud_main/EnText");
  ASSERT_THAT(atHome, testing::MatchesRegex("[0-9]+/[0-9]+"));
  player.Tap(kIslandsButton);
  player.WaitFor("InstanceEntryView");
  player.Wait(2);
  SailToThornIsle();
  player.Shot("top bar on thorn isle");
  EXPECT_EQ(player.Reads("hud_main/EnText"), atHome);
}

}  // namespace
}  // namespace thornvale
