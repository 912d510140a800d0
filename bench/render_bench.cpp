#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "bench/budget.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// An island as the farm shows it, made of the engine's own parts: the game's World and buildings
// would need a logged-in player. Ten thousand tiles, a building on every tenth cell and a bubble
// (a world canvas with a picture and a label, as the building tags are) over every tenth building.
constexpr int kSide = 100;
constexpr int kFramesInAPan = 200;

struct IslandArt {
  Ref<TileAsset> grass = MakeRef<TileAsset>();
  Ref<Sprite> house = MakeRef<Sprite>(MakeRef<Texture>(Bitmap(200, 200)));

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

// `copies` islands side by side; the camera looks at the first.
void BuildIslands(int copies) {
  const IslandArt art;
  const auto map = SpawnXml("<TileMap/>")->Get<TileMap>();
  for (int copy = 0; copy < copies; ++copy) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const Vec3i cell(copy * 2 * kSide + i % kSide, i / kSide, 0);
      map->SetTile(cell, art.grass);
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
[[maybe_unused]] const bool panHasBudget = AddBudget("PanOverAnIsland", 2ms);

// What is off screen costs little.
void PanBesideTenTimesAsMuch(benchmark::State& state) { Pan(state, 10); }
BENCHMARK(PanBesideTenTimesAsMuch)->UseManualTime();
[[maybe_unused]] const bool offScreenHasBudget =
    AddBudget("PanBesideTenTimesAsMuch", Times(2, "PanOverAnIsland"));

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

// The rectangle of one quad of the list, two triangles, as SDL alone would draw it.
struct Copy {
  Texture* texture;  // None fills the rectangle with `color`.
  SDL_Color color;
  SDL_FRect target;
};

std::vector<Copy> Copies(const DrawList& list) {
  std::vector<Copy> copies;
  for (const DrawList::Batch& batch : list.batches) {
    for (size_t quad = batch.first; quad + 6 <= batch.first + batch.count; quad += 6) {
      const DrawList::Point* corner = &list.points[quad];
      const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[5].x});
      const auto [top, bottom] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[5].y});
      const Pixel color = corner[0].color;
      copies.push_back({batch.texture.get(),
                        {color.r, color.g, color.b, color.a},
                        {left, top, right - left, bottom - top}});
    }
  }
  return copies;
}

// The frames of a pan in a window, as rectangles, and the pictures that they draw.
struct RecordedPan {
  RecordedPan() {
    PanningIsland island(1, InAWindow());
    for (int i = 0; i < kFramesInAPan; ++i) {
      island.MoveOn();
      island.runtime.Step();
      const DrawList list = DrawScreen(Screen::Width(), Screen::Height());
      size = {list.width, list.height};
      for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture) pictures.try_emplace(batch.texture.get(), batch.texture->Pixels());
      }
      frames.push_back(Copies(list));
    }
  }

  Vec2i size{0};
  std::vector<std::vector<Copy>> frames;
  std::map<Texture*, Bitmap> pictures;
};

// What SDL alone takes to draw the sprites of the same pan, one texture copy for each.
void DrawTheSameWithSdlAlone(benchmark::State& state) {
  const RecordedPan pan;
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, pan.size.x, pan.size.y, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  std::map<Texture*, SDL_Texture*> textures;
  for (const auto& [texture, pixels] : pan.pictures) {
    SDL_Texture* upload = textures[texture] = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    SDL_UpdateTexture(upload, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  size_t frame = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Copy& copy : pan.frames[frame++ % pan.frames.size()]) {
      if (copy.texture) {
        SDL_RenderCopyF(renderer, textures.at(copy.texture), nullptr, &copy.target);
      } else {
        SDL_SetRenderDrawColor(renderer, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
        SDL_RenderFillRectF(renderer, &copy.target);
      }
    }
    SDL_RenderPresent(renderer);
  }
  for (const auto& [_, texture] : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(DrawTheSameWithSdlAlone);

}  // namespace
}  // namespace bench
