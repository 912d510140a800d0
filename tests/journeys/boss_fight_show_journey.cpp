// What a boss fight shows as it plays: the fighters, their bars, and each skill's timeline.
#include <cmath>
#include <set>

#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/boss_list_modle.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/battle_drop_hp_text_script.h"
#include "battle/scene/brag_controller.h"
#include "battle/scene/bullet.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/views/boss_battle_view.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "engine/assets/content.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "guide/talk_bg_script.h"
#include "heroes/player_data.h"
#include "services/sound/play_sound_params.h"
#include "tables/Boss.h"
#include "tests/support/boss_battle_journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The boss's bar stands at what the boss has left of its most, in fill and in figures, and the
// blow that fells it empties the bar.
TEST_F(BossBattleJourney, TheBossBarFollowsTheBossesHitPointsToEmpty) {
  player.EnterIsland();
  StartAtTheDen();
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  const auto bar = [&] { return player.Find("BossBattleView/BossSlider")->Get<Slider>(); };
  const auto figures = [&] { return player.Reads("BossBattleView/BossSlider/Text"); };
  ASSERT_TRUE(data->Boss);
  const float most = data->Boss->m_playerData->m_max_hp;
  const std::string full = Format("{0}/{0}", static_cast<int>(std::ceil(most)));
  EXPECT_EQ(figures(), full);
  EXPECT_FLOAT_EQ(bar()->Value(), 1);
  player.WaitUntil(
      "the boss is struck", [&] { return data->Boss->m_playerData->m_cur_hp < most; }, 120);
  const float left = data->Boss->m_playerData->m_cur_hp;
  EXPECT_FLOAT_EQ(bar()->Value(), left / most);
  EXPECT_EQ(figures(), Format("{0}/{1}", static_cast<int>(std::ceil(left)),
                              static_cast<int>(std::ceil(most))));
  player.WaitUntil(
      "the boss falls", [&] { return data->Boss && data->Boss->m_playerData->m_cur_hp <= 0; }, 120);
  EXPECT_FLOAT_EQ(bar()->Value(), 0);
  EXPECT_EQ(figures(), Format("0/{0}", static_cast<int>(std::ceil(most))));
  // Each hero's slider comes to rest at what the hero has left, a tenth at the least while alive.
  for (size_t i = 0; i < data->MygameObjects.size(); ++i) {
    const auto hero = data->MygameObjects[i];
    const auto slider =
        player.Find(Format("BossBattleView/sameContent/*[{0}]/hpSlider", i))->Get<Slider>();
    const auto shown = [hero] {
      const float left = hero->m_playerData->m_cur_hp / hero->m_playerData->m_max_hp;
      return left > 0 && left < 0.1f ? 0.1f : left;
    };
    player.WaitUntil(
        "the slider rests", [&] { return std::abs(slider->Value() - shown()) < 1e-4f; }, 3);
    EXPECT_LT(shown(), 1) << "the hero was never struck";
  }
}

// The fighters walk to their places and then stand; the fallen boss plays its fall and keeps its
// body there.
TEST_F(BossBattleJourney, TheFightersWalkInThenStandAndTheFallenBossPlaysItsFall) {
  player.EnterIsland();
  StartAtTheDen();
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  const auto states = [](const std::vector<Handle<BossBattlePlayerController>>& side) {
    std::set<std::string> seen;
    for (const auto& fighter : side) seen.insert(fighter->m_mcAvatar->CurrentState());
    return seen;
  };
  const std::set<std::string> walking{"MoveState"};
  player.WaitUntil("the heroes walk in", [&] { return states(data->MygameObjects) == walking; });
  EXPECT_EQ(states(data->OthergameObjects), walking);
  player.WaitUntil("they stand", [&] { return states(data->MygameObjects) != walking; });
  EXPECT_EQ(states(data->MygameObjects), std::set<std::string>{"IdleState"});
  EXPECT_EQ(states(data->OthergameObjects), std::set<std::string>{"IdleState"});

  // The winners hop for joy on their way to their places.
  player.WaitUntil(
      "the heroes win",
      [&] {
        return std::ranges::any_of(data->MygameObjects, [](const auto& hero) {
          return hero && hero->State == PlayerState::WIN;
        });
      },
      300);
  for (const auto& hero : data->MygameObjects) {
    if (hero && hero->State == PlayerState::WIN)
      EXPECT_EQ(hero->m_mcAvatar->CurrentState(), "CasualState");
  }
  player.WaitFor("WinView", 300);
  ASSERT_TRUE(data->Boss);
  EXPECT_EQ(data->Boss->m_mcAvatar->CurrentState(), "DeathState");
  EXPECT_NE(data->Boss->GetNode()->LocalScale(), Vec3(0));
}

