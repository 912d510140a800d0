/*
 * Holds the state a boss battle runs on and carries it from level to level. Begin takes the
 * parameters and Init must follow it, because Init looks up the boss chosen there and reads the
 * fighters' places from prefabs and the scene. Once a report is set, GetWinPos works out the
 * winners' places from it and keeps them until the next Init. After a win, OnPassBoss settles at
 * once, moves on to the next level or requests the reward, whose answer arrives in ResponseReward.
 * The battle speed lives outside the object, behind BattleConfig.
 */
#include "battle/boss/game_battle_boss_data_info.h"

#include "battle/battle_state_param.h"
#include "battle/boss_cfg.h"
#include "battle/combat/report.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_cache.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "buildings/building_battle_model.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "services/resources/resources_service.h"
#include "tables/Boss.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kPositionFolder[] = "Prefab/BattleBossPos/";
constexpr char kWidthVariant[] = "_width";

struct Speed {
  int index = BattleConfig::DEFAULT_SPEED_INDEX;
};
constinit RunLocal<Speed> speedStep;

}  // namespace

int BattleConfig::CurrentSpeed() { return SPEEDS[speedStep->index]; }

int BattleConfig::DefaultSpeed() {
  speedStep->index = DEFAULT_SPEED_INDEX;
  return CurrentSpeed();
}

int BattleConfig::SetCurrentSpeed(int speed) {
  // The search is by value and stores the index: 2 stores index 1, while 5 matches nothing and
  // falls back to index 2, which is speed 3.
  for (int index = 0; index < std::ssize(SPEEDS); ++index) {
    if (SPEEDS[index] != speed) continue;
    speedStep->index = index;
    return speed;
  }
  return DefaultSpeed();
}

int BattleConfig::NextSpeed() {
  // The remainder wraps the steps round: from the default index 2, (2 + 1) % 3 gives 0, so speed 3
  // is followed by 1.
  speedStep->index = (speedStep->index + 1) % static_cast<int>(std::size(SPEEDS));
  return CurrentSpeed();
}

void GameBattleBoss_DataInfo::Begin(const BattleStateParam& param) {
  battlebossType = param.Tp;
  bossId = param.curBossId;
  bossLevelId = param.curLevelId;
  targetBuildingSid = param.buildingSid;
  buildingBattleModel = param.buildingBattleModel;
}

void GameBattleBoss_DataInfo::Init() {
  // liveUnit and winPos are filled by the first GetWinPos that has a report; if kept, they would
  // place this battle's winners by an earlier battle's survivors.
  liveUnit.reset();
  winPos.reset();
  awardLst.reset();
  CurrentLevel = GameManager::Instance().CurrentLevel;
  const auto boss = BossCfg::Instance().Get(bossId);
  if (!boss) throw std::invalid_argument(Format("no boss {0}", bossId));
  ShoutingInit(*boss);
  ReadSlots(kPositionFolder + boss->ElfPosPreFight, TeamInitPos, TeamInitScale, TeamInitRotation);
  // Only the in-fight places ask for the width variant; the pre-fight ones use the same prefab on
  // every screen.
  ReadSlots(GetPositionPathByWidthAndHeight(kPositionFolder + boss->ElfPosFingting), TeamBattlePos,
            TeamFightingScale, TeamFightingRotation);
  ReadSlots(kPositionFolder + boss->BossPosPreFight, OtherTeamInitPos, OtherTeamInitScale,
            OtherTeamInitRotation);
  ReadSlots(GetPositionPathByWidthAndHeight(kPositionFolder + boss->BossPosFingting),
            OtherTeamBattlePos, OtherTeamFightingScale, OtherTeamFightingRotation);
  TeamWinPos.clear();
  // The win places come from a node in the scene, so the scene must hold it before Init runs. It
  // is only read, not destroyed like the prefabs in ReadSlots.
  const Handle<Node> wins = Node::FindInScene(myTeamBattleWinPosStr);
  if (!wins) throw std::invalid_argument(myTeamBattleWinPosStr);
  for (int i = 0; i < wins->ChildCount(); ++i) TeamWinPos.push_back(wins->Child(i)->Position());
  MygameObjects.clear();
  OthergameObjects.clear();
  Boss = nullptr;
  skipFlag = false;
}

