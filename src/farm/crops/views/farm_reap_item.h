#pragma once

#include <optional>

#include "ui/base_item.h"

namespace engine {
struct PointerEvent;
}

namespace thornvale {

// The sickle: reaps the ripe plots that it is dragged over, or on a double click the nearest one.
class farmReapItem : public baseObject {
 public:
  void UpdateCellPos(Vec3i cell) { _cellPos = cell; }
  void Dispose() { _cellPos.reset(); }
  // Puts the sickle back, and sends what a drag has reaped.
  void onReset();

 private:
  void Awake() override;
  void Lift(bool lifted);
  void OnBeginDrag(PointerEvent& event);
  void OnDrag(PointerEvent& event);
  void OnEndDrag(PointerEvent& event);
  void OnDoubleClick();
  void MoveCopyTo(Vec2 screenPoint);

  Handle<Node> m_rt;
  Handle<Node> tmpImgGo;  // The copy that follows the pointer.
  bool sendFlag = false;  // A drag is under way.
  std::optional<Vec3i> _cellPos;
};

}  // namespace thornvale
