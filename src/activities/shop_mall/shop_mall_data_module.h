#pragma once

#include <optional>

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// The arguments of "ShopMallView".
namespace ShopMallPage {
inline constexpr int kEnergy = 1;
inline constexpr int kCoins = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kEnergyOffer = 9;
}  // namespace ShopMallPage

// What a feature lacked when the player gave up on it, for the shop to offer.
enum class NewPresentType { Produce = 1, Repaire = 1, ShipOrder = 2 };
struct PresentNeedItems {
  NewPresentType type = NewPresentType::ShipOrder;
  OrderedMap<int, int> items;  // By item id, the count missing.
};

// The shop.
class IShopMallDataModule {
 public:
  virtual ~IShopMallDataModule() = default;

  // Opens the offer that a building of that kind sells.
  virtual void OpenInstanceGiftByClick(int buildingCid, int source) = 0;
  virtual void OpenNewPresentGift(const PresentNeedItems& needs) = 0;
  // Marks an island's gift bought.
  virtual void SaveInstanceGiftParamsByGiftId(int giftId) = 0;
  // Whether the player's island sells a gift for repairing a building of that kind.
  virtual bool HasInstanceGiftByRepairBuilding(int buildingCid) const = 0;
  // The offer of that gift as the player last saw it on this island, if ever.
  virtual std::optional<InstanceGiftParams> GetInstanceGiftParamsByBuildCid(
      int buildingCid) const = 0;
  virtual void SaveInstanceGiftParam(const InstanceGiftParams& params) = 0;
};

}  // namespace thornvale
