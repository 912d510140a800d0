/*
 * Builds the tweens that carry a dropped icon: a hop, a flight along a curve, or a fall onto a
 * place. The constructor copies the tuning out of a node, and the methods hand a movement tween
 * back to the caller. For the hop and the flight, fading and scaling begin when that tween starts.
 * Their callbacks hold a copy of the whole object, so they do not depend on its lifetime.
 */
#include "ui/common/drops/drop_motion.h"

#include <numbers>

#include "core/serializable_data.h"
#include "engine/base/random.h"
#include "engine/widgets/image.h"
#include "services/sound/sound_service_extension.h"
#include "util/tools.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

void Fade(Handle<Node> icon, float from, float to, float seconds, const Curve& ease) {
  const Handle<Image> image = icon->Find("Icon")->GetOrAdd<Image>();
  // Stops an earlier fade, so that the hop's and the flight's do not both set the alpha. The image
  // is on the child, while Scale works on the icon's own node.
  KillTweens(image);
  image->SetAlpha(from);
  TweenFade(image, to, seconds)->SetEase(ease);
}

void Scale(Handle<Node> icon, float from, float to, float seconds, const Curve& ease) {
  KillTweens(icon);
  icon->SetLocalScale(from);
  TweenScale(icon, to, seconds)->SetEase(ease);
}

}  // namespace

DropMotion::DropMotion(Handle<Node> tuning) {
  // A missing number counts as 1; jumpPower and jumpCount fall back on their members' initial
  // values instead.
  const auto number = [&](const char* key) { return SerializableData::GetFloat(tuning, key, 1); };
  const auto curve = [&](const char* key) {
    return *SerializableData::GetCurve(tuning, key, Curve());
  };
  startAlpha = number("startAlpha");
  endAlpha = number("endAlpha");
  flyTimes = number("flyTimes");
  RadianSize = number("RadianSize");
  _jumpStartAlpha = number("jumpStartAlpha");
  _jumpEndAlpha = number("jumpEndAlpha");
  _jumpStartScale = number("jumpStartScale");
  _jumpDuration = number("jumpDuration");
  _jumpPower = SerializableData::GetFloat(tuning, "jumpPower", _jumpPower);
  _jumpCount = SerializableData::GetInt(tuning, "jumpCount", _jumpCount);
  _jumpScaleCurve = curve("jumpScaleCurve");
  _jumpAlphaCurve = curve("jumpAlphaCurve");
  scaleCurve = curve("scaleCurve");
  _expScaleCurve = curve("expScaleCurve");
  alphaCurve = curve("alphaCurve");
  flyCurve = curve("flyCurve");
  _itemFlyCurve = curve("ItemFlyCurve");
}

Ref<Tween> DropMotion::JumpToTarget(Handle<Node> icon, TipDirection direction,
                                    float endScale) const {
  const float side = direction == TipDirection::Right ? -1 : 1;
  // The disc has radius 2 and its centre lies 4 to the side, so the hop ends 2 to 6 units away: to
  // the left for Right, to the right for other directions.
  const Vec2 hop = Vec2(icon->Position()) + side * (2.0f * RandomInUnitDisc() + Vec2(4, 0));
  // From near an edge of the screen the hop would carry the icon out of sight before its flight.
  const Vec3 landing = KeepOnScreen(Vec3(hop, 0));
  const auto start = [*this, icon, endScale] {
    PlayUISound("1023");
    Fade(icon, _jumpStartAlpha, _jumpEndAlpha, _jumpDuration, _jumpAlphaCurve);
    Scale(icon, _jumpStartScale, endScale, _jumpDuration, _jumpScaleCurve);
  };
  return TweenJump(icon, landing, _jumpPower / 100, _jumpCount, _jumpDuration)
      ->OnStart({icon, start});
}

