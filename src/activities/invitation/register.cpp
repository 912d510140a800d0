/*
 * Makes the invitation's modules and views known to the class registry, and adds the invitation
 * page as one way out of an energy shortage, offered until the player has shared the link once.
 */
#include "activities/invitation/invitation_data_module.h"
#include "activities/invitation/views/invitation_pop_view.h"
#include "activities/invitation/views/invitation_view.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/text.h"
#include "player/user_data_module.h"
#include "ui/common/shortage_offers.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The key has to stay the same as `kSharedKey` in the invitation view, which saves 1 under it
// after a share.
bool HasUsedInvitation() {
  const int64_t uid = Injected<IUserDataModule>()->UiD;
  return Game::Storage()->UserLoad<int>(Format("{0}InvitationViewClickInvitationFun", uid)) >= 1;
}

}  // namespace

void RegisterInvitation(ClassRegistry& registry) {
  registry.Add<InvitaionDataModule, InvitationDataImpl>();
  registry.Add<LevelGiftDataModule, LevelGiftDataImpl>();
  registry.Add<InvitationView>();
  registry.Add<InvitationPopView>();

  ShortageOffers::Instance().AddWay(
      CurrencyType::Vi, EnergyWayRank::kInvitation, [] { return !HasUsedInvitation(); },
      [] { OpenView("InvitationView"); });
}

}  // namespace thornvale
