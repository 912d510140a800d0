#include <cmath>
#include <set>
#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/combat/combat_handle.h"
#include "battle/combat/report.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/battle_drop_hp_text_script.h"
#include "battle/scene/brag_controller.h"
#include "battle/scene/bullet.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_time_line.h"
#include "battle/views/boss_battle_mask_view.h"
#include "battle/views/boss_battle_view.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "guide/talk_bg_script.h"
#include "heroes/player_data.h"
#include "launch/client_state.h"
#include "protos/battle.h"
#include "protos/building.h"
#include "sandbox/battle.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/heroes.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr Vec2i kBrambleDen{22, 139};  // The back of its footprint, clear of the HUD.
constexpr int kBrambleDenCid = 871001;
constexpr Vec2i kBogHollow{22, 132};
constexpr int kSmallBook = 43021601;   // Two for the first boss, three for the second.
constexpr int kMediumBook = 43021602;  // Two for the third.
constexpr char kComicsSeen[] = "BossChallengeIds";
constexpr int kSorrelCard = 23002;
constexpr int kToadKing = 4;    // The bog's first boss, whose first challenge opens with a comic.
constexpr int kRoar = 2400202;  // The beetle's, which darkens all but the beetle.
constexpr int kWind = 2300202;  // Sorrel's, which hides all but its foes.

// Hears the end of one cast, and whether every event of its timeline had fired by then.
struct WholeCast : SkillAnimationListener {
  explicit WholeCast(Handle<SkillAnimation> cast)
      : player(std::move(cast)), skill(player->skillvo->localUnitSkillResult->id) {}
  void onPlayEnd() override {
    ++ends;
    whole = player->m_currentEventIndex + 1 == player->m_SkillTimeLine->getNumEvents();
  }
  void onHpChanged() override {}

  Handle<SkillAnimation> player;
  int skill;
  int ends = 0;
  bool whole = false;
};

class BossBattleJourney : public Journey {
 protected:
  // The bog's first boss has an opening comic; these journeys but its own have seen it.
  BossBattleJourney() {
    player.prepare = [this] {
      if (!comicSeen) return;
      Game::Event().Listen(LocalMessageType::CC_LoginSuccessful,
                           {mark.get(), [] {
                              Game::Storage()->UserSave(kComicsSeen, std::vector<int>{kToadKing});
                            }});
    };
  }
  bool comicSeen = true;
  Ref<RefCounted> mark = MakeRef<RefCounted>();

  // Listens to each cast that has begun since the last look, and sees whether a struck monster
  // shows what it has left in a bar over its head.
  void WatchTheCasts() {
    for (const auto& bar : Game::UI()->PendNode()->Children()) {
      if (bar->name.starts_with(PeoHP::OtherBlood) && bar->ActiveSelf()) barShown = true;
    }
    const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
    for (const auto* side : {&data->MygameObjects, &data->OthergameObjects}) {
      for (const auto& fighter : *side) {
        const auto cast = SkillAnimationController::Instance().PlayerOf(fighter);
        if (!cast || std::ranges::any_of(casts, [&](const auto& c) { return c->player == cast; }))
          continue;
        casts.push_back(MakeRef<WholeCast>(cast));
        cast->addListener(casts.back());
      }
    }
  }
  std::vector<Ref<WholeCast>> casts;
  bool barShown = false;

