#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/texture.h"
#include "engine/base/math.h"

namespace engine {

// The edges of a sprite that keep their size when it is stretched, in its pixels.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool IsEmpty() const { return left + bottom + right + top <= 0; }
};

// A texture with the measures that place it. LoadAsset<Sprite>("Folder/name") finds the entry
// `name` of the sprite list "Folder.sprites", or the file "Folder/name.svg" or ".png". An emoji in
// place of the path is its own picture.
class Sprite : public Asset {
 public:
  explicit Sprite(Ref<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  static Ref<Sprite> Read(const std::string& path);

  Ref<Texture> texture;
  Vec2 pivot;  // A fraction of the size, from the bottom left.
  float pixelsPerUnit;
  Border border;

  Vec2 Size() const { return texture->Size(); }  // In pixels.
  Rect Bounds() const;                           // In world units, about the pivot.
};

// The sprites of one folder and of its sprite list.
class Atlas : public Asset {
 public:
  static Ref<Atlas> Read(const std::string& path);

  Ref<Sprite> GetSprite(std::string_view spriteName) const;
  std::vector<std::string> SpriteNames() const;

 private:
  std::string _path;
};

}  // namespace engine
