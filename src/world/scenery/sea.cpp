#include "world/scenery/sea.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "core/constants/c_const.h"
#include "engine/base/clock.h"
#include "engine/render/painter.h"
#include "engine/render/tile_map.h"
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
// Frames that the coast stays as it is before the pieces that the wash leaves alone are found.
constexpr int kSteadyFrames = 30;
// The shallows are painted as pictures of squares of the world, each this many texels a side, at a
// quarter of the screen's pixels to a texel a side: their soft edges look the same, and a frame
// draws one picture where it drew a dozen discs over each other. A texel more on each side keeps
// the filtering at a square's edge from showing it.
constexpr int kPatchTexels = 32;
constexpr float kPixelsToATexel = 4;

// The cells beside a cell's four sides, which sand must fill for the cell to lie inland.
constexpr Vec2i kSides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// From 0 to 1, always the same for a place.
float Scatter(Vec2i place, uint32_t salt) {
  uint32_t hash = (place.x * 0x9e3779b1u) ^ (place.y * 0x85ebca6bu) ^ (salt * 0x27d4eb2fu);
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  return static_cast<float>(hash >> 16) / 0x10000;
}

// How far from its middle a disc's picture is wholly painted, as a share of its radius.
float PaintedMiddle(const Bitmap& picture) {
  const Vec2i middle(picture.width / 2, picture.height / 2);
  const int most = std::min(middle.x, middle.y);
  for (int reach = 0; reach < most; ++reach) {
    for (const Vec2i way : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
      const Vec2i at = middle + way * reach;
      if (picture.At(at.x, at.y).a < 255)
        return static_cast<float>(reach) / static_cast<float>(most);
    }
  }
  return 1;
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

// Points sorted into squares of a side of so many cells, so that those near a point are found in
// the nine squares around its own. The squares are a little wider than asked, so that no rounding
// puts a point that is near enough beyond them.
class Squares {
 public:
  explicit Squares(float side) : _side(std::max(side, 0.01f) * 1.01f) {}

  void Add(Vec2 point, size_t index) { _squares[SquareOf(point)].push_back(index); }
  // The indices of the points that may lie within a side of the point, in no order.
  void ForNear(Vec2 point, const auto& visit) const {
    const Vec2i square = SquareOf(point);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const auto near = _squares.find(square + Vec2i(dx, dy));
        if (near == _squares.end()) continue;
        for (const size_t index : near->second) visit(index);
      }
    }
  }

 private:
  Vec2i SquareOf(Vec2 point) const { return Vec2i(glm::floor(point / kCellCircle / _side)); }

  float _side;
  std::unordered_map<Vec2i, std::vector<size_t>> _squares;
};

float CellsApart(Vec2 one, Vec2 other) { return glm::length((one - other) / kCellCircle); }

// The points, leaving out each that lies nearer than `spacing` cells to one kept before it.
std::vector<Vec2> Spaced(const std::vector<Vec2>& points, float spacing) {
  std::vector<Vec2> kept;
  Squares squares(spacing);
  for (const Vec2 point : points) {
    bool crowded = false;
    squares.ForNear(point, [&](size_t other) {
      crowded = crowded || CellsApart(point, kept[other]) < spacing;
    });
    if (crowded) continue;
    squares.Add(point, kept.size());
    kept.push_back(point);
  }
  return kept;
}

// The pairs of points that lie within a cell and a half of each other, each as (later, earlier),
// in the order of the later and then of the earlier.
std::vector<std::pair<size_t, size_t>> NeighbourPairs(const std::vector<Vec2>& points) {
  constexpr float kNeighbourReach = 1.5f;
  Squares squares(kNeighbourReach);
  std::vector<std::pair<size_t, size_t>> pairs;
  std::vector<size_t> near;
  for (size_t later = 0; later < points.size(); ++later) {
    near.clear();
    squares.ForNear(points[later], [&](size_t earlier) {
      if (CellsApart(points[later], points[earlier]) <= kNeighbourReach) near.push_back(earlier);
    });
    std::ranges::sort(near);
    for (const size_t earlier : near) pairs.emplace_back(later, earlier);
    squares.Add(points[later], later);
  }
  return pairs;
}

