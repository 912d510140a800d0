/*
 * Two journeys drive the wave battle through the player's own entry and read its progress from the
 * battle controller's shared data. The first lets the whole team play a level through, counting
 * deaths and background pauses from events, and checks that the next level is stored. The second
 * leaves one altered hero against the first wave until the loss view comes. Both must reach the
 * island before they switch to the battle state.
 */
#include "battle/battle_boss_selected_data_module.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "battle/scene/back_ground_manager.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/player_data.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

// Null while no controller exists, so a wait that may run before the battle is built tests the
// result before using it.
Ref<GameBattle_DataInfo> Field() {
  const auto controller = GameBattleControllor::INSTANCE();
  return controller ? controller->mDataInfo : nullptr;
}

class WaveBattleJourney : public Journey {
 protected:
  void EnterTheWaveBattle() {
    player.EnterIsland();
    GameApp::Instance()->activeState(ClientState::STATE_BATTLE);
    player.WaitUntil("the heroes stand on the road",
                     [] { return Field() && !Field()->MygameObjects.empty(); });
  }
  // Counts the monsters that fall, and the background's stops and starts.
  void Listen() {
    // Only events sent after this call are counted, so it has to run before the first monster
    // falls.
    Game::Event().Listen(LocalMessageType::CC_BATTLE_ENEMY_HIT_DEATH,
                         {mark.get(), [this] { ++fallen; }});
    Game::Event().Listen(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE,
                         {mark.get(), [this](const EventObject& event) {
                            pauses.push_back(event.m_eventData.GetOr<bool>());
                          }});
  }
  Ref<RefCounted> mark = MakeRef<RefCounted>();
  int fallen = 0;
  std::vector<bool> pauses;
};

// The heroes of the boss team hold the road; each wave marches in, stops at them and falls to the
// report's blows, and after the level's last wave the next level begins and is kept as played.
TEST_F(WaveBattleJourney, TheWavesMarchInFallToTheHeroesAndTheNextChapterBegins) {
  EnterTheWaveBattle();
  Listen();
  const auto field = Field();
  EXPECT_EQ(field->CurrentLevel(), 1);
  EXPECT_EQ(field->waves, (std::vector<int>{2001, 1008, 2002}));
  EXPECT_EQ(field->MaxTime, 25 + 15 + 25);
  EXPECT_EQ(field->MygameObjects.size(), GameManager::Instance().cardIds.size());
  // Both positions are plain numbers read once, so the later checks measure movement against where
  // things stood at the start.
  const float hero = field->MygameObjects.front()->GetNode()->Position().x;
  const float start = field->OthergameObjects.at(0).front()->GetNode()->Position().x;
  player.Wait(1);
  EXPECT_LT(field->OthergameObjects.at(0).front()->GetNode()->Position().x, start);
  player.Shot("the first wave marches in");

  player.WaitUntil("the first wave meets the heroes", [&] { return field->IsPause(); }, 30);
  // The wave comes from larger x, so this difference is the gap left between the first monster and
  // the first hero.
  EXPECT_LE(field->OthergameObjects.at(0).front()->GetNode()->Position().x - hero, 2.05f);
  player.Wait(1.5);
  player.Shot("the heroes strike the wave");
  // Waves count from 0, so 1 means the second wave is now being fought.
  player.WaitUntil("the first wave falls", [&] { return field->waveFighting == 1; }, 60);
  EXPECT_EQ(fallen, 2);
  EXPECT_FALSE(field->IsPause());
  player.WaitUntil(
      "the heroes pick up the gold and beat the third wave",
      [&] { return field->CurrentLevel() == 2; }, 120);
  // The total runs on from the first wave: its 2, and 2 more from the later waves together.
  EXPECT_EQ(fallen, 4);
  EXPECT_EQ(field->waves, (std::vector<int>{2003, 2004}));
  EXPECT_EQ(Preferences::GetString("BattleChapterDataModule"), "2");
  EXPECT_EQ(Preferences::GetString("BattleChapterDataModule_2"), "2");
  EXPECT_GE(std::ranges::count(pauses, true), 2);
  player.Wait(2);
  player.Shot("the second chapter");
}

// A hero who can neither strike the wave down nor fall to it loses once the report's rounds run
// out, instead of trading the same blows for ever.
TEST_F(WaveBattleJourney, AFightThatOutlastsTheRoundsIsLost) {
  // The shared entry helper is not used here, because the team and the hero's values must change
  // between reaching the island and starting the battle.
  player.EnterIsland();
  const auto chosen = GameApp::Resolve<BattleBossSelectedDataModule>()->GetSelectedPlayers();
  ASSERT_FALSE(chosen.empty());
  const Ref<PlayerData> hero = chosen.front();
  GameManager::Instance().cardIds = {hero->m_id};
  hero->m_attackVal = 0;
  hero->m_max_hp = hero->m_cur_hp = 100000;
  GameApp::Instance()->activeState(ClientState::STATE_BATTLE);
  player.WaitUntil("the hero stands on the road",
                   [] { return Field() && !Field()->MygameObjects.empty(); });
  player.WaitUntil("the first wave meets the hero", [] { return Field()->IsPause(); }, 30);
  player.WaitFor("LoseView", 600);
  player.Wait(1);
  player.Shot("the wave outlasts the hero");
  // Still on wave 0 with the one hero standing: the loss came from neither side falling.
  EXPECT_EQ(Field()->waveFighting, 0);
  EXPECT_EQ(Field()->MygameObjects.size(), 1);
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntilGone("LoseView");
}

}  // namespace
}  // namespace thornvale
