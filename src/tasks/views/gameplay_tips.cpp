/*
 * Shows the announcement in three texts and counts its confirmations in the device's Preferences,
 * under a key for each player.
 */
#include "tasks/views/gameplay_tips.h"

#include "engine/device/preferences.h"
#include "player/user_data_module.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

std::string CountKey() {
  // Uid 42 gives "Tipcount42", so accounts on one device count apart. The self user must be loaded
  // before the key is asked for.
  return "Tipcount" + std::to_string(Injected<IUserDataModule>()->GetSelfUser()->Uid);
}

}  // namespace

int GameplayTips::ConfirmCount() { return Preferences::GetInt(CountKey()); }

void GameplayTips::InitUI() { OnClick("READYBut", {this, &GameplayTips::Confirm}); }

void GameplayTips::onOpen(const Payload&) {
  SetTips(Find<Text>("LabelText"), "UI_Herald_Title");
  SetTips(Find<Text>("describeText"), "UI_Herald_Content");
  SetTips(Find<Text>("ButText"), "UI_Herald_button");
}

void GameplayTips::Confirm() {
  Preferences::SetInt(CountKey(), ConfirmCount() + 1);
  CloseView();
}

}  // namespace thornvale
