/*
 * Outlines a sprite or an interface image by swapping its material for a shared one and starting a
 * countdown. Update ends the countdown, and hiding puts back the material that Awake saved. A
 * sprite's component destroys itself once hidden, while an image's stays for the next time and is
 * tracked in curSelect.
 */
#include "world/scenery/outlines.h"

#include "buildings/building_data_module_impl.h"
#include "core/container.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr float kFirstWidth = 3;

RunLocal<Handle<UGUIImageOutline>> curSelect;

// Whether the countdown ends in this frame.
bool RunsOut(float& secondsLeft) {
  // True just once for each countdown: with 0.01 left, a frame of 0.02 ends it at -0.01, and from
  // then on the first test fails and nothing is subtracted.
  return secondsLeft > 0 && (secondsLeft -= Clock::DeltaTime()) <= 0;
}

}  // namespace

Ref<Material> SpriteOutline::outlineMaterial() {
  return LoadAsset<Material>("Material/Sprite-Outline");
}

void SpriteOutline::Awake() {
  if (const auto renderer = Get<SpriteRenderer>()) _preMat = renderer->material;
  BindEvent(LocalMessageType::OnMapTapEvent, WorldController::Instance());
  BindEvent(LocalMessageType::OnMainCamaraMove);
}

void SpriteOutline::DisplayOutLine(bool flag) {
  const auto renderer = Get<SpriteRenderer>();
  if (!renderer) return;
  // Showing one does not hide another that is still shown.
  if (const auto buildings = Injected<BuildingDataModuleImpl>()) {
    buildings->curSpriteOutLine = Handle<SpriteOutline>(this);
  }
  renderer->material = flag ? outlineMaterial() : _preMat;
  curTime = flag ? showTime : 0;
  if (flag) {
    UpdateOutline(kFirstWidth);
  } else {
    // At once, so that a selection in the same frame adds a fresh one.
    DestroyNow();
  }
}

void SpriteOutline::UpdateOutline(float outline) {
  // This writes to the shared material, so the width and colour change for every sprite outlined
  // at the time.
  outlineMaterial()->SetFloat("_lineWidth", outline);
  outlineMaterial()->SetColor("_lineColor", color);
}

void SpriteOutline::Update() {
  if (RunsOut(curTime)) DisplayOutLine(false);
}

void SpriteOutline::OnDestroy() {
  baseObject::OnDestroy();
  // Covers a sprite whose component is destroyed while the outline still shows; after a normal
  // hide it sets the same material again.
  if (const auto renderer = Get<SpriteRenderer>()) renderer->material = _preMat;
}

void UGUIImageOutline::Awake() {
  if (const auto image = Get<Image>()) _preMat = image->material;
}

void UGUIImageOutline::DisplayOutLine(bool flag) {
  const auto image = Get<Image>();
  if (!image) return;
  // The former image is hidden before curSelect is set, because its own call also writes curSelect
  // and would otherwise leave it pointing at the wrong one.
  if (flag && *curSelect && *curSelect != this) (*curSelect)->DisplayOutLine(false);
  *curSelect = this;
  image->material = flag ? SpriteOutline::outlineMaterial() : _preMat;
  curTime = flag ? showTime : 0;
  if (flag) UpdateOutline(kFirstWidth);
}

void UGUIImageOutline::UpdateOutline(float outline) {
  // Works on the material that the image carries now, so DisplayOutLine has to swap it in before
  // calling this.
  const Ref<Material> material = Get<Image>()->material;
  if (!material) return;
  material->SetFloat("_OutlineSize", outline);
  material->SetColor("_OutlineColor", color);
}

void UGUIImageOutline::Update() {
  if (RunsOut(curTime)) DisplayOutLine(false);
}

}  // namespace thornvale
