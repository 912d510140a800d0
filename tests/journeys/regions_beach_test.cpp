#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/game_app.h"
#include "protos/beach.h"
#include "sandbox/characters.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "services/entities/entity_service.h"
#include "tables/KillTime.h"
#include "tests/support/journey.h"
#include "world/beach/beach_controller.h"
#include "world/beach/beach_data_module.h"

namespace thornvale {
namespace {

constexpr int kShell = 1;
constexpr int kShellCoins = 8;
constexpr int kShellsOnTheBeach = 3;
// The shells and the starfish.
constexpr size_t kItemsOfTheFourthEra = 5;

// The home island of a player who has reached the level at which things wash up.
class BeachJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(4);
    player.EnterIsland();
  }

  static Ref<IBeachDataModule> Beach() { return GameApp::Resolve<IBeachDataModule>(); }

  static Vec3i FirstShell() {
    Vec3i cell{0};
    EXPECT_TRUE(BeachController::Instance().GetBeachObjCellPos(kShell, cell));
    return cell;
  }
};

// Things wash up from the era at which the client opens the beach, whatever the level of
// experience: in the fourth era at the first level the shells lie there, and in the first era at
// the fourth level nothing does.
class BeachEraJourney : public Journey {
 protected:
  size_t WashedUp(int era, int experience) {
    server.SetLevelAndEra(experience, era);
    player.EnterIsland();
    player.WaitUntilQuiet();
    return GameApp::Resolve<IBeachDataModule>()->GetAllDatas().size();
  }
};

TEST_F(BeachEraJourney, ThingsWashUpFromTheBeachsEraWhateverTheLevelOfExperience) {
  EXPECT_EQ(WashedUp(4, 1), kItemsOfTheFourthEra);
}

TEST_F(BeachEraJourney, NothingWashesUpBeforeTheBeachsEra) { EXPECT_EQ(WashedUp(1, 4), 0u); }

TEST_F(BeachJourney, AShellIsPickedUpOnceAndItsCoinsFlyToTheCounter) {
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach);
  player.Shot("beach");
  const Vec3i shell = FirstShell();
  EXPECT_EQ(Beach()->GetRandomItem(kShell), shell);
  const int coins = server.Coins();

  BeachController::Instance().TapDownBeachObjFromPos(shell);
  BeachController::Instance().TapDownBeachObjFromPos(shell);
  player.WaitUntilQuiet();
  BeachController::Instance().TapDownBeachObjFromPos(shell);
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kShellCoins);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(coins + kShellCoins));
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach - 1);
}

TEST_F(BeachJourney, AShellWhosePickUpFailedCanBeTappedAgain) {
  const Vec3i shell = FirstShell();
  server.Refuse<protos::TapBeachItem_C>();
  BeachController::Instance().TapDownBeachObjFromPos(shell);
  player.WaitUntilQuiet();
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach);

  BeachController::Instance().TapDownBeachObjFromPos(shell);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 2);
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach - 1);
}

// The shells made the work of the elves that clear obstacles, as a kind of the beach's table may
// make them: the elf asks for the shell when it gets there.
class ElfOnTheBeachJourney : public BeachJourney {
 protected:
  static constexpr int kClearing = 1;
  // Seconds: the elf is done long before.
  static constexpr double kLateAnswer = 6;

  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(4);
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    player.EnterIsland();
    const Ref<KillTime_Level> shells = KillTime_Level::Get(kShell);
    shells->effType = kClearing;
    shells->effLiveTimes = 1;
    worker = FarmElfAIController::Instance().CheckAIModel(kClearing)->FarmAi();
  }

  // Tapped, and then tapped again once the elf is done, while its request has no answer yet.
  void TapAgainOnceTheElfIsDone() {
    BeachController::Instance().TapDownBeachObjFromPos(FirstShell());
    player.WaitUntil(
        "the elf asks for the shell",
        [this] { return server.Count<protos::TapBeachItem_C>() == 1; }, 30);
    player.WaitUntil("the elf is done", [this] { return !worker->IsWork(); }, 20);
    BeachController::Instance().TapDownBeachObjFromPos(FirstShell());
    player.Wait(0.5);
    EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1) << "the second tap asks for nothing";
  }

  Handle<FarmElf_AI> worker;
};

TEST_F(ElfOnTheBeachJourney, AShellIsAskedForOnceThoughTheElfIsDoneBeforeTheAnswer) {
  const int coins = server.Coins();
  server.Hold<protos::TapBeachItem_C>();
  TapAgainOnceTheElfIsDone();
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kShellCoins);
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach - 1);
}

TEST_F(ElfOnTheBeachJourney, AShellRefusedOnlyAfterTheElfIsDoneCanBeTappedAgain) {
  server.Refuse<protos::TapBeachItem_C>();
  server.Delay([](const auto&) { return kLateAnswer; });
  TapAgainOnceTheElfIsDone();
  player.WaitUntilQuiet();
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach);

  server.Mend();
  BeachController::Instance().TapDownBeachObjFromPos(FirstShell());
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 2);
  EXPECT_EQ(Beach()->GetAllItemCellPos(kShell).size(), kShellsOnTheBeach - 1);
}

// A starfish is the work of the elves that clear the way as the beach's table has it: an elf walks
// over and fetches it, and it pays once.
TEST_F(ElfOnTheBeachJourney, AStarfishIsFetchedByAnElfAndPaysOnce) {
  constexpr int kStarfish = 2;
  constexpr int kStarfishCoins = 5;
  Vec3i cell{0};
  ASSERT_TRUE(BeachController::Instance().GetBeachObjCellPos(kStarfish, cell));
  const size_t lying = Beach()->GetAllItemCellPos(kStarfish).size();
  const auto anElfWorks = [] {
    for (const int elf : {18020, 18021, 18022}) {
      const auto common = FarmElfAIController::Instance().GetHeroByCid(elf);
      if (common && common->FarmAi()->IsWork()) return true;
    }
    return false;
  };
  const int coins = server.Coins();
  BeachController::Instance().TapDownBeachObjFromPos(cell);
  player.WaitUntil("an elf goes for the starfish", anElfWorks, 10);
  player.WaitUntil(
      "the elf asks for it", [this] { return server.Count<protos::TapBeachItem_C>() == 1; }, 30);
  player.WaitUntil("the elf is done", [&] { return !anElfWorks(); }, 20);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TapBeachItem_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kStarfishCoins);
  EXPECT_EQ(Beach()->GetAllItemCellPos(kStarfish).size(), lying - 1);
}

}  // namespace
}  // namespace thornvale