  std::string DenSid() {
    return server.Look([](sandbox::Player& farmer) {
      const auto dens = sandbox::BuildingsOfKind(farmer, kBrambleDenCid);
      return dens.empty() ? std::string() : dens.front()->sid;
    });
  }
  // Each fighter of the shown level stands where the report left it: its hit points are its start
  // and the sum of the report's changes to it, whoever struck.
  static void ExpectTheReportsHitPoints(int fighters = 3) {
    const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
    std::map<std::string, int> expected;
    for (const auto& team : {data->report->GetAtkTeam(), data->report->GetDefTeam()}) {
      for (const auto& unit : team->GetUnits()) expected[unit->GetTempSid()] = unit->GetStartHp();
    }
    for (const auto& round : data->report->GetRounds()) {
      for (const auto& fight : round->GetListFight()) {
        for (size_t i = 0; i < fight->GetHitUnits().size(); ++i)
          expected[fight->GetHitUnits()[i]->GetTempSid()] += fight->GetDamges()[i];
      }
    }
    int checked = 0;
    for (const auto* side : {&data->MygameObjects, &data->OthergameObjects}) {
      for (const auto& fighter : *side) {
        const int hp = expected.at(fighter->tempSid);
        EXPECT_FLOAT_EQ(fighter->m_playerData->m_cur_hp, hp) << fighter->Cid;
        // The round's bookkeeping tells the same, a fallen fighter ending with none.
        EXPECT_FLOAT_EQ(fighter->m_playerData->GetRoundEndHp(), std::max(hp, 0)) << fighter->Cid;
        ++checked;
      }
    }
    EXPECT_GE(checked, fighters);
  }
  int NextBoss(const std::string& sid) {
    return server.Look([sid](sandbox::Player& farmer) {
      const auto& levels = farmer.Part<sandbox::BossBattles>().levelIndex;
      return levels.contains(sid) ? levels.at(sid) : 1;
    });
  }
  void StartAtTheDen() { StartAt(kBrambleDen); }
  // The hollow lies by the shore, under the HUD until the island is moved.
  void ShowTheBog() {
    player.Drag(ScreenPoint{960, 340}, {ScreenPoint{960, 640}});
    player.Wait(1);
  }
  void StartAt(Vec2i building) {
    player.Tap(building);
    player.Tap("btnPanel");
    player.WaitFor("BattleBossSelectView");
    player.Shot("the boss and the team");
    player.Tap("BattleBossSelectView/StartBattle");
    player.WaitFor("BossBattleView");
  }
};

// The den's three bosses fall in one run and the den opens once home; the bog's tag still shows.
TEST_F(BossBattleJourney, TheDensThreeBossesFallInOneRunAndTheDenOpensOnceHome) {
  player.EnterIsland();
  const std::string den = DenSid();
  ASSERT_FALSE(den.empty());
  const int smallBooks = server.Stock(kSmallBook);
  const int mediumBooks = server.Stock(kMediumBook);
  StartAtTheDen();

  const auto report = server.Only<protos::BossBattle_building_C>();
  EXPECT_EQ(report->sid, den);
  EXPECT_EQ(report->boss_battle_level, 3);
  EXPECT_EQ(report->isPass, 1);
  EXPECT_EQ(NextBoss(den), 4);
  EXPECT_EQ(server.Stock(kSmallBook), smallBooks + 5);
  EXPECT_EQ(server.Stock(kMediumBook), mediumBooks + 2);
  player.Wait(4);
  player.Shot("the first boss");

  // The replay fights the three levels that were reported, and shows what the server paid.
  std::set<int> levels;
  player.WaitUntil(
      "the den is won",
      [&] {
        levels.insert(GameBattleControllor::INSTANCE()->mBossDataInfo->bossLevelId);
        return player.Sees("WinView");
      },
      300);
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3}));
  ExpectTheReportsHitPoints();
  player.Shot("won");
  const auto paid = server.Look([den](sandbox::Player& farmer) {
    return farmer.Part<sandbox::BossBattles>().lastReport.at(den).reward;
  });
  ASSERT_EQ(player.Count("WinView/itemcontext/*"), std::ssize(paid));
  for (size_t i = 0; i < paid.size(); ++i) {
    EXPECT_EQ(player.Reads(Format("WinView/itemcontext/*[{0}]/Count", i)),
              Format("x{0}", paid[i].num));
  }
  EXPECT_EQ(player.Count("WinView/herocontext/*"), 2);
  // Each card, in the order of the heroes, has a slot for every star its hero can reach.
  const auto cards = player.Find("WinView/herocontext")->Children();
  auto hero = GameApp::Resolve<BattleBossSelectedDataModule>()->preBattleMyTeamDatas.begin();
  for (const auto& card : cards) {
    const auto slots = card->FindDeep<Node>("starNodeParent")->Children();
    const auto shown = std::ranges::count_if(slots, [](const auto& s) { return s->ActiveSelf(); });
    EXPECT_EQ(shown, std::min<std::ptrdiff_t>(hero->second->maxStarLevel(), std::ssize(slots)));
    ++hero;
  }
  EXPECT_FALSE(player.Sees("WinView/GoNextLevel"));
  player.Tap("WinView/GoNext");
  player.WaitFor("RewardView");
  player.Shot("the bosses' rewards");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil("the den opens", [&] { return server.Count<protos::BuildingUnLock_C>() == 1; });
  player.WaitUntilQuiet();
  EXPECT_TRUE(DenSid().empty());
  ShowTheBog();
  player.Tap(kBogHollow);
  // The bog's tag takes the den's from the pool of tags.
  EXPECT_TRUE(player.Sees("btnPanel"));
  player.Shot("the bog's tag");
}

