#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "tables/fwd.h"

namespace engine {
class Renderer;
class Material;
class Tween;
}  // namespace engine

namespace thornvale {

// The range of one building's buff: a marker on every cell it covers, under the cursor's object.
class BuffCursorView : public Component {
 public:
  void Initialize(const Ref<Ground_tile>& groundTile, const Ref<FarmBuff_Data>& farmBuffData,
                  Vec3i cellPos, bool isTurn);
  // Takes the markers away; a second call does nothing.
  void Dispose();
  const std::vector<int>& Points() const { return _points; }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  bool _isDispose = false;
  std::vector<int> _points;  // The markers' serial ids, in cell order.
};

// Makes the picture of one renderer pulse in brightness while it lives, to mark a building that a
// buff reaches; its end gives the renderer back its own material.
class BuffRendererBrightness : public Component {
 public:
  static constexpr char Brightness[] = "_Brightness";

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<Renderer> _renderer;
  Ref<Material> _defaultMaterial;
  Ref<Tween> _tween;
};

}  // namespace thornvale
