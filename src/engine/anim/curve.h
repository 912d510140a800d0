#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/ease.h"

namespace engine {

struct Setting;

// A value over time: a smooth line through keys, or a named ease. Level beyond its ends.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  // The straight line from (0, 0) to (1, 1).
  Curve() = default;
  Curve(Ease ease) : _ease(ease) {}
  explicit Curve(std::vector<Key> keys);
  // An ease's name, or keys such as "0 0; 0.6 1.2; 1 1": time, value and, if wanted, the two
  // slopes. Throws FormatError.
  static Curve Parse(std::string_view text);

  float Evaluate(float time) const;
  float EndTime() const { return _keys.empty() ? 1 : _keys.back().time; }
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  Ease _ease = Ease::Linear;
  std::vector<Key> _keys;
};

void ParseSetting(const Setting& setting, Curve& curve);

}  // namespace engine
