/*
 * Defines methods of four effect and tween classes with empty bodies: calling them changes
 * nothing, and TryGetTexture2D gives null for any argument, so its callers must handle that.
 */
#include "ui/effects/popup_blur_background.h"
#include "ui/effects/screen_texture_2d.h"
#include "ui/effects/ui_depth.h"
#include "ui/tween/ui_tweener.h"

namespace thornvale {

void UITweener::ResetToBeginning(bool) {}
void UITweener::PlayForward() {}

Ref<Texture> ScreenTexture2D::TryGetTexture2D(int) { return nullptr; }
void ScreenTexture2D::ShowMainCamera() {}

void PopupBlurBackground::Initialize(Handle<RawImage>, Handle<RawImage>, Ref<Texture>, bool) {}
void PopupBlurBackground::BeginClose() {}

void UIDepth::Init() {}

}  // namespace thornvale