// A patch's key: the scale of its pixels, a power of two, and its place on the grid of that scale.
int64_t PatchKey(int scale, Vec2i place) {
  return (int64_t(scale) << 48) ^ (int64_t(place.x & 0xffffff) << 24) ^ (place.y & 0xffffff);
}

}  // namespace

// The wholly painted middles of the bands' discs at their least size, found by where they lie.
class Sea::Middles {
 public:
  Middles(const std::vector<Band>& bands, const std::vector<std::vector<Vec2>>& centres,
          float core) {
    // A coast never traced has no discs in any band.
    for (size_t band = 0; band < std::min(bands.size(), centres.size()); ++band) {
      const float reach = core * (bands[band].radius - std::abs(bands[band].swell));
      _size = std::max(_size, reach);
      for (const Vec2 at : centres[band]) _all.push_back({at / kCellCircle, reach, band});
    }
    for (size_t i = 0; i < _all.size(); ++i) _byPlace[Key(PlaceOf(_all[i].at))].push_back(i);
    // The latest bands first, so that a search for a band stops at the first of an earlier one.
    for (auto& [place, near] : _byPlace) {
      std::ranges::stable_sort(near, std::greater{}, [this](size_t i) { return _all[i].band; });
    }
  }

  // Whether a disc of the band or a later one paints all within `margin` cells of the point.
  bool Cover(Vec2 point, size_t band, float margin) const {
    const Vec2 at = point / kCellCircle;
    const Vec2i place = PlaceOf(at);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const auto near = _byPlace.find(Key(place + Vec2i(dx, dy)));
        if (near == _byPlace.end()) continue;
        for (const size_t i : near->second) {
          const Middle& middle = _all[i];
          if (middle.band < band) break;
          if (glm::length(at - middle.at) <= middle.reach - margin) return true;
        }
      }
    }
    return false;
  }

 private:
  struct Middle {
    Vec2 at;  // In cells.
    float reach;
    size_t band;
  };

  Vec2i PlaceOf(Vec2 at) const { return Vec2i(glm::floor(at / std::max(_size, 0.01f))); }
  static int64_t Key(Vec2i place) { return (int64_t(place.x) << 32) ^ uint32_t(place.y); }

  std::vector<Middle> _all;
  std::unordered_map<int64_t, std::vector<size_t>> _byPlace;
  float _size = 0;
};

void Sea::Update() {
  const Handle<World> world = World::Current();
  _sand = world ? world->GetTileMap(World::Layer::GroundSand) : nullptr;
  if (!_sand) return;
  if (_sand->TileCount() != _sandCount) {
    TraceShore(*_sand);
    _steadyFrames = 0;
  } else if (++_steadyFrames == kSteadyFrames) {
    Settle();
  }
}

bool Sea::LandAround(Vec2 point) const {
  if (!_sand) return false;
  const Vec3i cell = _sand->WorldToCell(Vec3(GetNode()->WorldTransform().Apply(point), 0));
  return _inland.contains(Vec2i(cell));
}

bool Sea::Inland(const Rect& box) const {
  for (const float across : {0.0f, 0.5f, 1.0f}) {
    for (const float up : {0.0f, 0.5f, 1.0f}) {
      if (!LandAround(box.min() + box.size() * Vec2(across, up))) return false;
    }
  }
  return true;
}

// Each point of the piece is either hidden by the island or shows a band's colour whatever size the
// discs beneath have: it lies within the wholly painted middle of a disc of this band or a later
// one, at that disc's least size. The points tried lie so close together that what is near one
// shares its fate, by the margin.
bool Sea::Settled(const Rect& piece, size_t band, const Middles& middles) const {
  constexpr int kTries = 5;
  const Vec2 step = piece.size() / static_cast<float>(kTries - 1);
  const float margin = glm::length(step / kCellCircle) / 2;
  for (int row = 0; row < kTries; ++row) {
    for (int column = 0; column < kTries; ++column) {
      const Vec2 point = piece.min() + step * Vec2(column, row);
      if (!LandAround(point) && !middles.Cover(point, band, margin)) return false;
    }
  }
  return true;
}

