#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingEvent;

// On a building that pays at each tap, for a random number of taps, and then vanishes.
class CashCowEvent : public Component {
 public:
  void Init();
  void OnTap();

 private:
  void OnPaid();
  void Vanish();

  Handle<BuildingEvent> evnet;  // The building that it pays for.
  Ref<CashCow_Data> cfg;
  int CanTapNum = 0;
  int removeDisposable = 0;  // The timer of the pending removal.
};

}  // namespace thornvale
