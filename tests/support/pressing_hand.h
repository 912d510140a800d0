#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "guide/views/work_node_view_ui_animation2.h"

namespace thornvale {

// Whether the guide's resting hand presses on the middle of what it points at: its picture hangs
// from the fingertip, which must stand within the middle half of the target.
inline bool PressesOnTheMiddleOf(const Handle<Node>& gesture, const Handle<Node>& target) {
  const Handle<GuideInDaoXiaoShou> hand = gesture ? gesture->Get<GuideInDaoXiaoShou>() : nullptr;
  if (!hand || !hand->hand || !target) return false;
  const Rect picture = engine::ScreenRect(hand->hand->GetNode());
  const Vec2 pivot = hand->hand->GetNode()->Pivot();
  const Vec2 fingertip = Vec2{picture.x, picture.y} + pivot * picture.size();
  const Rect place = engine::ScreenRect(target);
  return glm::all(glm::lessThan(glm::abs(fingertip - place.center()), place.size() / 4.f));
}

}  // namespace thornvale
