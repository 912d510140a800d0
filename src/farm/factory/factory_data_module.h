#pragma once

#include <string>
#include <vector>
#include "buildings/tips/red_tip_data.h"
#include "core/prelude.h"
#include "farm/factory/factory_build_data.h"
#include "protos/fwd.h"

namespace thornvale {

class IFactoryDataModule {
 public:
  virtual ~IFactoryDataModule() = default;

  virtual void ClearWhenSwitchInstance() = 0;
  virtual std::vector<Ref<protos::FactoryBuildingNewData>> ToDataCacheProvider() const = 0;
  virtual Ref<FactoryBuildData> GetFactoryBuildDataById(const std::string& sid) const = 0;
  // The first building that makes the item; null when none does.
  virtual Ref<Build_buliding> GetBuildCidByItemid(int itemId) = 0;
  // The slots that produce or are done, last first.
  virtual std::vector<RedTipFactoryData> GetFullStateIdBySid(const std::string& sid) = 0;
  // The slots that produce.
  virtual std::vector<Ref<FactoryFieldData>> GetProductList(const std::string& sid) const = 0;
  // The factory is unknown, or all its slots are open and empty.
  virtual bool isMarkTip(const std::string& sid) const = 0;
  virtual Ref<FactoryBuildData> UpdateState(const Ref<protos::FactoryBuildingNewData>& info,
                                            bool isFullRefresh) = 0;
};

// What the factories are making.
class FactoryDataModuleImpl {
 public:
  // The item that the factory view selects when it opens; 0 for none.
  static int& itemId();
};

}  // namespace thornvale
