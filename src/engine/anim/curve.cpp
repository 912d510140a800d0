/*
 * Evaluates a value over time, either by a named ease or by a smooth cubic through sorted keys.
 * Parse tries the text as an ease first and otherwise reads keys, working out the slopes that were
 * not given. A curve without keys falls back on its ease.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/setting.h"
#include "engine/base/errors.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// Along the line between its neighbours, and level at a peak so that the curve stays within it.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
  // A key at either end stands in for its own missing neighbour.
  const Curve::Key& before = keys[index == 0 ? 0 : index - 1];
  const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
  const float value = keys[index].value;
  // Values 0, 1, 0 give the middle key a product of -1 and thus slope 0. Equal times also give 0,
  // which avoids dividing by zero.
  if (after.time == before.time || (value - before.value) * (after.value - value) < 0) return 0;
  return (after.value - before.value) / (after.time - before.time);
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Parse(std::string_view text) {
  if (const auto ease = ParseEnum<Ease>(Trim(text)); ease && IsDefined(*ease)) return *ease;
  std::vector<Key> keys;
  for (const std::string& key : Split(text, ';')) {
    const auto words = SplitAny(key, " \t\r\n", EmptyParts::kSkip);
    if (words.size() != 2 && words.size() != 4) {
      throw FormatError("neither an ease nor 'time value' keys: " + std::string(text));
    }
    const bool sloped = words.size() == 4;
    // NAN marks a slope to be worked out later, since the neighbours are known only once the
    // constructor has sorted the keys.
    keys.push_back({ParseFloat(words[0]), ParseFloat(words[1]), sloped ? ParseFloat(words[2]) : NAN,
                    sloped ? ParseFloat(words[3]) : NAN});
  }
  Curve curve(std::move(keys));
  for (size_t i = 0; i < curve._keys.size(); ++i) {
    Key& key = curve._keys[i];
    if (std::isnan(key.inSlope)) key.inSlope = key.outSlope = SmoothSlope(curve._keys, i);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return engine::Evaluate(_ease, time);
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == _keys.end()) return last.value;
  // A cubic through both keys with their slopes.
  const float span = next->time - last.time;
  // `next` is strictly later than `time`, so the span is above zero.
  const float t = (time - last.time) / span;
  const float u = 1 - t;
  // From 0 to 1 over 2 seconds with level ends, time 0.5 gives t = 0.25 and a value of about
  // 0.156.
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
         span * t * u * (last.outSlope * u - next->inSlope * t);
}

void ParseSetting(const Setting& setting, Curve& curve) {
  try {
    curve = Curve::Parse(setting.text);
  } catch (const FormatError& error) {
    setting.Fail(error.what());
  }
}

}  // namespace engine