// The last fight's attack may begin while the one before it still plays, when that one lets the
// next go early: the result then waits for the last attack to play out, with the fighters where
// the report leaves them.
TEST_F(BossBattleJourney, TheResultWaitsForTheLastAttackThoughTheOneBeforeLetItGoEarly) {
  player.EnterIsland();
  StartAtTheDen();
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  const Ref<Report> report = data->report;
  const auto& last = report->GetLastReportRound()->GetListFight();
  ASSERT_GE(last.size(), 2);
  const Ref<CombatUnit> before = last[last.size() - 2]->GetAtkUnit();
  ASSERT_TRUE(CombatUtils::IsSameTeam(*before, *last.back()->GetAtkUnit()));
  int attacks = 0;
  for (const auto& round : report->GetRounds()) {
    for (const auto& fight : round->GetListFight()) attacks += fight->GetAtkUnit() == before;
  }
  const auto fighter = *std::ranges::find(data->MygameObjects, before->GetTempSid(),
                                          &BossBattlePlayerController::tempSid);
  // The attack before the last one lets the last begin as soon as it starts.
  Handle<SkillAnimation> seen;
  int casts = 0;
  player.WaitUntil(
      "the attack before the last one",
      [&] {
        const auto cast = SkillAnimationController::Instance().PlayerOf(fighter);
        if (cast && cast != seen) ++casts;
        seen = cast;
        return casts == attacks;
      },
      120);
  int results = 0;
  Game::Event().Listen(LocalMessageType::CC_GUIDE_BATTLE_BOSS_RESULT,
                       {mark.get(), [&] {
                          ++results;
                          for (const auto* side : {&data->MygameObjects, &data->OthergameObjects}) {
                            for (const auto& one : *side)
                              EXPECT_FALSE(SkillAnimationController::Instance().PlayerOf(one))
                                  << "still attacking: " << one->Cid;
                          }
                          ExpectTheReportsHitPoints();
                        }});
  Game::Event().Dispatch(LocalMessageType::CC_SKILL_BOSSBATTLE_NEXTATTACK, before->GetTempSid());
  player.WaitUntil("the first boss's result", [&] { return results > 0; }, 60);
  EXPECT_EQ(results, 1);
}

