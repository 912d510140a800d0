#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/combat/report.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_time_line.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "heroes/player_data.h"
#include "sandbox/battle.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

// The boss battles' journeys: the den and the bog of a new island, the heroes that fight there,
// and what a fight shows as it plays.
namespace thornvale {

inline constexpr Vec2i kBrambleDen{22, 139};  // The back of its footprint, clear of the HUD.
inline constexpr int kBrambleDenCid = 871001;
inline constexpr Vec2i kBogHollow{22, 132};
inline constexpr int kSmallBook = 43021601;   // Two for the first boss, three for the second.
inline constexpr int kMediumBook = 43021602;  // Two for the third.
inline constexpr char kComicsSeen[] = "BossChallengeIds";
inline constexpr int kSorrelCard = 23002;
// The bog's first boss, whose first challenge opens with a comic.
inline constexpr int kToadKing = 4;
inline constexpr int kRoar = 2400202;  // The beetle's, which darkens all but the beetle.
inline constexpr int kWind = 2300202;  // Sorrel's, which hides all but its foes.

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
  // The den is the island's first battle building, whose tag stays up once shown: the den is
  // tapped only while no tag stands over it.
  void OpenTheDensBossesAgain() {
    if (!player.Sees("btnPanel")) player.Tap(kBrambleDen);
    player.Tap("btnPanel");
  }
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

}  // namespace thornvale
