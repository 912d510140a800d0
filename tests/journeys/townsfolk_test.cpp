/*
 * Enters an island with the townsfolk switched on and checks who they are, where they start and
 * where their walk ends. The elf controller lists their serial ids, the entity service turns each
 * into an entity, and the NPCAI_Common on its node leads to the walker that moves.
 */
#include <set>

#include "characters/farm_elf_ai_controller.h"
#include "characters/townsfolk/npc_ai.h"
#include "config/cfg_util.h"
#include "core/game_app.h"
#include "engine/scene/node.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/CharacterStatic.h"
#include "tests/support/journey.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

class TownsfolkJourney : public Journey {
 protected:
  static std::vector<Handle<NPCAI_Common>> Townsfolk() {
    std::vector<Handle<NPCAI_Common>> shells;
    for (const int serialId : FarmElfAIController::Instance().Townsfolk()) {
      const Handle<Entity> entity = GameApp::Resolve<IEntityService>()->GetEntity(serialId);
      if (entity) shells.push_back(entity->GetNode()->Get<NPCAI_Common>());
    }
    return shells;
  }
  static Vec3i CellOf(const Handle<NPCAI_Common>& one) {
    return WorldUtil::WorldPos2CellPos(one->FarmAi()->GetPosition());
  }
};

TEST_F(TownsfolkJourney, TheTownsfolkWalkAShortWayFromTheirStartCellsAndStand) {
  player.settings = "[island]\ntownsfolk = true\n";
  player.EnterIsland();
  const auto townsfolk = Townsfolk();
  std::set<int> rows;
  for (const auto& one : townsfolk) {
    ASSERT_TRUE(one && one->FarmAi());
    rows.insert(one->Config()->ID);
    EXPECT_EQ(one->originalPos, CfgUtil::Str2V3Int(one->Config()->InitPos));
    EXPECT_EQ(one->Sid(), 0) << "nobody owns a townsperson";
  }
  // This also proves that somebody was found: with an empty list the loop above would have checked
  // nothing.
  EXPECT_EQ(rows, (std::set<int>{18030, 18031}));
  player.Wait(0.5);
  player.Shot("townsfolk on the road");
  for (const auto& one : townsfolk) {
    const Handle<NPC_AI> walker = one->FarmAi();
    // The walk's data begins with the start cell and ends with the cell where the walker must
    // stand once it stops moving.
    EXPECT_EQ(walker->AutoWalkData().front(), one->originalPos);
    player.WaitUntil("the walk ends", [&walker] { return !walker->IsStartMove(); }, 10);
    EXPECT_EQ(CellOf(one), walker->AutoWalkData().back());
  }
}

}  // namespace
}  // namespace thornvale
