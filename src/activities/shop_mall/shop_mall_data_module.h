#pragma once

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
};

}  // namespace thornvale
