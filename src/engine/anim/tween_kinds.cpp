/*
 * Builds the tweens of node properties, slider values and plain values that the public functions
 * at the end return. Each is a PropertyTween with a getter, a setter and a route: Begin reads the
 * start value through the getter, then Apply asks the route for the value at some progress and
 * hands it to the setter. Values travel as Vec4 whatever their type, made by Widen and undone by
 * Narrow. OfNode, OfAxis and OfValue make the getters and setters, while Jump, Path and Swing
 * supply routes that leave the straight line.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/angles.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"

namespace engine {
namespace {

// Both functions speak Vec4, so that one tween class serves floats, vectors and colours. An empty
// `set` is what Apply finds after Release, and it then does nothing.
struct Property {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

// The value at some progress on the way between two values.
using Route = std::function<Vec4(Vec4 from, Vec4 to, float progress)>;

// Not clamped: a progress below 0 or above 1 goes on along the same line past either end.
Vec4 Direct(Vec4 from, Vec4 to, float progress) { return from * (1 - progress) + to * progress; }

// The base gets a copy of `subject` before the member takes the original by move, since bases are
// initialised first.
class PropertyTween : public Tween {
 public:
  // `subject` owns the property, whatever target the tween is given later.
  PropertyTween(Owner subject, Property property, Vec4 to, float seconds, Route route)
      : Tween(subject, seconds, Ease::OutQuad),
        _subject(std::move(subject)),
        _property(std::move(property)),
        _route(std::move(route)),
        _to(to) {}

 protected:
  void Begin() override {
    _from = _property.get();
    // This has to come before the swap, while `_to` is still the distance given. From 10 with a
    // relative 5, the end becomes 15, and reversed the tween then runs from 15 to 10.
    if (_relative) _to += _from;
    if (_reversed) std::swap(_from, _to);
  }
  void Apply(float progress) override {
    // A copy, because a setter may kill this tween.
    if (const auto set = _property.set) set(_route(_from, _to, progress));
  }
  void Release() override {
    // Drops whatever the getter and setter captured, so a finished tween does not keep it alive.
    _property = {};
    _subject = {};
    Tween::Release();
  }
  // Either owner can end the tween: the one whose property is written, or the target that the base
  // class knows.
  bool IsOrphaned() const override { return !_subject.IsAlive() || Tween::IsOrphaned(); }

 private:
  Owner _subject;
  Property _property;
  Route _route;
  // Zero until Begin fills it from the getter.
  Vec4 _from{};
  // The end as given until Begin, which may add the start to it or swap the two.
  Vec4 _to;
};

// A tween of no object, which lasts as long as the owner of its setter.
class ValueTween : public PropertyTween {
 public:
  // The getter answers the fixed `from`, so Begin works here as it does for a real property.
  ValueTween(Vec4 from, Vec4 to, float seconds, std::function<void(Vec4)> set,
             std::function<bool()> isWanted)
      : PropertyTween({}, {[from] { return from; }, std::move(set)}, to, seconds, Direct),
        _isWanted(std::move(isWanted)) {}

 private:
  void Release() override {
    _isWanted = nullptr;
    PropertyTween::Release();
  }
  // Without an `_isWanted` function, as after Release, the base class alone decides.
  bool IsOrphaned() const override {
    return (_isWanted && !_isWanted()) || PropertyTween::IsOrphaned();
  }

  std::function<bool()> _isWanted;
};

// Fills all four components with the number. Narrow reads back only x.
Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

// Undoes Widen for the same T. Vec2 and Vec3 take the last branch, where the conversion drops the
// trailing components.
template <class T>
T Narrow(Vec4 value) {
  if constexpr (std::is_same_v<T, float>) {
    return value.x;
  } else if constexpr (std::is_same_v<T, Color>) {
    return {value.r, value.g, value.b, value.a};
  } else {
    return T(value);
  }
}

template <class T>
Ref<Tween> OfValue(T from, T to, float seconds, Callback<void(T)> given) {
  // The setter and the test below hold copies of this one callback, so the tween is orphaned once
  // the callback is no longer live. An empty callback counts as wanted.
  const Callback<void(T)> set = given.EndingWithSpan();
  return MakeRef<ValueTween>(
      Widen(from), Widen(to), seconds, [set](Vec4 value) { set(Narrow<T>(value)); },
      [set] { return !set || set.IsLive(); });
}

// A getter and setter pair of Node as member pointers, so that OfNode and OfAxis can be written
// once for every property below. T must be a type that Widen and Narrow handle.
template <class T>
struct NodeValue {
  T (Node::*get)() const;
  void (Node::*set)(T);
};
constexpr NodeValue<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr NodeValue<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeValue<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr NodeValue<Vec3> kAngles{&Node::LocalAngles, &Node::SetLocalAngles};
constexpr NodeValue<Vec2> kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr NodeValue<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};

// The start is not read here but by Begin, so a move made between creating the tween and its
// beginning is taken into account. The handle is followed anew at each get and set, and the node
// is also the tween's subject, which lets IsOrphaned notice its end.
template <class T>
Ref<Tween> OfNode(Handle<Node> node, NodeValue<T> value, T to, float seconds,
                  Route route = Direct) {
  const Property property{[=] { return Widen(((*node).*value.get)()); },
                          [=](Vec4 now) { ((*node).*value.set)(Narrow<T>(now)); }};
  return MakeRef<PropertyTween>(node, property, Widen(to), seconds, std::move(route));
}

// Leaves the other axes to whoever else moves them.
template <class T>
Ref<Tween> OfAxis(Handle<Node> node, NodeValue<T> value, int axis, float to, float seconds) {
  // Reads the whole value afresh each time and replaces one component. With axis 1 and a position
  // that is now (1, 2, 3), a step to 5 writes (1, 5, 3), even if x was different when the tween
  // began.
  const auto set = [=](Vec4 now) {
    T whole = ((*node).*value.get)();
    whole[axis] = now.x;
    ((*node).*value.set)(whole);
  };
  return TweenProperty(
      node, [=] { return Vec4(((*node).*value.get)()[axis]); }, set, Vec4(to), seconds);
}

Ref<Tween> Jump(Handle<Node> node, NodeValue<Vec3> value, Vec3 end, float height, int hops,
                float seconds) {
  const auto route = [=](Vec4 from, Vec4 to, float progress) {
    // The fraction of the current hop, from 0 up to 1. With 2 hops, progress 0.25 gives 0.5, where
    // 4 * 0.5 * 0.5 lifts by the full `height`. At progress 1 the fraction is 0 again, so the node
    // lands exactly on the end.
    const float hop = glm::fract(progress * static_cast<float>(std::max(1, hops)));
    return Direct(from, to, progress) + Vec4(0, 4 * height * hop * (1 - hop), 0, 0);
  };
  // Linear, so that all hops take equally long. Another ease would stretch some and squeeze
  // others.
  return OfNode(node, value, end, seconds, route)->SetEase(Ease::Linear);
}

// Many short straight pieces along a spline through the points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  constexpr int kPieces = 12;
  std::vector<Vec3> line;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i];
    const Vec3 to = points[i + 1];
    // The slope at each point is half the way between its two neighbours, which makes pieces meet
    // without a corner. The first and last points lack a neighbour and stand in for it themselves.
    const Vec3 leaving = (to - points[i == 0 ? 0 : i - 1]) / 2.f;
    const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) / 2.f;
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      // A cubic Hermite curve: the mix runs between the points, and the second term bends it to
      // the two slopes and vanishes at t = 0.
      line.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                     t * (1 - t) * (leaving * (1 - t) - arriving * t));
    }
  }
  line.push_back(points.back());
  return line;
}

// The point at a share of the line's length, so speed is even however the points are spaced. With
// pieces of length 3 and 1, share 0.5 leaves 2 to walk and ends two thirds along the first. The
// line must not be empty.
Vec3 Along(const std::vector<Vec3>& line, float share) {
  if (share >= 1) return line.back();
  float left = 0;
  for (size_t i = 1; i < line.size(); ++i) left += glm::distance(line[i - 1], line[i]);
  left *= std::max(0.f, share);
  for (size_t i = 1; i < line.size(); ++i) {
    const float length = glm::distance(line[i - 1], line[i]);
    // A piece of length zero fails this test, since `left` is not below 0, so repeated points
    // cause no division by zero.
    if (left < length) return glm::mix(line[i - 1], line[i], left / length);
    left -= length;
  }
  // Reached when rounding leaves a remainder after the last piece, or when the line has no length.
  return line.back();
}

Ref<Tween> Path(Handle<Node> node, NodeValue<Vec3> value, std::vector<Vec3> points, float seconds,
                PathShape shape) {
  // The line is kept inside the route and built at the first call, because the start is known only
  // then. Later calls reuse it and ignore `from`.
  auto route = [points = std::move(points), shape, line = std::vector<Vec3>()](
                   Vec4 from, Vec4, float progress) mutable {
    if (line.empty()) {
      line = points;
      // The path starts where the node is. A first point equal to that place is not doubled, and
      // with no points at all the node stays put.
      if (line.empty() || line.front() != Vec3(from)) line.insert(line.begin(), Vec3(from));
      if (shape == PathShape::Smooth) line = Smoothed(line);
    }
    return Widen(Along(line, progress));
  };
  // The route ignores the end value, so any will do here.
  return OfNode(node, value, Vec3{}, seconds, std::move(route));
}

// The number of legs of a swing that makes so many swings a second.
int LegsAtRate(float seconds, int rate) {
  // At a rate of 10, half a second gives 5 legs. Two is the least that can go out and come back.
  return std::max(2, TruncateToInt(static_cast<float>(rate) * seconds));
}

// Through `legs` - 1 offsets from the start value, each weaker than the last when `fades`, and
// back to it.
Ref<Tween> Swing(Handle<Node> node, NodeValue<Vec3> value, float seconds, int legs, bool fades,
                 const std::function<Vec3(float side)>& offset) {
  const int count = std::max(2, legs);
  // The first and last entries stay zero, so the swing starts and ends on the start value. The
  // others are worked out here, once, so random offsets hold still while the tween plays.
  std::vector<Vec3> offsets(count + 1, Vec3{});
  for (int i = 1; i < count; ++i) {
    // With 5 legs the four offsets weigh 1, 0.75, 0.5 and 0.25.
    const float weight = fades ? 1 - static_cast<float>(i - 1) / (count - 1) : 1;
    offsets[i] = offset(i % 2 == 1 ? 1 : -1) * weight;
  }
  const auto route = [=](Vec4 from, Vec4, float progress) {
    const float at = Clamp01(progress) * static_cast<float>(count);
    // At progress 1, `at` equals `count`. The limit keeps `i + 1` inside the list and makes the
    // last leg end at its full length.
    const int i = std::min(static_cast<int>(at), count - 1);
    return from + Widen(glm::mix(offsets[i], offsets[i + 1], Evaluate(Ease::InOutSine, at - i)));
  };
  // Every leg is eased on its own in the route, so the tween as a whole runs evenly. It writes
  // start plus offset, which overrides other changes to the same property meanwhile.
  return OfNode(node, value, Vec3{}, seconds, route)->SetEase(Ease::Linear);
}

// Swings along one line: with 5 legs it goes to `punch`, then -0.75, 0.5 and -0.25 of it, and
// home.
Ref<Tween> Punch(Handle<Node> node, NodeValue<Vec3> value, Vec3 punch, float seconds, int rate) {
  return Swing(node, value, seconds, LegsAtRate(seconds, rate), true,
               [=](float side) { return punch * side; });
}

Ref<Tween> Shake(Handle<Node> node, NodeValue<Vec3> value, Vec3 strength, float seconds, int rate) {
  return Swing(node, value, seconds, LegsAtRate(seconds, rate), true, [=](float side) {
    // x and z change sides at each leg with at least half the strength, while y may fall on either
    // side. Fresh numbers are drawn for each leg.
    return strength * Vec3{side * Random::Range(0.5f, 1.f), Random::Range(-1.f, 1.f),
                           side * Random::Range(0.5f, 1.f)};
  });
}

// Each axis swings to the far side, turned off its line by up to `randomness` degrees: straight
// across at 0, anywhere from full to nothing at 90, and beyond that at times to the same side.
Ref<Tween> Shake(Handle<Node> node, NodeValue<Vec3> value, Vec3 strength, float seconds,
                 ShakeStyle style) {
  const float spread = std::abs(style.randomness);
  const auto turned = [spread] {
    return spread > 0 ? std::cos(glm::radians(Random::Range(-spread, spread))) : 1.f;
  };
  // One leg more than offsets: a vibrato of 10 makes 11 legs with 10 offsets between them. Swing's
  // minimum of two legs still leaves one offset for a vibrato of 0.
  return Swing(node, value, seconds, style.vibrato + 1, style.fadeOut,
               [=](float side) { return strength * side * Vec3{turned(), turned(), turned()}; });
}

}  // namespace

Ref<Tween> TweenProperty(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set,
                         Vec4 to, float seconds) {
  return MakeRef<PropertyTween>(std::move(target), Property{std::move(get), std::move(set)}, to,
                                seconds, Direct);
}

Ref<Tween> TweenValue(float from, float to, float seconds, Callback<void(float)> set) {
  return OfValue(from, to, seconds, std::move(set));
}
Ref<Tween> TweenValue(Vec2 from, Vec2 to, float seconds, Callback<void(Vec2)> set) {
  return OfValue(from, to, seconds, std::move(set));
}
Ref<Tween> TweenValue(Vec3 from, Vec3 to, float seconds, Callback<void(Vec3)> set) {
  return OfValue(from, to, seconds, std::move(set));
}
Ref<Tween> TweenValue(Color from, Color to, float seconds, Callback<void(Color)> set) {
  return OfValue(from, to, seconds, std::move(set));
}

Ref<Tween> TweenSliderValue(Handle<Slider> slider, float from, float to, float seconds) {
  // A value tween starts without a target, so the slider is set as one afterwards.
  return TweenValue(from, to, seconds,
                    {slider, [slider](float value) { slider->SetValueSilently(value); }})
      ->SetTarget(slider);
}

Ref<Tween> TweenMove(Handle<Node> node, Vec3 to, float seconds) {
  return OfNode(node, kPosition, to, seconds);
}
Ref<Tween> TweenMoveX(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kPosition, 0, to, seconds);
}
Ref<Tween> TweenMoveY(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kPosition, 1, to, seconds);
}

Ref<Tween> TweenLocalMove(Handle<Node> node, Vec3 to, float seconds) {
  return OfNode(node, kLocalPosition, to, seconds);
}
Ref<Tween> TweenLocalMoveX(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kLocalPosition, 0, to, seconds);
}
Ref<Tween> TweenLocalMoveY(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kLocalPosition, 1, to, seconds);
}

Ref<Tween> TweenAnchoredMove(Handle<Node> node, Vec2 to, float seconds) {
  return OfNode(node, kAnchored, to, seconds);
}
Ref<Tween> TweenAnchoredMoveX(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kAnchored, 0, to, seconds);
}
Ref<Tween> TweenAnchoredMoveY(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kAnchored, 1, to, seconds);
}

Ref<Tween> TweenScale(Handle<Node> node, Vec3 to, float seconds) {
  return OfNode(node, kScale, to, seconds);
}
Ref<Tween> TweenScale(Handle<Node> node, float to, float seconds) {
  return TweenScale(node, Vec3(to), seconds);
}
Ref<Tween> TweenScaleX(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kScale, 0, to, seconds);
}
Ref<Tween> TweenScaleY(Handle<Node> node, float to, float seconds) {
  return OfAxis(node, kScale, 1, to, seconds);
}

Ref<Tween> TweenSizeDelta(Handle<Node> node, Vec2 to, float seconds) {
  return OfNode(node, kSizeDelta, to, seconds);
}

Ref<Tween> TweenRotate(Handle<Node> node, Vec3 to, float seconds) {
  return OfNode(node, kAngles, to, seconds);
}

Ref<Tween> TweenRotateShortest(Handle<Node> node, Vec3 to, float seconds) {
  // It ends on the angles asked for, which face as the short way's end does.
  const auto shortest = [](Vec4 from, Vec4 end, float progress) {
    // Exact comparison is enough, as this only swaps the end reached for an equivalent one. If the
    // nearest angle to 350 for an end of 10 is 370, the tween climbs to 370 and then writes 10.
    if (progress == 1) return end;
    return Direct(from, Vec4(NearestAngles(Vec3(from), Vec3(end)), end.w), progress);
  };
  return OfNode(node, kAngles, to, seconds, shortest);
}

Ref<Tween> TweenJump(Handle<Node> node, Vec3 to, float height, int hops, float seconds) {
  return Jump(node, kPosition, to, height, hops, seconds);
}
// The points need not include the node's present position, since the route puts it in front.
Ref<Tween> TweenPath(Handle<Node> node, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Path(node, kPosition, std::move(points), seconds, shape);
}
// The lift is along y of the local position here, and of `Position` in TweenJump.
Ref<Tween> TweenLocalJump(Handle<Node> node, Vec3 to, float height, int hops, float seconds) {
  return Jump(node, kLocalPosition, to, height, hops, seconds);
}
Ref<Tween> TweenLocalPath(Handle<Node> node, std::vector<Vec3> points, float seconds,
                          PathShape shape) {
  return Path(node, kLocalPosition, std::move(points), seconds, shape);
}

Ref<Tween> TweenPunchPosition(Handle<Node> node, Vec3 punch, float seconds, int rate) {
  return Punch(node, kLocalPosition, punch, seconds, rate);
}
Ref<Tween> TweenPunchScale(Handle<Node> node, Vec3 punch, float seconds, int rate) {
  return Punch(node, kScale, punch, seconds, rate);
}
Ref<Tween> TweenPunchRotation(Handle<Node> node, Vec3 punch, float seconds, int rate) {
  return Punch(node, kAngles, punch, seconds, rate);
}

Ref<Tween> TweenShakePosition(Handle<Node> node, Vec3 strength, float seconds, int rate) {
  return Shake(node, kLocalPosition, strength, seconds, rate);
}
Ref<Tween> TweenShakeScale(Handle<Node> node, Vec3 strength, float seconds, int rate) {
  return Shake(node, kScale, strength, seconds, rate);
}
Ref<Tween> TweenShakeRotation(Handle<Node> node, Vec3 strength, float seconds, int rate) {
  return Shake(node, kAngles, strength, seconds, rate);
}
// Unlike the overload with a rate, this one can keep full strength to the end, and its number of
// swings does not depend on `seconds`.
Ref<Tween> TweenShakeRotation(Handle<Node> node, Vec3 strength, float seconds, ShakeStyle style) {
  return Shake(node, kAngles, strength, seconds, style);
}
Ref<Tween> TweenShakeScale(Handle<Node> node, Vec3 strength, float seconds, ShakeStyle style) {
  return Shake(node, kScale, strength, seconds, style);
}

}  // namespace engine
