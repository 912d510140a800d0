#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
struct PointerEvent;
}

namespace thornvale {

// One seed of the planting dialog.
class FarmCropsItem : public baseObject {
 public:
  struct Listeners {
    using Gesture = Callback<void(Handle<FarmCropsItem>)>;
    using Motion = Callback<void(Handle<FarmCropsItem>, Vec2 screenPoint)>;

    Gesture down;
    // Given where the finger went down.
    Motion beginDrag;
    Motion drag;
    Gesture endDrag;
    Gesture up;
    Gesture doubleClick;
  };

  void UpdateData(Ref<Crop_Crop> row, bool isLock);
  void Listen(Listeners listeners) { _listeners = std::move(listeners); }
  void Dispose() { _listeners = {}; }

  void OnMainBtnClicked();
  // The glow of the chosen seed.
  void iconEffect(bool on);
  void PlayUnlockEffect();

  Ref<Crop_Crop> Data;
  bool Lock = false;
  bool isSelect = false;

 private:
  void BindGestures();
  void SetHeld(bool held);

  Listeners _listeners;
  bool isBig = false;
};

}  // namespace thornvale