// Sorrel alone at level 2 fells the den's first boss but not its second: the server moves the den
// on by one boss and pays for it once, the replay shows that same chain, and the tag then offers
// the second boss with the first beaten along the track.
TEST_F(BossBattleJourney, AWinAtTheFirstBossMovesTheDenOnAndItsTagOffersTheNext) {
  player.EnterIsland();
  server.Arrange([](sandbox::Player& farmer) { heroes::RaiseCard(farmer, kSorrelCard, 2); });
  player.Restart();
  player.EnterIsland();
  const std::string den = DenSid();
  const int smallBooks = server.Stock(kSmallBook);
  player.Tap(kBrambleDen);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  // Bramble out of the team.
  player.Tap("BattleBossSelectView/scrollContent/*[0]");
  ASSERT_EQ(GameApp::Resolve<BattleBossSelectedDataModule>()->SelectedPlayerCount(), 1);
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleView");

  const auto report = server.Only<protos::BossBattle_building_C>();
  EXPECT_EQ(report->boss_battle_level, 2);
  EXPECT_EQ(report->isPass, 0);
  EXPECT_EQ(NextBoss(den), 2);
  EXPECT_EQ(server.Stock(kSmallBook), smallBooks + 2);
  std::set<int> levels;
  player.WaitUntil(
      "the replay ends",
      [&] {
        levels.insert(GameBattleControllor::INSTANCE()->mBossDataInfo->bossLevelId);
        return player.Sees("LoseView");
      },
      300);
  EXPECT_EQ(levels, (std::set<int>{1, 2}));
  ExpectTheReportsHitPoints(2);
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntil("the island is back",
                   [&] { return ClientState::IsCurrent(ClientState::STATE_BUILDFARM); });
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kSmallBook), smallBooks + 2);

  player.Tap(kBrambleDen);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  EXPECT_EQ(player.Reads("BattleBossSelectView/bossName"), "Magpie Crow");
  player.Shot("the den's second boss");
  player.Tap("BattleBossSelectView/nextPanelBtn");
  player.WaitFor("BattleBossProcessView");
  const auto head = [&](int node, const std::string& part) {
    return player.Sees(Format("BattleBossProcessView/HeadNode{0}/HeadSample/{1}", node, part));
  };
  EXPECT_TRUE(head(1, "HeadBG/passNode"));
  EXPECT_TRUE(head(2, "nowText"));
  EXPECT_FALSE(head(2, "HeadBG/lock"));
  EXPECT_TRUE(head(3, "HeadBG/lock"));
  player.Shot("the first boss beaten along the track");
}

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

  player.WaitFor("WinView", 300);
  ASSERT_TRUE(data->Boss);
  EXPECT_EQ(data->Boss->m_mcAvatar->CurrentState(), "DeathState");
  EXPECT_NE(data->Boss->GetNode()->LocalScale(), Vec3(0));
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

// Before the fight the team is chosen from the list, its power is the sum of its heroes', and the
// bosses of the den wait along their track, the first to fight and the others locked.
TEST_F(BossBattleJourney, TheTeamIsChosenFromTheListAndTheBossesWaitAlongTheirTrack) {
  player.EnterIsland();
  player.Tap(kBrambleDen);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  const auto power = [&] {
    int sum = 0;
    for (const auto& [slot, hero] : team->mDicSelectedPlayer) sum += hero->FightingValue();
    return sum;
  };
  ASSERT_EQ(team->SelectedPlayerCount(), 2);
  EXPECT_EQ(player.Reads("BattleBossSelectView/myCp"), std::to_string(power()));
  EXPECT_EQ(player.Reads("BattleBossSelectView/bossName"), "Beetle Boss");
  EXPECT_TRUE(player.Sees("BattleBossSelectView/nextTxt"));
  // The two fighters, and Nettle on sale after them.
  EXPECT_EQ(player.Count("BattleBossSelectView/scrollContent/*"), 3);
  player.Shot("the den's first boss and the team");

  // Out of the team and back in: the place empties and fills again, and the start follows.
  player.Tap("BattleBossSelectView/scrollContent/*[0]");
  EXPECT_EQ(team->SelectedPlayerCount(), 1);
  EXPECT_EQ(player.Reads("BattleBossSelectView/myCp"), std::to_string(power()));
  player.Tap("BattleBossSelectView/scrollContent/*[1]");
  EXPECT_EQ(team->SelectedPlayerCount(), 0);
  EXPECT_EQ(player.Reads("BattleBossSelectView/myCp"), "0");
  EXPECT_FALSE(player.Find("BattleBossSelectView/StartBattle")->Get<Button>()->interactable);
  player.Tap("BattleBossSelectView/scrollContent/*[1]");
  player.Tap("BattleBossSelectView/scrollContent/*[0]");
  EXPECT_EQ(team->SelectedPlayerCount(), 2);
  EXPECT_TRUE(player.Find("BattleBossSelectView/StartBattle")->Get<Button>()->interactable);

  player.Tap("BattleBossSelectView/nextPanelBtn");
  player.WaitFor("BattleBossProcessView");
  const auto head = [&](int node, const std::string& part) {
    return player.Sees(Format("BattleBossProcessView/HeadNode{0}/HeadSample/{1}", node, part));
  };
  EXPECT_TRUE(head(1, "nowText"));
  EXPECT_FALSE(head(1, "HeadBG/lock"));
  EXPECT_TRUE(head(2, "HeadBG/lock"));
  EXPECT_TRUE(head(3, "HeadBG/lock"));
  EXPECT_FALSE(head(3, "HeadBG/passNode"));
  EXPECT_TRUE(player.Sees("BattleBossProcessView/HeadNode4/HeadSampleNone"));
  EXPECT_FALSE(player.Sees("BattleBossProcessView/HeadNode4/HeadSample"));
  player.Shot("the den's bosses along their track");
  player.Tap("BattleBossProcessView/BtnClose");
  player.WaitUntilGone("BattleBossProcessView");

  player.Tap("BattleBossSelectView/BossInfoBtn");
  player.WaitFor("BattleBossInfoTip");
  EXPECT_EQ(player.Reads("BattleBossInfoTip/MainTitle"), "Beetle Boss");
  player.Shot("the beetle's story");
  player.Tap("BattleBossInfoTip/BtnClose");
  player.WaitUntilGone("BattleBossInfoTip");
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleView");
}

