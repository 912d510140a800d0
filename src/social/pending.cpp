#include "core/class_registry.h"
#include "engine/scene/node.h"
#include "social/other_build_farm_data_module.h"
#include "social/other_farm_icon.h"
#include "social/other_farm_jump_button.h"
#include "social/visit_data.h"

namespace thornvale {
namespace {

// Visits are closed, so nobody's island can be visited.
struct NoVisits : RefCounted, IOtherBuildFarmDataModule {
  Task<bool> CheckInBlack(int64_t) override { co_return true; }
};

}  // namespace

Ref<UserData> VisitedUser() { return nullptr; }

// Visits stay locked, so the message button stays hidden.
void OtherFarmIcon::SetData(int, int) { GetNode()->SetActive(false); }

// Visits stay locked, so the visit button stays hidden.
void OtherFarmJumpButton::SetUID(int, int64_t, const std::string&, int) {
  GetNode()->SetActive(false);
}

void RegisterPendingSocial(ClassRegistry& registry) {
  registry.AddNeutral<NoVisits, IOtherBuildFarmDataModule>();
  registry.Add<OtherFarmJumpButton>();
}

}  // namespace thornvale
