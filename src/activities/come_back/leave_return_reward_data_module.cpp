#include "activities/come_back/leave_return_reward_data_module.h"

#include "net/net_manager.h"
#include "protos/gift.h"
#include "protos/login_data.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {

bool LeaveReturnRewardDataModule::IsPopup(const Ref<EnterGame_Popup>&) {
  return static_cast<bool>(returnGiftData);
}

Payload LeaveReturnRewardDataModule::GetPopupParam(const Ref<EnterGame_Popup>&) {
  return returnGiftData;
}

// The gift is forgotten once claimed, so that a later login in the same run, which brings no new
// gift, neither offers nor flies it again.
void LeaveReturnRewardDataModule::Claim() {
  const auto gift = std::exchange(returnGiftData, nullptr);
  if (!gift) return;
  // The goods fly before the server grants them.
  DropSetting drop(gift->assets);
  drop.IsDisplayPriorityThanLogic = true;
  DropHelper::Drop(drop.From({0, 0}), {});
  NetManager::Post(protos::LeaveReturnGiftGet_C{});
}

}  // namespace thornvale
