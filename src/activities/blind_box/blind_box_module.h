#pragma once

#include <vector>

#include "core/container.h"

namespace thornvale {

struct ActivityBlindbox_Data;

// What a blind box holds, for the views that show it.
class BlindBoxImp {
 public:
  virtual ~BlindBoxImp() = default;
  // The row of that box, or the table's first row for an unknown id.
  virtual Ref<ActivityBlindbox_Data> GetBlindBox(int id) const = 0;
};

class BlindBoxModule : public SystemDataModule, public BlindBoxImp {
 public:
  Ref<ActivityBlindbox_Data> GetBlindBox(int id) const override;
  void OnLoginCallBack() override;

 private:
  std::vector<Ref<ActivityBlindbox_Data>> _AllactivityBlindboxDatas;
};

}  // namespace thornvale