Ref<Tween> DropMotion::Fly(Handle<Node> icon, const DropSetting& setting,
                           const DropCourse& course) const {
  // Shared, because the callback fills it in during the flight. A straight flight has its path
  // fixed now, from the icon's present position.
  const auto points = std::make_shared<std::vector<Vec3>>();
  if (setting.isStraightLineFly) {
    const auto path =
        GetPathPoints(icon->Position(), course.target, setting.straightLineFlyDirection);
    points->assign(path.begin(), path.end());
  }
  const auto move = [*this, icon, course, points](float progress) {
    // An arc is laid out at the first step, so it begins wherever the icon is by then, for
    // instance after a hop.
    if (points->empty()) {
      *points = {icon->Position(), ArcControl(icon->Position(), course.target), course.target};
    }
    const Vec3 point = Tools::CalculateCubicBezierPoint2(progress, *points);
    icon->SetPosition(course.staysOnScreen ? KeepOnScreen(point) : point);
  };
  // The share shortens straight flights alone: 0.8 of a 1 second flight takes 0.8 seconds. Fading
  // and scaling keep to the full flyTimes.
  const float seconds = flyTimes * (setting.isStraightLineFly ? course.straightShare : 1);
  return TweenValue(0.0f, 1.0f, seconds, {icon, move})
      ->SetEase(course.easesLikeStar ? flyCurve : _itemFlyCurve)
      ->OnStart({icon, [*this, icon, course] { TakeOff(icon, course); }});
}

void DropMotion::TakeOff(Handle<Node> icon, const DropCourse& course) const {
  // A course without a scale leaves both the alpha and the size untouched. Without an end scale
  // the size stays level.
  if (!course.scale) return;
  Fade(icon, startAlpha, endAlpha, flyTimes, alphaCurve);
  Scale(icon, *course.scale, course.endScale.value_or(*course.scale), flyTimes,
        course.easesLikeStar ? _expScaleCurve : scaleCurve);
}

Ref<Tween> DropMotion::FallOnto(Handle<Node> icon, Vec3 start, Vec3 control, Vec3 end) const {
  const auto move = [=](float progress) {
    icon->SetPosition(Tools::CalculateCubicBezierPoint(progress, start, control, end));
  };
  // The random cut spreads out the landings: a flyTimes of 1 gives 0.4 to 0.6 seconds, and one of
  // 0.3 gives 0 instead of a negative time.
  const float seconds = std::max(flyTimes - Random::Range(0.4f, 0.6f), 0.0f);
  return TweenValue(0.0f, 1.0f, seconds, {icon, move})->SetEase(_itemFlyCurve);
}

Ref<Tween> DropMotion::Grow(Handle<Node> icon, float scale) const {
  return TweenScale(icon, scale, 0.3f)->SetEase(_jumpScaleCurve);
}

Vec3 DropMotion::ArcControl(Vec3 start, Vec3 end) const {
  const Vec2 way(end - start);
  const float length = glm::length(way);
  // Start and end at the same spot have no direction, and dividing by that length would fail; the
  // control point is then the midpoint.
  const Vec2 across = length > 0.00001f ? Tools::GetVerticalDir(way / length) : Vec2(0);
  const float bend = end.x > start.x ? -2 : 2;
  // Pushes the midpoint sideways by twice RadianSize, so a size of 3 shifts it 6 along the
  // perpendicular.
  return {Vec2(start + end) / 2.0f - across * (RadianSize * bend), 0};
}

std::array<Vec3, 4> DropMotion::GetPathPoints(Vec3 start, Vec3 target, TipDirection direction) {
  const Vec3 way = target - start;
  // Up and Down bend the path along x, the other directions along y.
  const int axis = direction == TipDirection::Up || direction == TipDirection::Down ? 0 : 1;
  // Measured on the screen: an end given without depth lies off the canvas, and that unseen gap
  // bent the flight out past the screen's edges.
  const float length = glm::length(Vec2(way));
  Vec3 bend(0);
  bend[axis] = length * Random::Range(0.2f, 0.5f) * (way[axis] < 0 ? -1 : 1);
  // The two control points bend to opposite sides, which gives an S. For a way of (10, 0) bent
  // along y, the first lies at x 2 to 5, raised by 2 to 5, and the second at x 6 to 9, lowered by
  // the same amount.
  const Vec3 first = start + way * Random::Range(0.2f, 0.5f) + bend;
  const Vec3 second = start + way * Random::Range(0.6f, 0.9f) - bend;
  return {start, first, second, target};
}

Vec2 DropMotion::RandomInUnitDisc() {
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root spreads the points evenly over the area; a plain random radius would crowd
  // them at the centre.
  return std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 DropMotion::KeepOnScreen(Vec3 point) { return UIUtil::CheckPos(point, {25, 45}); }

}  // namespace thornvale
