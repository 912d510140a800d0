#include "battle/views/battle_boss_select_view.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_boss_selected_view_param.h"
#include "battle/battle_state_param.h"
#include "battle/boss_cfg.h"
#include "battle/boss_list_modle.h"
#include "battle/game_battle_cache.h"
#include "battle/game_manager.h"
#include "buildings/building_battle_model.h"
#include "core/game_app.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_role_item.h"
#include "launch/client_state.h"
#include "services/resources/resources_service.h"
#include "tables/Boss.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kHeroCell[] = "Prefab/UI/Battle/BattleBossSelectView/BossSelectRoleItem";
constexpr char kRewardCell[] = "Prefab/UI/Battle/BattleBossSelectView/BossRewardItem";

Ref<BattleBossSelectedDataModule> Team() {
  return GameApp::Resolve<BattleBossSelectedDataModule>();
}

}  // namespace

void BattleBossSelectView::InitUI() {
  OnClick("StartBtn", {this, &BattleBossSelectView::OnStartClick});
}

void BattleBossSelectView::onOpen(const Payload& arg) {
  _param = arg.As<BattleBossSelectedViewParam>();
  BindEvent(LocalMessageType::CC_BossList_Select, {this, &BattleBossSelectView::OnHeroTapped});
  BindEvent(LocalMessageType::CC_BossList_UnSelect, {this, &BattleBossSelectView::OnHeroTapped});
  if (const auto boss = _param ? BossCfg::Instance().Get(_param->BossId) : nullptr) DrawBoss(*boss);
  Team()->LoadStoredTeam();
  DrawHeroes();
  DrawTeam();
}

void BattleBossSelectView::DrawBoss(const Boss_Boss& boss) {
  SetContent(Find<Text>("BossName"), Game::Localize(boss.BossName));
  SetContent(Find<Text>("BossDesc"), Game::Localize(boss.Desc));
  LoadSprite(Find<Image>("BossIcon"), Team()->GetIcon4Boss(boss.ID));
  SetContent(Find<Text>("EnemyPower"), Team()->GetEnemyAttack(boss));
  const auto rewards = BossListModle::Instance()->GetItemDatasById(boss.ID);
  const Handle<Node> row = Find("Rewards");
  row->DestroyChildren();
  for (const auto& [item, count] : rewards) {
    const Handle<Node> cell = Injected<IResourcesService>()->SpawnAsset(kRewardCell, row);
    LoadSprite(cell->Find<Image>("Icon"), item);
    SetContent(cell->Find<Text>("Count"), Format("x{0}", count));
  }
}

void BattleBossSelectView::DrawHeroes() {
  const auto heroes = Team()->PlayerDataArray();
  const Handle<Node> grid = Find("Heroes");
  grid->DestroyChildren();
  for (int index = 0; index < std::ssize(heroes); ++index) {
    const auto cell = Injected<IResourcesService>()
                          ->SpawnAsset(kHeroCell, grid)
                          ->GetOrAdd<RoleListView_RoleItem>();
    cell->SetData(RoleItemType::BossSelect_ItemType, heroes[index], index);
    cell->UpdateIsSelect(Team()->HasSelected(heroes[index]->ID));
  }
}

void BattleBossSelectView::DrawTeam() {
  for (int slot = 0; slot < BattleBossSelectedDataModule::mListSelectedPlayerMaxCount; ++slot) {
    const Handle<Image> icon = Find<Image>(Format("Slot{0}/Icon", slot));
    const auto hero = Team()->mDicSelectedPlayer.find(slot);
    SelfSetActive(icon->GetNode(), hero != Team()->mDicSelectedPlayer.end());
    if (hero != Team()->mDicSelectedPlayer.end())
      LoadSprite(icon, Team()->GetIcon4Role(hero->second->m_id));
  }
  int power = 0;
  for (const auto& [slot, hero] : Team()->mDicSelectedPlayer) power += hero->FightingValue();
  SetContent(Find<Text>("TeamPower"), power);
  Find<Button>("StartBtn")->interactable = power != 0;
}

void BattleBossSelectView::OnHeroTapped(const EventObject& event) {
  const auto cell = event.m_eventData.As<RoleListView_RoleItem>();
  if (!cell) return;
  Team()->Choose(cell->playerdata());
  cell->UpdateIsSelect(Team()->HasSelected(cell->playerdata()->ID));
  DrawTeam();
}

void BattleBossSelectView::OnStartClick() {
  if (!_param || !_param->buildingbattleModel || Team()->SelectedPlayerCount() == 0) return;
  const Ref<BuildingbattleModel> building = _param->buildingbattleModel;
  GameManager::Instance().currenBossId = _param->BossId;
  auto battle = MakeRef<BattleStateParam>();
  battle->Tp = _param->Tp;
  battle->curLevelId = building->GetCurrentLevel();
  battle->curBossId = _param->BossId;
  battle->buildingSid = building->sid;
  battle->buildingBattleModel = building;
  GameBattle_Cache::RequestData(battle);
  CloseView();
  GameApp::Instance()->activeState(ClientState::STATE_BATTLE, battle);
}

}  // namespace thornvale
