#include "buildings/skins/views/skin_flow_light.h"

#include <cmath>

#include "engine/assets/material.h"
#include "engine/base/clock.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"

namespace thornvale {
namespace {

// How much white the band lays over the image at its brightest.
constexpr float kBandGlow = 0.35f;

}  // namespace

// A whole texture is one sprite here, so the rates keep the full rectangle.
void SkinFlowLight::Awake() {
  maskableGraphic = GetNode()->Get<Graphic>();
  if (!maskableGraphic) return;
  _material = maskableGraphic->material ? maskableGraphic->material->Clone() : MakeRef<Material>();
  maskableGraphic->material = _material;
  if (const auto image = GetNode()->Get<Image>(); image && image->sprite) {
    widthRate = heightRate = 1;
    xOffsetRate = yOffsetRate = 0;
  }
}

void SkinFlowLight::SetShader() {
  if (!_material) return;
  _material->SetColor("_FlowlightColor", tintCol);
  _material->SetFloat("_MoveSpeed", speed);
  _material->SetFloat("_AmScale", amScale);
  _material->SetFloat("_WidthRate", widthRate);
  _material->SetFloat("_HeightRate", heightRate);
  _material->SetFloat("_XOffset", xOffsetRate);
  _material->SetFloat("_YOffset", yOffsetRate);
  _material->SetFloat("_ClipSoftX", 10);
  _material->SetFloat("_ClipSoftY", 10);
  _material->SetFloat("_Width", width);
  // The band passes once every `width` seconds at speed 1, brightest as it crosses the middle.
  const double phase = std::fmod(Clock::Time() * speed / width, 1.0);
  const float band = static_cast<float>(std::sin(phase * 3.14159265358979));
  _material->look.glow = kBandGlow * band * band * tiling.x;
}

}  // namespace thornvale
