#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr Vec2i kBrambleDen{22, 139};

class BossTagJourney : public Journey {};

Handle<Node> ShownTagButton() {
  for (const auto& child : Game::UI()->PendNode()->Children()) {
    if (child->name.starts_with("BossEnterTag") && child->ActiveSelf() && child->LocalScale().x > 0)
      return child->FindDeep("btnPanel");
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

}  // namespace
}  // namespace thornvale
