/*
 * Gathers helpers for geometry, random draws, date and percent texts, and the look of sprites,
 * along with the path of a thrown object. The functions in Tools stand alone and keep nothing
 * between calls; the sprite ones apply the same change to each renderer found under a node.
 * ParabolaPath works out its times and starting velocity once, in the constructor, and GetPosition
 * only evaluates them.
 */
#include "util/tools.h"

#include <numbers>
#include <set>

#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/graphic.h"
#include "services/resources/resources_manager.h"

namespace thornvale {
namespace {

constexpr float kTiny = 0.00001f;

void FadeTint(Handle<SpriteRenderer> sprite, Color from, Color to, float seconds, float delay) {
  const Ref<Material> material = sprite->OwnMaterial();
  // Set before the tween is created, so that the starting tint already shows during the delay.
  material->look.tint = from;
  // The callback holds its own Ref, which keeps the material alive for as long as the callback
  // exists.
  TweenValue(from, to, seconds, {sprite, [material](Color tint) { material->look.tint = tint; }})
      ->SetDelay(delay);
}

Ref<Material> MaterialAt(std::string_view path) {
  return ResourcesManager::PackOrPreafbLoader<Material>(path);
}

}  // namespace

Vec2 Tools::GetCenterPoint(std::span<const Vec3> points) {
  if (points.size() == 1) return Vec2(points[0]);
  // Two points, or three of which the last repeats the first, enclose no area, so the middle of
  // the segment is taken instead.
  if (points.size() == 2 || (points.size() == 3 && glm::distance(points[0], points[2]) < kTiny)) {
    return Vec2(points[0] + points[1]) / 2.0f;
  }
  double area = 0;
  glm::dvec2 sum(0);
  for (size_t i = 0; i < points.size(); ++i) {
    // The first point is paired with the last one, which closes the polygon.
    const Vec2 previous(points[(i + points.size() - 1) % points.size()]);
    const Vec2 point(points[i]);
    // Twice the signed area of the triangle formed with the origin. For the square (0,0), (2,0),
    // (2,2), (0,2) these add up to 8 and `sum` to (24, 24), so dividing by 3 * 8 gives (1, 1).
    // With the points in reverse order both signs flip and the result is the same.
    const float cross = previous.x * point.y - point.x * previous.y;
    area += cross;
    sum += glm::dvec2(point + previous) * static_cast<double>(cross);
  }
  // A zero area, as with no points, gives the origin instead of a division by zero. Halves go to
  // the even number: 2.5 becomes 2.
  return area == 0 ? Vec2(0) : Vec2(glm::roundEven(sum / (3 * area)));
}

Vec3 Tools::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float rest = 1 - t;
  // The three weights add up to 1; at `t` 0.5 they are 0.25, 0.5 and 0.25.
  return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

Vec3 Tools::CalculateCubicBezierPoint2(float t, std::vector<Vec3> controlPoints) {
  if (controlPoints.size() < 2) throw std::invalid_argument("至少需要2个控制点");
  // Each pass replaces every point but the last by one between it and its neighbour, then drops
  // the last, until one is left. The list is a copy, so the caller's points stay as they were.
  for (; controlPoints.size() > 1; controlPoints.pop_back()) {
    for (size_t i = 0; i + 1 < controlPoints.size(); ++i) {
      controlPoints[i] = Lerp(controlPoints[i], controlPoints[i + 1], t);
    }
  }
  return controlPoints[0];
}

Vec3 Tools::GetVerticalDir(Vec3 direction) {
  if (direction.z == 0) return {0, 0, -1};
  // Keeps the division below from having a zero divisor. Otherwise the result is at a right angle
  // because x * (-z / x) + z * 1 is 0: (1, 0, 1) gives about (-0.71, 0, 0.71).
  if (direction.x == 0) return {-1, 0, 0};
  return glm::normalize(Vec3(-direction.z / direction.x, 0, 1));
}

Vec2 Tools::GetRandomPointFromCircle(float radius, float insideRadius, Vec2 point) {
  // The square root spreads the points evenly over a disc of `radius`; without it they would crowd
  // around the middle.
  const float distance = radius * std::sqrt(Random::Value());
  const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  if (distance <= kTiny) return point;
  return point + Vec2(std::cos(angle), std::sin(angle)) * (distance + insideRadius);
}

std::vector<int> Tools::GetRepeatedRandomFromMinAndMax(int length, int minValue, int maxValue) {
  // How many numbers can be drawn, `maxValue` itself and 0 being left out: from -2 up to 3 there
  // are 5, less the 0, which makes 4. The 64-bit type keeps a wide range from overflowing.
  const int64_t available = int64_t{maxValue} - minValue - (minValue <= 0 && maxValue > 0);
  // Counting 0 as already seen keeps it out of the result.
  std::set<int> seen = {0};
  std::vector<int> numbers;
  // Without the cap by `available` the loop would never end once every number had been used.
  while (std::ssize(numbers) < std::min<int64_t>(length, available)) {
    const int number = Random::Range(minValue, maxValue);
    if (seen.insert(number).second) numbers.push_back(number);
  }
  return numbers;
}

std::string Tools::DateTimeToStr(DateTime time) { return time.ToString("yyyy-M-d H-m-s"); }
std::string Tools::DateTimeToDigitStr(DateTime time) {
  return time.ToString("yyyy-MM-dd HH-mm-ss");
}

DateTime Tools::StrToDateTime(std::string_view text) {
  if (const std::optional<DateTime> time = DateTime::TryParse(text)) return *time;
  throw FormatError(Format("\"{0}\" is not a date and time", text));
}

std::string Tools::TransformDigit(int digit) { return fmt::format("{:02}", digit); }

std::string Tools::GetPercentNum(float value, int dot) {
  const double remainder = std::fmod(value, 100.0f);
  const double scale = std::pow(10.0, dot);
  // Halves go to the even digit: 112.5 with `dot` 0 leaves 12.5, which gives "12%".
  const double shown = dot < 0 ? remainder : std::nearbyint(remainder * scale) / scale;
  return ToText(static_cast<float>(shown)) + "%";
}

void Tools::SpriteRendererFade(Handle<Node> node, float fromAlpha, float toAlpha, float seconds,
                               float delay) {
  for (const auto& sprite : node->GetAllInChildren<SpriteRenderer>()) {
    // Both ends take red, green and blue from the sprite's own colour, so only the alpha moves.
    FadeTint(sprite, sprite->color.WithAlpha(fromAlpha), sprite->color.WithAlpha(toAlpha), seconds,
             delay);
  }
}

void Tools::SpriteRendererFadeColor(Handle<Node> node, Color from, Color to, float seconds,
                                    float delay) {
  for (const auto& sprite : node->GetAllInChildren<SpriteRenderer>()) {
    FadeTint(sprite, from, to, seconds, delay);
  }
}

void Tools::SpriteRendererOrder(Handle<Node> node, BGRendererOrder order) {
  for (const auto& sprite : node->GetAllInChildren<SpriteRenderer>()) {
    sprite->sortingOrder = static_cast<int>(order);
  }
}

void Tools::SpriteMakeGray(Handle<Graphic> image, bool recover, Ref<Material> removeMat) {
  // Nothing here remembers the material being replaced; a caller who wants it back must keep it
  // and pass it as `removeMat`.
  image->material = recover ? removeMat : MaterialAt("Material/SpriteGrayscale");
}

void Tools::SpriteColorMakeGray(Handle<Graphic> image, bool recover, Ref<Material> removeMat) {
  image->material = recover ? removeMat : MaterialAt("Material/SpriteColorGray");
}

ParabolaPath::ParabolaPath(Vec3 start, Vec3 end, float height, float gravity)
    : _start(start), _end(end), _gravity(gravity) {
  const float top = std::max(start.y, end.y) + height;
  // Follows from height = -gravity * time² / 2. With start and end at 0, `height` 5 and `gravity`
  // -10, the rise takes 1 second, the whole flight 2, and the upward speed at the start is 10. The
  // roots need a negative `gravity` and a `top` no lower than either end.
  _upTime = std::sqrt(-2 * (top - start.y) / gravity);
  _totalTime = _upTime + std::sqrt(-2 * (top - end.y) / gravity);
  _velocityStart = (end - start) / _totalTime;
  // Replaces the average speed in y; x and z keep theirs, since gravity acts on y alone.
  _velocityStart.y = -gravity * _upTime;
}

Vec3 ParabolaPath::GetPosition(float time) const {
  if (time == 0) return _start;
  // Gives the exact end, free of rounding. Later times are not stopped here and carry on along the
  // curve.
  if (time == _totalTime) return _end;
  return _start + _velocityStart * time + Vec3(0, _gravity * time * time / 2, 0);
}

}  // namespace thornvale
