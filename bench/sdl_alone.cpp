/*
 * Draws recorded frames with nothing but SDL, as a yardstick for the engine's own drawing.
 * SdlFrames::Add reduces a draw list to upright rectangles and keeps the pixels of the textures
 * they use. SdlAlone uploads those pixels once, when it is built, and each DrawNext then draws and
 * presents one frame, starting over after the last. At least one frame must have been added before
 * drawing, since the frame is chosen modulo their number.
 */
#include "bench/sdl_alone.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bench {

using namespace engine;

void SdlFrames::Add(const DrawList& list) {
  // The last frame added decides the size of the window.
  _size = {list.width, list.height};
  std::vector<Copy>& copies = _frames.emplace_back();
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.texture) _pictures.try_emplace(batch.texture.get(), batch.texture->Pixels());
    // Six points, two triangles, make a quad. Points left over at the end are skipped: a batch of
    // 15 gives two quads.
    for (size_t quad = batch.first; quad + 6 <= batch.first + batch.count; quad += 6) {
      const DrawList::Point* corner = &list.points[quad];
      // The box around points 0, 1, 2 and 5, so a turned quad is recorded as the upright rectangle
      // that encloses it. Corners from x 10 to 30 give a left of 10 and a width of 20.
      const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x, corner[5].x});
      const auto [top, bottom] = std::minmax({corner[0].y, corner[1].y, corner[2].y, corner[5].y});
      const Pixel color = corner[0].color;
      copies.push_back({batch.texture.get(),
                        {color.r, color.g, color.b, color.a},
                        {left, top, right - left, bottom - top}});
    }
  }
}

SdlAlone::SdlAlone(const SdlFrames& frames, Uint32 rendererFlags) : _frames(frames) {
  // SDL reads this hint when a texture is created, so it has to come before the uploads below.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  _window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             frames._size.x, frames._size.y, 0);
  // Without a window there is no renderer either, so the one check below covers both failures.
  _renderer = _window ? SDL_CreateRenderer(_window, -1, rendererFlags) : nullptr;
  if (!_renderer) throw std::runtime_error(std::string("SDL alone: ") + SDL_GetError());
  for (const auto& [texture, pixels] : frames._pictures) {
    SDL_Texture* upload = _textures[texture] = SDL_CreateTexture(
        _renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    // The last argument is the length of a row in bytes, four to a pixel: 800 for a picture 200
    // wide.
    SDL_UpdateTexture(upload, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlAlone::~SdlAlone() {
  // Textures belong to their renderer, which frees them with itself, so they go first; the
  // renderer goes before its window.
  for (const auto& [_, texture] : _textures) SDL_DestroyTexture(texture);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlAlone::DrawNext() {
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  for (const SdlFrames::Copy& copy : _frames._frames[_next++ % _frames._frames.size()]) {
    if (copy.texture) {
      SDL_RenderCopyF(_renderer, _textures.at(copy.texture), nullptr, &copy.target);
    } else {
      SDL_SetRenderDrawColor(_renderer, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
      SDL_RenderFillRectF(_renderer, &copy.target);
    }
  }
  SDL_RenderPresent(_renderer);
  // Empties the event queue at each frame, so that events do not pile up over a long run.
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
}

}  // namespace bench
