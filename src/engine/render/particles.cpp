/*
 * Paints particle effects without storing particles between frames: those alive are worked out
 * afresh from the elapsed time and a seed. The playback methods only set a few times on the
 * emitter's clock. Living turns these into waves of births, hashes each particle's traits from its
 * id and places it through Pulled, which falls back on Drift. An emitter has to be started by
 * Restart before it shows anything. Reading is not quite free of effects: Living notes the first
 * arrival of a pulled particle, which ends later births.
 */
#include "engine/render/particles.h"

#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 1000;
// Living divides by a burst's interval, so a duration of zero must not reach it.
constexpr float kShortestRound = 0.05f;

// Each trait has its own slot in the hash that Chance makes, so `kTraitCount` must stay last.
enum Trait : uint32_t { kLife, kSpeed, kSize, kSpin, kAngle, kX, kY, kSprite, kTraitCount };

Bitmap SoftDot() {
  constexpr int kSide = 32;
  Bitmap dot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float distance = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
      // Opaque up to 0.4 of the radius, then fading smoothly to clear at the rim.
      dot.At(x, y) = ToPixel(kWhite.WithAlpha(glm::smoothstep(0.0f, 0.6f, 1 - distance)));
    }
  }
  return dot;
}

struct Shared {
  Ref<Texture> dot = MakeRef<Texture>(32, 32, SoftDot);
  // Particles have chance of their own, so that an effect never changes the game's.
  uint32_t nextSeed = 1;
};

RunLocal<Shared> shared;

}  // namespace

std::vector<Handle<Particles>> Particles::Reached(bool withChildren) {
  if (withChildren) return GetNode()->GetAllInChildren<Particles>();
  return {this};
}

void Particles::Restart() {
  _startedAt = Clock::Time();
  _pausedAt.reset();
  _bornFrom = 0;
  // An end of -1 lies before the first possible birth, so a start with emission off bears nothing.
  _bornUntil = _emitting ? kNever : -1;
  _stopped = false;
  _seed = shared->nextSeed++;
  _pull.reset();
  _firstArrival = kNever;
  BoundsChanged();
}

void Particles::Attract(Vec2 target, float delay, float speed, float gain) {
  // Kept on the emitter's own clock, so a pause holds back the pull as well.
  _pull = Pull{target, Elapsed() + delay, speed, gain};
  BoundsChanged();
}

double Particles::Pull::Covered(double at) const {
  // With a speed of 2 and a gain of 4, three seconds cover 6 + 18 = 24 units.
  const double pulled = std::max(0.0, at - from);
  return speed * pulled + gain * pulled * pulled / 2;
}

void Particles::Play(bool withChildren) {
  for (const Handle<Particles>& each : Reached(withChildren)) {
    if (each->_stopped || !each->IsAlive()) {
      each->Restart();
    } else if (each->_pausedAt) {
      // Moves the start so that the time goes on from the pause: paused at 2 and resumed at clock
      // time 50, the emitter counts as started at 48.
      each->_startedAt = Clock::Time() - *std::exchange(each->_pausedAt, std::nullopt);
    }
  }
}

void Particles::Pause(bool withChildren) {
  for (const Handle<Particles>& each : Reached(withChildren)) {
    if (each->_startedAt) each->_pausedAt = each->Elapsed();
  }
}

void Particles::Stop(bool withChildren) {
  for (const Handle<Particles>& each : Reached(withChildren)) {
    each->_stopped = true;
    // The earlier end wins, so stopping again, or while emission is off, does not let in later
    // births.
    each->_bornUntil = std::min(each->_bornUntil, each->Elapsed());
  }
}

void Particles::Clear(bool withChildren) {
  for (const Handle<Particles>& each : Reached(withChildren)) {
    each->_bornFrom = each->Elapsed();
    // Once stopped, nothing more can come, so the emitter ends at once.
    if (each->_stopped) each->_startedAt.reset();
  }
}

void Particles::Simulate(float seconds, bool withChildren) {
  for (const Handle<Particles>& each : Reached(withChildren)) {
    // Has to come before the pause is set, because it clears `_pausedAt`.
    each->Restart();
    each->_pausedAt = seconds;
  }
}

void Particles::SetEmitting(bool emitting) {
  if (std::exchange(_emitting, emitting) == emitting || _stopped) return;
  // Without this, waves that fell due while emission was off would appear all at once.
  if (emitting) _bornFrom = Elapsed();
  _bornUntil = emitting ? kNever : Elapsed();
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Restart();
}

void Particles::OnDisable() {
  Renderer::OnDisable();
  _startedAt.reset();
  _pausedAt.reset();
}

double Particles::Elapsed() const {
  return _pausedAt ? *_pausedAt : _startedAt ? Clock::Time() - *_startedAt : 0;
}

double Particles::LastBirth() const {
  // A burst alone is over at the start delay; a rate goes on for the duration after it.
  const double planned = loop ? kNever : startDelay + (rate > 0 ? duration : 0);
  // `_bornUntil` counts only after a stop, so an emitter that is merely not emitting stays alive.
  return _stopped ? std::min(planned, _bornUntil) : planned;
}

bool Particles::IsAlive() const { return _startedAt && Elapsed() < LastBirth() + lifetimeRange.y; }

float Particles::Chance(uint32_t id, uint32_t trait) const {
  uint32_t hash = (id * kTraitCount + trait) * 0x9e3779b1u + _seed * 0x85ebca6bu;
  hash = (hash ^ hash >> 16) * 0x7feb352du;
  hash = (hash ^ hash >> 15) * 0x846ca68bu;
  // The upper 24 bits fit a float exactly, so the result is at least 0 and always below 1.
  return static_cast<float>(hash >> 8) / (1 << 24);
}

