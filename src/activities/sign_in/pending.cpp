/*
 * Gives the sign-in module neutral answers: Popup does nothing, both queries say false, and
 * registration goes through AddNeutral.
 */
#include "activities/sign_in/sign_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void SignDataModule::Popup() {}

void RegisterPendingSignIn(ClassRegistry& registry) { registry.AddNeutral<SignDataModule>(); }

bool SignDataModule::IsOpen(int) const { return false; }
bool SignDataModule::HasGetRewardGold() const { return false; }

}  // namespace thornvale