// The team is kept on the device place by place: a hero taken out stays out after a restart, and
// a kept team none of whose heroes is the player's any more is made afresh of the first fighters.
TEST_F(BossBattleJourney, TheTeamIsKeptPlaceByPlaceAcrossARestart) {
  constexpr char kKept[] = "BattleBossSelectedDataModule";
  const auto openTheTeam = [&] {
    player.Tap(kBrambleDen);
    player.Tap("btnPanel");
    player.WaitFor("BattleBossSelectView");
  };
  const auto team = [] { return GameApp::Resolve<BattleBossSelectedDataModule>(); };
  player.EnterIsland();
  openTheTeam();
  player.Tap("BattleBossSelectView/scrollContent/*[0]");
  ASSERT_EQ(team()->SelectedPlayerCount(), 1);
  const auto sorrel = team()->mDicSelectedPlayer.at(1);
  EXPECT_EQ(Preferences::GetString(kKept), Format("-1|{0}|-1", sorrel->ID));

  player.Restart();
  player.EnterIsland();
  openTheTeam();
  EXPECT_FALSE(player.Sees("BattleBossSelectView/myRole1/select"));
  EXPECT_TRUE(player.Sees("BattleBossSelectView/myRole2/select"));
  EXPECT_FALSE(player.Sees("BattleBossSelectView/myRole3/select"));
  EXPECT_EQ(player.Reads("BattleBossSelectView/myCp"),
            std::to_string(team()->mDicSelectedPlayer.at(1)->FightingValue()));

  player.Quit();
  Preferences::SetString(kKept, "99999|99998|-1");
  player.EnterIsland();
  openTheTeam();
  EXPECT_EQ(team()->SelectedPlayerCount(), 2);
  EXPECT_TRUE(player.Sees("BattleBossSelectView/myRole1/select"));
  EXPECT_TRUE(player.Sees("BattleBossSelectView/myRole2/select"));
  const auto kept = Split(Preferences::GetString(kKept), '|');
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[2], "-1");
  EXPECT_NE(kept[0], "99999");
}

