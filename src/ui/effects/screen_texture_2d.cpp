/*
 * Captures a camera's view as a texture shrunk by a whole divisor, first giving the main camera
 * its layers back if it draws the interface alone.
 */
#include "ui/effects/screen_texture_2d.h"

#include <bit>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"

namespace thornvale {

Ref<Texture> ScreenTexture2D::TryGetTexture2D(int multiple) {
  return TryGetTexture2D(multiple, -1, -1, {});
}

Ref<Texture> ScreenTexture2D::TryGetTexture2D(int multiple, int screenWidth, int screenHeight,
                                              Handle<Camera> camera) {
  if (!camera) camera = Camera::Main();
  if (!camera || multiple < 1) return nullptr;
  if (IsHideCamera()) ShowMainCamera();
  const bool isGiven = screenWidth != -1 && screenHeight != -1;
  const Vec2i size = isGiven ? Vec2i(screenWidth, screenHeight) : Vec2i(Screen::Size());
  // With a divisor of 4, 1920 by 1080 gives 480 by 270; the lower bound of 1 keeps a large divisor
  // from giving an empty side.
  return camera->Capture(std::max(size.x / multiple, 1), std::max(size.y / multiple, 1));
}

bool ScreenTexture2D::IsHideCamera() {
  return Camera::Main() && Camera::Main()->cullingMask == LayerBit(kUiLayer);
}

void ScreenTexture2D::ShowMainCamera() {
  if (const Handle<Camera> camera = Camera::Main()) {
    // Layers are added to the mask and stay on after the capture.
    camera->cullingMask |= LayersNamed(
        {"UI", "Default", "TransparentFX", "Water", "Role", "Ignore Raycast", "Tarrain"});
  }
}

int ScreenTexture2D::FindTableSizeof2(int target) {
  // Rounds up to a power of two: 5 gives 8, 8 stays 8, and 0 or less gives 1.
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(target, 1))));
}

}  // namespace thornvale