// The prefab is spawned just to be measured and then destroyed. Each child adds one entry to each
// list, so an index means the same slot in all three. The lists are emptied first, so a prefab
// that fails to spawn leaves no old slots behind when this throws.
void GameBattleBoss_DataInfo::ReadSlots(const std::string& path, std::vector<Vec3>& positions,
                                        std::vector<Vec3>& scales, std::vector<Vec3>& rotations) {
  positions.clear();
  scales.clear();
  rotations.clear();
  const Handle<Node> slots = Injected<IResourcesService>()->SpawnAsset(path);
  if (!slots) throw std::invalid_argument(path);
  for (int i = 0; i < slots->ChildCount(); ++i) {
    positions.push_back(slots->Child(i)->Position());
    scales.push_back(slots->Child(i)->LocalScale());
    rotations.push_back(slots->Child(i)->LocalAngles());
  }
  slots->DestroyNow();
}

std::string GameBattleBoss_DataInfo::GetPositionPathByWidthAndHeight(
    const std::string& originPath) const {
  const bool byWidth = Game::UI()->CurScreenAutoType() == ScreenAutoType::ScreenAutoWidth;
  return byWidth ? originPath + kWidthVariant : originPath;
}

void GameBattleBoss_DataInfo::ShoutingInit(const Boss_Boss& boss) {
  shoutings.clear();
  if (boss.Shouting.empty()) return;
  // "0_Hello,1_Grr" gives a line for Ours and one for Monster. A text can hold neither a comma nor
  // an underscore: "2_a_b" splits into three parts and is dropped.
  for (const std::string& item : Split(boss.Shouting, ',')) {
    if (item.empty()) continue;
    const auto parts = Split(item, '_');
    if (parts.size() != 2) continue;
    shoutings.push_back({static_cast<ShoutingType>(ParseInt(parts[0])), parts[1]});
  }
}

std::string GameBattleBoss_DataInfo::GetBgPath() const {
  const auto boss = BossCfg::Instance().Get(bossId);
  return boss ? boss->BG : "";
}

// Survivors are lined up by their order among the living, not by their place in the team: if units
// 0 and 2 of three live, unit 2 takes index 1. Without a report nothing is cached, so a later call
// can still work the places out.
Vec3 GameBattleBoss_DataInfo::GetWinPos(int cid) {
  if (!report || TeamWinPos.empty()) return Vec3(0);
  const Ref<CombatTeam>& winners = report->GetWinnerTeam();
  if (!winPos) {
    const int live = winners ? winners->GetLiveCount() : 0;
    std::vector<Vec3> slots;
    if (live == 1) {
      slots = {TeamWinPos.at(std::min<size_t>(2, TeamWinPos.size() - 1))};
    } else if (live == 3 && TeamWinPos.size() >= 4) {
      slots = {TeamWinPos[1], TeamWinPos[2], TeamWinPos[3]};
    } else if (live % 2 == 1) {
      slots = TeamWinPos;
    } else {
      // An even count stands between the slots to stay centred. With slots at x = -2, -1, 0, 1, 2
      // the midpoints are -1.5, -0.5, 0.5, 1.5, and two survivors take the inner pair, -0.5 and
      // 0.5.
      for (size_t k = 0; k + 1 < TeamWinPos.size(); ++k)
        slots.push_back((TeamWinPos[k] + TeamWinPos[k + 1]) * 0.5f);
      if (live == 2 && slots.size() >= 3) slots = {slots[1], slots[2]};
    }
    winPos = slots;
  }
  if (!liveUnit) {
    liveUnit.emplace();
    if (winners) {
      for (const auto& unit : winners->GetUnits()) {
        if (unit->IsLive()) liveUnit->push_back(unit);
      }
    }
  }
  const auto found =
      std::ranges::find_if(*liveUnit, [cid](const auto& unit) { return unit->GetCid() == cid; });
  size_t index = 0;
  if (found == liveUnit->end()) {
    Log::Info("技能有问题,有角色该死没死 , 战位乱了");
  } else {
    index = static_cast<size_t>(found - liveUnit->begin());
  }
  // The clamp makes surplus survivors share the last place. A cid not found among the living has
  // index 0, and a single win slot with an even count has no midpoints, hence the zero vector.
  return winPos->empty() ? Vec3(0) : winPos->at(std::min(index, winPos->size() - 1));
}

