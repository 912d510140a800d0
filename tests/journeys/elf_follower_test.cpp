/*
 * Sends one elf off with another bound to follow it and checks the cell where the follower comes
 * to rest. Both elves are brought to a standstill first, and the follower is bound to its target's
 * card before the target sets out, so that the whole walk happens under its eye.
 */
#include <cstdlib>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "characters/farm_elf_follow_target.h"
#include "engine/scene/node.h"
#include "sandbox/characters.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kMoss = 18020;
constexpr int kBerry = 18021;

class ElfFollowerJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange(sandbox::GiveStartingFarmCharacters);
    player.EnterIsland();
  }
  static Handle<FarmElfAI_Common> Common(int card) {
    return FarmElfAIController::Instance().GetHeroByCid(card);
  }
};

TEST_F(ElfFollowerJourney, AFollowerWalksToTheCellItsTargetLeft) {
  const Handle<FarmElf_AI> moss = Common(kMoss)->FarmAi();
  const Handle<FarmElf_AI> berry = Common(kBerry)->FarmAi();
  for (const auto& elf : {moss, berry}) elf->StartOrStopBehaviour(false);
  player.WaitUntil("both stand", [&] { return !moss->IsBusy() && !berry->IsBusy(); }, 20);
  const auto follower = berry->GetNode()->Add<FarmElf_followTarget>();
  follower->Initialize(kMoss);
  player.Step();

  const Vec3i goal{island::kMeadow.x, island::kMeadow.y, 0};
  ASSERT_TRUE(moss->StartMoveToTarget(goal));
  player.WaitUntil(
      "the target walks to the meadow", [&] { return moss->CurrentCell() == goal; }, 30);
  player.WaitUntil(
      "the follower stands one step behind it",
      [&] {
        const Vec3i at = berry->CurrentCell();
        // The distance counts steps along the axes: with the goal at (5, 5), a follower at (5, 6)
        // gives 1 and passes, while (6, 6) gives 2 and the goal itself 0. Asking that it is not
        // busy keeps a cell crossed in mid-walk from counting.
        return !berry->IsBusy() && std::abs(at.x - goal.x) + std::abs(at.y - goal.y) == 1;
      },
      30);
  player.Shot("an elf one step behind another");

  EXPECT_THROW(Node::Create("Alone")->Add<FarmElf_followTarget>()->Initialize(kMoss),
               std::runtime_error)
      << "a follower walks with an AI of its own";
  // This node has an AI, so here it is the card 0 that is refused.
  EXPECT_THROW(berry->GetNode()->Get<FarmElf_followTarget>()->Initialize(0), std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
