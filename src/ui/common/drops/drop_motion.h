#pragma once

#include <array>
#include <optional>

#include "core/prelude.h"
#include "engine/anim/tween.h"
#include "ui/drop_setting.h"

namespace thornvale {

// The way of one icon to a world position of the interface.
struct DropCourse {
  Vec3 target{};
  // At take-off the icon is given this scale, and is faded; none leaves it as it is.
  std::optional<float> scale;
  std::optional<float> endScale;
  // How much of the usual time a straight flight takes.
  float straightShare = 1;
  // Stars and specials ease differently from items.
  bool easesLikeStar = false;
  bool staysOnScreen = false;
};

// The steps that flights are made of, tuned by the drop view's template.
class DropMotion {
 public:
  DropMotion() = default;
  explicit DropMotion(Handle<Node> tuning);

  // The hops before a curved flight. A Right jump goes to the left.
  Ref<Tween> JumpToTarget(Handle<Node> icon, TipDirection direction, float endScale) const;
  // An arc from wherever the icon is by then, or for a straight flight an S from where it is now.
  Ref<Tween> Fly(Handle<Node> icon, const DropSetting& setting, const DropCourse& course) const;
  // Through a control point, a little faster than other flights.
  Ref<Tween> FallOnto(Handle<Node> icon, Vec3 start, Vec3 control, Vec3 end) const;
  Ref<Tween> Grow(Handle<Node> icon, float scale) const;

  static std::array<Vec3, 4> GetPathPoints(Vec3 start, Vec3 target, TipDirection direction);
  static Vec2 RandomInUnitDisc();
  static Vec3 KeepOnScreen(Vec3 point);

 private:
  Vec3 ArcControl(Vec3 start, Vec3 end) const;
  void TakeOff(Handle<Node> icon, const DropCourse& course) const;

  float startAlpha = 1, endAlpha = 1, flyTimes = 1, RadianSize = 1;
  float _jumpStartAlpha = 1, _jumpEndAlpha = 1, _jumpStartScale = 1, _jumpDuration = 1;
  float _jumpPower = 50;
  int _jumpCount = 5;
  Curve _jumpScaleCurve, _jumpAlphaCurve, scaleCurve, _expScaleCurve, alphaCurve, flyCurve;
  Curve _itemFlyCurve;
};

}  // namespace thornvale
