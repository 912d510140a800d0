/*
 * Puts a dark or blurred sheet behind a view and removes it when the view goes. Create records the
 * sheet under the view's key, and the mask type decides whether Veil, Blur or Blend fills it.
 * LoadMaterials has to run before the first Blend that takes a snapshot, since the blur size is
 * read from the material. BeginClose and Destroy both drop the key from the set that keeps a
 * second Blend from taking a snapshot of its own.
 */
#include "ui/backdrops.h"

#include "engine/assets/material.h"
#include "engine/scene/layers.h"
#include "engine/widgets/image.h"
#include "ui/effects/popup_blur_background.h"
#include "ui/effects/screen_texture_2d.h"

namespace thornvale {
namespace {

// Black at 200 of 255, so about 78 percent opaque.
constexpr Color kVeil = Color::FromBytes(0, 0, 0, 200);
constexpr int kSnapshotDivisor = 4;

// This view fades its backdrop in at once, and out again when it closes.
constexpr const char* kFadingView = "OperatingCenterView";
constexpr float kFadeOutSeconds = 0.4f;

Handle<RawImage> CreateSheet(const std::string& name, Handle<Node> parent) {
  const Handle<Node> node = Node::CreateRect(name, parent);
  node->layer = kUiLayer;
  node->Stretch();
  return node->Add<RawImage>();
}

// The backdrop's own image is switched off while its node stays active, so the mask beneath it
// still draws.
void Veil(Handle<RawImage> backdrop, Handle<RawImage> mask) {
  backdrop->SetEnabled(false);
  mask->color = kVeil;
}

// What fades on once its view has gone is a picture only: a tap on the island or the HUD beneath
// it is the player's next move, not one to swallow.
void LetTapsThrough(Handle<Node> backdrop) {
  for (const Handle<Graphic>& sheet : backdrop->GetAllInChildren<Graphic>()) {
    sheet->raycastTarget = false;
  }
}

}  // namespace

void Backdrops::LoadMaterials() { _backBlurMat = LoadAsset<Material>("Shader/BackBlur"); }

void Backdrops::Create(Handle<Node> instance, const std::string& key, MaskType maskType,
                       Handle<Node> canvas, bool isWorldCovered) {
  if (maskType == MaskType::None) return;
  // A second Create for the same key would otherwise overwrite the record, and nothing could
  // remove the earlier sheet.
  Destroy(key);
  const Handle<RawImage> backdrop = CreateSheet(key, instance->Parent());
  const Handle<Node> node = backdrop->GetNode();
  // Taking the view's own index moves the view up by one: at index 3 the sheet becomes 3 and the
  // view 4, so the view draws over it.
  node->SetSiblingIndex(instance->SiblingIndex());
  // Stretch fitted the sheet to its parent, which may be another view's node and smaller than the
  // canvas.
  node->SetSize(canvas->Size());
  node->SetPosition(canvas->Position());
  _maskCacheGo[key] = node;

  const Handle<RawImage> mask = CreateSheet("[Mask]", node);
  if (maskType == MaskType::OnlyBlack) Veil(backdrop, mask);
  if (maskType == MaskType::OnlyBlur) Blur(backdrop, mask, key);
  if (maskType == MaskType::Blend) Blend(backdrop, mask, key, isWorldCovered);
}

void Backdrops::Blur(Handle<RawImage> backdrop, Handle<RawImage> mask, const std::string& key) {
  const Ref<Texture> snapshot = ScreenTexture2D::TryGetTexture2D(kSnapshotDivisor);
  if (!snapshot) return Veil(backdrop, mask);
  backdrop->GetNode()->Add<PopupBlurBackground>()->Initialize(backdrop, mask, snapshot,
                                                              key == kFadingView);
}

void Backdrops::Blend(Handle<RawImage> backdrop, Handle<RawImage> mask, const std::string& key,
                      bool isWorldCovered) {
  mask->material = _backBlurMat;
  // One snapshot is enough for stacked Blend views, and a covered world needs none. The view's own
  // key does not count here, because Create has just called Destroy.
  const bool wantsSnapshot = !isWorldCovered && !HasBlurMask();
  const Ref<Texture> snapshot =
      wantsSnapshot ? ScreenTexture2D::TryGetTexture2D(kSnapshotDivisor) : nullptr;
  backdrop->SetEnabled(static_cast<bool>(snapshot));
  if (snapshot) {
    backdrop->texture = snapshot->Blurred(RoundToInt(_backBlurMat->GetFloat("_Size")));
    _maskHash.insert(key);
  }
  CreateSheet("[Mask Black Blend]", backdrop->GetNode())->color = kVeil;
}

void Backdrops::BeginClose(const std::string& key) {
  ScreenTexture2D::ShowMainCamera();
  _maskHash.erase(key);
}

void Backdrops::Destroy(const std::string& key) {
  _maskHash.erase(key);
  const auto record = _maskCacheGo.extract(key);
  if (!record || !record.mapped()) return;
  const Handle<Node> backdrop = record.mapped();
  // The record is already out of the map, so reopening during the 0.4 seconds of fading makes a
  // new sheet and leaves the old one to finish.
  if (key != kFadingView) return backdrop->DestroyNow();
  if (const auto blur = backdrop->Get<PopupBlurBackground>()) blur->BeginClose();
  LetTapsThrough(backdrop);
  backdrop->Destroy(kFadeOutSeconds);
}

}  // namespace thornvale
