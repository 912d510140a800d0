#include <string>

#include "core/game_app.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_item_model.h"
#include "protos/merge.h"
#include "sandbox/rules/assets.h"
#include "tables/Merge.h"
#include "tests/journeys/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kPower = 12;

class MergeBoardJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  static Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

  void StartAGame() {
    player.Tap(PictureOf(island::kMagicSandbox));
    player.WaitFor("MergeGameEntranceView/Entrance");
    player.Shot("entrance");
    player.Tap("MergeGameEntranceView/Entrance");
    player.WaitFor("MergeGameMainView/NextItem");
    player.WaitUntilQuiet();
  }
};

TEST_F(MergeBoardJourney, StartingAGameCostsOnePowerAndShowsTheBoard) {
  const int power = server.Balance(kPower);
  StartAGame();
  player.Shot("board");
  EXPECT_EQ(server.Count<protos::TryCreateMergeGame_C>(), 1);
  EXPECT_EQ(server.Balance(kPower), power - 1);
  EXPECT_EQ(player.Reads("MergeGameMainView/StepCountTxt"), "20/20");
}

}  // namespace
}  // namespace thornvale
