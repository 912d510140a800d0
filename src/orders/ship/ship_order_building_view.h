#pragma once

#include <vector>

#include "buildings/building_event.h"

namespace thornvale {

class ShipOrderBoatView;
class ShipOrderUnReceiveItemView;

// The lighthouse on the map: the docked ship while an order is aboard, a wobbler buoy while the
// ship is away, the arrival and departure, and its own figure at work or asleep.
class ShipOrderBuildingView : public BuildingEvent {
 public:
  static constexpr const char* wordAnimName = "animation";
  static constexpr const char* idleAnimName = "sleep";
  static constexpr const char* WobblerPath = "Prefab/Farm/ShipOrder/ShipOrderWobbler";
  static constexpr const char* BOAT_PATH_NEW = "Prefab/Farm/ShipOrder/";
  static constexpr int ShipBuildId = 823101;

  void Init();
  void Dispose() override;
  void handleEvent(const EventObject& eventObject) override;
  void isWorkSpine(bool working);
  void CreateBoat(bool isPlayEnterAni);
  void UpdateBoatModel(int skinId, bool isPlayEnterAni);
  void DestroyBoat(bool isDispos);
  void CreateWobbler();
  void DestroyWobbler();
  void OnAnimationStateCallBack(bool moving) { _isInAnimation = moving; }
  // The lighthouse tap and the HUD's ship button wait while the ship moves.
  bool IsInAnimation() const { return _isInAnimation; }
  Handle<ShipOrderBoatView> Boat() const { return _shipOrderBoatView; }

  int boatId = 0;

 private:
  void ShowSkin(int skinId);
  Task<> SailAway();
  void HideAllBoats();
  void ShowWaitingGifts();

  Handle<Node> _orderBoatRoot;
  Handle<Node> _orderWobblerRoot;
  std::vector<int> _orderBoatEntityID;
  int _orderWobblerEntityID = 0;
  Handle<ShipOrderBoatView> _shipOrderBoatView;
  Handle<ShipOrderUnReceiveItemView> _unReceiveItem;
  bool _isInAnimation = false;
  Routines _routines;
};

}  // namespace thornvale
