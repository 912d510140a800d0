#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "util/world_util.h"

namespace engine {
class TileMap;
}

// Outlines on the map that breathe: a sprite outline, the border of the lock panel, and lines
// drawn round groups of cells.
namespace thornvale {

// How the lines round cells look; set on the template "Prefab/Curve/WorldTileSurroundLineCure".
class WorldTileSurroundLineCure : public Component {
 public:
  void Fields(auto& visit) {
    visit("_Material", _Material);
    visit("_Color1", _Color1);
    visit("_Color2", _Color2);
    visit("width", width);
    visit("showTimes", showTimes);
  }

  Ref<Material> _Material;
  Color _Color1{1, 1, 1, 1};  // At the start of a line,
  Color _Color2{1, 1, 1, 1};  // and at its end.
  float width = 0.08f;
  float showTimes = 10;  // Seconds; a negative value means 10.
};

// A sprite outline, on the node's first child, that breathes and goes after a while.
class BorderLine : public Component {
 public:
  // Reads the timings of "Prefab/Curve/WorldTileSurroundLineCure2".
  static void Init();

 private:
  void Start() override;
  void OnDestroy() override;
  void Breathe();

  bool nextAlphaFlag = false;
  float nextAlpha = 0.5f;
  Handle<SpriteRenderer> rendener;
};

// Makes the border of the lock panel breathe for a while, then clears it. One shows at a time.
class BorderLine2 : public Component {
 public:
  static void Init();
  // Highlights what the border layer of the map holds now.
  static void PlayFadeAnim();

  void Init(std::vector<Handle<Renderer>> renderers);
  void Breathing();
  void Close();

 private:
  void Update() override;

  float nextAlpha = 0.5f;
  float curTimes = 0;
  std::vector<Handle<Renderer>> spriteRenderers;
  std::vector<Ref<Material>> _previous;  // What each renderer drew with before.
  Ref<Material> _material;
};

// A line round one group of cells. A new set of lines takes the place of the one before, and
// lines go by themselves after the style's time.
class WorldTileSurroundLine : public Component {
 public:
  static void CreateLine(const std::vector<WorldUtil::CellSet>& groups);
  static void Breathing2();

  void Init(const std::vector<Vec3>& positions);

 private:
  Handle<LineRenderer> mLine;
};

}  // namespace thornvale
