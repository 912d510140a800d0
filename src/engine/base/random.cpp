#include "engine/base/random.h"

#include <random>

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct Generator {
  std::mt19937_64 bits{std::random_device()()};
};

RunLocal<Generator> generator;

}  // namespace

void Random::Seed(uint64_t seed) { generator->bits.seed(seed); }

uint64_t Random::Bits() { return generator->bits(); }

float Random::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  const int64_t span = int64_t{max} - min;
  const auto offset = static_cast<int64_t>(Bits() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
