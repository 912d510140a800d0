#pragma once

#include "protos/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

// One red packet that the owner of a visited island has put up: its place, what it pays and how
// many are left.
class OtherFarmTop : public BaseItem {
 public:
  static constexpr char OtherFarmTopPath[] = "Prefab/UI/OtherFarmBuilding/OtherFarmTop";

  void SetData(const Ref<protos::RedPacketBean>& bean, int index);
};

}  // namespace thornvale
