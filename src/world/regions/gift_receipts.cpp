/*
 * Tells whether a gift building can still give: its row must name a blind box or a reward, and its
 * receipts must be fewer than Count.
 */
#include "world/regions/gift_receipts.h"

#include "buildings/building_data_module.h"
#include "buildings/gift_building_data.h"
#include "core/container.h"
#include "protos/building.h"
#include "tables/BuildingGift.h"

namespace thornvale {

bool HasGiftsLeft(const std::string& sid) {
  const auto gift = Injected<IBuildingDataModule>()->GetGiftBuildDataBySid(sid);
  if (!gift) return false;
  const BuildingGift_MainCity& row = *gift->localGiftBuildInfo;
  // With a Count of 3, two receipts still give true and three give false.
  return (!row.BlindBoxID.empty() || !row.Reward.empty()) &&
         gift->protoBuildInfo->receiveCount < row.Count;
}

}  // namespace thornvale
