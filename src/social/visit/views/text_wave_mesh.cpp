/*
 * Rewrites the label's character offsets every frame, so the wave follows a text that changes
 * length, and clears them when disabled so the letters return to rest.
 */
#include "social/visit/views/text_wave_mesh.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/widgets/text.h"

namespace thornvale {
namespace {

constexpr float kHeight = 5;

}  // namespace

Vec2 TextWaveMesh::Wobble(float time) const {
  // The swing is at most 1 across and 5 up or down.
  return {std::sin(_offsetX * time), std::cos(_offsetY * time) * kHeight};
}

void TextWaveMesh::OnEnable() { _tmpText = Get<engine::Text>(); }

void TextWaveMesh::Update() {
  if (!_tmpText) return;
  const auto count = _tmpText->Layout().chars.size();
  const auto now = static_cast<float>(engine::Clock::Time());
  _tmpText->charOffsets.resize(count);
  for (size_t j = 0; j < count; ++j) {
    // Character 2 moves as character 0 will two seconds later.
    _tmpText->charOffsets[j] = Wobble(now + static_cast<float>(j));
  }
}

void TextWaveMesh::OnDisable() {
  if (_tmpText) _tmpText->charOffsets.clear();
}

}  // namespace thornvale
