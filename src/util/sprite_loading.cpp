/*
 * Puts sprites on images and renderers by name, and decoded pictures on raw images. The coroutines
 * check the target, hide it if it shows nothing yet, await Fetch and then check the handle again,
 * because the target may be destroyed during the wait. LoadQuality and LoadQuality2 turn a level
 * into a sprite name through LoadFrame.
 */
#include "util/sprite_loading.h"

#include <span>

#include "core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "services/resources/resource_service_extension.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr const char* kFallbackSprite = "996001";

// The name is taken by value so that the coroutine owns it while it is suspended.
Task<Ref<Sprite>> Fetch(std::string name, bool aSync) {
  if (!aSync) co_return ResourceServiceExtension::LoadSprite(name);
  co_return co_await ResourceServiceExtension::LoadSpriteAsync(name);
}

// Says whether it was this call that hid it.
bool HideIfEmpty(Handle<Component> target, const Ref<Sprite>& shown) {
  // A target that was already disabled gives false, so callers that look at the result do not
  // switch on what someone else switched off.
  if (shown || !target->Enabled()) return false;
  target->SetEnabled(false);
  return true;
}

void LoadFrame(Handle<Image> image, std::span<const char* const> frames, int level,
               std::string_view loader) {
  if (IsOutOfRange(frames, level - 1)) return Log::Error("{0}() level:{1}", loader, level);
  // Levels count from 1, so level 1 takes frames[0]. A level outside the list is logged and leaves
  // the image alone.
  LoadSprite(image, frames[level - 1]);
}

}  // namespace

Task<> LoadSprite(Handle<Image> image, std::string imageUrl, bool aSync) {
  if (imageUrl.empty() || !image) co_return;
  HideIfEmpty(image, image->sprite);
  Ref<Sprite> sprite = co_await Fetch(imageUrl, aSync);
  if (!sprite) sprite = co_await Fetch(kFallbackSprite, true);
  if (!image) co_return;
  // Enables the image whoever disabled it, whereas the two coroutines below do so only after
  // hiding the target themselves.
  image->SetEnabled(true);
  image->sprite = sprite;
}

Task<> LoadSprite(Handle<SpriteRenderer> renderer, std::string imageUrl, bool aSync) {
  if (imageUrl.empty() || !renderer) co_return;
  const bool hidden = HideIfEmpty(renderer, renderer->GetSprite());
  const Ref<Sprite> sprite = co_await Fetch(imageUrl, aSync);
  // Without a sprite, a renderer hidden above stays hidden, and one that had a sprite keeps it.
  if (!sprite || !renderer) co_return;
  if (hidden) renderer->SetEnabled(true);
  renderer->SetSprite(sprite);
}

Task<> LoadSpriteChangedRect(Handle<Image> image, std::string imageUrl, bool aSync,
                             float originWidth, float originHeight) {
  if (imageUrl.empty() || !image) co_return;
  const bool hidden = HideIfEmpty(image, image->sprite);
  const Ref<Sprite> sprite = co_await Fetch(imageUrl, aSync);
  if (!sprite || !image) co_return;
  if (hidden) image->SetEnabled(true);
  Vec2 size = sprite->Size();
  if (originWidth > 0 && originHeight > 0 && size.x > originWidth && size.y > originHeight) {
    // The larger ratio makes the result cover the box: 400 by 200 in a box of 100 by 100 has
    // ratios 0.25 and 0.5 and becomes 200 by 100.
    size *= std::max(originWidth / size.x, originHeight / size.y);
  }
  image->GetNode()->SetSize(size);
  image->sprite = sprite;
}

void LoadSprite(Handle<RawImage> image, std::string_view bytes) {
  std::optional<Bitmap> picture = Bitmap::Decode(bytes);
  if (!image || !picture) return;
  image->texture = MakeRef<Texture>(std::move(*picture));
  image->GetNode()->SetSize(image->texture->Size());
}

void LoadQuality(Handle<Image> image, int level) {
  constexpr const char* kFrames[] = {"head_common_01_d", "head_common_01_c", "head_common_01_b",
                                     "head_common_01_a"};
  LoadFrame(image, kFrames, level, "LoadQuality");
}

void LoadQuality2(Handle<Image> image, int level) {
  constexpr const char* kFrames[] = {"uitips_3rounds_10_2_2", "uitips_3rounds_10_1_2",
                                     "uitips_3rounds_09_5_1"};
  LoadFrame(image, kFrames, level, "LoadQuality2");
}

}  // namespace thornvale
