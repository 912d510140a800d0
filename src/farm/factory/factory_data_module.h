#pragma once

#include <vector>
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class IFactoryDataModule {
 public:
  virtual ~IFactoryDataModule() = default;

  virtual void ClearWhenSwitchInstance() = 0;
  virtual std::vector<Ref<protos::FactoryBuildingNewData>> ToDataCacheProvider() const = 0;
};

// What the factories are making.
class FactoryDataModuleImpl {
 public:
  // The item that the factory view selects when it opens; 0 for none.
  static int& itemId();
};

}  // namespace thornvale
