#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/feed/click_behaviour_show_view.h"
#include "core/game.h"
#include "engine/scene/node.h"
#include "sandbox/characters.h"
#include "tests/support/era_upgrade.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr int kMoss = 18020;
constexpr char kBuild[] = "BuildingUpdateTag/reparingNode/BuildBtn";
constexpr char kEraReward[] = "EraUpgrade2/ReceiveButton";

// The cottage's upgrade has run its time, and its scaffold shows the Build that ends it.
class ElfFoodByABuildingJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    player.EnterIsland();
    era_upgrade::UpgradeTheCottageToItsScaffold(player, server, 5, 100);
    player.WaitFor(kBuild, 10);
    moss = FarmElfAIController::Instance().GetHeroByCid(kMoss)->FarmAi();
    moss->ClearWork();
    moss->StartOrStopBehaviour(false);
    moss->SetBusy(true);
    player.Wait(0.5);
    food = FoodButtonOf(moss->GetNode());
    ASSERT_TRUE(food);
  }

  static Handle<Node> FoodButtonOf(const Handle<Node>& elf) {
    for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
      if (const auto view = shown->Get<ClickBehaviourShowView>(); view && view->Target() == elf)
        return shown->FindDeep("FoodBtn");
    }
    return nullptr;
  }

  // Where the food button would stand over the elf, whether it shows or not.
  Vec2 FoodAt() const { return ScreenRect(food).center(); }

  // The elf is walked on until its food button would stand at `point`.
  void WalkFoodTo(Vec2 point) {
    for (int step = 0; step < 5; ++step) {
      const Vec3 shift = WorldUtil::Screen2WorldPos(point) - WorldUtil::Screen2WorldPos(FoodAt());
      moss->GetNode()->SetPosition(moss->GetNode()->Position() + Vec3(shift.x, shift.y, 0));
      player.Step();
    }
  }

  // No food button on the island shows over the Build.
  bool BuildUncovered() {
    const Rect build = ScreenRect(player.Find(kBuild));
    for (const Handle<Node>& shown :
         screen_search::FindAll("ClickBehaviourShowView/Center/FoodBtn"))
      if (screen_search::IsVisible(shown) && ScreenRect(shown).Overlaps(build)) return false;
    return true;
  }

  Handle<FarmElf_AI> moss;
  Handle<Node> food;
};

// An elf that walks past the scaffold's Build hides its food button while the two meet, and shows
// it again once it has passed; a click on the Build then ends the upgrade, not opens the elf's
// food.
TEST_F(ElfFoodByABuildingJourney, AnElfWalkingPastTheBuildLeavesItToThePlayer) {
  const Rect build = ScreenRect(player.Find(kBuild));
  const float across = build.size().x + ScreenRect(food).size().x;
  for (float x = -across; x <= across; x += across / 4) {
    WalkFoodTo(build.center() + Vec2(x, 0));
    EXPECT_TRUE(BuildUncovered()) << "the food button stands " << x << " from the Build";
  }
  EXPECT_TRUE(screen_search::IsVisible(food)) << "back once the elf has passed";

  WalkFoodTo(build.center());
  player.Shot("an elf by the cottage's Build");
  EXPECT_FALSE(screen_search::IsVisible(food));
  player.Click(ScreenPoint{build.center().x, build.center().y});
  player.WaitFor(kEraReward, 60);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

}  // namespace
}  // namespace thornvale
