#pragma once

namespace thornvale {

// The arguments of "ShopMallView".
namespace ShopMallPage {
inline constexpr int kEnergy = 1;
inline constexpr int kCoins = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kEnergyOffer = 9;
}  // namespace ShopMallPage

// The shop.
class IShopMallDataModule {
 public:
  virtual ~IShopMallDataModule() = default;

  // Opens the offer that a building of that kind sells.
  virtual void OpenInstanceGiftByClick(int buildingCid, int source) = 0;
};

}  // namespace thornvale
