#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/assets/sprite.h"
#include "engine/base/ref.h"

namespace engine {

struct Setting;

// What a clip can change of a node. Positions and angles are added to the node's own; scales and
// colours multiply its own; the last three replace it.
enum class Trait {
  X,
  Y,
  Angle,
  Turn,
  ScaleX,
  ScaleY,
  Red,
  Green,
  Blue,
  Alpha,
  Fill,
  Active,
  Frame
};

// The keys of one trait of one node.
struct ClipChannel {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // Of the way to this key.
  };

  std::string stream;  // When not empty, `node` starts from what is bound to it.
  std::string node;
  Trait trait = Trait::X;
  bool byHeight = false;  // The values are shares of the node's height.
  std::vector<Key> keys;
  std::vector<Ref<Sprite>> frames;  // What the values of Trait::Frame count in.

  float Sample(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

// Starts a clip on another node's animator or skeleton.
struct ClipCue {
  float time = 0;
  std::string stream;
  std::string node;
  std::string clip;
};

// A named stretch of animation for a tree of nodes; docs/animation.md has the format. All copies of
// a template share its clips.
struct Clip : RefCounted {
  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;     // What an animator plays after it.
  std::string trigger;  // The animator trigger that starts it.
  bool shared = false;  // Made for many trees, so a node that it names may be absent.
  std::vector<ClipChannel> channels;
  std::vector<ClipEvent> events;
  std::vector<ClipCue> cues;
};

class ClipSet {
 public:
  Ref<Clip> Find(std::string_view name) const;
  // Replaces one of the same name.
  void Add(Ref<Clip> clip);
  const std::vector<Ref<Clip>>& All() const { return _clips; }

 private:
  std::vector<Ref<Clip>> _clips;
};

// Adds the shared clips that the text names ("Boat idle=bob"), then the <Clip> children.
void ParseSetting(const Setting& setting, ClipSet& clips);

}  // namespace engine
