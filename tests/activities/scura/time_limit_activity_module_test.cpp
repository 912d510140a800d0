#include <gtest/gtest.h>

#include "activities/scura/time_limit_activity_module.h"
#include "core/container.h"
#include "core/game.h"
#include "core/game_app.h"
#include "tables/Instance.h"
#include "tests/config/replace_table.h"
#include "tests/player/fake_users.h"
#include "tests/ui/ui_test.h"

namespace thornvale {
namespace {

class ScuraIslandsTest : public UiTest {
 protected:
  ScuraIslandsTest() {
    ReplaceTable<Instance_Data>("Id,Level", {"201001,4", "202001,6"});
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
  }
  Ref<FakeUsers> users = MakeRef<FakeUsers>();
};

// Which islands a player's level opens, and the toast that says why one is shut.
TEST_F(ScuraIslandsTest, AnIslandOpensAtItsLevelAndAShutOneSaysWhy) {
  struct Case {
    int island;
    int playerLevel;
    bool opens;
    int unlockLevel;
    std::string toast;
  };
  const std::vector<Case> cases = {
      {202001, 6, true, 6, ""},
      {202001, 5, false, 6, Game::Localize("sikula_dengjijiesuopiaozi", 6)},
      // No duplicate runs: the first one's level, and when it is reached, that none runs.
      {0, 3, false, 4, Game::Localize("sikula_dengjijiesuopiaozi", 4)},
      {0, 9, false, 4, Game::Localize("fubenkongdang_piaozi1")},
      // An island without a row keeps the level that the caller passed.
      {999999, 9, false, 0, Game::Localize("fubenkongdang_piaozi1")},
  };
  const auto scura = GameApp::Resolve<TimeLimitActivityModule>();
  for (const Case& test : cases) {
    users->self->Level = test.playerLevel;
    int level = 0;
    std::string toast;
    EXPECT_EQ(scura->IsUnlockInstance(test.island, level, toast), test.opens) << test.island;
    EXPECT_EQ(level, test.unlockLevel) << test.island;
    if (!test.opens) EXPECT_EQ(toast, test.toast) << test.island;
  }
}

}  // namespace
}  // namespace thornvale
