/*
 * Hands the come-back gift's data module and its view to the registry under their own types.
 */
#include "activities/come_back/leave_return_reward_data_module.h"
#include "activities/come_back/views/leave_return_reward_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterComeBack(ClassRegistry& registry) {
  registry.Add<LeaveReturnRewardDataModule>();
  registry.Add<LeaveReturnRewardView>();
}

}  // namespace thornvale
