// A boss run from the tap on its building to the report and the way home.
#include "tests/support/boss_battle_journey.h"
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/combat/combat_handle.h"
#include "battle/combat/report.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/brag_controller.h"
#include "battle/scene/bullet.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/views/boss_battle_view.h"
#include "characters/mc_avatar.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/device/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "guide/talk_bg_script.h"
#include "heroes/player_data.h"
#include "player/item_data_module.h"
#include "protos/battle.h"
#include "protos/building.h"
#include "sandbox/battle.h"
#include "sandbox/rules/profile.h"
#include "tables/Common.h"
#include "tests/support/heroes.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The row of the common settings that holds the era from which a fight may be skipped.
constexpr int kSkipEraRow = 337;
constexpr int kDenBosses = 3;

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
  // The report fades in.
  const Handle<Graphic> window = player.Find("WinView/Window")->Get<Graphic>();
  EXPECT_LT(window->color.a, 0.5f);
  ExpectTheReportsHitPoints();
  player.Wait(1);
  player.Shot("won");
  EXPECT_EQ(window->color.a, 1);
  const auto paid = server.Look([den](sandbox::Player& farmer) {
    return farmer.Part<sandbox::BossBattles>().lastReport.at(den).reward;
  });
  // The levels' rewards are paid one after the other; the view shows one cell a kind.
  std::vector<sandbox::Asset> kinds;
  for (const sandbox::Asset& asset : paid) {
    const auto same = std::ranges::find_if(
        kinds, [&](const auto& kind) { return kind.kind == asset.kind && kind.cid == asset.cid; });
    if (same == kinds.end()) {
      kinds.push_back(asset);
    } else {
      same->num += asset.num;
    }
  }
  ASSERT_LT(kinds.size(), paid.size()) << "no level paid what another did";
  // The win view shows the heroes; what the bosses gave waits for Collect, to be shown once.
  EXPECT_EQ(player.Count("WinView/itemcontext/*"), 0);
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
  ASSERT_EQ(player.Count("RewardView/awardContent_1/*"), std::ssize(kinds));
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(player.Reads(Format("RewardView/awardContent_1/*[{0}]/Num", i)),
              Format("{0}", kinds[i].num));
  }
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil("the den opens", [&] { return server.Count<protos::BuildingUnLock_C>() == 1; });
  EXPECT_FALSE(player.Sees("RewardView"));
  // Collected once: the books came with the report and no second grant followed.
  EXPECT_EQ(server.Stock(kSmallBook), smallBooks + 5);
  EXPECT_EQ(server.Stock(kMediumBook), mediumBooks + 2);
  player.WaitUntilQuiet();
  EXPECT_TRUE(DenSid().empty());
  ShowTheBog();
  player.Tap(kBogHollow);
  // The bog's tag takes the den's from the pool of tags.
  EXPECT_TRUE(player.Sees("btnPanel"));
  player.Shot("the bog's tag");
}

