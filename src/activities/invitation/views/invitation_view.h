#pragma once

#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
}

namespace thornvale {

class InvitationDataImpl;

// The invitation page: friends who joined toward the stage box, a look at its reward, the share
// of the invite link, and the box's claim once enough have joined.
class InvitationView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  void Refresh();
  void ShowBoxReward(const protos::InviteRewardDataBean& record);
  void Invitation();
  void ClaimBox();
  void ShowTip(float seconds);
  void PlayBoxReady();
  void OnStageAward(const EventObject& event);

  Handle<Animator> mGiftAni;
  Handle<Node> mTipCommon;
  bool mIsShowBoxAni = false;
  bool mAniShowing = false;
  // A box claim waits for its reply.
  bool _claiming = false;
};

}  // namespace thornvale
