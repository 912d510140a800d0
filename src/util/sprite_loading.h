#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Image;
class RawImage;
class SpriteRenderer;
}  // namespace engine

// Sprites by name; for those of items and currencies see ui/common/asset_icons.h. An empty name or
// a missing target does nothing. A target without a sprite is hidden until its sprite is there, and
// one that is destroyed in the meantime is left alone.
namespace thornvale {

// Shows a stand-in when there is no such sprite.
Task<> LoadSprite(Handle<Image> image, std::string imageUrl, bool aSync = true);
Task<> LoadSprite(Handle<SpriteRenderer> renderer, std::string imageUrl, bool aSync = true);
inline Task<> LoadFullRectSprite(Handle<SpriteRenderer> renderer, std::string imageUrl,
                                 bool aSync = true) {
  return LoadSprite(std::move(renderer), std::move(imageUrl), aSync);
}
// Also gives the node the sprite's size; one that overflows the given box on both sides is shrunk
// until it just covers it.
Task<> LoadSpriteChangedRect(Handle<Image> image, std::string imageUrl, bool aSync = true,
                             float originWidth = -1, float originHeight = -1);
// From the bytes of a picture file, at the picture's size.
void LoadSprite(Handle<RawImage> image, std::string_view bytes);

// The frames of quality 1 to 4, and those of tips for 1 to 3.
void LoadQuality(Handle<Image> image, int level);
void LoadQuality2(Handle<Image> image, int level);

}  // namespace thornvale