std::vector<Particles::Particle> Particles::Living() const {
  std::vector<Particle> living;
  if (!IsAlive()) return living;
  const double now = Elapsed() - startDelay;
  // Whatever was born longer ago than the longest lifetime is dead, so a long-running emitter does
  // not walk through its old waves.
  const double from = std::max({0.0, now - lifetimeRange.y, _bornFrom - startDelay});
  const double until =
      std::min(now, std::min({_bornUntil, _firstArrival, LastBirth()}) - startDelay);
  bool arrived = false;
  // Births come in waves of `count`, one every `interval`.
  const auto add = [&](double interval, int count, double last, uint32_t kind) {
    for (int wave = CeilToInt(from / interval); wave * interval <= last; ++wave) {
      for (int i = 0; i < count; ++i) {
        // Waves are added oldest first, so at the limit it is the newest particles that are left
        // out.
        if (living.size() >= kMostParticles) return;
        // Depends only on the wave and the place in it, so a particle keeps its traits from frame
        // to frame. Bursts get even ids and the steady rate odd ones: the third particle of wave 1
        // in a burst of 4 is (4 + 2) * 2 = 12.
        const uint32_t id = (static_cast<uint32_t>(wave) * count + i) * 2 + kind;
        const float lifetime = Lerp(lifetimeRange.x, lifetimeRange.y, Chance(id, kLife));
        const auto age = static_cast<float>(now - wave * interval);
        if (age >= lifetime) continue;
        const std::optional<Vec2> position = Pulled(id, now - age, now);
        if (position) {
          living.push_back({id, age, lifetime, *position});
        } else {
          arrived = true;
        }
      }
    }
  };
  // Without a loop the last birth is capped at 0, which leaves the first wave alone.
  if (burst > 0)
    add(std::max(duration, kShortestRound), burst, loop ? until : std::min(until, 0.0), 0);
  if (rate > 0) add(1 / rate, 1, until, 1);
  if (arrived) _firstArrival = std::min(_firstArrival, Elapsed());
  return living;
}

Vec2 Particles::Drift(uint32_t id, float age) const {
  // A direction of 90 with a spread of 60 gives angles from 60 to 120.
  const float angle = glm::radians(direction + spread * (Chance(id, kAngle) - 0.5f));
  Vec2 position = area * (Vec2(Chance(id, kX), Chance(id, kY)) - 0.5f);
  position += Vec2(std::cos(angle), std::sin(angle)) *
              Lerp(speedRange.x, speedRange.y, Chance(id, kSpeed)) * age;
  position.y -= gravity * age * age / 2;
  return position;
}

// Times here count from the first round, as ages do.
std::optional<Vec2> Particles::Pulled(uint32_t id, double born, double now) const {
  if (!_pull) return Drift(id, static_cast<float>(now - born));
  const double from = _pull->from - startDelay;
  const double setOff = std::max(from, born);
  if (now < setOff) return Drift(id, static_cast<float>(now - born));
  // Drifting ends where the pull takes hold, and the straight way to the target starts there.
  const Vec2 start = Drift(id, static_cast<float>(setOff - born));
  const Vec2 way = _pull->target - start;
  const float left = glm::length(way);
  // Subtracting gives late-born particles the speed the pull has already gained. At speed 0 and
  // gain 2, one born a second into the pull covers 4 - 1 = 3 units in its first second.
  const auto covered =
      static_cast<float>(_pull->Covered(now + startDelay) - _pull->Covered(setOff + startDelay));
  // Also catches a particle that sets off on the target itself, before the division by `left`.
  if (covered >= left) return std::nullopt;
  return start + way / left * covered;
}

void Particles::Paint(Painter& painter) {
  const Affine base = painter.Transform();
  for (const auto [id, age, lifetime, position] : Living()) {
    const auto draw = [&](Vec2 range, Trait trait) {
      return Lerp(range.x, range.y, Chance(id, trait));
    };

    const auto pick = static_cast<size_t>(Chance(id, kSprite) * sprites.size());
    const Ref<Texture>& texture = sprites.empty() ? shared->dot : sprites[pick]->texture;
    const float life = age / lifetime;
    // The size is a width, and the height follows the picture: 64 by 32 texels at size 0.2 give
    // 0.2 by 0.1.
    const Vec2 size = texture->Size() / texture->Size().x * stretch * draw(sizeRange, kSize) *
                      Lerp(1.0f, endScale, life);
    painter.SetTransform(base * Affine::Translation(position) *
                         Affine::Rotation(draw(spinRange, kSpin) * age));
    // Squaring holds the end colour back: halfway through life it has a quarter of its effect.
    painter.DrawTexture(texture, Rect::FromMinMax(-size / 2.0f, size / 2.0f),
                        color * Lerp(kWhite, endColor, life * life));
  }
}

// Takes the fastest speed over the longest life in every direction, whatever the time, so the box
// needs no update as particles move. Pulled ones travel straight from within it to the target, so
// widening it to the target is enough.
std::optional<Rect> Particles::LocalBounds() const {
  const float life = lifetimeRange.y;
  const float flight = std::max(std::abs(speedRange.x), std::abs(speedRange.y)) * life +
                       std::abs(gravity) * life * life / 2;
  const float size = sizeRange.y * std::max(endScale, 1.0f) * std::max(stretch.x, stretch.y);
  const Vec2 reach = area / 2.0f + flight + size;
  if (!_pull) return Rect::FromMinMax(-reach, reach);
  return Rect::FromMinMax(glm::min(-reach, _pull->target - size),
                          glm::max(reach, _pull->target + size));
}

}  // namespace engine
