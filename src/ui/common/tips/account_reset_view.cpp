/*
 * Lets a player choose between binding the account and resetting it. InitUI ties the buttons to
 * their handlers, and onOpen reads the level limit and the player's level, which MayReset
 * compares. A reset goes to the server first, and its answer leads to StartAfresh.
 */
#include "ui/common/tips/account_reset_view.h"

#include "config/common_cfg.h"
#include "core/config_service.h"
#include "core/storage_service.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/user.h"
#include "services/platform/sdk_service.h"
#include "ui/common/tip.h"
#include "ui/screen_mask_view.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kResetLevelKey[] = "ResetGameLevel";

// The game forgets everything of this device and begins again as a new player.
void StartAfresh(const Ref<protos::ReSetAccount_S>&) {
  // Storage is emptied before the restart, so the new run does not find the old data.
  Game::Storage()->DeleteAll();
  Game::Sdk()->Logout();
  RestartGame();
}

}  // namespace

void TipsPopupAccountResetView::InitUI() {
  OnClick("ConfirmBtn", {this, &TipsPopupAccountResetView::GoToBind});
  OnClick("CancelBtn", {this, &TipsPopupAccountResetView::Reset});
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

void TipsPopupAccountResetView::onOpen(const Payload&) {
  resetgamelevel = CommonCfg::Instance().GetInt(kResetLevelKey);
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  SetTips(Find<Text>("title"), "tip_dialog_edit_batch_tile");
  SetTips(Find<Text>("confirmBtnText"), "btn_gotobind");
  SetTips(Find<Text>("cancelBtnText"), "btn_reset");
  SetTips(Find<Text>("content"), "txt_resetgame", resetgamelevel);
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  // Without a user the level counts as 0.
  userlevel = self ? self->Level : 0;
  SetGray(Find<Button>("CancelBtn"), !MayReset(), true);
}

bool TipsPopupAccountResetView::MayReset() const {
  // With a limit of 10, level 9 may reset and level 10 may not, unless the build is unpublished.
  return userlevel < resetgamelevel || !Injected<IConfigService>()->IsPublish();
}

void TipsPopupAccountResetView::GoToBind() {
  CloseView();
  OpenView("SettingView");
}

void TipsPopupAccountResetView::Reset() {
  // Checked again on the press, not left to the grey button. The text names the highest level
  // allowed, 9 for a limit of 10.
  if (!MayReset()) return Tip::T(Game::Localize("txt_resetgame_tips", resetgamelevel - 1));
  CloseView();
  NetManager::Post(protos::ReSetAccount_C{}, {kNoOwner, &StartAfresh});
}

}  // namespace thornvale
