// The pet boxes that the farm dog digs up on the home island.
#include "sandbox/characters_pet_boxes.h"

#include <algorithm>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "tables/PetBox.h"

namespace sandbox {

// Returns false only while nothing has changed, so the caller can still treat the order as
// something else. Once the cid is known to be a pet box, a failed check refuses the request
// instead.
bool PlacePetBox(Player& player, const std::string& order,
                 protos::ReplaceOrnamentBuilding_S& reply) {
  const std::vector<std::string> parts = engine::Split(order, '_');
  if (parts.size() != 4) return false;
  const int cid = engine::ParseInt(parts[2]);
  const auto& boxes = player.Rows<thornvale::PetBox_Sheet1>();
  if (std::ranges::none_of(boxes, [cid](const auto& row) { return row->BoxID == cid; }))
    return false;
  // This comes after the lookup so that orders for other buildings are not refused on other
  // islands.
  Require(Profile(player).instanceId == kHomeIsland, kBadRequest,
          "the dog digs on the home island");
  const int x = engine::ParseInt(parts[0]);
  const int y = engine::ParseInt(parts[1]);
  const int turn = engine::ParseInt(parts[3]);
  // The ground is checked before the building is added, so a refusal leaves no box behind.
  RequireFreeGroundToBuildOn(player, cid, x, y, turn > 0);
  const Building building = AddBuilding(player, cid, x, y);
  ReportBuilding(player, building);
  // The reply repeats the placement with the sid that the new building was given.
  const auto& placed = reply.buildingInfos.emplace_back(MakeRef<protos::batchBuildInfo>());
  placed->sid = building->sid;
  placed->cid = cid;
  placed->x = x;
  placed->y = y;
  placed->isTurn = turn;
  return true;
}

}  // namespace sandbox
