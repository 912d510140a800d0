#pragma once

#include <vector>

#include "ui/base_item.h"

namespace thornvale {

class BuildingModel;

// A ruin that burns until its fire is put out. The player's ruins whose fire is out stay so.
class RuinFarmEvent : public baseObject {
 public:
  static constexpr int kNoCrop = 4;

  void Init(Ref<BuildingModel> buildingModel, Vec3i cell);
  void FireFighting();

  Ref<BuildingModel> model;
  std::vector<Handle<Node>> effList;
  int state = kNoCrop;
};

}  // namespace thornvale
