#pragma once

#include "engine/base/math.h"

namespace engine {

struct Setting;

// A place within a box: 0 is left or bottom, 1 is right or top. Templates write it as words, such
// as "left" or "top right"; an axis that no word names is centred.
struct Alignment {
  float x = 0.5f;
  float y = 0.5f;

  bool operator==(const Alignment&) const = default;
};

// Templates write one number, "x y", or "left bottom right top".
struct Padding {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  Vec2 Total() const { return {left + right, bottom + top}; }
};

void ParseSetting(const Setting& setting, Alignment& value);
void ParseSetting(const Setting& setting, Padding& value);

}  // namespace engine
