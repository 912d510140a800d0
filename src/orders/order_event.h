#pragma once

#include "core/prelude.h"
#include "ui/base_item.h"

namespace thornvale {

class OrderBoat;
class OrderPanelEntity;

// The pier on the map: its working or sleeping figure, the boat that sails once for every filled
// order, and the signs of the board's orders.
class OrderEvent : public baseObject {
 public:
  static constexpr int ShipBuildId = 822101;
  static constexpr const char* wordAnimName = "animation";
  static constexpr const char* idleAnimName = "sleep";

  void Init();
  void Dispose();
  void isWorkSpine(bool iswork);
  void handleEvent(const EventObject& eventObject) override;

 private:
  void CreateBoat();
  void ShowSkin(int skinId);
  void UpdateBoatModel(int skinId);
  void DestroyBoat();
  bool IsShowOrderByGuideProgress() const;
  void PlaySpine(const char* animation);

  Handle<OrderPanelEntity> _orderPanelEntity;
  Handle<OrderBoat> _orderBoat;
  Handle<Node> _orderBoatRoot;
  int _boatId = 0;
  int entityID = 0;
};

}  // namespace thornvale
