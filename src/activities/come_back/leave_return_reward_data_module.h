#pragma once

#include "activities/enter_game/enter_game_popup.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The gift for a player who has been away, from the login data until it is claimed.
class LeaveReturnRewardDataModule : public SystemDataModule,
                                    public IEnterGamePopupDataImpl,
                                    public IEnterGamePopupParamImpl {
 public:
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;
  // Pays it out on the HUD and tells the server, once.
  void Claim();

  Ref<protos::ReturnGiftDataBean> returnGiftData;
};

}  // namespace thornvale
