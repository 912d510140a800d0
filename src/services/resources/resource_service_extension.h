#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Sprite;
}

namespace thornvale {

// Sprites by short name ("996001"), by atlas ("Atlas/Icon%Icon.wheat") or by their own path
// ("Texture/StoryTipIcon/12"). The build gives every sprite of an atlas its short name.
class ResourceServiceExtension {
 public:
  static constexpr char SpriteBridgePath[] = "SpriteBridge.txt";

  // Reads the table of short names again.
  static void Reload();
  static bool IsSpritePathRegistered(std::string_view imageUrl);

  // None, and reported as missing, when there is no such sprite.
  static Ref<Sprite> LoadSprite(std::string_view textureName);
  static Task<Ref<Sprite>> LoadSpriteAsync(std::string textureName);

  // Every sprite is drawn as its full rectangle, so these are the same.
  static Ref<Sprite> LoadSpriteFullRect(std::string_view textureName) {
    return LoadSprite(textureName);
  }
  static Task<Ref<Sprite>> LoadSpriteFullRectAsync(std::string textureName) {
    return LoadSpriteAsync(std::move(textureName));
  }
};

}  // namespace thornvale
