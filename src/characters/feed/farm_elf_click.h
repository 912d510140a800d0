#pragma once

#include "world/on_tap_down.h"

namespace thornvale {

class ClickBehaviourShowView;
class FarmElfAI_Common;

// A farm elf that the player feeds: a food button hangs over it, and a tap on it centres the camera
// on it and opens ElfFeedView. The character's own answer to the tap follows.
class FarmElf_Click : public OnTapDown {
 public:
  static constexpr char CLICK_BEHAVIOUR_SHOW_VIEW[] = "Prefab/UI/Farm/Elf/ClickBehaviourShowView";

  void Init();
  void Dispose();
  void OnMyMouseDown() override;
  bool CheckCanClickByGuide() override;
  bool LetsTapPass(Vec2 screenPoint) const override;
  // The character's CharacterStatic_Data id; 0 without one.
  int Id() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Handle<FarmElfAI_Common> Ai() const;

  Handle<ClickBehaviourShowView> _clickBehaviourShowView;
  bool _started = false;
};

}  // namespace thornvale
