/*
 * Lays a sharp snapshot behind a popup and fades its blurred copy in, then out at closing.
 * BeginClose uses the image that Initialize stored.
 */
#include "ui/effects/popup_blur_background.h"

#include "engine/anim/tween.h"

namespace thornvale {
namespace {

constexpr int kBlurRadius = 3;
// A little darker than the island, so that the popup stands out.
constexpr Color kTint = Color::FromBytes(248, 248, 248, 0);

}  // namespace

void PopupBlurBackground::Initialize(Handle<RawImage> background, Handle<RawImage> image,
                                     Ref<Texture> snapshot, bool operatingCenter) {
  _image = image;
  background->texture = snapshot;
  image->material = nullptr;
  image->texture = snapshot->Blurred(kBlurRadius);
  image->color = kTint;
  TweenFade(image, 1, operatingCenter ? 0.4f : 0.6f)
      ->SetDelay(operatingCenter ? 0 : 0.1f)
      ->SetEase(Ease::Linear);
}

void PopupBlurBackground::BeginClose() {
  if (!_image) return;
  // An opening fade still running or waiting out its delay would otherwise work against the
  // closing one.
  KillTweens(_image);
  TweenFade(_image, 0, 0.2f)->SetEase(Ease::Linear);
}

}  // namespace thornvale
