#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

// Small sprites that fly out from the node and fade, in the node's own space.
//
//   <Particles sprite="Kit/Art/star" burst="12" speed="1 3" particleSize="0.3" gravity="4"/>
class Particles : public Renderer {
 public:
  Ref<Sprite> sprite;
  Color color;
  float duration = 1;  // Of one round of emission.
  bool loop = false;
  bool playOnEnable = true;
  bool emitting = true;  // Off, it plays on but makes no new particles.
  int burst = 0;         // At the start of each round.
  float rate = 0;        // A second.
  float lifetime = 1;
  Vec2 speed{1, 1};  // The least and the most.
  float direction = 90;
  float spread = 360;  // Degrees, around the direction.
  Vec2 area{0, 0};     // Of the box in which they start.
  float particleSize = 0.25f;
  float gravity = 0;

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("sprite", sprite);
    visit("color", color);
    visit("duration", duration);
    visit("loop", loop);
    visit("playOnEnable", playOnEnable);
    visit("burst", burst);
    visit("rate", rate);
    visit("lifetime", lifetime);
    visit("speed", speed);
    visit("direction", direction);
    visit("spread", spread);
    visit("area", area);
    visit("particleSize", particleSize);
    visit("gravity", gravity);
  }

  // Starts a round, unless one is under way.
  void Play();
  // Those that are on their way live on, until Clear.
  void Stop() { _isPlaying = false; }
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _isPlaying; }
  bool IsAlive() const { return _isPlaying || !_particles.empty(); }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Paint(Painter& painter) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  void Update() override;
  void Emit(int count);

  std::vector<Particle> _particles;
  bool _isPlaying = false;
  float _time = 0;
  float _owed = 0;  // The part of a particle that the rate has earned so far.
};

}  // namespace engine
