#pragma once

namespace thornvale {

// Which island the player is on.
class IInstanceDataModule {
 public:
  virtual ~IInstanceDataModule() = default;

  virtual int InstanceId() const = 0;

  bool IsLoadingMap = false;
};

}  // namespace thornvale
