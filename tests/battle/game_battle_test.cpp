#include <gtest/gtest.h>

#include "battle/boss/game_battle_battle_boss.h"
#include "battle/common/game_battle_battle_common.h"
#include "battle/game_battle.h"
#include "engine/scene/node.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

struct Plain : GameBattle {};
struct Derived : Plain {};

TEST(GameBattleCollection, AnAbsentValueIsNotTakenAndARemovalTakesTheFirstOfTwo) {
  GameBattleCollection<GameBattle> battles;
  const auto first = MakeRef<Plain>();
  const auto second = MakeRef<Plain>();
  battles.Add(nullptr);
  battles.Add(first);
  battles.Add(second);
  battles.Add(first);
  EXPECT_EQ(battles.mList, (std::vector<Ref<GameBattle>>{first, second, first}));
  battles.Remove(first);
  EXPECT_EQ(battles.mList, (std::vector<Ref<GameBattle>>{second, first}));
  battles.Remove(MakeRef<Plain>());
  EXPECT_EQ(battles.mList.size(), 2u);
  battles.Clear();
  EXPECT_TRUE(battles.mList.empty());
}

// A kind is matched exactly, and only the first running battle of it is paused.
TEST(GameBattleManager, APauseReachesTheFirstBattleOfExactlyThatKind) {
  GameBattleManager manager;
  const auto derived = manager._StartBattle<Derived>();
  const auto first = manager._StartBattle<Plain>();
  const auto second = manager._StartBattle<Plain>();
  manager._Pause<Plain>();
  EXPECT_FALSE(derived->IsPause);
  EXPECT_TRUE(first->IsPause);
  EXPECT_FALSE(second->IsPause);
  manager._Continue<Plain>();
  EXPECT_FALSE(first->IsPause);
}

class BattleBinders : public UiTest {};

// The binder is looked for on the roots that bear the name; a root of that name without one, or a
// binder deeper down, is passed over.
TEST_F(BattleBinders, TheBinderIsOnTheFirstRootOfThatNameThatCarriesOne) {
  const Handle<Node> bare = Node::Create("Battle");
  const Handle<Node> other = Node::Create("Elsewhere");
  other->Add<GameBattle_BattleCommonMonoBinder>();
  Node::Create("Nested", bare)->Add<GameBattle_BattleBossMonoBinder>();
  EXPECT_FALSE(GameBattleManager::FindGameBattleMonoBinder("Battle"));
  const Handle<Node> marked = Node::Create("Battle");
  const auto binder = marked->Add<GameBattle_BattleBossMonoBinder>();
  EXPECT_EQ(GameBattleManager::FindGameBattleMonoBinder("Battle"), binder);
  EXPECT_EQ(GameBattleManager::FindGameBattleMonoBinder("Elsewhere")->GetNode(), other);
  EXPECT_FALSE(GameBattleManager::FindGameBattleMonoBinder("Nested"));
}

}  // namespace
}  // namespace thornvale
