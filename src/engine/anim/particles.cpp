/*
 * Emits, moves, ages and draws particles. Update first moves the particles it has and drops the
 * expired ones, then, while a round is playing, emits what the rate has earned and ends or repeats
 * the round. Stopping only ends emission, so Update goes on moving what is left. Paint works out
 * the fade from age alone.
 */
#include "engine/anim/particles.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// The last part of its life, in which a particle fades.
constexpr float kFadingShare = 0.4f;

float AroundZero(float width) { return (Random::Value() - 0.5f) * width; }

}  // namespace

void Particles::Play() {
  if (std::exchange(_isPlaying, true)) return;
  _time = _owed = 0;
  Emit(burst);
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void Particles::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void Particles::Emit(int count) {
  for (int i = 0; emitting && i < count; ++i) {
    const float angle = glm::radians(direction + AroundZero(spread));
    const Vec2 velocity = Vec2(std::cos(angle), std::sin(angle)) * Random::Range(speed.x, speed.y);
    _particles.push_back({{AroundZero(area.x), AroundZero(area.y)}, velocity});
  }
}

void Particles::Update() {
  const float seconds = Clock::DeltaTime();
  for (Particle& particle : _particles) {
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [&](const Particle& particle) { return particle.age >= lifetime; });
  if (!_isPlaying) return;

  // The fraction carries over: at a rate of 10, a frame of 0.25 seconds earns 2.5, emits two and
  // keeps 0.5.
  _owed += rate * seconds;
  const int due = FloorToInt(_owed);
  _owed -= static_cast<float>(due);
  Emit(due);
  _time += seconds;
  if (_time < duration) return;
  _time = 0;
  _isPlaying = loop;
  if (loop) Emit(burst);
}

void Particles::Paint(Painter& painter) {
  const Vec2 half(particleSize / 2);
  for (const Particle& particle : _particles) {
    // With a lifetime of 1, alpha is full up to age 0.6 and half at 0.8.
    const float alpha = Clamp01((1 - particle.age / lifetime) / kFadingShare);
    painter.DrawTexture(sprite ? sprite->texture : nullptr,
                        Rect::FromMinMax(particle.position - half, particle.position + half),
                        color.WithAlpha(color.a * alpha));
  }
}

}  // namespace engine
