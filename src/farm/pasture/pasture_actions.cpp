/*
 * Helpers shared by the pasture's view, cells and prediction: a room check before collecting, a
 * request builder, the experience sum and the flying drops. They keep no state of their own and
 * read the item rows afresh at each call. CollectedExperience serves both the prediction and the
 * local drop, so the two amounts agree.
 */
#include "farm/pasture/pasture_actions.h"

#include <cmath>

#include "core/game.h"
#include "core/log.h"
#include "farm/warehouse/warehouse_space.h"
#include "protos/flower.h"
#include "tables/BuildUpdate.h"
#include "tables/Farm.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"

namespace thornvale {

void CloseFeedCowView() { Game::UI()->CloseView(kFeedCowView); }

bool ProductLacksRoom(const Ref<Farm_FarmData>& farm) {
  // Without the rows nothing says the product takes room: the collect goes, and the server judges.
  if (!farm) {
    Log::Warning("ProductLacksRoom: the pasture has no Farm_FarmData row");
    return false;
  }
  const Ref<Item_items> product = Item_items::Get(farm->ProductGoodId);
  if (!product) {
    Log::Warning("ProductLacksRoom: the product {0} of the pasture {1} has no Item_items row",
                 farm->ProductGoodId, farm->FarmId);
    return false;
  }
  // The warehouse is asked only about a product whose isWareHouseCount is 1; any other product
  // passes without a message to the player.
  return product->isWareHouseCount == 1 && WareHouseSpace::WareHouseIsFull(&CloseFeedCowView);
}

// Leaves the assets and times unset: callers add the assets, and the prediction writes the times.
protos::FlowerBuildingNewUpdateData_C FieldRequest(const std::string& sid, int gridIndex,
                                                   CowBehaver behaver) {
  protos::FlowerBuildingNewUpdateData_C request;
  request.buildingSid = sid;
  request.gridIndex = gridIndex;
  request.behaver = static_cast<int>(behaver);
  return request;
}

int CollectedExperience(const Farm_FarmData& farm, const BuildUpdate_data* level) {
  const Ref<Item_items> product = Item_items::Get(farm.ProductGoodId);
  if (!product) return 0;
  const float share = 1 + (level ? level->ExtraExp : 0);
  // Rounding comes before the multiplication: exp 3 with ExtraExp 0.5 gives 4.5, so 5 each and 10
  // for two products, where rounding the total would give 9.
  return static_cast<int>(std::ceil(share * product->exp)) * farm.ProductGoodNum;
}

void DropPastureAssets(const std::vector<Ref<protos::Assets>>& assets, Vec2 origin) {
  for (const auto& asset : assets) {
    const auto type = static_cast<AssetsType>(asset->AssetsType);
    if (type != AssetsType::Currency && type != AssetsType::Item) continue;
    DropHelper::Drop(DropSetting(type, asset->AssetsCid, asset->AssetsNum).From(origin));
  }
}

}  // namespace thornvale
