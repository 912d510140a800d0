#include "world/scenery/sea.h"

#include <algorithm>
#include <numbers>

#include "core/constants/c_const.h"
#include "engine/base/clock.h"
#include "engine/render/painter.h"
#include "engine/render/tile_map.h"
#include "util/cells.h"
#include "world/world.h"

namespace thornvale {
namespace {

// What a circle of one cell's radius measures on the screen, from its middle.
constexpr Vec2 kCellCircle =
    Vec2(CConst::Tile_Width, CConst::Tile_Height) * std::numbers::sqrt2_v<float>;
constexpr Vec2 kRippleSpacing{2.6f, 1.3f};
constexpr float kWashRate = 1.3f;
constexpr float kRippleRate = 0.7f;
constexpr float kRippleDrift = 0.25f;  // How far a ripple sways to either side.
// A disc's box is cut into so many pieces a side, for the island to hide some.
constexpr int kPieces = 4;
constexpr float kWashSteps = 10;  // A second.

// From 0 to 1, always the same for a place.
float Scatter(Vec2i place, uint32_t salt) {
  uint32_t hash = (place.x * 0x9e3779b1u) ^ (place.y * 0x85ebca6bu) ^ (salt * 0x27d4eb2fu);
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  return static_cast<float>(hash >> 16) / 0x10000;
}

// The box of a disc of so many cells' radius.
Rect DiscBox(Vec2 at, float radius) {
  const Vec2 reach = kCellCircle * radius;
  return Rect::FromMinMax(at - reach, at + reach);
}

// One of the kPieces by kPieces pieces of a box, row by row from the bottom left.
Rect PieceOf(const Rect& box, int piece) {
  const Vec2 size = box.size() / static_cast<float>(kPieces);
  return {box.x + static_cast<float>(piece % kPieces) * size.x,
          box.y + static_cast<float>(piece / kPieces) * size.y, size.x, size.y};
}

// Of a wide band's discs, fewer are needed to draw its edge: as many as keep this share of its
// radius between neighbours, in cells.
constexpr float kDiscSpacing = 0.45f;

// The points, leaving out each that lies nearer than `spacing` cells to one kept before it.
std::vector<Vec2> Spaced(const std::vector<Vec2>& points, float spacing) {
  std::vector<Vec2> kept;
  for (const Vec2 point : points) {
    const bool crowded = std::ranges::any_of(
        kept, [&](Vec2 other) { return glm::length((point - other) / kCellCircle) < spacing; });
    if (!crowded) kept.push_back(point);
  }
  return kept;
}

}  // namespace

void Sea::Update() {
  const Handle<World> world = World::Current();
  _sand = world ? world->GetTileMap(World::Layer::GroundSand) : nullptr;
  if (_sand && _sand->TileCount() != _sandCount) TraceShore(*_sand);
}

bool Sea::Inland(const Rect& box) const {
  if (!_sand) return false;
  const Affine toWorld = GetNode()->WorldTransform();
  const auto landAround = [&](Vec2 point) {
    const Vec3i cell = _sand->WorldToCell(Vec3(toWorld.Apply(point), 0));
    return _sand->HasTile(cell) && std::ranges::all_of(GetSurrounded(cell), [&](Vec3i next) {
             return _sand->HasTile(next);
           });
  };
  for (const float across : {0.0f, 0.5f, 1.0f}) {
    for (const float up : {0.0f, 0.5f, 1.0f}) {
      if (!landAround(box.min() + box.size() * Vec2(across, up))) return false;
    }
  }
  return true;
}

// Points half way between neighbouring cells smooth the steps out of the coast.
void Sea::TraceShore(const TileMap& sand) {
  _sandCount = sand.TileCount();
  std::vector<Vec2> middles;
  for (const Vec3i cell : sand.Cells()) {
    if (std::ranges::all_of(GetSurrounded(cell), [&](Vec3i next) { return sand.HasTile(next); }))
      continue;
    middles.push_back(Vec2(sand.CellToWorld(cell)) + Vec2(0, CConst::Tile_Height));
  }
  constexpr float kNeighbourReach = 1.5f;
  _shore = middles;
  for (size_t i = 0; i < middles.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (glm::length((middles[i] - middles[j]) / kCellCircle) > kNeighbourReach) continue;
      _shore.push_back((middles[i] + middles[j]) / 2.0f);
    }
  }
  _bandDiscs.clear();
  for (const Band& band : _bands) {
    std::vector<Disc>& discs = _bandDiscs.emplace_back();
    for (const Vec2 at : Spaced(_shore, band.radius * kDiscSpacing)) {
      Disc& disc = discs.emplace_back(Disc{at, 0});
      const Rect most = DiscBox(at, band.radius + std::abs(band.swell));
      for (int piece = 0; piece < kPieces * kPieces; ++piece) {
        if (Inland(PieceOf(most, piece))) disc.inland |= 1u << piece;
      }
    }
  }
}