// Between two of the den's bosses the next boss is announced, even at the slowest speed: the banner
// sweeps in, rests on the middle of the screen, and sweeps out before the next fight begins.
TEST_F(BossBattleJourney, TheNextBossIsAnnouncedBetweenTwoFights) {
  player.EnterIsland();
  StartAtTheDen();
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  player.Tap("BossBattleView/speed");
  ASSERT_EQ(player.Reads("BossBattleView/speedTxt"), "X1");
  bool rested = false;
  player.WaitUntil(
      "the banner rests",
      [&] {
        rested = player.Sees("BossBattleView/CutSceneImage/=Next boss!") &&
                 player.Find("BossBattleView/CutSceneImage")->LocalPosition().x == 0;
        return rested || data->bossLevelId > 1;
      },
      300);
  ASSERT_TRUE(rested) << "the second boss came unannounced";
  player.Shot("next boss");
  player.WaitUntil("the second boss", [&] { return data->bossLevelId == 2; });
  EXPECT_FALSE(player.Sees("BossBattleView/CutSceneImage"));
}

// The starting heroes are no match for the bog's first boss.
// Each blow of the report is struck by a skill's own timeline: its moves, hits, effects and
// shouts, every event once, at the speed chosen.
TEST_F(BossBattleJourney, EverySkillPlaysItsTimelineThroughAndStrikesTheReportsBlows) {
  player.EnterIsland();
  StartAtTheDen();
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  const Handle<Camera> camera = Camera::Main();
  const Camera before = *camera;
  std::set<std::string> sounds;
  EventSystem::Instance().Listen(LocalMessageType::SoundPlayed,
                                 {mark.get(), [&](const EventObject& event) {
                                    const auto& name =
                                        event.Data<PlaySoundSuccessEventArgs>().SoundAssetName;
                                    if (name.starts_with("Audio/Battle/")) sounds.insert(name);
                                  }});
  player.Tap("BossBattleView/speed");
  EXPECT_EQ(player.Reads("BossBattleView/speedTxt"), "X1");
  player.WaitUntil("a hero runs in", [&] {
    WatchTheCasts();
    return std::ranges::any_of(casts, [](const auto& c) {
      return c->player && c->player->getProgress() > 0.3f &&
             c->player->sourcePlayerController->IsSameCamp();
    });
  });
  player.Shot("a hero's skill");
  player.WaitUntil("a monster strikes back", [&] {
    WatchTheCasts();
    return std::ranges::any_of(casts, [](const auto& c) {
      return c->player && c->player->getProgress() > 0.4f &&
             !c->player->sourcePlayerController->IsSameCamp();
    });
  });
  player.Shot("a monster's skill");
  player.WaitUntil("the boss casts", [&] {
    WatchTheCasts();
    const auto boss = GameBattleControllor::INSTANCE()->mBossDataInfo->Boss;
    return std::ranges::any_of(casts, [&](const auto& c) {
      return c->player && c->player->getProgress() > 0.3f &&
             c->player->sourcePlayerController == boss;
    });
  });
  player.Shot("the boss's skill");
  player.WaitUntil("a skill that darkens the field", [&] {
    WatchTheCasts();
    return std::ranges::any_of(casts, [&](const auto& c) {
      return c->player && c->player->getProgress() > 0.3f &&
             (c->skill == kRoar || c->skill == kWind);
    });
  });
  player.Shot("the field darkened but for the caster");
  // The beetle's smash blacks the screen for a blink: the beetle and the heroes stay drawn.
  bool blackSeen = false;
  player.WaitUntil(
      "the first boss falls",
      [&] {
        WatchTheCasts();
        if (!blackSeen && camera->background == Color{0, 0, 0, 1}) {
          blackSeen = true;
          player.Shot("the screen blacked behind the fighters");
          const auto boss = GameBattleControllor::INSTANCE()->mBossDataInfo->Boss;
          EXPECT_TRUE(camera->Sees(boss->GetNode()->layer)) << "the beetle is drawn";
        }
        return GameBattleControllor::INSTANCE()->mBossDataInfo->bossLevelId > 1 ||
               player.Sees("WinView");
      },
      120);
  EXPECT_TRUE(barShown);
  EXPECT_TRUE(blackSeen);
  std::set<int> skills;
  for (const auto& cast : casts) {
    EXPECT_EQ(cast->ends, 1) << cast->skill;
    EXPECT_TRUE(cast->whole) << cast->skill;
    skills.insert(cast->skill);
  }
  EXPECT_GE(skills.size(), 3u);
  EXPECT_GE(sounds.size(), 3u) << "each skill is heard";
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The close-ups, veils and black screens of the skills are all given back.
  player.Wait(1);
  EXPECT_EQ(camera->depth, before.depth);
  EXPECT_EQ(camera->cullingMask, before.cullingMask);
  EXPECT_EQ(camera->background, before.background);
  EXPECT_FALSE(SkillAnimation::isFeaturePause());
  EXPECT_FALSE(Node::FindInScene("camerObj"));
  EXPECT_EQ(Camera::All().size(), 2u);
  EXPECT_EQ(camera->GetNode()->Parent()->Parent()->Position(), Vec3(0));
}

