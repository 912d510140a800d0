#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Text;
}  // namespace engine

namespace thornvale {

// Makes every character of the label on its node bob on a phase of its own.
class TextWaveMesh : public Component {
 public:
  float _offsetX = 3.5f;  // Angular speed of the swing across.
  float _offsetY = 2.5f;  // Angular speed of the swing up and down.

  void Fields(auto& visit) {
    visit("offsetX", _offsetX);
    visit("offsetY", _offsetY);
  }

  // The offset of a character at that time plus its place in the text.
  Vec2 Wobble(float time) const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  Handle<engine::Text> _tmpText;
};

}  // namespace thornvale