void Sea::Paint(Painter& painter) {
  const float time = static_cast<float>(Clock::Time());
  // The shallows move so slowly that a few steps a second look as smooth, and between them the
  // shore need not be painted again.
  const float washTime = std::floor(time * kWashSteps) / kWashSteps;
  for (size_t i = 0; i < _bandDiscs.size(); ++i) {
    const Band& band = _bands[i];
    for (const Disc& disc : _bandDiscs[i]) {
      const Vec2 at = disc.at;
      PaintDisc(painter, band, disc,
                std::sin(washTime * kWashRate + at.x * 0.9f + at.y * 1.3f + band.radius));
    }
  }
  PaintRipples(painter, time);
}

// Where the island hides a piece of the disc, the piece keeps the disc's size at rest, so that the
// wash does not paint the land over it again.
void Sea::PaintDisc(Painter& painter, const Band& band, const Disc& disc, float wash) const {
  const Rect washed = DiscBox(disc.at, band.radius + band.swell * wash);
  const Rect still = DiscBox(disc.at, band.radius);
  constexpr uint32_t kAllPieces = (1u << (kPieces * kPieces)) - 1;
  if (disc.inland == 0 || disc.inland == kAllPieces) {
    const Rect& whole = disc.inland == 0 ? washed : still;
    if (painter.IsVisible(whole)) painter.DrawTexture(_disc, whole, band.color);
    return;
  }
  const Rect most = DiscBox(disc.at, band.radius + std::abs(band.swell));
  for (int piece = 0; piece < kPieces * kPieces; ++piece) {
    const Rect& shown = (disc.inland >> piece & 1u) != 0 ? still : washed;
    const Rect part = PieceOf(most, piece).Intersection(shown);
    if (part.width <= 0 || part.height <= 0 || !painter.IsVisible(part)) continue;
    const Rect uv = Rect::FromMinMax((part.min() - shown.min()) / shown.size(),
                                     (part.max() - shown.min()) / shown.size());
    painter.DrawTexture(_disc, part, band.color, uv);
  }
}

void Sea::PaintRipples(Painter& painter, float time) const {
  if (!_ripple) return;
  const Rect view = painter.VisibleRect();
  const Vec2i first = Vec2i(glm::floor(view.min() / kRippleSpacing)) - 1;
  const Vec2i last(glm::ceil(view.max() / kRippleSpacing));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const float phase = time * kRippleRate + Scatter({x, y}, 1) * 2 * std::numbers::pi_v<float>;
      const Vec2 home =
          (Vec2(x, y) + Vec2(Scatter({x, y}, 2), Scatter({x, y}, 3))) * kRippleSpacing;
      const float strength = std::sin(phase);
      if (strength <= 0) continue;
      // Under the island a ripple would be hidden, yet paint the land again as it fades.
      const Rect bounds = _ripple->Bounds();
      const Rect reach = Rect::FromMinMax(home + bounds.min() - Vec2(kRippleDrift, 0),
                                          home + bounds.max() + Vec2(kRippleDrift, 0));
      if (Inland(reach)) continue;
      painter.DrawSprite(*_ripple, home + Vec2(kRippleDrift * std::cos(phase), 0),
                         kWhite.WithAlpha(0.4f * strength));
    }
  }
}

}  // namespace thornvale
