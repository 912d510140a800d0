#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {
class TileMap;
}

namespace thornvale {

// The water around the island: ripples, and bands of shallows and surf that follow the outline of
// the map's sand and wash in and out.
class Sea : public Renderer {
 public:
  // One colour, laid as a disc under every cell of the shore. Lengths are in cells.
  struct Band {
    Color color;
    float radius = 1;
    float swell = 0;

    void Fields(auto& visit) {
      visit("color", color);
      visit("radius", radius);
      visit("swell", swell);
    }
  };

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("disc", _disc);
    visit("ripple", _ripple);
    visit("bands", _bands);
  }

  void Paint(Painter& painter) override;

 private:
  // A band's disc, and of the pieces that the box it may fill is cut into, those where the wash
  // changes no pixel, a bit each.
  struct Disc {
    Vec2 at;
    uint32_t settled = 0;
  };
  class Middles;
  // The shallows over a square of the world, painted from the discs beneath it.
  struct Patch {
    Ref<Texture> picture;  // None where the shallows leave the square clear.
    int step = 0;          // The wash step that it shows.
    int made = -1;         // The shore that it was painted for, in `_shoreChanges`.
    bool washes = true;    // Whether the wash changes it.
  };

  void Update() override;
  void TraceShore(const TileMap& sand);
  void PaintShallows(Painter& painter, int step);
  void PaintPatch(Patch& patch, const Rect& area, int step) const;
  // Whether a disc that the wash changes reaches into the area.
  bool Washes(const Rect& area) const;
  void PaintDiscs(Painter& painter, int step) const;
  void PaintDisc(Painter& painter, const Band& band, const Disc& disc, float wash) const;
  void PaintPart(Painter& painter, const Band& band, const Rect& disc, const Rect& area) const;
  void PaintRipples(Painter& painter, float time) const;
  // Whether the point lies on sand with sand all around, which hides what is beneath.
  bool LandAround(Vec2 point) const;
  // Whether the land hides all of this box: its corners, the middles of its sides and its middle.
  bool Inland(const Rect& box) const;
  bool Settled(const Rect& piece, size_t band, const Middles& middles) const;
  // Finds the settled pieces of each disc: work that waits until the coast has stopped changing.
  void Settle();

  Ref<Texture> _disc;
  Ref<Sprite> _ripple;
  std::vector<Band> _bands;  // From the outside in.
  std::vector<Vec2> _shore;
  // The cells of sand with sand all around, as the shore was last traced.
  std::unordered_set<Vec2i> _inland;
  std::vector<std::vector<Disc>> _bandDiscs;  // Each band's, on `_shore`.
  Handle<TileMap> _sand;
  int _sandCount = 0;
  int _steadyFrames = 0;
  // By the scale of the pixels that they were painted for, and their place on a grid of that scale.
  std::unordered_map<int64_t, Patch> _patches;
  // Grows when the discs move, or find the pieces that the wash leaves alone.
  int _shoreChanges = 0;
};

}  // namespace thornvale