// A boss's first challenge opens with its comic on a curtain: taps step through the pages, the
// slit opens on the boss's brag, and the fight begins; the second challenge starts without it.
TEST_F(BossBattleJourney, ABossFirstChallengeShowsItsComicAndTheSecondDoesNot) {
  comicSeen = false;
  player.EnterIsland();
  ShowTheBog();
  player.Tap(kBogHollow);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleMaskView");
  player.Wait(0.5);
  player.Shot("the comic's first page");
  const auto page = [&](int number) {
    return player.Sees(Format("BossBattleMaskView/BG/BogComic{0}", number));
  };
  EXPECT_TRUE(page(1));
  // Once a page has played, a tap opens the next.
  for (int next = 2; next <= 3; ++next) {
    player.Wait(2.6);
    player.Tap("BossBattleMaskView/ClickImg");
    player.Wait(0.2);
    EXPECT_TRUE(page(next)) << next;
    EXPECT_FALSE(page(next - 1)) << next;
  }
  player.WaitUntil("the slit opens on the brag", [&] {
    const auto view = RefCast<BossBattleMaskView>(Game::UI()->GetVmByName("BossBattleMaskView"));
    return view && view->mode() == BossBattleMaskView::Mode::Talking;
  });
  player.Shot("the brag through the slit");
  // The boss speaks first, then a frog of its side, each line in a bubble over the speaker.
  const auto said = [] {
    const auto& bubbles = BragController::Instance().talkGos;
    const auto text =
        bubbles.empty() || !bubbles.back() ? nullptr : bubbles.back()->GetInChildren<Text>();
    return text ? text->GetText() : std::string();
  };
  player.WaitUntil("the boss brags", [&] { return said() == "The bog is ours!"; });
  player.Shot("the boss brags");
  player.WaitUntil("a frog croaks", [&] { return said() == "Ribbit"; });
  player.WaitUntilGone("BossBattleMaskView", 60);
  EXPECT_EQ(Game::Storage()->UserLoad<std::vector<int>>(kComicsSeen, {}),
            std::vector<int>{kToadKing});
  player.WaitFor("LoseView", 300);
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntil("the island is back",
                   [&] { return ClientState::IsCurrent(ClientState::STATE_BUILDFARM); });
  player.WaitUntilQuiet();

  ShowTheBog();
  StartAt(kBogHollow);
  EXPECT_FALSE(player.Sees("BossBattleMaskView"));
}

// Two quick taps on the brag skip its two lines: the frog's line, skipped before it showed, never
// shows, and the fighters walk in.
TEST_F(BossBattleJourney, QuickTapsSkipTheBragLinesWithoutSayingThemLater) {
  comicSeen = false;
  player.EnterIsland();
  // At the slowest speed the frog's line waits long enough for the second tap.
  Preferences::SetInt(BossBattleView::Battle_Speed_Key, 1);
  ShowTheBog();
  player.Tap(kBogHollow);
  player.Tap("btnPanel");
  player.Tap("BattleBossSelectView/StartBattle");
  player.WaitFor("BossBattleMaskView");
  for (int page = 2; page <= 3; ++page) {
    player.Wait(2.6);
    player.Tap("BossBattleMaskView/ClickImg");
  }
  const auto& bubbles = BragController::Instance().talkGos;
  const auto saying = [&](const std::string& line) {
    return std::ranges::any_of(bubbles, [&](const Handle<Node>& bubble) {
      const auto text = bubble ? bubble->GetInChildren<Text>() : nullptr;
      return text && text->GetText() == line;
    });
  };
  player.WaitUntil(
      "the boss brags through the slit",
      [&] {
        const auto view =
            RefCast<BossBattleMaskView>(Game::UI()->GetVmByName("BossBattleMaskView"));
        return view && view->mode() == BossBattleMaskView::Mode::Talking &&
               saying("The bog is ours!");
      },
      60);
  player.DoubleTap("BossBattleMaskView/ClickImg");
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  player.WaitUntil("the heroes walk in", [&] {
    return data->MygameObjects.front()->m_mcAvatar->CurrentState() == "MoveState";
  });
  bool frogSpoke = false;
  for (int frame = 0; frame < 120 && !frogSpoke; ++frame) {
    frogSpoke = saying("Ribbit");
    player.Wait(1.0f / 30);
  }
  EXPECT_FALSE(frogSpoke);
}

