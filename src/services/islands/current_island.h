#pragma once

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// Which island the player is on: what the foundation asks of the instance module, which
// src/instances implements with the rest of IInstanceDataModule and registers under both.
class ICurrentIsland {
 public:
  virtual ~ICurrentIsland() = default;

  // 0 and null before the login.
  virtual int InstanceId() const = 0;
  virtual Ref<Instance_Data> InstanceData() const = 0;
  // Whether the player is on the home island. Throws before the login.
  bool ExistMajorCity() const {
    return GetInstanceType(InstanceId()) == CConst::InstanceType::MajorCity;
  }
  bool isStoryDuplicate() const { return InstanceId() == CConst::MapVersion::StoryDuplicate; }
  // Throws for an id without a row.
  virtual CConst::InstanceType GetInstanceType(int instanceId) const = 0;
  // Rebuilds what is derived from the instance tables, after the A/B version has changed.
  virtual void ReloadConfigData() = 0;

  bool IsLoadingMap = false;
  bool IsSwitching = false;  // On the way from one island to another.
};

}  // namespace thornvale
