#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace engine {

// How a picture is changed as it is drawn.
struct Look {
  Color tint{1, 1, 1, 1};
  float saturation = 1;    // 0 is grey.
  float glow = 0;          // How much white is laid over it.
  float outlineWidth = 0;  // In the texture's pixels.
  Color outlineColor{1, 1, 1, 1};
  float fill = 1;  // The part of a sprite that shows, from the bottom up.
  float fade = 0;  // How far it has faded away: 1 is gone.
  bool additive = false;

  void Fields(auto& visit) {
    visit("tint", tint);
    visit("saturation", saturation);
    visit("glow", glow);
    visit("outlineWidth", outlineWidth);
    visit("outlineColor", outlineColor);
    visit("fill", fill);
    visit("fade", fade);
    visit("additive", additive);
  }
};

// A shared Look with named properties. Its file, "<path>.material", says which member of the look
// each property drives; other properties are only remembered.
class Material : public Asset {
 public:
  static Ref<Material> Read(const std::string& path);
  // The shared one that draws in grey.
  static Ref<Material> Grey();

  Look look;

  Ref<Material> Clone() const;
  bool HasProperty(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color value);

 private:
  struct Property {
    std::string drives;
    float number = 0;
    Color color{1, 1, 1, 1};
  };
  std::map<std::string, Property, std::less<>> _properties;
};

}  // namespace engine
