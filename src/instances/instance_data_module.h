#pragma once

namespace thornvale {

// Which island the player is on.
class IInstanceDataModule {
 public:
  virtual ~IInstanceDataModule() = default;

  virtual int InstanceId() const = 0;
  // Rebuilds what is derived from the instance tables, after the A/B version has changed.
  virtual void ReloadConfigData() = 0;

  bool IsLoadingMap = false;
  bool IsSwitching = false;  // On the way from one island to another.
};

}  // namespace thornvale
