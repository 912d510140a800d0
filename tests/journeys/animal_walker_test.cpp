/*
 * Puts a lone walker on a chosen cell of the island, steps the game once, and reads the path it
 * has planned. The tests then compare that path with where the walker stands as time passes: after
 * a full walk, with no way out, and while held busy.
 */
#include <cstdlib>

#include "characters/animals/animal_ai.h"
#include "characters/sub_world_4_farm_elf.h"
#include "engine/scene/node.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

class AnimalWalkerJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
  }

  static Handle<AnimalAi> Walker(Vec2i cell) {
    const Handle<Node> figure = Node::Create("Walker");
    // Placed before the walker is added, so that it finds itself on this cell from its first
    // moment; the path is expected to begin here.
    figure->SetPosition(SubWorld4FarmElf::GetCenterPos(Vec3i(cell.x, cell.y, 0)));
    return figure->Add<AnimalAi>();
  }

  static Vec3i CellOf(const Handle<AnimalAi>& walker) {
    return WorldUtil::WorldPos2CellPos(walker->GetPosition());
  }
};

TEST_F(AnimalWalkerJourney, WalksOneShortWalkCellByCellAndThenStandsForGood) {
  const Handle<AnimalAi> walker = Walker(island::kMeadow);
  player.Step();
  const std::vector<Vec3i> walk = walker->AutoWalkData();
  // The path counts the starting cell, so 2 to 6 cells mean 1 to 5 steps. Stopping here also keeps
  // front() and size() - 1 below from meeting an empty path.
  ASSERT_GE(walk.size(), 2u);
  ASSERT_LE(walk.size(), 6u);
  EXPECT_EQ(walk.front(), Vec3i(island::kMeadow.x, island::kMeadow.y, 0));
  for (size_t i = 1; i < walk.size(); ++i)
    EXPECT_EQ(std::abs(walk[i].x - walk[i - 1].x) + std::abs(walk[i].y - walk[i - 1].y), 1)
        << "a step is to a side neighbour";

  // Half of one step's time, so even a one-step walk is still under way.
  player.Wait(walker->moveSpeed * 0.5);
  EXPECT_TRUE(walker->IsStartMove());
  const double steps = static_cast<double>(walk.size() - 1);
  // With moveSpeed as the seconds per step, 4 cells give 3 steps and a limit of 3 * moveSpeed + 1.
  player.WaitUntil(
      "the walk ends", [&walker] { return !walker->IsStartMove(); }, steps * walker->moveSpeed + 1);
  EXPECT_EQ(CellOf(walker), walk.back());
  const Vec3 stood = walker->GetPosition();
  player.Wait(5);
  EXPECT_EQ(walker->GetPosition(), stood) << "it walks once only";
  EXPECT_EQ(walker->AutoWalkData(), walk) << "and plans no other walk";
}

TEST_F(AnimalWalkerJourney, AWalkerWithNowhereToGoIsDoneAtOnce) {
  const Handle<AnimalAi> walker = Walker(island::kEnclosedStump);
  const Vec3 start = walker->GetPosition();
  player.Step();
  EXPECT_EQ(walker->AutoWalkData().size(), 1u);
  EXPECT_FALSE(walker->IsStartMove());
  player.Wait(2);
  EXPECT_EQ(walker->GetPosition(), start);
}

TEST_F(AnimalWalkerJourney, ABusyWalkerStandsAndGoesOnWhereItStandsOnceFree) {
  const Handle<AnimalAi> walker = Walker(island::kMeadow);
  player.Step();
  ASSERT_GE(walker->AutoWalkData().size(), 2u);
  walker->SetBusy(true);
  const Vec3 held = walker->GetPosition();
  player.Wait(3);
  EXPECT_EQ(walker->GetPosition(), held);
  // Being held does not end the walk: this stays true while the walker stands still.
  EXPECT_TRUE(walker->IsStartMove());
  walker->SetBusy(false);
  player.WaitUntil("the walk ends", [&walker] { return !walker->IsStartMove(); }, 10);
  EXPECT_EQ(CellOf(walker), walker->AutoWalkData().back());
}

}  // namespace
}  // namespace thornvale
