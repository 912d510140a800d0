/*
 * Registers the sign-in data module and both calendar views with the class registry.
 */
#include "activities/sign_in/sign_data_module.h"
#include "activities/sign_in/views/sign_calendar_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterSignIn(ClassRegistry& registry) {
  registry.Add<SignDataModule>();
  registry.Add<SignView>();
  registry.Add<SignTyroView>();
}

}  // namespace thornvale
