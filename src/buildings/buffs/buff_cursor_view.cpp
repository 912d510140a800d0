/*
 * Marks a buff's reach in the scene, with an entity on each covered cell and a pulsing glow on
 * single renderers. BuffCursorView holds its markers' serial ids from Initialize until Dispose
 * hides them. BuffRendererBrightness gives its renderer a material of its own for as long as it
 * lives and puts the former one back when destroyed.
 */
#include "buildings/buffs/buff_cursor_view.h"

#include "buildings/buffs/buff_util.h"
#include "core/container.h"
#include "engine/anim/tween.h"
#include "engine/assets/material.h"
#include "engine/render/renderer.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service_extension.h"
#include "tables/FarmBuff.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

// Markers stand a little above the ground they mark.
constexpr Vec3 kCell2worldOffsetY{0, 0.125f, 0};
// How much white a pulse at twice the brightness lays over the picture.
constexpr float kGlowAtDoubleBrightness = 0.45f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void BuffCursorView::Initialize(const Ref<Ground_tile>& groundTile,
                                const Ref<FarmBuff_Data>& farmBuffData, Vec3i cellPos,
                                bool isTurn) {
  const Injected<IEntityService> entities;
  _isDispose = false;
  const auto cells = BuffUtil::GetBuildingBindAllPoints(groundTile, farmBuffData, cellPos, isTurn);
  if (!cells) return;
  for (const Vec3i cell : *cells) {
    const int serialId = ShowDefaultEntity(farmBuffData->BuffGridImageUrl);
    // Stored before the entity is looked up, so that Dispose also hides a marker for which
    // GetEntity returns nothing here.
    _points.push_back(serialId);
    const auto marker = entities->GetEntity(serialId);
    if (!marker) continue;
    marker->SetPosition(WorldUtil::CellPos2WorldPos(cell) + kCell2worldOffsetY);
    marker->GetNode()->SetParent(GetNode());
  }
}

void BuffCursorView::Dispose() {
  if (_isDispose) return;
  const Injected<IEntityService> entities;
  for (const int serialId : _points) entities->HideEntity(serialId);
  _points.clear();
  _isDispose = true;
}

// Brightness runs from 1 to 2 and back each second; a picture at 2 is laid over with white.
void BuffRendererBrightness::Awake() {
  _renderer = GetNode()->Get<Renderer>();
  if (!_renderer) return;
  _defaultMaterial = _renderer->material;
  // The pulse changes a copy, since writing to the original would make whatever else shares that
  // material glow too.
  const Ref<Material> bright = _defaultMaterial ? _defaultMaterial->Clone() : MakeRef<Material>();
  _renderer->material = bright;
  const float baseGlow = bright->look.glow;
  _tween = TweenValue(1.f, 2.f, kPulseSeconds,
                      {this,
                       [bright, baseGlow](float brightness) {
                         // With a base glow of 0.1, brightness 1 leaves 0.1, 1.5 gives 0.325 and 2
                         // gives 0.55.
                         bright->look.glow =
                             baseGlow + (brightness - 1.f) * kGlowAtDoubleBrightness;
                       }})
               ->SetLoops(-1, LoopType::Yoyo);
}

void BuffRendererBrightness::OnDestroy() {
  // The tween loops without end, so it has to be killed here.
  if (_tween) std::exchange(_tween, nullptr)->Kill();
  if (_renderer) _renderer->material = _defaultMaterial;
  _defaultMaterial = nullptr;
  _renderer = nullptr;
}

}  // namespace thornvale
