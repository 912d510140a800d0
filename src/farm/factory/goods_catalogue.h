#pragma once

#include "core/prelude.h"

namespace thornvale {

struct Goods_goods;

// The recipes of the factories.
class PlantDataModule {
 public:
  static std::vector<Ref<Goods_goods>> GetCanMakeGoodesListByBuildId(int id);
};

}  // namespace thornvale
