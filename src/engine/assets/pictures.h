#pragma once

#include <string>

#include "engine/assets/texture.h"

namespace engine {

// Textures that are rasterized when first drawn. `origin` names the source in error messages.
Ref<Texture> SvgTexture(std::string svg, Vec2i size, std::string origin);
Ref<Texture> PngTexture(std::string png, const std::string& origin);
// A character of the colour emoji font, in a square.
Ref<Texture> GlyphTexture(std::string glyph, int size = 128);

}  // namespace engine
