#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

namespace thornvale {

// Light that flows over an image of the skin views. The game draws it with a shader; here the
// image's own material carries the same properties and a band of light sweeps over it as a glow
// that swells and fades at the given speed.
class SkinFlowLight : public Component {
 public:
  float widthRate = 1;
  float heightRate = 1;
  float xOffsetRate = 0;
  float yOffsetRate = 0;
  std::string flowTex;
  Color tintCol{1, 1, 0.8f, 1};
  float speed = 2;
  Vec2 tiling{1, 1};
  float amScale = 0.05f;
  float width = 2;

  void Fields(auto& visit) {
    visit("flowTex", flowTex);
    visit("tintCol", tintCol);
    visit("speed", speed);
    visit("tiling", tiling);
    visit("amScale", amScale);
    visit("width", width);
  }

  void SetShader();

 protected:
  void Awake() override;
  void Start() override { SetShader(); }
  void Update() override { SetShader(); }

 private:
  Handle<Graphic> maskableGraphic;
  Ref<Material> _material;
};

}  // namespace thornvale
