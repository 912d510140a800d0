#pragma once

#include <string>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/invitation/invitation_data_impl.h"
#include "core/system_data_module.h"

namespace thornvale {

struct EventObject;

// The invitation record of the logged-in player, from the login data: it offers its rewards and
// its stage box after the login, and claims them.
template <class Interface>
class InvitationRecordModule : public SystemDataModule,
                               public Interface,
                               public IEnterGamePopupDataImpl,
                               public IEnterGamePopupParamImpl {
 public:
  void subscribeEvents(EventSystem& events) override;

  void SetDeepLink(const std::string& link) override;
  std::string GetInviteId() const override;
  bool IsUnlock() const override;
  void RequestStageAward() override;
  void SetInvitationData(Ref<protos::InviteRewardDataBean> data) override;
  Ref<protos::InviteRewardDataBean> GetInvitaionData() const override {
    return mInviteRewardDataBean;
  }
  void RequestAward(int awardType) override;

  // The row's `data_param` 1 is the stage box, any other the rewards.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

 private:
  void OnStageAward(const EventObject& event);
  void OnAward(const EventObject& event);

  Ref<protos::InviteRewardDataBean> mInviteRewardDataBean;
};

class InvitaionDataModule final : public InvitationRecordModule<InvitationDataImpl> {};

// Built like the invitation's module, but nothing resolves it, so its record stays absent.
class LevelGiftDataModule final : public InvitationRecordModule<LevelGiftDataImpl> {};

}  // namespace thornvale
