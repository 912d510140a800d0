/*
 * Lays clip values over the resting values of nodes and their components. Each pair of target and
 * trait has one slot, which Mix or SetFrame fills and Show turns into a write to the target. A
 * trait is added to its resting value, multiplied with it, or put in its place. Slots remember
 * what was last written, which is how Show tells a change made from outside.
 */
#include "engine/anim/pose.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

// These compare by the order in which Trait lists its values, so a new trait must stand in the
// right group: added ones up to Turn, replacing ones from Fill on, multiplied ones between.
bool Adds(Trait trait) { return trait <= Trait::Turn; }
bool Replaces(Trait trait) { return trait >= Trait::Fill; }
float Neutral(Trait trait) { return Adds(trait) ? 0 : 1; }

Color* ColorOf(Tracked& target) {
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&target)) return &sprite->color;
  if (auto* graphic = dynamic_cast<Graphic*>(&target)) return &graphic->color;
  if (auto* text = dynamic_cast<WorldText*>(&target)) return &text->color;
  return nullptr;
}

float& ChannelOf(Tracked& target, Trait trait) {
  Color* color = ColorOf(target);
  if (!color) return static_cast<CanvasGroup&>(target).alpha;
  if (trait == Trait::Red) return color->r;
  if (trait == Trait::Green) return color->g;
  return trait == Trait::Blue ? color->b : color->a;
}

// From the anchors where it has them, so that a resized parent does not look like a move.
Vec3 PlaceOf(const Node& node) {
  return node.HasRect() ? Vec3(node.AnchoredPosition(), 0) : node.LocalPosition();
}

// Y, ScaleY and Turn all fall through to axis 1.
int AxisOf(Trait trait) {
  if (trait == Trait::Angle) return 2;
  return trait == Trait::X || trait == Trait::ScaleX ? 0 : 1;
}

float Read(Tracked& target, Trait trait) {
  using enum Trait;
  if (trait >= Red && trait <= Alpha) return ChannelOf(target, trait);
  if (trait == Fill) return static_cast<Image&>(target).FillAmount();
  const auto& node = static_cast<Node&>(target);
  if (trait == Active) return node.ActiveSelf() ? 1 : 0;
  if (trait == X || trait == Y) return PlaceOf(node)[AxisOf(trait)];
  return (Adds(trait) ? node.LocalAngles() : node.LocalScale())[AxisOf(trait)];
}

void WriteNode(Node& node, Trait trait, float value) {
  // Changes one axis and keeps the others as they are now, so that slots for different axes of a
  // node do not undo each other.
  const auto with = [&](Vec3 whole) {
    whole[AxisOf(trait)] = value;
    return whole;
  };
  if (trait == Trait::Active) {
    node.SetActive(value != 0);
  } else if (!Adds(trait)) {
    node.SetLocalScale(with(node.LocalScale()));
  } else if (trait == Trait::Angle || trait == Trait::Turn) {
    node.SetLocalAngles(with(node.LocalAngles()));
  } else if (node.HasRect()) {
    node.SetAnchoredPosition(Vec2(with(PlaceOf(node))));
  } else {
    node.SetLocalPosition(with(PlaceOf(node)));
  }
}

void Write(Tracked& target, Trait trait, float value) {
  if (trait >= Trait::Red && trait <= Trait::Alpha) {
    ChannelOf(target, trait) = value;
  } else if (trait == Trait::Fill) {
    static_cast<Image&>(target).SetFillAmount(value);
  } else {
    WriteNode(static_cast<Node&>(target), trait, value);
  }
}

// Shows the sprite and gives the one shown before.
Ref<Sprite> SwapSprite(Tracked& target, const Ref<Sprite>& sprite) {
  if (auto* image = dynamic_cast<Image*>(&target)) return std::exchange(image->sprite, sprite);
  auto& renderer = static_cast<SpriteRenderer&>(target);
  Ref<Sprite> before = renderer.GetSprite();
  if (before != sprite) renderer.SetSprite(sprite);
  return before;
}

// Read and Write cast without a check, so this choice must fit the trait. The component may be
// missing and the handle empty, which SlotsOf skips. Fading a node with a rect adds a canvas group
// if it has none.
std::vector<Handle<Tracked>> TargetsOf(Handle<Node> node, Trait trait) {
  if (trait < Trait::Red || trait == Trait::Active) return {node};
  if (trait == Trait::Frame && node->Get<SpriteRenderer>()) return {node->Get<SpriteRenderer>()};
  if (Replaces(trait)) return {node->Get<Image>()};
  if (trait == Trait::Alpha && node->HasRect()) return {node->GetOrAdd<CanvasGroup>()};
  std::vector<Handle<Tracked>> colored;
  for (const auto& component : node->GetAllInChildren<Component>(Include::Inactive)) {
    if (ColorOf(*component)) colored.emplace_back(component);
  }
  return colored;
}