// The experience that the cleared den brings climbs on the bar as it lands, once: the bar does not
// first take it from the profile and then count it again.
TEST_F(BossBattleJourney, TheClearedDensExperienceIsCountedOnceOnTheBar) {
  // Past the first levels, so that the den's experience takes no level up.
  server.SetLevel(30);
  player.EnterIsland();
  // The figure reads the experience so far, then the level's threshold: "79829/89828".
  const auto shownExperience = [this] { return std::stoi(player.Reads("hud_main/Exp_Text")); };
  const int before = shownExperience();
  StartAtTheDen();
  player.WaitUntil("the den is won", [this] { return player.Sees("WinView"); }, 300);
  player.Tap("WinView/GoNext");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil("the den opens", [&] { return server.Count<protos::BuildingUnLock_C>() == 1; });
  const int gained = server.Profile()->exp;
  ASSERT_GT(gained, 0);
  int highest = 0;
  for (int step = 0; step < 100; ++step) {
    player.Wait(0.1);
    highest = std::max(highest, shownExperience());
  }
  EXPECT_EQ(highest, before + gained);
  EXPECT_EQ(shownExperience(), before + gained);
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
  constexpr uint64_t kDrawsThatFellOnlyTheFirstBoss = 5;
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
  // The fight draws from the random stream that everything wandering on the island draws from too:
  // its own seed keeps this chain whatever else stands on the map.
  engine::Random::Seed(kDrawsThatFellOnlyTheFirstBoss);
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

  OpenTheDensBossesAgain();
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

// Away from the island the back key does nothing: the fight plays on, its pause waits for its own
// button, and the defeat stays until one of its ways home is taken, which still lead home.
TEST_F(BossBattleJourney, TheBackKeyLeavesTheFightItsPauseAndItsDefeatAsTheyAre) {
  const auto pressingBackChangesNothing = [&](const char* top) {
    const std::vector<std::string> before = screen_search::OpenViews();
    player.Back();
    player.Wait(1);
    EXPECT_TRUE(player.Sees(top));
    EXPECT_EQ(screen_search::OpenViews(), before) << "back on " << top;
  };
  player.EnterIsland();
  ShowTheBog();
  StartAt(kBogHollow);
  player.WaitUntil("the fight has begun", [&] {
    return player.Find("BossBattleView/setting")->Get<Button>()->interactable;
  });
  pressingBackChangesNothing("BossBattleView");

  player.Tap("BossBattleView/setting");
  player.Wait(0.5);
  pressingBackChangesNothing("BossBattleView/settingPanel");
  EXPECT_EQ(Clock::TimeScale(), 0) << "the pause was let go";
  player.Tap("BossBattleView/continue");

  player.WaitFor("LoseView", 300);
  player.Wait(1);
  pressingBackChangesNothing("LoseView");
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BATTLE));
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntil("the island is back",
                   [&] { return ClientState::IsCurrent(ClientState::STATE_BUILDFARM); });
}

// A fight left for the login while its two sides still walk in begins nothing once they arrive: the
// fight's data went with the scene, and the walk's end asked it for the boss's time.
TEST_F(BossBattleJourney, AFightLeftByARestartAsItsSidesWalkInBeginsNothingAfterwards) {
  player.EnterIsland();
  for (const double walked : {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0}) {
    ShowTheBog();
    player.Tap(kBogHollow);
    if (!player.Sees("BattleBossSelectView")) player.Tap("btnPanel");
    player.WaitFor("BattleBossSelectView");
    player.Tap("BattleBossSelectView/StartBattle");
    player.WaitFor("BossBattleView");
    player.Wait(walked);
    // As the offer of a restart after a connection lost does.
    GameApp::Instance()->QuitGameToLogin(false);
    player.WaitFor("LoadingView");
    player.EnterIsland();
    player.Wait(10);
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM)) << walked;
  }
}

TEST_F(BossBattleJourney, AReportSentAgainIsAnsweredAsBeforeAndPaysOnce) {
  player.EnterIsland();
  const int smallBooks = server.Stock(kSmallBook);
  // The first answer is late, so the battle reports again after five seconds.
  server.DelayRepliesTo<protos::BossBattle_building_C>(7.0);
  StartAtTheDen();
  player.WaitUntil("the report goes again",
                   [&] { return server.Count<protos::BossBattle_building_C>() == 2; });
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
  player.WaitFor("WinView", 300);
  player.Wait(1);  // Until it has opened.

  const auto reports = server.All<protos::BossBattle_building_C>();
  EXPECT_EQ(reports[0]->boss_battle_level, reports[1]->boss_battle_level);
  EXPECT_EQ(reports[0]->heros, reports[1]->heros);
  EXPECT_EQ(server.Stock(kSmallBook), smallBooks + 5);
  player.Tap("WinView/GoNext");
  player.WaitFor("RewardView");
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 2);  // The two books, one cell each.
}

