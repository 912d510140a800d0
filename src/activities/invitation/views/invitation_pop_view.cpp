/*
 * Shows the invitation rewards waiting in the player's record and claims them with one button.
 * Opening picks one group of rewards and keeps its type, the button sends that type through
 * `InvitationDataImpl`, and the reply drops the rewards and closes the popup. Closing asks for the
 * next enter-game popup.
 */
#include "activities/invitation/views/invitation_pop_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/invitation/invitation_data_impl.h"
#include "core/log.h"
#include "net/net_response_package.h"
#include "protos/invite.h"
#include "protos/login_data.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kCells[] = "awardContent_1";

// A discount buff is counted in minutes: 30 becomes "30 Min", while 30 of another reward stays
// "30".
std::string CountText(const RewardTemplate& reward) {
  return Format(reward.rewardType == RewardDataType::DiscountBuff ? "{0} Min" : "{0}",
                reward.rewardCount);
}

}  // namespace

void InvitationPopView::InitUI() {
  // `mAwardType` is read at the click, so the request names the group that `onOpen` chose.
  OnClick("confirmBtn",
          {this, [this] { Injected<InvitationDataImpl>()->RequestAward(mAwardType); }});
}

void InvitationPopView::onOpen(const Payload&) {
  ClearItem();
  const auto record = Injected<InvitationDataImpl>()->GetInvitaionData();
  if (!record) return;
  const Handle<Text> desc = Find<Text>("Desc");
  if (!record->inviteAssets.empty()) {
    FillRewards(record->inviteAssets);
    desc->SetText(Game::Localize("FaceBook_Share_4") + std::to_string(record->inviteCnt));
    mAwardType = static_cast<int>(InviteAward::Inviter);
  } else if (!record->invitedAssets.empty()) {
    FillRewards(record->invitedAssets);
    desc->SetText(Game::Localize("FaceBook_Share_8"));
    mAwardType = static_cast<int>(InviteAward::Invitee);
  }
}

void InvitationPopView::FillRewards(const std::vector<Ref<protos::Assets>>& rewards) {
  const Handle<Node> cells = GetDict(kCells);
  const auto add = [&](const RewardTemplate& reward) {
    AddItem<RewardItem>(RewardItem::kPath, cells, true)->SetItemDate(reward, CountText(reward));
  };
  for (const auto& asset : rewards) {
    const RewardTemplate reward(*asset);
    // A reward that is shown opened gives a cell for each thing in its box in place of one cell
    // for the box.
    if (!IsShownOpened(reward)) {
      add(reward);
      continue;
    }
    for (const RewardTemplate& content : BoxContents(reward)) add(content);
  }
}

void InvitationPopView::subscribeEvents(EventSystem&) {
  BindEvent(protos::InviteRewardGet_C::kId, {this, &InvitationPopView::OnAward});
}

void InvitationPopView::OnAward(const EventObject& event) {
  if (event.m_eventData.Is<NetResponsePackage>()) {
    const auto& package = event.Data<NetResponsePackage>();
    // After an error the popup stays open, so the button can send the claim again.
    if (package.HasError()) return;
    const auto reply = package.GetData<protos::InviteRewardGet_S>();
    if (reply && !reply->assets.empty()) {
      DropHelper::Drop(
          DropSetting(reply->assets),
          {kNoOwner, [] { Log::Warning("InvitationPopView DropHelper RewardModule finished"); }});
    }
  }
  CloseView();
}

void InvitationPopView::onClose() {
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
