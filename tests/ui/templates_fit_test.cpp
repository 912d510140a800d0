#include <gmock/gmock.h>

#include "core/game.h"
#include "engine/widgets/layout_check.h"
#include "services/resources/resources_service.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using TemplatesFitTest = UiTest;

// Templates whose rows are packed close to their room: each member of a group stays
// inside it as the template stands, before code fills it.
TEST_F(TemplatesFitTest, EveryMemberStaysInsideItsGroup) {
  for (const char* path :
       {"Prefab/UI/Rebate/RebateView", "Prefab/UI/RoleList/BuyWarriorInTeamView",
        "Prefab/UI/RankingCenterView", "Prefab/UI/Prosperity/ShipRankViewPros",
        "Prefab/UI/ActHomeLike/ActHomeLikeInstruction",
        "Prefab/UI/ActPlantHarvest/ActPlantHarvestInstruction",
        "Prefab/UI/ActProduce/ActProduceInstruction",
        "Prefab/UI/IntegralActivityView/IntegralActivityItem",
        "Prefab/UI/OtherFarmBuilding/OtherFarmTop", "Prefab/UI/Account/AccountInfoView"}) {
    const Handle<Node> shown =
        Injected<IResourcesService>()->SpawnAsset(path, Game::UI()->PopupNode());
    Frames();
    EXPECT_THAT(FindLayoutFaults(shown), testing::IsEmpty()) << path;
    shown->Destroy();
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace thornvale
