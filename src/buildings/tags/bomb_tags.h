/*
 * Declares the two bomb tags and the data they are shown with: one counts down to the explosion,
 * the other offers the repair. The caller fills in BuildingEvent before showing either tag, as
 * OnShow needs it. The building's height, measured in OnShow, sets how far above it the tag hangs.
 */
#pragma once

#include <vector>

#include "buildings/tags/tag_tools.h"
#include "services/entities/view_bind_entity.h"

namespace thornvale {

class BuildingEvent;
struct BuildingLock_tile;

class BombCountDownTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  Handle<thornvale::BuildingEvent> BuildingEvent;
  int Timer = 0;  // Of the explosion.
  int MaxTime = 0;
};

// The number that counts down over a bomb.
class BombCountDownTagLogic final : public ViewBindEntityLogic<BombCountDownTagData> {
 public:
  static constexpr const char* kTemplate = "Prefab/Farm/Tags/BombCountDownTag";

 protected:
  void OnInitComponent() override;
  void OnShow(const Ref<BombCountDownTagData>& data) override;
  Vec3 GetOffset() override { return {0, _buildingHeight * 0.5f, 0}; }

 private:
  Task<> Count(int from);

  float _buildingHeight = 0;
  Vec3 _restPosition{0};
};

class BombRepairTagData final : public ViewBindEntityData {
 public:
  using ViewBindEntityData::ViewBindEntityData;

  Handle<thornvale::BuildingEvent> BuildingEvent;
};

// The price of mending a bomb. While it is up, what the bomb would clear is lit.
class BombRepairTagLogic final : public ViewBindEntityLogic<BombRepairTagData> {
 public:
  void OnClickedBtn();
  // True leaves the lit buildings for OnHide to darken; false lets them stay lit while the repair
  // is under way.
  void HideTag(bool lightsOff);

 protected:
  void OnShow(const Ref<BombRepairTagData>& data) override;
  void OnHide(bool isShutdown, const Payload& userData) override;
  void OnUpdate(float elapseSeconds, float) override;
  Vec3 GetOffset() override;

 private:
  void ShowCost();
  void LightSurroundings();
  void Repair();

  // Set in OnShow, which throws when there is no row, so the cost and click code can rely on it.
  Ref<BuildingLock_tile> _buildingLockTile;
  std::vector<Handle<BuildingEvent>> _aroundBuildings;
  TagTools::ShowTime _showTime;
  float _bindHeight = 0;
};

}  // namespace thornvale
