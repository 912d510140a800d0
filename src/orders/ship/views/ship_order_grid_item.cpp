/*
 * Draws one cell of the ship's track and hangs a reward tip on it. The first call goes through the
 * coroutine, which draws the cell in its final look and a frame later lets AttachTip add the tip
 * if there are rewards. Later calls use the other Refresh with isInitialize false; it redraws a
 * cell only while the state it holds is UnCompleteState, and plays the fill when the cell has
 * become loaded.
 */
#include "orders/ship/views/ship_order_grid_item.h"

#include "core/event_system.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "orders/ship/ship_order_data_module.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "util/sprite_loading.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr float kFillSeconds = 0.3f;
constexpr const char* kTipTitle = "ui_levelup_Reward2";

}  // namespace

// Box 1 gets the A icon, box 2 the B icon and boxes 3 to 5 the C icon; any other number, such as
// the 0 of a cell without a box, falls back to A.
const char* ShipOrderView_GridItemScript::GetIconPath(int boxIndex) {
  switch (boxIndex) {
    case 2:
      return "icon_sailing_01_B";
    case 3:
    case 4:
    case 5:
      return "icon_sailing_01_C";
    default:
      return "icon_sailing_01_A";
  }
}

void ShipOrderView_GridItemScript::FindNodes() {
  bg_button = Find<Image>("bg_button");
  completeImage = Find<Image>("completeImage");
  cancelImage = Find("cancelImage");
  rewardBg = Find("rewardBg");
  rewardIcon = Find<Image>("rewardIcon");
}

Task<> ShipOrderView_GridItemScript::Refresh(int boxIndex, bool isShowTip,
                                             Ref<BigOrder_GridData> data, Callback<> action) {
  Refresh(boxIndex, data, true);
  co_await NextFrame();
  if (!_gridData || _gridData->rewardList.empty()) co_return;
  AttachTip(isShowTip, std::move(action));
}

void ShipOrderView_GridItemScript::AttachTip(bool isShowTip, Callback<> action) {
  std::vector<AssetsEntry> rewards;
  for (const auto& reward : _gridData->rewardList)
    rewards.push_back({static_cast<AssetsType>(reward.dataType), reward.dataid, reward.rewardNum});
  // Copies of onClose share this one action, and it is emptied after its run, so closing the tip
  // again does not run it twice. Without isShowTip it never runs.
  const auto pending = std::make_shared<Callback<>>(std::move(action));
  Callback<> onClose{this, [isShowTip, pending] {
                       if (!isShowTip || !*pending) return;
                       (*pending)();
                       *pending = {};
                     }};
  Callback<> onOpen{kNoOwner, [] { Game::Event().Dispatch(LocalMessageType::RefreshShipTips); }};
  TipControlExtension::TipBox(GetNode(), TipDirection::Up, kTipTitle, rewards, TipTrigger::Click,
                              onClose, onOpen, TipBg::TipBg1);
  if (!isShowTip) return;
  if (const auto tip = Get<TipControl>()) tip->FunClick();
}

void ShipOrderView_GridItemScript::Refresh(int boxIndex, Ref<BigOrder_GridData> data,
                                           bool isInitialize) {
  if (!bg_button) FindNodes();
  _boxIndex = boxIndex;
  // Loaded and dropped cells keep their look while the view is open.
  if (!isInitialize && _gridData && _gridData->gridstate != BigOrder_GridState::UnCompleteState)
    return;
  _gridData = std::move(data);
  const bool dropped = _gridData->gridstate == BigOrder_GridState::CancelState;
  SetGray(bg_button, dropped);
  // With a completed index of 3, cell 3 stays white and cell 4 takes OutRangeColor; a dropped cell
  // is grayed and never tinted.
  const bool beyond =
      !dropped && _gridData->index > Injected<ShipOrderDataModule>()->GetMaxCompletedIndex();
  bg_button->color = beyond ? OutRangeColor : Color(1, 1, 1, 1);
  cancelImage->SetActive(dropped);
  rewardBg->SetActive(_gridData->HasBoxGift());
  if (_gridData->HasBoxGift()) LoadSpriteChangedRect(rewardIcon, GetIconPath(_boxIndex));
  const bool loaded = _gridData->gridstate == BigOrder_GridState::CompleteState;
  if (isInitialize) {
    completeImage->GetNode()->SetActive(loaded);
    completeImage->SetFillAmount(1);
    return;
  }
  if (!loaded) return;
  completeImage->GetNode()->SetActive(true);
  completeImage->SetFillAmount(0);
  // The tween outlives this call, so it keeps its own handle and tests it in case the image is
  // gone.
  const Handle<Image> fill = completeImage;
  TweenValue(0.0f, 1.0f, kFillSeconds, {this, [fill](float amount) {
                                          if (fill) fill->SetFillAmount(amount);
                                        }});
}

}  // namespace thornvale
