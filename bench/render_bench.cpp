#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/budget.h"
#include "bench/level_thirty.h"
#include "bench/sdl_alone.h"
#include "bench/thread_clock.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "tests/support/login_popups.h"

namespace bench {
namespace {

using namespace engine;
// A frame here runs on this thread alone, so its processor time is its whole cost, and a frame
// during which another program held the processor does not pass for a slow one.
using Clock = ThreadClock;

// An island as the farm shows it, made of the engine's own parts: the game's World and buildings
// would need a logged-in player. Ten thousand tiles, a building on every tenth cell, a bubble (a
// world canvas with a picture and a label, as the building tags are) over every tenth building,
// and a walking figure on every hundredth cell.
constexpr int kSide = 100;
constexpr int kFramesInAPan = 200;

struct IslandArt {
  Ref<TileAsset> grass = MakeRef<TileAsset>();
  Ref<Sprite> house = MakeRef<Sprite>(MakeRef<Texture>(Bitmap(200, 200)));
  Ref<Sprite> figure = MakeRef<Sprite>(MakeRef<Texture>(Bitmap(40, 60)));

  IslandArt() { grass->sprites = {MakeRef<Sprite>(MakeRef<Texture>(Bitmap(100, 50)))}; }
};

void AddBubble(const Handle<Node>& building) {
  SpawnXml(R"(
    <Canvas size="0 0" sortingLayer="GridTop" pos="0 2" scale="0.01">
      <Image size="160 80" color="#fff8e0"/>
      <Text size="140 60" text="12:34" fontSize="36"/>
    </Canvas>)",
           building);
}

// Walks to and fro along its row, its draw order following its place, as the farm's figures do.
class Walker : public Component {
 public:
  static constexpr float kSpeed = 1.5f;
  static constexpr float kStretch = 4;

  void Start() override { _from = GetNode()->Position(); }

  void Update() override {
    _along = std::fmod(_along + engine::Clock::DeltaTime() * kSpeed, 2 * kStretch);
    const float offset = _along < kStretch ? _along : 2 * kStretch - _along;
    GetNode()->SetPosition(_from + Vec3(offset, offset / 2, 0));
    _picture->sortingOrder = -static_cast<int>(_from.y * 10 + offset * 5);
  }

  Handle<SpriteRenderer> _picture;

 private:
  Vec3 _from;
  // How far along its way there and back: kept within one round, so that a step costs the same
  // however long the figure has walked.
  float _along = 0;
};

void AddWalker(const IslandArt& art, Vec3 place) {
  const Handle<Node> figure = Node::Create("Walker");
  figure->SetPosition(place);
  const auto picture = figure->Add<SpriteRenderer>();
  picture->SetSprite(art.figure);
  picture->sortingLayer = "Building";
  figure->Add<Walker>()->_picture = picture;
}

// `copies` islands side by side; the camera looks at the first.
void BuildIslands(int copies) {
  const IslandArt art;
  const auto map = SpawnXml("<TileMap/>")->Get<TileMap>();
  for (int copy = 0; copy < copies; ++copy) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const Vec3i cell(copy * 2 * kSide + i % kSide, i / kSide, 0);
      map->SetTile(cell, art.grass);
      if (i % 100 == 55) AddWalker(art, map->CellToWorld(cell));
      if (i % 10 != 0) continue;
      const Handle<Node> building = Node::Create("Building");
      building->SetPosition(map->CellToWorld(cell));
      const auto picture = Node::Create("Picture", building)->Add<SpriteRenderer>();
      picture->SetSprite(art.house);
      picture->sortingLayer = "Building";
      picture->sortingOrder = -cell.x - cell.y;
      if (i % 100 == 0) AddBubble(building);
    }
  }
}

struct PanningIsland {
  explicit PanningIsland(int copies, RuntimeOptions options = {}) : runtime(std::move(options)) {
    BuildIslands(copies);
    camera = SpawnXml("<Camera/>");
    runtime.Step();
  }

  // The next place of a pan to and fro across the island.
  void MoveOn() { camera->SetPosition({frame++ % kFramesInAPan * 0.1f - 10, 25, -10}); }

  Runtime runtime;
  Handle<Node> camera;
  int frame = 0;
};

Milliseconds Since(Clock::time_point start) { return Clock::now() - start; }

