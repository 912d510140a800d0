#pragma once

#include <optional>
#include <string>

#include "buildings/building_data_module.h"
#include "engine/input/pointer_event.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class ScrollView;
}

namespace thornvale {

class dialog_edit;

// One kind of building in the edit dialog's box list, with how many of it are stored. A drag across
// the list pulls one of them out onto the island; any other drag scrolls the list.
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

 protected:
  int owned() const { return static_cast<int>(buildingData.size()); }
  // The list that a drag scrolls when it pulls nothing out.
  virtual Handle<engine::ScrollView> ListScroll() const;
  // The building that a drag out carries, or none.
  virtual std::optional<std::string> DraggedSid() const;
  // After a drag out: the box list drops a kind with none left.
  virtual void AfterDragOut();
  bool RunsAcrossTheList(Vec2 delta) const;

  Ref<dialog_edit> parent;
  Ref<Ground_tile> cfgData;
  bool isDraging = false;
  bool canDragIn = false;
  BuildingMap buildingData;
  Ref<BuildingData> firstBuildingData;

 private:
  void TakeFirstBuilding();
  void ShowPicture(bool showName);
};

// One kind of building in the developer's catalogue: a drag across the list puts a new one of it on
// the island, and a tap shows the kind's details.
class scrollItemEdit : public scrollItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/Cell/scrollItemForEdit";
  // The sid of a building that the server has not seen yet.
  static constexpr char kNewSid[] = "999999";

  void Init(Ref<dialog_edit> parent, Handle<Node> parentNode, Ref<Ground_tile> data,
            BuildingMap buildingData, bool showName);
  void OnExtendEditButtonClick();
  // Draws the building once the frame is over, when its picture's rectangle has been laid out.
  Task<> DelayCall(Handle<Image> image, int id);
  // Empties the details three seconds later.
  Task<> DelayCallClear(Handle<Image> image, int id);
  void GetFirstBuildingData() {}
  void handleEvent(const EventObject& event) override;

 protected:
  Handle<engine::ScrollView> ListScroll() const override;
  std::optional<std::string> DraggedSid() const override { return kNewSid; }
  void AfterDragOut() override {}

 private:
  Handle<Image> _icon;
  Handle<Text> mDetailText;
  Handle<Node> mDetailTextBg;
  Routines _routines;
};

}  // namespace thornvale
