/*
 * Writes a number into a row of digit slots and plays the animation made for that many characters.
 * SetData expects the slots as children of the node's first child, which also holds the animator.
 */
#include "battle/scene/battle_drop_hp_text_script.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/text.h"
#include "engine/widgets/text.h"

namespace thornvale {

void Battle_DropHpTextScript::SetData(float valuenum) {
  const std::vector<Handle<Node>> parents = GetNode()->Children();
  if (parents.empty()) return;
  const Handle<Node> digits = parents.front();
  const std::vector<Handle<Node>> slots = digits->Children();
  // Rounds upwards: 12.3 becomes 13, and -12.3 becomes -12.
  const int whole = static_cast<int>(std::ceil(valuenum));
  // A negative number brings its own minus, so the sign is left out.
  const std::string text = (whole >= 0 ? sign : std::string()) + std::to_string(whole);
  const int count = std::min(static_cast<int>(text.size()), static_cast<int>(slots.size()));
  for (int i = 0; i < count; ++i) {
    // The first character goes into the last slot: "+13" puts "+" last, "1" before it and "3"
    // before that, then plays "fighterHpNumb3".
    const Handle<Node>& slot = slots[slots.size() - 1 - static_cast<size_t>(i)];
    const std::string character(1, text[static_cast<size_t>(i)]);
    if (const auto label = slot->Get<Text>()) label->SetText(character);
    if (const auto inner = slot->Children(); !inner.empty()) {
      if (const auto rich = inner.front()->Get<Text>()) rich->SetText(character);
    }
  }
  if (const auto animator = digits->Get<Animator>())
    animator->Play(Format("fighterHpNumb{0}", count));
}

}  // namespace thornvale
