/*
 * Wires the buttons of the two update prompts and fills in the reward of the one that can be put
 * off. Confirm leads to the store in both, while Later closes the prompt and lets the enter-game
 * popups go on.
 */
#include "activities/update/update_views.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/update/update_tip_data_module.h"
#include "core/config_service.h"
#include "core/game_app.h"
#include "sdk/sdk_service_impl.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {

void TipsMandatoryUpdateView::InitUI() {
  OnClick("ConfirmBtn", {this, [this] {
                           cb();
                           SDKServiceImpl::JumpMarketShop();
                         }});
}

void TipsMandatoryUpdateView_1::InitUI() {
  TipsMandatoryUpdateView::InitUI();
  OnClick("LaterBtn", {this, &TipsMandatoryUpdateView_1::Later});
}

void TipsMandatoryUpdateView_1::onOpen(const Payload&) {
  const std::vector<AssetsEntry> rewards =
      CoverToMultassetsT(GameApp::Resolve<IConfigService>()->GetUpdateReward());
  Find("LeftDown")->SetActive(!rewards.empty());
  // There are two slots, filled in order, so a third reward would not be shown. A reward that is
  // neither currency nor item keeps its count but gets no icon.
  for (size_t i = 0; i < 2; ++i) {
    const Handle<Node> icon = Find(Format("icon{0}", i + 1));
    const bool isThere = i < rewards.size();
    const bool hasIcon =
        isThere && (rewards[i].type == AssetsType::Currency || rewards[i].type == AssetsType::Item);
    icon->SetActive(hasIcon);
    if (hasIcon) LoadSprite(icon->Get<Image>(), rewards[i].type, rewards[i].id);
    Find<Text>(Format("content{0}", i + 1))
        ->SetText(isThere ? std::to_string(rewards[i].count) : "");
  }
}

void TipsMandatoryUpdateView_1::Later() {
  cb();
  CloseView();
  // Comes before PopupNext: once this is set, IsNeedUpdate answers false and no longer holds the
  // popups back.
  GameApp::Resolve<UpdateTipDataModule>()->CloseUpdateTip();
  if (const auto popups = GameApp::Resolve<IEnterGamePopupImpl>()) popups->PopupNext();
}

}  // namespace thornvale
