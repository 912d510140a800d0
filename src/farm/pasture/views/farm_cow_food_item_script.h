#pragma once

#include "ui/base_item.h"

namespace engine {
struct PointerEvent;
}

namespace thornvale {

class FeedCowView;

// The pasture's food: its count, and the copy that follows a drag. The animals do the eating.
class FarmCow_FoodItemScript : public baseObject {
 public:
  void SetData(Ref<FeedCowView> view);
  void Dispose();
  void UpdateFoodNum();
  void OnDrageFinish();

  int ownFoodNum = 0;
  bool isDrag = false;
  bool isGuideLock = false;
  // Off until a guide lets the icon be dragged.
  bool isHandler = true;

 private:
  void Awake() override;
  void OnIconDown(PointerEvent& event);
  void OnIconUp(PointerEvent& event);
  void BeginDrag(PointerEvent& event);
  void Drag(PointerEvent& event);
  void DestroyCopy();

  Ref<FeedCowView> feedcowview;
  Handle<Node> cloneFoodImage;
};

}  // namespace thornvale
