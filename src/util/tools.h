#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/material.h"
#include "engine/base/date_time.h"

namespace engine {
class Graphic;
class Node;
}  // namespace engine

namespace thornvale {

enum class BGRendererOrder { None = 0, Back = 10, Middle = 1000, Front = 2000 };

// Small computations on shapes, dates and sprites. MathWeight is in string_extension.h.
namespace Tools {

// The centroid of a polygon, in whole units.
Vec2 GetCenterPoint(std::span<const Vec3> points);
// Despite its name, a quadratic curve. The second takes any number of points from two up.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 CalculateCubicBezierPoint2(float t, std::vector<Vec3> controlPoints);
inline Vec2 GetVerticalDir(Vec2 direction) { return {direction.y, -direction.x}; }
// In the plane of x and z.
Vec3 GetVerticalDir(Vec3 direction);

// Between `insideRadius` and `insideRadius + radius` away from `point`.
Vec2 GetRandomPointFromCircle(float radius, float insideRadius, Vec2 point);
// Different numbers other than 0, from `minValue` up to `maxValue`; fewer if there are not enough.
std::vector<int> GetRepeatedRandomFromMinAndMax(int length, int minValue, int maxValue);

// "2024-3-5 9-7-2", and "2024-03-05 09-07-02".
std::string DateTimeToStr(DateTime time);
std::string DateTimeToDigitStr(DateTime time);
DateTime StrToDateTime(std::string_view text);
std::string TransformDigit(int digit);
// The remainder by 100, to `dot` decimals unless that is negative, and "%".
std::string GetPercentNum(float value, int dot);

// Of every sprite at and below the node.
void SpriteRendererFade(Handle<Node> node, float fromAlpha, float toAlpha, float seconds,
                        float delay);
void SpriteRendererFadeColor(Handle<Node> node, Color from, Color to, float seconds, float delay);
void SpriteRendererOrder(Handle<Node> node, BGRendererOrder order);

// Turns the image grey; with `recover`, gives it `removeMat` instead.
void SpriteMakeGray(Handle<Graphic> image, bool recover = false, Ref<Material> removeMat = {});
void SpriteColorMakeGray(Handle<Graphic> image, bool recover = false, Ref<Material> removeMat = {});

}  // namespace Tools

// The flight of something thrown from `start` to `end`, rising `height` above the higher of them.
class ParabolaPath {
 public:
  // `gravity` is negative.
  ParabolaPath(Vec3 start, Vec3 end, float height, float gravity);

  bool isClampStartEnd = false;

  Vec3 GetPosition(float time) const;
  Vec3 top() const { return GetPosition(_upTime); }
  float upTime() const { return _upTime; }
  float downTime() const { return _totalTime - _upTime; }
  float totalTime() const { return _totalTime; }
  Vec3 velocityStart() const { return _velocityStart; }

  float time() const { return _time; }
  void SetTime(float time) { _time = isClampStartEnd ? Clamp(time, 0, _totalTime) : time; }
  Vec3 position() const { return GetPosition(_time); }

 private:
  Vec3 _start;
  Vec3 _end;
  Vec3 _velocityStart;
  float _gravity;
  float _upTime;
  float _totalTime;
  float _time = 0;
};

}  // namespace thornvale
