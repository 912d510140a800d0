#pragma once

#include "buildings/building_data_module.h"
#include "engine/input/pointer_event.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class ScrollView;
}

namespace thornvale {

class dialog_edit;

// One kind of building in the edit dialog's box list, with how many of it are stored. A sideways
// drag pulls one of them out onto the island; any other drag scrolls the list.
class scrollItem : public BaseItem, public DragHandler {
 public:
  static constexpr char kPath[] = "Prefab/UI/Cell/scrollItem";

  void Init(Ref<dialog_edit> parent, Handle<Node> parentNode, Ref<Ground_tile> data,
            BuildingMap buildingData, bool showName);
  // Counts the box again.
  int GetNum();
  Ref<BuildingData> GetFirstBuildingData() const { return firstBuildingData; }
  void SetNum();
  bool IsDragging() const { return isDraging; }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void handleEvent(const EventObject& event) override;

 private:
  int owned() const { return static_cast<int>(buildingData.size()); }
  void TakeFirstBuilding();
  void ShowPicture(bool showName);
  Handle<engine::ScrollView> ListScroll() const;

  Ref<dialog_edit> parent;
  Ref<Ground_tile> cfgData;
  bool isDraging = false;
  BuildingMap buildingData;
  Ref<BuildingData> firstBuildingData;
};

}  // namespace thornvale
