#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/render/draw_list.h"

namespace bench {

// What the engine's frames draw, as SDL alone would draw the same sprites: each quad of a list one
// texture copy, or one filled rectangle.
class SdlFrames {
 public:
  struct Copy {
    engine::Texture* texture;  // None fills the rectangle with `color`.
    SDL_Color color;
    SDL_FRect target;
  };

  void Add(const engine::DrawList& list);
  size_t Count() const { return _frames.size(); }

 private:
  friend class SdlAlone;

  engine::Vec2i _size{0};
  std::vector<std::vector<Copy>> _frames;
  std::map<engine::Texture*, engine::Bitmap> _pictures;
};

// A window of its own, with the pictures of the frames uploaded.
class SdlAlone {
 public:
  SdlAlone(const SdlFrames& frames, Uint32 rendererFlags);
  ~SdlAlone();
  SdlAlone(const SdlAlone&) = delete;
  SdlAlone& operator=(const SdlAlone&) = delete;

  // The frames one after another, round again after the last.
  void DrawNext();

 private:
  const SdlFrames& _frames;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::map<engine::Texture*, SDL_Texture*> _textures;
  size_t _next = 0;
};

}  // namespace bench