// Sorrel's leaf flies to its target and strikes it there; the blow's number is written into its
// digit slots, the empty ones hidden.
TEST_F(BossBattleJourney, AShotFliesToItsTargetAndItsBlowShowsInDigits) {
  player.EnterIsland();
  StartAtTheDen();
  player.Tap("BossBattleView/speed");
  Handle<Bullet> shot;
  Vec3 launched{0};
  player.WaitUntil(
      "a leaf is on its way",
      [&] {
        for (const auto& bullet : FindAllInScene<Bullet>()) {
          if (bullet->isDeath || !bullet->targetPlayer) continue;
          shot = bullet;
          launched = bullet->GetNode()->Position();
          return true;
        }
        return false;
      },
      60);
  const auto target = shot->targetPlayer;
  const float before = target->m_playerData->m_cur_hp;
  player.Wait(0.1f);
  player.Shot("a leaf in flight");
  EXPECT_TRUE(shot->isDeath || shot->GetNode()->Position() != launched);
  player.WaitUntil("the leaf strikes", [&] { return !shot || shot->isDeath; }, 5);
  EXPECT_LT(target->m_playerData->m_cur_hp, before);
  const int blow = static_cast<int>(before - target->m_playerData->m_cur_hp);
  Handle<Node> number;
  player.WaitUntil(
      "its number shows",
      [&] {
        for (const auto& script : FindAllInScene<Battle_DropHpTextScript>()) {
          const auto digits = script->GetNode()->Children().front()->Children();
          std::string shown;
          for (auto slot = digits.rbegin(); slot != digits.rend(); ++slot) {
            if ((*slot)->ActiveSelf()) shown += (*slot)->Get<Text>()->GetText();
          }
          if (shown == std::to_string(blow)) number = script->GetNode();
        }
        return bool(number);
      },
      2);
  player.Shot("the leaf's blow");
  player.WaitUntil(
      "the number goes back to the pool", [&] { return !number || !number->ActiveInTree(); }, 3);
}

// The beetle's roar rouses its side: each of them glows and strikes a quarter harder for eight
// seconds, and then no more.
TEST_F(BossBattleJourney, TheBossesRoarRousesItsSideForAWhile) {
  player.EnterIsland();
  StartAtTheDen();
  int icons = 0;
  Game::Event().Listen(LocalMessageType::CC_BUFFICON_CREATE, {mark.get(), [&] { ++icons; }});
  Handle<BossBattlePlayerController> roused;
  player.WaitUntil(
      "the boss roars",
      [&] {
        for (const auto& fighter :
             GameBattleControllor::INSTANCE()->mBossDataInfo->OthergameObjects) {
          if (fighter && fighter->m_playerData->m_attackVal > fighter->play->m_attackVal)
            roused = fighter;
        }
        return bool(roused);
      },
      120);
  EXPECT_FLOAT_EQ(roused->m_playerData->m_attackVal, roused->play->m_attackVal * 1.25f);
  EXPECT_EQ(icons, 0);
  player.Wait(0.15f);
  player.Shot("the boss's side roused");
  player.Wait(8);
  if (roused && !roused->IsDead)
    EXPECT_FLOAT_EQ(roused->m_playerData->m_attackVal, roused->play->m_attackVal);
}

// A boss's stunt takes the heroes into its slots for as long as it plays, and gives them back to
// the battle when it ends.
TEST_F(BossBattleJourney, AStuntGivesTheHeroesBackToTheBattleAtItsEnd) {
  Content::AddFile("Prefab/TimeLinePlayablePrefab/Sweep.xml", R"(
<Timeline with="UnityTimeLineAsset">
  <Set.clips><Clip name="sweep" length="3"/></Set.clips>
  <Node name="SourceGroup"><Node><Node name="Slot0"/></Node><Node><Node name="Slot1"/></Node></Node>
  <Node name="BossGroup"><Node><Node name="BossSlot0"/></Node></Node>
</Timeline>)");
  player.EnterIsland();
  StartAtTheDen();
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  const auto controller = GameBattleControllor::INSTANCE();
  const auto data = controller->mBossDataInfo;
  BossListModle::Instance()->GetBossDataById(data->bossId)->AOESkill = "Sweep";
  const std::vector<Handle<BossBattlePlayerController>> heroes = data->MygameObjects;
  ASSERT_FALSE(heroes.empty());
  heroes.front()->OnStuntTimeLine({});
  player.Wait(0.2f);
  const Handle<Node> slot = heroes.front()->GetNode()->Parent();
  EXPECT_EQ(slot->name, "Slot0");
  player.WaitUntil("the stunt ends", [&] { return !slot; }, 5);
  for (const auto& hero : heroes) {
    ASSERT_TRUE(hero) << "the stunt took a hero with it";
    EXPECT_EQ(hero->GetNode()->Parent(), controller->GetNode());
  }
}

}  // namespace
}  // namespace thornvale