void Extend(const Node& node, float offset, float scale, float& low, float& high) {
  const Handle<Renderer> renderer = node.Get<Renderer>();
  const auto box = node.HasRect() ? node.LocalRect()
                   : renderer     ? renderer->LocalBounds()
                                  : std::nullopt;
  if (box) {
    // Offset and scale lead from this node to the first one: a child at y 2 with scale 0.5 and a
    // box from 0 to 4 spans 2 to 4. A negative scale swaps the ends, hence both are compared.
    const float bottom = offset + box->min().y * scale;
    const float top = offset + box->max().y * scale;
    low = std::min({low, bottom, top});
    high = std::max({high, bottom, top});
  }
  for (const Node* child : node.RawChildren()) {
    if (!child->ActiveSelf()) continue;
    Extend(*child, offset + child->LocalPosition().y * scale, scale * child->LocalScale().y, low,
           high);
  }
}

}  // namespace

float DrawnHeight(const Node& node) {
  float low = INFINITY;
  float high = -INFINITY;
  Extend(node, 0, 1, low, high);
  // When nothing is drawn, the difference is negative infinity, which becomes 0.
  return std::max(0.f, high - low);
}

std::vector<size_t> Pose::SlotsOf(Handle<Node> node, Trait trait) {
  std::vector<size_t> slots;
  for (const Handle<Tracked>& target : TargetsOf(node, trait)) {
    if (target) slots.push_back(SlotOf(target, trait));
  }
  return slots;
}

// Clips that drive the same trait share a slot, which lets them mix. Slots are never removed, so
// an index stays valid.
size_t Pose::SlotOf(Handle<Tracked> target, Trait trait) {
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].target == target && _slots[i].trait == trait) return i;
  }
  Slot& slot = _slots.emplace_back();
  slot.target = target;
  slot.trait = trait;
  slot.change = slot.shownChange = slot.fadeFrom = Neutral(trait);
  return _slots.size() - 1;
}

float Pose::RestingHeight(Handle<Node> node) const {
  float scale = node->LocalScale().y;
  for (const Slot& slot : _slots) {
    // While a clip scales the node, its own scale is the animated one, so the remembered resting
    // value is used.
    if (slot.touched && slot.trait == Trait::ScaleY && slot.target == node) scale = slot.rest;
  }
  return DrawnHeight(*node) * std::abs(scale);
}

void Pose::Clear() {
  // `touched`, `rest` and `written` stay, so that Show can bring back what is no longer driven.
  for (Slot& slot : _slots) {
    slot.driven = false;
    slot.change = Neutral(slot.trait);
  }
}

void Pose::Mix(size_t index, float value) {
  Slot& slot = _slots.at(index);
  slot.driven = true;
  // Moves of 2 and 3 add up to 5, scales of 2 and 1.5 multiply to 3, and of replacing values the
  // last one wins.
  slot.change = Replaces(slot.trait) ? value
                : Adds(slot.trait)   ? slot.change + value
                                     : slot.change * value;
}

void Pose::SetFrame(size_t index, Ref<Sprite> frame) {
  _slots.at(index).driven = true;
  _slots.at(index).frame = std::move(frame);
}

void Pose::Tint(Handle<Node> node, Color tint) {
  for (const auto& [trait, value] : {std::pair{Trait::Red, tint.r},
                                     {Trait::Green, tint.g},
                                     {Trait::Blue, tint.b},
                                     {Trait::Alpha, tint.a}}) {
    // Multiplying by 1 changes nothing, and skipping it avoids needless slots.
    if (value == 1) continue;
    for (const size_t slot : SlotsOf(node, trait)) Mix(slot, value);
  }
}

void Pose::BeginFade() {
  // Taken from what was shown, so a fade that interrupts another starts without a jump.
  for (Slot& slot : _slots) slot.fadeFrom = slot.shownChange;
}

void Pose::Show(float blend) {
  // By index, because a node that is switched on may play a clip and so add slots.
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    if (!slot.target || !(slot.driven || slot.touched)) continue;
    slot.trait == Trait::Frame ? ShowFrame(slot) : ShowNumber(slot, blend);
  }
}

void Pose::ShowNumber(Slot& slot, float blend) {
  const float current = Read(*slot.target, slot.trait);
  // With rest 10 and change 3, 13 was written. If the target now holds 20, that is the new rest
  // and 23 is shown.
  if (!slot.touched || current != slot.written) slot.rest = current;
  slot.shownChange = std::lerp(slot.fadeFrom, slot.change, blend);
  if (Replaces(slot.trait)) {
    slot.written = slot.driven ? slot.change : slot.rest;
  } else {
    slot.written = Adds(slot.trait) ? slot.rest + slot.shownChange : slot.rest * slot.shownChange;
  }
  // Once undriven and fully blended, the target has its resting value back and the slot can be
  // left alone.
  slot.touched = slot.driven || blend < 1;
  // Last, because switching a node on may add slots and move the vector, which leaves `slot`
  // dangling.
  if (slot.written != current) Write(*slot.target, slot.trait, slot.written);
}

void Pose::ShowFrame(Slot& slot) {
  const bool wasTouched = std::exchange(slot.touched, slot.driven);
  const Ref<Sprite> before = SwapSprite(*slot.target, slot.driven ? slot.frame : slot.restFrame);
  // Only the first driven frame finds the resting sprite; after that, the one before is the clip's
  // own.
  if (!wasTouched) slot.restFrame = before;
}

}  // namespace engine
