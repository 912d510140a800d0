#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "protos/map_records.h"
#include "sandbox/battle.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr Vec2i kBrambleDen{22, 139};
constexpr int kBrambleDenCid = 871001;
constexpr int kDenBosses = 3;

class BossTagJourney : public Journey {
 protected:
  // Every boss of the den is beaten before the player comes home.
  void BeatTheDen() {
    server.Arrange([](sandbox::Player& farmer) {
      const std::string den = sandbox::BuildingsOfKind(farmer, kBrambleDenCid).front()->sid;
      farmer.Part<sandbox::BossBattles>().levelIndex[den] = kDenBosses + 1;
    });
  }
  int Dens() { return server.Owned(kBrambleDenCid); }
};

Handle<Node> ShownTagButton(const std::string& button = "btnPanel") {
  for (const auto& child : Game::UI()->PendNode()->Children()) {
    if (child->name.starts_with("BossEnterTag") && child->ActiveSelf() && child->LocalScale().x > 0)
      return child->FindDeep(button);
  }
  return nullptr;
}

// A mouse clicks where the tag is drawn the moment it shows, while the den still squashes under
// the tap, and does not wait for the tag to settle as a careful finger would.
TEST_F(BossTagJourney, AClickTheMomentTheDensTagShowsOpensTheTeam) {
  player.EnterIsland();
  player.Tap(kBrambleDen);
  const Handle<Node> button = ShownTagButton();
  ASSERT_TRUE(button) << "the den's tag shows on the first tap";
  const Vec2 drawn = ScreenRect(button).center();
  player.Tap(ScreenPoint{drawn.x, drawn.y});
  player.WaitFor("BattleBossSelectView", 5);
}

// The island's first den keeps its tag up once tapped, so that a player who reads it before
// pressing still finds it there, and not the bare ground under it.
TEST_F(BossTagJourney, TheFirstDensTagStaysUpForAPlayerWhoTakesTheirTime) {
  player.EnterIsland();
  player.Tap(kBrambleDen);
  ASSERT_TRUE(ShownTagButton()) << "the den's tag shows on the first tap";
  player.Wait(8);
  const Handle<Node> button = ShownTagButton();
  ASSERT_TRUE(button) << "the tag is still up after a while";
  const Vec2 drawn = ScreenRect(button).center();
  player.Tap(ScreenPoint{drawn.x, drawn.y});
  player.WaitFor("BattleBossSelectView", 5);
}

// Late in the game, with a task of the main line running, the den still opens to its team.
TEST_F(BossTagJourney, TheDenOpensLateInTheGameWithATaskRunning) {
  server.SetLevel(30);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 3; });
  server.HandOutTask(10004);
  player.EnterIsland();
  player.Tap(kBrambleDen);
  player.Shot("late den tag");
  ASSERT_TRUE(ShownTagButton()) << "the den's tag shows on the first tap";
  player.Tap(kBrambleDen);
  player.WaitFor("BattleBossSelectView", 5);
}

// A refused unlock of a den whose bosses are all beaten leaves its tag pressable: the next press
// asks again and opens the den.
TEST_F(BossTagJourney, ARefusedUnlockOfTheBeatenDenCanBePressedAgain) {
  BeatTheDen();
  player.EnterIsland();
  server.Refuse<protos::BuildingUnLock_C>(sandbox::kNotReady);
  player.Tap(kBrambleDen);
  ASSERT_TRUE(ShownTagButton("unlockPanel")) << "the beaten den shows its unlock";
  player.Shot("beaten den tag");
  player.Tap(kBrambleDen);
  player.WaitUntil("the refusal comes",
                   [&] { return server.Count<protos::BuildingUnLock_C>() == 1; });
  player.WaitUntilQuiet();
  EXPECT_EQ(Dens(), 1);

  player.Tap(kBrambleDen);
  ASSERT_TRUE(ShownTagButton("unlockPanel")) << "the tag shows again after the refusal";
  player.Tap(kBrambleDen);
  player.WaitUntil("the den is asked for again",
                   [&] { return server.Count<protos::BuildingUnLock_C>() == 2; });
  player.WaitUntilQuiet();
  EXPECT_EQ(Dens(), 0);
}

// Once the beaten den is opened, the weeds beside it offer themselves for one energy, and a press
// clears them and takes it, with the energy already far over its cap.
TEST_F(BossTagJourney, TheWeedsOfferedBesideTheOpenedDenClearForTheirEnergy) {
  BeatTheDen();
  server.SetLevel(12);
  server.Set(sandbox::Energy(625));
  player.EnterIsland();
  player.Tap(kBrambleDen);
  ASSERT_TRUE(ShownTagButton("unlockPanel"));
  player.Tap(kBrambleDen);
  player.WaitUntil("the den opens", [&] { return Dens() == 0; });
  player.WaitFor("BuildingUnLockTag", 8);
  player.Shot("offered beside the den");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(6);
  player.Shot("after the press");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 2);
  EXPECT_EQ(server.Energy(), 624);
}

}  // namespace
}  // namespace thornvale
