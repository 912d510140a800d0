#include "battle/views/result_views.h"

#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/skills/skill_animation_controller.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/goto_manager.h"
#include "engine/anim/tween.h"
#include "guide/guide_service.h"
#include "instances/instance_data_module.h"
#include "launch/client_state.h"
#include "launch/farm_state_param.h"
#include "protos/assets.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kRewardCell[] = "Prefab/UI/Battle/BattleBossSelectView/BossRewardItem";
constexpr float kLeaveSeconds = 1;

}  // namespace

void LeaveBossBattle() {
  EventSystem::Instance().Dispatch(LocalMessageType::OnBossBattleEnd);
  const bool home = GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity();
  GameApp::Instance()->activeState(
      home ? ClientState::STATE_BUILDFARM : ClientState::STATE_INSTANCE,
      FarmStateParam::Create(false, false, true));
}

void WinView::InitUI() {
  OnClick("GoNext", {this, &WinView::OnGoHomeBtnClick});
  OnClick("GoFarm", {this, &WinView::OnGoHomeBtnClick});
}

void WinView::onOpen(const Payload& arg) {
  model = arg.As<GameBattleBoss_DataInfo>();
  isCloseView = false;
  Game::UI()->CloseView("BossBattleView");
  const Handle<Node> rewards = Find("itemcontext");
  rewards->DestroyChildren();
  if (!model || !model->awardLst) return;
  for (const auto& reward : *model->awardLst) {
    const Handle<Node> cell = Injected<IResourcesService>()->SpawnAsset(kRewardCell, rewards);
    LoadSprite(cell->Find<Image>("Icon"), static_cast<AssetsType>(reward->AssetsType),
               reward->AssetsCid);
    SetContent(cell->Find<Text>("Count"), Format("x{0}", reward->AssetsNum));
  }
}

void WinView::OnGoHomeBtnClick() {
  if (std::exchange(isCloseView, true)) return;
  if (model && model->battlebossType == CConst::BattleBossType::Activity)
    GotoManager::SetViewName(GameFunc::BallDuplicate);
  Game::Guide()->Next();
  DelayedCall(kLeaveSeconds, {this, [this] {
                                CloseView();
                                LeaveBossBattle();
                              }});
}

void LoseView::InitUI() {
  OnClick("Icon_ui_Button001", {this, &LoseView::OnCloseBtnClick});
  OnClick("Icon_ui_Button002", {this, &LoseView::OnCloseBtnClick});
  OnClick("ENEMY_1", {this, [this] { GoTo(GameFunc::HeroLevelUp); }});
  OnClick("ENEMY_2", {this, [this] { GoTo(GameFunc::HeroStarUp); }});
  OnClick("ENEMY_3", {this, [this] { GoTo(GameFunc::Shoping); }});
}

void LoseView::onOpen(const Payload&) {
  isCloseView = false;
  Game::UI()->CloseView("BossBattleView");
  PlayUISound("1010");
}

void LoseView::GoTo(GameFunc target) {
  GotoManager::SetViewName(target);
  OnCloseBtnClick();
}

void LoseView::OnCloseBtnClick() {
  if (Game::Guide()->HasGoingGuide() || std::exchange(isCloseView, true)) return;
  Game::Guide()->Next();
  CloseView();
  SkillAnimationController::Instance().ClearAllSkillAnimation();
  LeaveBossBattle();
}

}  // namespace thornvale