void Sea::Settle() {
  std::vector<std::vector<Vec2>> centres;
  for (const std::vector<Disc>& discs : _bandDiscs) {
    std::vector<Vec2>& band = centres.emplace_back();
    for (const Disc& disc : discs) band.push_back(disc.at);
  }
  const Middles middles(_bands, centres, _disc ? PaintedMiddle(_disc->Pixels()) : 0);
  for (size_t i = 0; i < _bandDiscs.size(); ++i) {
    const Band& band = _bands[i];
    for (Disc& disc : _bandDiscs[i]) {
      const Rect most = DiscBox(disc.at, band.radius + std::abs(band.swell));
      for (int piece = 0; piece < kPieces * kPieces; ++piece) {
        if (Settled(PieceOf(most, piece), i, middles)) disc.settled |= 1u << piece;
      }
    }
  }
  ++_shoreChanges;
}

// Points half way between neighbouring cells smooth the steps out of the coast.
void Sea::TraceShore(const TileMap& sand) {
  _sandCount = sand.TileCount();
  _patches.clear();
  _inland.clear();
  ++_shoreChanges;
  std::vector<Vec2> middles;
  for (const Vec3i cell : sand.Cells()) {
    if (std::ranges::all_of(kSides,
                            [&](Vec2i way) { return sand.HasTile(cell + Vec3i(way, 0)); })) {
      _inland.insert(Vec2i(cell));
      continue;
    }
    middles.push_back(Vec2(sand.CellToWorld(cell)) + Vec2(0, CConst::Tile_Height));
  }
  _shore = middles;
  for (const auto& [later, earlier] : NeighbourPairs(middles)) {
    _shore.push_back((middles[later] + middles[earlier]) / 2.0f);
  }
  _bandDiscs.clear();
  for (const Band& band : _bands) {
    std::vector<Disc>& discs = _bandDiscs.emplace_back();
    for (const Vec2 at : Spaced(_shore, band.radius * kDiscSpacing)) discs.push_back({at, 0});
  }
}

void Sea::Paint(Painter& painter) {
  const float time = static_cast<float>(Clock::Time());
  // The shallows move so slowly that a few steps a second look as smooth, and between them the
  // shore need not be painted again.
  PaintShallows(painter, static_cast<int>(std::floor(time * kWashSteps)));
  PaintRipples(painter, time);
}

void Sea::PaintShallows(Painter& painter, int step) {
  const int scale =
      static_cast<int>(std::round(std::log2(std::max(painter.PixelScale(), 1.0f / 1024))));
  const float side = kPatchTexels * kPixelsToATexel / std::exp2(static_cast<float>(scale));
  const Rect view = painter.VisibleRect();
  const Vec2i first(glm::floor(view.min() / side)), last(glm::floor(view.max() / side));
  constexpr float kBorder = 1.0f / (kPatchTexels + 2);
  constexpr Rect kWithin{kBorder, kBorder, 1 - 2 * kBorder, 1 - 2 * kBorder};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Rect area{static_cast<float>(x) * side, static_cast<float>(y) * side, side, side};
      Patch& patch = _patches[PatchKey(scale, {x, y})];
      const bool fresh = patch.made == _shoreChanges;
      if (!fresh) patch.washes = Washes(area);
      if (!fresh || (patch.washes && patch.step != step)) PaintPatch(patch, area, step);
      if (patch.picture) painter.DrawTexture(patch.picture, area, kWhite, kWithin);
    }
  }
}

// Painted again only where its pixels change, so that the window paints again only there.
void Sea::PaintPatch(Patch& patch, const Rect& area, int step) const {
  patch.made = _shoreChanges;
  patch.step = step;
  constexpr int kSide = kPatchTexels + 2;
  const float texel = area.width / kPatchTexels;
  DrawList list{.width = kSide, .height = kSide, .background = {0, 0, 0, 0}};
  Painter painter(
      list, {{1 / texel, 0}, {0, -1 / texel}, {1 - area.x / texel, 1 + area.max().y / texel}});
  PaintDiscs(painter, step);
  if (list.points.empty()) {
    patch.picture = nullptr;
    return;
  }
  Bitmap picture = Rasterize(list);
  if (!patch.picture) {
    patch.picture = MakeRef<Texture>(std::move(picture));
  } else if (patch.picture->Pixels().pixels != picture.pixels) {
    patch.picture->Replace(std::move(picture));
  }
}

