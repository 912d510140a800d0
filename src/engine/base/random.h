#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// The only source of chance for the client. A run that is not seeded seeds itself from the device.
class Random {
 public:
  static void Seed(uint64_t seed);

  static uint64_t Bits();
  // From 0 up to 1.
  static float Value();
  // From `min` up to but not including `max`; `min` when they are equal.
  static int Range(int min, int max);
  static float Range(float min, float max);

  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()); i > 1; --i)
      std::swap(list[i - 1], list[Range(0, i)]);
  }
};

}  // namespace engine
