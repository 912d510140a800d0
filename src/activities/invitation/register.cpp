#include "activities/invitation/invitation_data_module.h"
#include "activities/invitation/views/invitation_pop_view.h"
#include "activities/invitation/views/invitation_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterInvitation(ClassRegistry& registry) {
  registry.Add<InvitaionDataModule, InvitationDataImpl>();
  registry.Add<LevelGiftDataModule, LevelGiftDataImpl>();
  registry.Add<InvitationView>();
  registry.Add<InvitationPopView>();
}

}  // namespace thornvale