// The first report's reply is lost after the server paid it, and told again to its resend only
// once the next report's reply has led the player home: what it pays is the island's all the same.
TEST_F(BossBattleJourney, AReportsReplyToldAgainAfterThePlayerIsHomeStillPays) {
  player.EnterIsland();
  // The first report is paid and its reply lost; its resends are slow, and the first of them is
  // lost on the way there as well.
  server.Drop<protos::BossBattle_building_C>();
  int resends = 0;
  server.Intercept(protos::BossBattle_building_C::kId, JourneyServer::kAlways,
                   [&](const JourneyServer::Send& send, const auto& pass) {
                     if (send.isResend && ++resends == 1)
                       return sandbox::HttpReply{sandbox::HttpReply::kCutOff};
                     return pass();
                   });
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::BossBattle_building_C::kId && send.isResend ? 14.0 : 0.0;
  });
  StartAtTheDen();
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  player.Tap("BossBattleView/skip");
  player.WaitFor("WinView", 60);
  player.Tap("WinView/GoNext");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil("the island is back", [&] { return JourneyPlayer::IslandIsPlayable(); });
  ASSERT_GT(server.OnTheirWay(), 0) << "the first reply came before the island";
  player.WaitUntilQuiet();

  EXPECT_EQ(Game::DataItem()->getItemNumById(kSmallBook), server.Stock(kSmallBook));
  EXPECT_EQ(Game::DataItem()->getItemNumById(kMediumBook), server.Stock(kMediumBook));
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

// A skip leaves the blows that felled the boss unplayed, yet the fallen boss's bar reads empty
// while the den's story is told over the field.
TEST_F(BossBattleJourney, ASkippedWinLeavesTheFallenBossWithAnEmptyBar) {
  // From the second level the den's last boss ends with its story.
  server.SetLevel(2);
  server.Arrange([](sandbox::Player& farmer) {
    const std::string den = sandbox::BuildingsOfKind(farmer, kBrambleDenCid).front()->sid;
    farmer.Part<sandbox::BossBattles>().levelIndex[den] = kDenBosses;
  });
  player.EnterIsland();
  StartAtTheDen();
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  player.Tap("BossBattleView/skip");
  const auto data = GameBattleControllor::INSTANCE()->mBossDataInfo;
  const auto boss = [&]() -> Handle<BossBattlePlayerController> {
    for (const auto& enemy : data->OthergameObjects) {
      if (enemy && BossBattleUtil::IsBoss(enemy->Cid)) return enemy;
    }
    return nullptr;
  };
  ASSERT_TRUE(boss());
  const int most = static_cast<int>(std::ceil(boss()->m_playerData->m_max_hp));
  player.WaitUntil("the boss falls", [&] { return boss()->State == PlayerState::DEATH; }, 60);
  player.Wait(1);
  player.Shot("the fallen boss under the story");
  EXPECT_TRUE(player.SeesText(
      "You cleared the Bramble Den! The beetles won't nibble our fields any more."));
  EXPECT_EQ(player.Reads("BossBattleView/BossSlider/Text"), Format("0/{0}", most));
}

// The skip opens with the era; a level of experience past it opens nothing.
TEST_F(BossBattleJourney, TheSkipWaitsForItsEraHoweverHighTheLevelOfExperience) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).level = 9; });
  player.EnterIsland();
  Common_items::Get(kSkipEraRow)->value = "2";
  StartAtTheDen();
  player.WaitUntil("the fight begins",
                   [&] { return player.Find("BossBattleView/skip")->Get<Button>()->interactable; });
  player.Tap("BossBattleView/skip");
  EXPECT_TRUE(player.SeesText("Fights can be skipped from era 2."));
  EXPECT_TRUE(player.Find("BossBattleView/skip")->Get<Button>()->interactable);
  EXPECT_FALSE(player.Sees("WinView"));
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
