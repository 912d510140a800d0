/*
 * Declares a tag that hides itself after a set time, and the data it is shown with. The logic
 * starts its time when shown and counts it off in its updates.
 */
#pragma once

#include "buildings/tags/tag_tools.h"
#include "services/entities/view_bind_entity.h"

namespace thornvale {

class ShipOrderUnReceiveTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;
};

// The button that collects the gift of a finished ship order.
class ShipOrderUnReceiveTagLogic final : public ViewBindEntityLogic<ShipOrderUnReceiveTagData> {
 public:
  static constexpr const char* kTemplate = "Prefab/Farm/Tags/ShipOrderUnReceiveTag";

 protected:
  void OnShow(const Ref<ShipOrderUnReceiveTagData>& data) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  Vec3 GetOffset() override { return Vec3(0); }

 private:
  // Started anew by each OnShow, so a tag shown again has its full time.
  TagTools::ShowTime _showTagTime;
};

}  // namespace thornvale
