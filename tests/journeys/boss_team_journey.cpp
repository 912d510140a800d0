// The team that a boss battle is fought with, chosen before the fight and kept on the device.
#include <cmath>

#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_boss_selected_view_param.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss_cfg.h"
#include "battle/boss_list_modle.h"
#include "battle/game_manager.h"
#include "buildings/building_battle_model.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "heroes/player_data.h"
#include "tables/Boss.h"
#include "tests/support/boss_battle_journey.h"
#include "ui/ui_service.h"
#include "world/camera/perspective_camera.h"

namespace thornvale {
namespace {

constexpr char kSelect[] = "BattleBossSelectView";
constexpr int kBeetle = 1;  // The den's first boss, 1.3 times a fighter's size.
constexpr int kBadger = 3;  // Its last, 1.4 times.

Ref<BuildingbattleModel> DensBattle() {
  return BuildingbattleModelManager::Instance().GetModel(
      BuildingUtils::GetBuildingModelByCellpos({kBrambleDen.x, kBrambleDen.y, 0}));
}

Ref<BattleBossSelectedViewParam> Fight(int boss, Ref<BuildingbattleModel> building) {
  auto param = MakeRef<BattleBossSelectedViewParam>();
  param->BossId = boss;
  param->buildingbattleModel = std::move(building);
  return param;
}

// How tall the boss's figure shows in its picture: its scale over the height its camera frames.
float ShownBossSize() {
  const auto camera = ExclusiveCamera::dressObjects().at("BattleBossSelectEnemy");
  for (const auto& figure : camera->GetNode()->Parent()->Children()) {
    if (figure != camera->GetNode()) return std::abs(figure->LocalScale().y) / camera->size;
  }
  return 0;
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
  // The two fighters, and Nettle, Hazel and Juniper on sale after them.
  EXPECT_EQ(player.Count("BattleBossSelectView/scrollContent/*"), 5);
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

  player.OpenBy("BattleBossSelectView/nextPanelBtn", "BattleBossProcessView");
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

  player.OpenBy("BattleBossSelectView/BossInfoBtn", "BattleBossInfoTip");
  EXPECT_EQ(player.Reads("BattleBossInfoTip/MainTitle"), "Beetle Boss");
  player.Shot("the beetle's story");
  player.Tap("BattleBossInfoTip/BtnClose");
  player.WaitUntilGone("BattleBossInfoTip");
  // A boss it does not know: the pooled tip keeps nothing of the beetle.
  OpenView("BattleBossInfoTip", 99);
  player.WaitFor("BattleBossInfoTip");
  EXPECT_EQ(player.Reads("BattleBossInfoTip/MainTitle"), "");
  EXPECT_EQ(player.Reads("BattleBossInfoTip/TextContent"), "");
  EXPECT_FALSE(player.Find("BattleBossInfoTip/HeadIcon")->Get<Image>()->sprite);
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

// Each boss shows at its own size beside the others, a badger larger than a beetle.
TEST_F(BossBattleJourney, EachBossShowsAtItsOwnSize) {
  player.EnterIsland();
  OpenView(kSelect, Fight(kBeetle, DensBattle()));
  player.WaitFor(kSelect);
  const float beetle = ShownBossSize();
  Game::UI()->CloseView(kSelect);
  player.WaitUntilGone(kSelect);
  OpenView(kSelect, Fight(kBadger, DensBattle()));
  player.WaitFor(kSelect);
  player.Wait(1);  // Until it has opened.
  EXPECT_NEAR(ShownBossSize() / beetle, 1.4f / 1.3f, 1e-3f);
  player.Shot("the den's last boss, larger than the first");
}

// Opened again with no boss to fight, the view shows nothing of the fight it showed before and
// cannot start one.
TEST_F(BossBattleJourney, WithNoBossToFightTheViewShowsNoneOfTheLastOne) {
  player.EnterIsland();
  const std::vector<Ref<BattleBossSelectedViewParam>> failures = {Fight(99, DensBattle()),
                                                                  Fight(kBeetle, nullptr), nullptr};
  for (const auto& failure : failures) {
    OpenView(kSelect, Fight(kBeetle, DensBattle()));
    player.WaitFor(kSelect);
    ASSERT_TRUE(player.Sees("BattleBossSelectView/myRole1/select"));
    Game::UI()->CloseView(kSelect);
    player.WaitUntilGone(kSelect);
    OpenView(kSelect, failure ? Payload(failure) : Payload());
    player.WaitFor(kSelect);
    player.Wait(1);
    EXPECT_EQ(player.Count("BattleBossSelectView/scrollContent/*"), 0);
    EXPECT_FALSE(player.Sees("BattleBossSelectView/myRole1/select"));
    EXPECT_TRUE(player.Sees("BattleBossSelectView/myRole1/noSelect"));
    EXPECT_EQ(ShownBossSize(), 0);
    EXPECT_EQ(player.Reads("BattleBossSelectView/bossName"), "");
    EXPECT_EQ(player.Reads("BattleBossSelectView/enemyCp"), "0");
    EXPECT_EQ(player.Reads("BattleBossSelectView/myCp"), "0");
    EXPECT_FALSE(player.Sees("BattleBossSelectView/nextTxt"));
    player.Tap("BattleBossSelectView/StartBattle");
    EXPECT_TRUE(player.Sees(kSelect));
    Game::UI()->CloseView(kSelect);
    player.WaitUntilGone(kSelect);
  }
}

// A boss row whose team cell is empty or ends in a comma still gives its leader, or none, rather
// than stopping the view that asks.
TEST_F(BossBattleJourney, ABossRowWithAnEmptyTeamCellHasNoLeader) {
  player.EnterIsland();
  const auto team = GameApp::Resolve<BattleBossSelectedDataModule>();
  const auto row = BossCfg::Instance().Get(kBeetle);
  const struct {
    const char* cell;
    std::string model;
    int leader;
  } cases[] = {{"24001001,24001001,24002001", "Prefab/Role/beetle", 24002001},
               {"24001001,24002001,", "Prefab/Role/beetle", 24002001},
               {"", "", 0}};
  for (const auto& each : cases) {
    row->Boss = each.cell;
    EXPECT_EQ(team->GetModel4Boss(kBeetle), each.model) << each.cell;
    EXPECT_EQ(BossListModle::Instance()->GetBossById(kBeetle), each.leader) << each.cell;
  }
}

// A login that comes without the client going back to its login first, as after a restart of the
// server on the way, lists each boss once, where the second listing stopped the login.
TEST_F(BossBattleJourney, ASecondLoginListsEachBossOnce) {
  player.EnterIsland();
  const auto bosses = BossListModle::Instance();
  const auto count = [&] {
    int listed = 0;
    while (bosses->HasBossCfg(listed)) ++listed;
    return listed;
  };
  const int listed = count();
  ASSERT_GT(listed, 0);
  EXPECT_NO_THROW(GameManager::Instance().GameInit());
  EXPECT_EQ(count(), listed);
}

}  // namespace
}  // namespace thornvale
