/*
 * Adds the online reward module to the registry together with its interface, and then the icon.
 */
#include "activities/online_reward/online_reward_data_module.h"
#include "activities/online_reward/views/online_reward_icon.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterOnlineReward(ClassRegistry& registry) {
  registry.Add<OnLineRewardDataModule, IOnlineRewardImp>();
  registry.Add<OnlineRewardIcon>();
}

}  // namespace thornvale