bool GameBattleBoss_DataInfo::IsLastLevel() const {
  // Levels count from 1 here: with three in the list, level 3 is the last and level 2 is not. A
  // battle without a building model counts as last.
  return !buildingBattleModel ||
         bossLevelId >= static_cast<int>(buildingBattleModel->bossLevelList.size());
}

// Packs the fields back into the form Begin took them from, so that GameBattle_Cache can be asked
// about the level now running.
Ref<BattleStateParam> GameBattleBoss_DataInfo::Level() const {
  auto level = MakeRef<BattleStateParam>();
  level->Tp = battlebossType;
  level->curLevelId = bossLevelId;
  level->curBossId = bossId;
  level->buildingSid = targetBuildingSid;
  level->buildingBattleModel = buildingBattleModel;
  return level;
}

bool GameBattleBoss_DataInfo::HasNextLevel() const {
  return GameBattle_Cache::iscanNextLevel(*Level());
}

void GameBattleBoss_DataInfo::GoNextLevel() {
  const auto controller = GameBattleControllor::INSTANCE();
  if (!controller) return;
  // The next level is worked out before the end event goes out, so listeners that change this
  // object's fields cannot alter which one is computed.
  const Ref<BattleStateParam> next = GameBattle_Cache::NextLevelOf(*Level());
  controller->mDataInfo->IsHaveBossBattle = true;
  EventSystem::Instance().Dispatch(LocalMessageType::OnBossBattleEnd);
  controller->BossBegin(next);
}

// Exactly one way is taken. An earlier building level calls onSettled at once, an activity with a
// level to come moves on and runs neither callback, and the rest wait for the server's answer.
void GameBattleBoss_DataInfo::OnPassBoss(Callback<> onSettled, Callback<> refused) {
  callback = {};
  // Levels before the building's last are settled by the report of the last one.
  if (battlebossType == CConst::BattleBossType::Building && !IsLastLevel()) {
    awardLst = GameBattle_Cache::awardLst();
    return onSettled();
  }
  // A balloon task's bosses are fought in turn and reported once, after the last of them.
  if (battlebossType == CConst::BattleBossType::Activity && HasNextLevel()) return GoNextLevel();
  // Both handlers are in place before the request is made, so an answer finds them however soon it
  // comes.
  callback = std::move(onSettled);
  GameBattle_Cache::OnRefused(std::move(refused));
  GameBattle_Cache::RequestData({this, &GameBattleBoss_DataInfo::ResponseReward});
}

void GameBattleBoss_DataInfo::ResponseReward(const Rewards& rewards) {
  awardLst = rewards;
  GameManager::Instance().InitFromNetWork();
  // The callback is emptied before it runs, so a repeated answer does not settle twice, and a
  // callback stored by a new OnPassBoss during the call is not wiped.
  if (const auto settled = std::exchange(callback, {})) settled();
}

void GameBattleBoss_DataInfo::IsPause(bool value) {
  // The flag is set before the event, so a listener that asks IsPause() sees the new value.
  mIsPause = value;
  EventSystem::Instance().Dispatch(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE, value);
}

// Lets go of the fighters and the wave but keeps the slots, the report and the reward.
void GameBattleBoss_DataInfo::Reset() {
  wave = 0;
  MygameObjects.clear();
  OthergameObjects.clear();
  Boss = nullptr;
  skipFlag = false;
}

}  // namespace thornvale
