#pragma once

#include <vector>

#include "core/singleton.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

using ShopMallRows = std::vector<Ref<ShopMall_Data>>;

// The offers of the shop.
class ShopMallCfg : public Singleton<ShopMallCfg> {
 public:
  ShopMallRows GetByPageType(int shopType, int pageType) const;
};

// Walks the chains of offers.
class ShopMallNetHelper {
 public:
  // Which of a slot's rows the shop shows.
  static Ref<ShopMall_Data> filterItemToShow(const ShopMallRows& rows);
  // The row whose NextId names this one.
  static Ref<ShopMall_Data> PrevCfg(const Ref<ShopMall_Data>& row);
  // Asks the server again for the player's purchases of the shop.
  static void Refesh();
};

// One offer, with the player's purchases of it.
struct ShopMallCardModel {
  explicit ShopMallCardModel(int cid);

  Ref<ShopMall_Data> cfgData;
  Ref<protos::ShopMall> serveData;  // None before the first.
};

}  // namespace thornvale
