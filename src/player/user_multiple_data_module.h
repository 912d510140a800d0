#pragma once

#include <vector>

#include "core/system_data_module.h"
#include "util/assets_entry.h"

namespace thornvale {

// One gear: its multiple, and the vigor that the player must hold to choose it.
struct UserMultipleBean {
  int Multiple = 1;
  int NeedViNum = 1;
};

// The multiple at which the player spends vigor and collects, away from the home island.
class UserMultipleDataModuleImpl : public SystemDataModule {
 public:
  int GetCurMultiple() const { return curMultiple; }
  // Steps to the next affordable gear, or back to the first, and gives its multiple.
  int SetCurMultiple();
  bool IsMaxCurMultiple() const;
  bool IsCanMultiple(const AssetsEntry& firstCost) const;
  bool IsMultipleOpen() const;
  // The highest multiple worth hinting at, or 0.
  int GetViFindIsCanCatMultiple() const;
  bool isOpenByLv() const;

  void SetUp() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  int curMultiple = 1;

 private:
  std::vector<UserMultipleBean> AffordableHigherGears() const;

  int lastMultiple = 1;
  int curIndex = 0;
  std::vector<UserMultipleBean> _multipleList;
};

}  // namespace thornvale