TEST_F(BossBattleJourney, ALossAtTheFirstBossReportsNothingAndLeadsHome) {
  player.EnterIsland();
  ShowTheBog();
  StartAt(kBogHollow);
  // The speed still answers while the last hero falls, until the loss is shown.
  EXPECT_EQ(Preferences::GetInt(BossBattleView::Battle_Speed_Key), 3);
  player.WaitUntil(
      "the last hero falls",
      [&] {
        const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
        return std::ranges::none_of(data->MygameObjects,
                                    [](const auto& hero) { return hero && hero->IsLive(); });
      },
      300);
  ASSERT_FALSE(player.Sees("LoseView"));
  player.Tap("BossBattleView/speed");
  EXPECT_EQ(Preferences::GetInt(BossBattleView::Battle_Speed_Key), 1);
  player.WaitFor("LoseView", 60);
  // The guide's hand points at the first of the ways to grow stronger.
  player.WaitFor("WorkNodeView_ArrowGuide2/Root/Hand", 2);
  const auto hand = player.OnScreen("WorkNodeView_ArrowGuide2/Root/Hand");
  const auto levelUp = player.OnScreen("LoseView/ENEMY_1");
  ASSERT_TRUE(hand && levelUp);
  EXPECT_LT(glm::distance(*hand, *levelUp), 120) << "the hand points elsewhere";
  player.Shot("lost");
  EXPECT_EQ(server.Count<protos::BossBattle_building_C>(), 0);
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntil("the island is back",
                   [&] { return ClientState::IsCurrent(ClientState::STATE_BUILDFARM); });
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("LoseView"));
}

TEST_F(BossBattleJourney, AReportSentAgainIsAnsweredAsBeforeAndPaysOnce) {
  player.EnterIsland();
  const int smallBooks = server.Stock(kSmallBook);
  // The first answer is late, so the battle reports again after five seconds.
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::BossBattle_building_C::kId ? 7.0 : 0.0;
  });
  StartAtTheDen();
  player.WaitUntil("the report goes again",
                   [&] { return server.Count<protos::BossBattle_building_C>() == 2; });
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
  player.WaitFor("WinView", 300);

  const auto reports = server.All<protos::BossBattle_building_C>();
  EXPECT_EQ(reports[0]->boss_battle_level, reports[1]->boss_battle_level);
  EXPECT_EQ(reports[0]->heros, reports[1]->heros);
  EXPECT_EQ(server.Stock(kSmallBook), smallBooks + 5);
  EXPECT_EQ(player.Count("WinView/itemcontext/*"), 3);
}

TEST_F(BossBattleJourney, SkipGoesStraightToTheResultAndTheSpeedIsKeptAcrossARestart) {
  player.EnterIsland();
  StartAtTheDen();
  EXPECT_EQ(player.Reads("BossBattleView/speedTxt"), "X3");
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  player.Tap("BossBattleView/speed");
  EXPECT_EQ(player.Reads("BossBattleView/speedTxt"), "X1");
  player.Tap("BossBattleView/setting");
  player.Wait(1);
  EXPECT_EQ(Clock::TimeScale(), 0);
  player.Shot("the fight frozen under the settings");
  player.Tap("BossBattleView/continue");
  player.Wait(0.5);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The back key answers only on an island: the fight goes on with its screen.
  player.Back();
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("BossBattleView"));
  EXPECT_FALSE(player.Sees("BossBattleView/settingPanel"));
  const auto bubbles = [] { return FindAllInScene<TalkBgScript>().size(); };
  player.WaitUntil("a fighter shouts", [&] { return bubbles() > 0; }, 120);
  player.Tap("BossBattleView/skip");
  // The skip takes the fight's shouts with it, and what plays on behind the result says nothing.
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  const int level = data->bossLevelId;
  size_t left = 0;
  player.WaitUntil("the result", [&] {
    if (data->bossLevelId != level) return true;
    left = std::max(left, bubbles());
    return player.Sees("WinView");
  });
  EXPECT_EQ(left, 0u);

  player.Restart();
  player.EnterIsland();
  EXPECT_EQ(Preferences::GetInt(BossBattleView::Battle_Speed_Key), 1);
}

TEST_F(BossBattleJourney, AReportTheServerRefusesLetsThePlayerLeave) {
  player.EnterIsland();
  server.Refuse<protos::BossBattle_building_C>();
  StartAtTheDen();
  player.WaitFor("BossBattleView/quit", 300);
  player.Shot("the way out");
  player.Tap("BossBattleView/quit");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntil("the island is back",
                   [&] { return ClientState::IsCurrent(ClientState::STATE_BUILDFARM); });
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("BossBattleView"));
  EXPECT_EQ(server.Count<protos::BossBattle_building_C>(), 1);
  EXPECT_EQ(NextBoss(DenSid()), 1);
}

}  // namespace
}  // namespace thornvale
