#pragma once

#include <optional>

#include "engine/assets/bitmap.h"

struct SDL_Surface;

namespace engine {

// The pixels of an SDL surface, which is freed. None for a null surface.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

}  // namespace engine
