#include "ui/common/tips/tip_placement.h"

#include <array>

#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// From the explained node to the tip.
Vec2 Outward(TipDirection direction) {
  constexpr std::array kSides = {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)};
  return kSides.at(static_cast<size_t>(direction));
}

}  // namespace

void PlaceTipBeside(Handle<Node> tip, Handle<Node> bg, Handle<Node> target, TipDirection direction,
                    float offset, Vec2 frame) {
  const Vec2 outward = Outward(direction);
  const Vec2 pivot = Vec2(0.5f) - outward / 2.0f;
  tip->SetPivot(pivot);
  tip->SetPosition(target->LocalToWorld(Vec3((Vec2(0.5f) - target->Pivot()) * target->Size(), 0)));
  tip->SetLocalPosition(tip->LocalPosition() + Vec3(outward * (target->Size() / 2.0f + offset), 0));
  bg->SetPivot(pivot);
  bg->SetLocalPosition({0, 0, 0});

  // The clamp works on the middle of a frame, and the pivot is on an edge.
  const Vec2 kept = frame == Vec2(0) ? tip->Size() : frame;
  const Vec3 middle = tip->LocalToWorld(Vec3(outward * tip->Size() / 2.0f, 0));
  tip->SetPosition(tip->Position() + UIUtil::CheckPos(middle, kept) - middle);
}

}  // namespace thornvale