bool Sea::Washes(const Rect& area) const {
  constexpr uint32_t kAllPieces = (1u << (kPieces * kPieces)) - 1;
  for (size_t i = 0; i < _bandDiscs.size(); ++i) {
    const Band& band = _bands[i];
    for (const Disc& disc : _bandDiscs[i]) {
      if (disc.settled == kAllPieces) continue;
      const Rect most = DiscBox(disc.at, band.radius + std::abs(band.swell));
      if (!most.Overlaps(area)) continue;
      for (int piece = 0; piece < kPieces * kPieces; ++piece) {
        if ((disc.settled >> piece & 1u) == 0 && PieceOf(most, piece).Overlaps(area)) return true;
      }
    }
  }
  return false;
}

void Sea::PaintDiscs(Painter& painter, int step) const {
  const float washTime = static_cast<float>(step) / kWashSteps;
  for (size_t i = 0; i < _bandDiscs.size(); ++i) {
    const Band& band = _bands[i];
    for (const Disc& disc : _bandDiscs[i]) {
      const Vec2 at = disc.at;
      PaintDisc(painter, band, disc,
                std::sin(washTime * kWashRate + at.x * 0.9f + at.y * 1.3f + band.radius));
    }
  }
}

// A piece of the disc where the wash would change no pixel keeps the disc's size at rest, so that
// each step does not paint it, and all that lies over it, again.
void Sea::PaintDisc(Painter& painter, const Band& band, const Disc& disc, float wash) const {
  const Rect washed = DiscBox(disc.at, band.radius + band.swell * wash);
  const Rect still = DiscBox(disc.at, band.radius);
  constexpr uint32_t kAllPieces = (1u << (kPieces * kPieces)) - 1;
  if (disc.settled == 0 || disc.settled == kAllPieces) {
    const Rect& whole = disc.settled == 0 ? washed : still;
    if (painter.IsVisible(whole)) painter.DrawTexture(_disc, whole, band.color);
    return;
  }
  const Rect most = DiscBox(disc.at, band.radius + std::abs(band.swell));
  if (!painter.IsVisible(most)) return;
  // Rows alike and pieces alike side by side are drawn as one.
  const auto rowOf = [&](int row) {
    return disc.settled >> (row * kPieces) & ((1u << kPieces) - 1);
  };
  const Vec2 piece = most.size() / static_cast<float>(kPieces);
  for (int row = 0; row < kPieces;) {
    const uint32_t pattern = rowOf(row);
    int rows = 1;
    while (row + rows < kPieces && rowOf(row + rows) == pattern) ++rows;
    for (int column = 0; column < kPieces;) {
      const bool settled = (pattern >> column & 1u) != 0;
      int columns = 1;
      while (column + columns < kPieces && ((pattern >> (column + columns) & 1u) != 0) == settled)
        ++columns;
      const Rect area{most.x + static_cast<float>(column) * piece.x,
                      most.y + static_cast<float>(row) * piece.y,
                      static_cast<float>(columns) * piece.x, static_cast<float>(rows) * piece.y};
      PaintPart(painter, band, settled ? still : washed, area);
      column += columns;
    }
    row += rows;
  }
}

// The part of a disc with that box that lies within the area.
void Sea::PaintPart(Painter& painter, const Band& band, const Rect& disc, const Rect& area) const {
  const Rect part = area.Intersection(disc);
  if (part.width <= 0 || part.height <= 0 || !painter.IsVisible(part)) return;
  const Rect uv = Rect::FromMinMax((part.min() - disc.min()) / disc.size(),
                                   (part.max() - disc.min()) / disc.size());
  painter.DrawTexture(_disc, part, band.color, uv);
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
