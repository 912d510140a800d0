/*
 * Registers the account, support and legal popups with the class registry, each by its type.
 */
#include "account/about/about_views.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterAbout(ClassRegistry& registry) {
  registry.Add<AboutGameView>();
  registry.Add<AccountDeletionView>();
  registry.Add<OfficeSupport>();
  registry.Add<AgreementView>();
  registry.Add<PrivacyView>();
}

}  // namespace thornvale
