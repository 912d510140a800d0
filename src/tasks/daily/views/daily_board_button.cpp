/*
 * Registers a HUD button whose setup decides whether it shows, binds its tap and ties its badge to
 * the red point of the daily board. The count comes from the data module through RedManager, so
 * the button holds no state of its own.
 */
#include "tasks/daily/views/daily_board_button.h"

#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "engine/widgets/button.h"
#include "hud/hud_layer_buttons.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tasks/daily/daily_task_data_module.h"
#include "ui/built_views.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kView[] = "DailyTaskView";

// A guide that points at the button waits for the board, so during one it opens at once.
void OpenTheBoard() {
  PlayNormalUIBtnSound();
  if (Game::Guide()->HasGoingGuide()) return void(OpenView(kView));
  // Outside a guide the view joins the sequence and waits its turn there instead of opening over
  // what is showing.
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kView));
}

void ShowTheCount(const Handle<Node>& button, const RedNode& node) {
  const Handle<Node> badge = button->Find("Red_Node__");
  // At zero the whole badge hides, not just its number.
  SelfSetActive(badge, node.pointNum > 0);
  if (const auto count = badge ? badge->Find("num") : nullptr) {
    SetContent(count->Get<Text>(), node.pointNum);
  }
}

// The board is offered from a level of its own.
void SetUp(const Handle<Node>& button, BaseHud&) {
  SelfSetActive(button, DailyTaskDataModule::IsOpen() && IsViewBuilt(kView));
  SetOnClick(button->Get<Button>(), {button, &OpenTheBoard});
  RedManager::Instance().SetRedCallBack(
      DailyTaskDataModule::kRedPath,
      {button, [button](const RedNode& node) { ShowTheCount(button, node); }});
}

}  // namespace

void AddDailyBoardButton() {
  // Running SetUp again on a level-up lets the button appear as soon as the player reaches the
  // board's level.
  HudLayerButtons::Add({.rank = 60,
                        .button = "DailyTaskBtn",
                        .initialize = SetUp,
                        .setUpAgainOn = {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP}});
}

}  // namespace thornvale
