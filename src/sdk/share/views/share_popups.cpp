/*
 * Two popups around a share: one asks before a fixed picture is given up, the other shows what was
 * paid. Both look up the share's row by id and leave the icon and count to ShowShareReward.
 */
#include "sdk/share/views/share_popups.h"

#include "sdk/share/share_config.h"
#include "sdk/share/views/game_feed.h"
#include "tables/ShareConfig.h"
#include "ui/view_kit.h"

namespace thornvale {

void GameFeedTips::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("ConfirmBtn", {this, [this] { CloseView(); }});
  OnClick("CancelBtn", {this, &GameFeedTips::GiveUp});
  _rewardroot = Find("Root");
  _reward = Find<Image>("Reward");
  _num = Find<Text>("Num");
}

void GameFeedTips::onOpen(const Payload& arg) {
  _gf = arg.As<GameFeed>();
  const auto row = _gf ? ShareConfig_Data::Get(_gf->ShareId()) : nullptr;
  // The reward block is hidden when the payload is no GameFeed, its id has no row, or the row pays
  // no currency.
  SelfSetActive(_rewardroot, row && ShowShareReward(*row, _reward, _num));
}

void GameFeedTips::GiveUp() {
  // Giving up closes the picture's view by name, then this one; the other two buttons close only
  // the question.
  BaseUIView::CloseView("GameFeed");
  CloseView();
}

void GameFeedReward::InitUI() {
  OnClick("confirmBtn", {this, &GameFeedReward::onCloseBtnClicked});
  _single = Find("Single");
  _txtTitle = Find<Text>("TxtTitle");
  _txtBtn = Find<Text>("TxtBtn");
  _reward = Find<Image>("Reward");
  _num = Find<Text>("Num");
}

void GameFeedReward::onOpen(const Payload& arg) {
  if (const auto row = ShareConfig_Data::Get(arg.GetOr<int>(kSnapshotShare))) {
    SelfSetActive(_single, ShowShareReward(*row, _reward, _num));
  }
  _txtTitle->SetText(Game::Localize("ui_getgoods"));
  _txtBtn->SetText(Game::Localize("btn_collect"));
}

void GameFeedReward::onCloseBtnClicked() {
  CloseView();
  DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string());
}

}  // namespace thornvale