// The 99th percentile of a frame's update, layout, culling and sorting over one pan, to the list
// of triangles, without rasterizing.
void Pan(benchmark::State& state, int copies) {
  PanningIsland island(copies);
  std::vector<Milliseconds> frames(kFramesInAPan);
  for (auto _ : state) {
    for (Milliseconds& time : frames) {
      const Clock::time_point start = Clock::now();
      island.MoveOn();
      island.runtime.Step();
      benchmark::DoNotOptimize(DrawScreen(Screen::Width(), Screen::Height()));
      time = Since(start);
    }
    const auto percentile = frames.begin() + kFramesInAPan * 99 / 100;
    std::nth_element(frames.begin(), percentile, frames.end());
    state.SetIterationTime(std::chrono::duration<double>(*percentile).count());
  }
}

void PanOverAnIsland(benchmark::State& state) { Pan(state, 1); }
BENCHMARK(PanOverAnIsland)->UseManualTime();
[[maybe_unused]] const bool panHasBudget = AddBudget("PanOverAnIsland", 1ms);

// What is off screen costs little.
void PanBesideTenTimesAsMuch(benchmark::State& state) { Pan(state, 10); }
BENCHMARK(PanBesideTenTimesAsMuch)->UseManualTime();
[[maybe_unused]] const bool offScreenHasBudget =
    AddBudget("PanBesideTenTimesAsMuch", Times(1.25, "PanOverAnIsland"));

// SDL's software renderer without a display, so that no frame waits for the screen.
RuntimeOptions InAWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  return {.window = true, .title = "bench"};
}

// A whole frame in a window: everything above, then rasterizing and presenting.
void DrawAFrame(benchmark::State& state) {
  PanningIsland island(1, InAWindow());
  for (auto _ : state) {
    island.MoveOn();
    island.runtime.Step();
  }
}
BUDGET(DrawAFrame, Times(1.5, "DrawTheSameWithSdlAlone"));

// The frames of a pan in a window, as SDL alone would draw their sprites.
SdlFrames RecordedPan() {
  SdlFrames frames;
  PanningIsland island(1, InAWindow());
  for (int i = 0; i < kFramesInAPan; ++i) {
    island.MoveOn();
    island.runtime.Step();
    frames.Add(DrawScreen(Screen::Width(), Screen::Height()));
  }
  return frames;
}

// What SDL alone takes to draw the sprites of the same pan, one texture copy for each.
void DrawTheSameWithSdlAlone(benchmark::State& state) {
  const SdlFrames pan = RecordedPan();
  SdlAlone sdl(pan, 0);
  for (auto _ : state) sdl.DrawNext();
}
BENCHMARK(DrawTheSameWithSdlAlone);

// A frame of a level-30 island as the window paints it, with every picture that it shows already
// rasterized, taken once for the cases below.
const DrawList& IslandFrame() {
  static const DrawList frame = [] {
    LevelThirtyIsland island;
    thornvale::CloseTheLoginPopups(island.player);
    DrawList list = DrawScreen(Screen::Width(), Screen::Height());
    SnapToPixels(list);
    for (const DrawList::Batch& batch : list.batches) {
      if (batch.texture) batch.texture->Pixels();
    }
    return list;
  }();
  return frame;
}

// The software rasterizer painting the island's frame over a picture of the screen, within the
// rows from `top` to `bottom`, as shares of its height.
void RasterizeTheIsland(benchmark::State& state, double top, double bottom) {
  const DrawList& list = IslandFrame();
  const DrawList::Clip area{0, static_cast<int>(list.height * top), list.width,
                            static_cast<int>(list.height * bottom)};
  Bitmap target(list.width, list.height, list.background);
  for (auto _ : state) {
    RasterizeOnto(list, target, area, 0, list.points.size());
    benchmark::DoNotOptimize(target.pixels.data());
  }
}

// Within a frame of a pan at 45 a second, with room to spare on a machine of several cores.
void RasterizeAnIslandFrame(benchmark::State& state) { RasterizeTheIsland(state, 0, 1); }
BENCHMARK(RasterizeAnIslandFrame)->UseRealTime()->MeasureProcessCPUTime();
[[maybe_unused]] const bool islandFrameHasBudget =
    AddBudget("RasterizeAnIslandFrame", Milliseconds(1000.0 / 45));

// A damaged strip across the middle, a third of the rows, costs about its share of the whole.
void RasterizeAStripOfTheIsland(benchmark::State& state) {
  RasterizeTheIsland(state, 1 / 3.0, 2 / 3.0);
}
BENCHMARK(RasterizeAStripOfTheIsland)->UseRealTime()->MeasureProcessCPUTime();
[[maybe_unused]] const bool stripHasBudget =
    AddBudget("RasterizeAStripOfTheIsland", Times(0.6, "RasterizeAnIslandFrame"));

}  // namespace
}  // namespace bench
