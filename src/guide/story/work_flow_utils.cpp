/*
 * Turns a building id into cell positions, taken from the beach items for a beach id and from the
 * current world for other ids. Both lookups ask BuildingIdIsBeach first and pass on the beach id
 * it cuts out.
 */
#include "guide/work_flow_utils.h"

#include <string>

#include "engine/base/parse.h"
#include "world/beach/beach_data_module.h"
#include "world/world.h"

namespace thornvale {

bool WorkFlowUtils::BuildingIdIsBeach(int buildingId, int& beachId) {
  beachId = 0;
  const std::string text = std::to_string(buildingId);
  const std::string flag = std::to_string(BeachFlag);
  // The test is on decimal digits: were the flag 99, 9912 would give beach id 12, while 99 alone
  // has nothing after the flag and is no beach id.
  if (text.size() <= flag.size() || !text.starts_with(flag)) return false;
  beachId = engine::TryParseInt(text.substr(flag.size())).value_or(0);
  return true;
}

Vec3i WorkFlowUtils::GetCellPosByBuildingId(int buildID) {
  if (int beachId = 0; BuildingIdIsBeach(buildID, beachId))
    return Injected<IBeachDataModule>()->GetRandomItem(beachId);
  const Handle<World> world = World::Current();
  // Without a world the result is the zero vector, which a caller cannot tell from a real cell at
  // zero.
  return world ? world->GetCellPosByBuildingId(buildID) : Vec3i(0);
}

std::vector<Vec3i> WorkFlowUtils::GetAllCellPosByBuildingId(int buildID) {
  if (int beachId = 0; BuildingIdIsBeach(buildID, beachId))
    return Injected<IBeachDataModule>()->GetAllItemCellPos(beachId);
  const Handle<World> world = World::Current();
  if (!world) return {};
  const World::Cells cells = world->GetAllCellPosByBuildingId(buildID, false);
  return {cells.begin(), cells.end()};
}

}  // namespace thornvale
