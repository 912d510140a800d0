#pragma once

#include <limits>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

// Sprays small sprites, in its node's space and units. Each particle is worked out from the time
// when it is painted, so an emitter that is not drawn costs nothing.
//
// A Vec2 named as a range gives the least and the most, between which each particle draws a value.
class Particles : public Renderer {
 public:
  std::vector<Ref<Sprite>> sprites;  // None is a soft dot.
  bool playOnEnable = true;          // Starts afresh whenever it is switched on.
  bool loop = false;
  float startDelay = 0;
  float duration = 1;  // Of one round of emission.
  float rate = 0;      // Particles a second.
  int burst = 0;       // Particles at the start of each round.
  Vec2 lifetimeRange{1, 1};
  Vec2 speedRange{1, 1};
  Vec2 sizeRange{0.2f, 0.2f};
  Vec2 spinRange{0, 0};  // Degrees a second.
  Vec2 stretch{1, 1};    // Of each particle's size.
  Vec2 area{0, 0};       // The box that they start in.
  float direction = 90;  // Degrees from the right, counter-clockwise.
  float spread = 360;
  float gravity = 0;
  float endScale = 1;
  Color color;
  Color endColor{1, 1, 1, 0};  // What `color` is multiplied by at the end of life.

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("sprite", sprites);
    visit("playOnEnable", playOnEnable);
    visit("loop", loop);
    visit("startDelay", startDelay);
    visit("duration", duration);
    visit("rate", rate);
    visit("burst", burst);
    visit("lifetime", lifetimeRange);
    visit("speed", speedRange);
    visit("particleSize", sizeRange);
    visit("spin", spinRange);
    visit("stretch", stretch);
    visit("area", area);
    visit("direction", direction);
    visit("spread", spread);
    visit("gravity", gravity);
    visit("endScale", endScale);
    visit("color", color);
    visit("endColor", endColor);
  }

  // These also reach the emitters on active nodes below, unless told not to.
  // Goes on after a pause, or starts afresh when it has ended or was stopped.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // No more particles are born; those in the air live on.
  void Stop(bool withChildren = true);
  // Removes those in the air.
  void Clear(bool withChildren = true);
  // Starts afresh, and stands paused at that time.
  void Simulate(float seconds, bool withChildren = true);

  // From `delay` seconds on, pulls every particle in the air, and each born later, straight
  // towards `target` in the node's space: they set off at `speed` units a second and gain `gain`
  // more each second. A particle dies on arrival, and the first to arrive ends the emission.
  // Starting afresh lets them go.
  void Attract(Vec2 target, float delay, float speed, float gain);

  // While off, the emitter plays on but no particles are born.
  void SetEmitting(bool emitting);
  bool IsEmitting() const { return _emitting; }
  bool IsPlaying() const { return IsAlive() && !_pausedAt; }
  // Whether particles are in the air or still to come.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(Living().size()); }

  void Paint(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  struct Particle {
    uint32_t id;
    float age;
    float lifetime;
    Vec2 position;
  };

  struct Pull {
    Vec2 target;
    double from;  // On the emitter's own clock.
    float speed;
    float gain;
    // How far a pulled particle has gone by then, counted from the pull's start.
    double Covered(double at) const;
  };

  std::vector<Handle<Particles>> Reached(bool withChildren);
  void Restart();
  double Elapsed() const;
  double LastBirth() const;
  float Chance(uint32_t id, uint32_t trait) const;
  std::vector<Particle> Living() const;
  // Where the particle would be at that age, left to itself.
  Vec2 Drift(uint32_t id, float age) const;
  // Where the pull has taken it; none once it has arrived.
  std::optional<Vec2> Pulled(uint32_t id, double born, double now) const;

  std::optional<double> _startedAt;  // On the game clock. The other times count from this.
  std::optional<double> _pausedAt;
  double _bornFrom = 0;
  double _bornUntil = kNever;
  bool _stopped = false;
  bool _emitting = true;
  uint32_t _seed = 0;
  std::optional<Pull> _pull;
  mutable double _firstArrival = kNever;
};

}  // namespace engine
