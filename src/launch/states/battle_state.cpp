#include "launch/states/battle_state.h"

#include "battle/battle_state_param.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_controllor.h"
#include "core/coroutine_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "services/sound/sound_service_extension.h"
#include "tasks/main_task_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kMusic[] = "112";
// The battle's own views, which have nothing to show once it is left.
constexpr const char* kBattleViews[] = {"BossBattleView", "WinView", "LoseView"};

}  // namespace

void BattleState::onEnter(const Payload& arg) {
  _bossParam = arg.As<BattleStateParam>();
  ResourceLoader::LoadScene(SceneName, Ref(this), true);
  PlayBgm(kMusic);
}

void BattleState::onLoadComp() {
  ResourceLoader::Instance()->removeListener(this);
  Game::UI()->CloseView("ScreenMaskView");
  // Without a parameter there is no boss to fight.
  if (!_bossParam) return;
  if (const auto controller = GameBattleControllor::INSTANCE()) {
    controller->mDataInfo->IsHaveBossBattle = true;
    controller->BossBegin(_bossParam);
  }
  if (_bossParam->UseBalloon)
    GameApp::Resolve<IMainTaskModule>()->Trigger(TaskType::BalloonFinished, {0});
}

void BattleState::onExit() {
  for (const char* view : kBattleViews) Game::UI()->CloseView(view);
  ResourceLoader::Instance()->Unload(SceneName);
  // What the battle left running would act on a scene that is gone.
  CoroutineManager::DestroyAllCoroutine();
}

}  // namespace thornvale
