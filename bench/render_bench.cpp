#include "bench/budget.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/runtime.h"

namespace bench {
namespace {

using namespace engine;

// A square island with a building on every tenth cell.
void BuildIsland(int side) {
  const auto map = SpawnXml("<TileMap/>")->Get<TileMap>();
  const auto grass = MakeRef<TileAsset>();
  grass->sprites = {MakeRef<Sprite>(MakeRef<Texture>(Bitmap(100, 50)))};
  const auto house = MakeRef<Sprite>(MakeRef<Texture>(Bitmap(200, 200)));
  for (int i = 0; i < side * side; ++i) {
    const Vec3i cell(i % side, i / side, 0);
    map->SetTile(cell, grass);
    if (i % 10 != 0) continue;
    const Handle<Node> building = Node::Create("Building");
    building->SetPosition(map->CellToWorld(cell));
    const auto picture = Node::Create("Picture", building)->Add<SpriteRenderer>();
    picture->SetSprite(house);
    picture->sortingLayer = "Building";
    picture->sortingOrder = -cell.x - cell.y;
  }
}

// A whole frame, up to the list of triangles.
void Pan(benchmark::State& state, int side) {
  Runtime runtime;
  BuildIsland(side);
  const Handle<Node> camera = SpawnXml("<Camera/>");
  runtime.Step();
  int frame = 0;
  for (auto _ : state) {
    camera->SetPosition({frame++ % 200 * 0.1f - 10, 25, -10});
    runtime.Step();
    benchmark::DoNotOptimize(DrawScreen(1920, 1080));
  }
}

void PanOverAnIsland(benchmark::State& state) { Pan(state, 100); }
BUDGET(PanOverAnIsland, 2ms);

// What is off screen costs nothing.
void PanOverNineTimesTheIsland(benchmark::State& state) { Pan(state, 300); }
BUDGET(PanOverNineTimesTheIsland, 2ms);

}  // namespace
}  // namespace bench
