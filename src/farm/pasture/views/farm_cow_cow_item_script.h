#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "farm/pasture/feed_cow_field_data.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

class FeedCowView;

// One animal in the pasture's view. It eats food that is dragged over it, gives its product to a
// finger that touches or passes it, and answers a tap according to its state.
class FarmCow_CowItemScript : public baseObject,
                              public PointerDownHandler,
                              public PointerEnterHandler,
                              public PointerUpHandler {
 public:
  using AssetList = std::vector<Ref<protos::Assets>>;

  void SetData(Ref<FeedCowFieldData> record, Ref<FeedCowView> view, bool transition);
  void Dispose();
  // An action that costs or buys something.
  void SeverUpdateFieldState(CowBehaver behaver, AssetList payAssets = {},
                             AssetList getAssets = {});
  void ProductEffect();

  int Index() const { return index_; }
  CowState GetState() const { return cowstate; }
  // Seconds until the product is ready; 0 unless it is feeding.
  int GetLastTimes() const;
  // The timer that the animal's countdown shows while it is feeding; 0 otherwise.
  int CountdownTimer() const { return countdownTimer; }
  Vec2 ProductPosition() const;
  void ClearEnterTimes() { enterTimes = 0; }

  // These change the record on the client only.
  void LocalChangeToSpeed();
  void LocalChangeToCollect();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 private:
  void Awake() override;
  void ListenToGuide();
  void Draw(bool transition);
  void ShowState(bool transition);
  void ShowCountdown();
  void StopCountdown();
  void Animate(const char* loop, const char* transition = nullptr);
  void PlayFeedEffect();
  void OnFeedingEnded(const EventObject& event);

  // In farm_cow_cow_item_script_actions.cpp.
  void OnTap();
  void OfferUnlock();
  void Eat();
  void OfferFood(int missing);
  void ApplyReply(CowBehaver behaver, const protos::FlowerBuildingNewUpdateData_S& reply);

  Ref<FeedCowFieldData> flowerfieldData;
  Ref<FeedCowView> feedcowview;
  Ref<Farm_FarmData> farmdata;
  // What was drawn last.
  CowState cowstate = CowState::LockState;
  int index_ = -1;
  int enterTimes = 0;  // Of the food, in this drag.
  int timerid = -1;    // The pause after a local collect.
  int countdownTimer = 0;
  Handle<Node> pointerDownObject;
  // The last press collected what the animal had made: its tap asks for nothing.
  bool pressCollected = false;
  bool isCanCollectMilk4Guide = false;
  bool isCanClickMilkGuide = true;
};

}  // namespace thornvale
