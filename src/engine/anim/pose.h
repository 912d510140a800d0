#pragma once

#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/node.h"

namespace engine {

// The height of what is drawn at and below a node, in the node's own units.
float DrawnHeight(const Node& node);

// What a clip player lays over the resting values of its nodes. A value that something else has
// changed since it was last shown becomes the new resting value, so game code can still place,
// mirror or tint a node that is being animated.
class Pose {
 public:
  // The values that a trait of the node stands for: one, or one for each thing drawn below it.
  std::vector<size_t> SlotsOf(Handle<Node> node, Trait trait);
  // In its parent's units.
  float RestingHeight(Handle<Node> node) const;

  // Each frame: Clear, then what the clips say, then Show.
  void Clear();
  void Mix(size_t slot, float value);
  void SetFrame(size_t slot, Ref<Sprite> frame);
  void Tint(Handle<Node> node, Color tint);
  // `blend` runs from 0, the pose at BeginFade, to 1.
  void Show(float blend);
  void BeginFade();

 private:
  struct Slot {
    Handle<Tracked> target;  // The node, or the component that has the trait.
    Trait trait = Trait::X;
    bool driven = false;   // By a clip, in this frame.
    bool touched = false;  // The target holds `written` rather than its resting value.
    float change = 0;
    float shownChange = 0;
    float fadeFrom = 0;
    float rest = 0;
    float written = 0;
    Ref<Sprite> frame;
    Ref<Sprite> restFrame;
  };

  size_t SlotOf(Handle<Tracked> target, Trait trait);
  static void ShowNumber(Slot& slot, float blend);
  static void ShowFrame(Slot& slot);

  std::vector<Slot> _slots;
};

}  // namespace engine
