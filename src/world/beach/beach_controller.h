#pragma once

#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

struct BeachData;

// Shows an object for each item on the home island's beach.
class BeachController : public EventSubscriber, public Singleton<BeachController> {
 public:
  void Init();
  void Dispose();
  void RefeshBeachItems();
  // Of the first object of that kind; false, with the zero cell, when none shows.
  bool GetBeachObjCellPos(int cid, Vec3i& cell) const;
  // Taps the object on that cell for the player.
  void TapDownBeachObjFromPos(Vec3i cell);
  void handleEvent(const EventObject& event) override;

 private:
  void GenerateBeachItem(BeachData& data);
  // Whether the item's cell is free.
  bool CheckRepeatCellPos(const BeachData& data) const;
  bool ChangePosition(BeachData& data) const;
  void Forget(int sid);

  OrderedMap<int, int> InMapBeachObjects;  // Entities by sid.
  int _refreshBeachDispose = 0;
};

}  // namespace thornvale
