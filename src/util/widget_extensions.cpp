/*
 * Sets up single widgets: click and toggle listeners, grey and other special materials, alpha,
 * size, and the behaviour of scrolling lists. The material functions all write the same `material`
 * field, so the last call wins and switching one look off also removes another. SlideByItemCount
 * decides whether a view scrolls at all and stores that in its `elastic` flag, which
 * JudgeDirWithMoveAndScroll reads before it looks at the finger.
 */
#include "util/widget_extensions.h"

#include <stdexcept>

#include "core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/toggle.h"
#include "ui/ui_toggle.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr const char* kClickSound = "1005";
constexpr const char* kGreyMaterial = "Material/SpriteGrayscale";

// The asset is loaded only when it is wanted. The null returned otherwise is what takes a special
// material off again.
Ref<Material> MaterialIf(bool wanted, std::string_view path) {
  return wanted ? LoadAsset<Material>(path) : nullptr;
}

void SetMaterial(Handle<Graphic> graphic, const Ref<Material>& material, bool recursive) {
  graphic->material = material;
  if (!recursive) return;
  for (const auto& below : graphic->GetNode()->GetAllInChildren<Graphic>(Include::Inactive)) {
    below->material = material;
  }
}

void SetImagesMaterial(Handle<Node> node, const Ref<Material>& material) {
  for (const Handle<Image>& image : InActivePart<Image>(node)) image->material = material;
}

}  // namespace

void SetOnClick(Handle<Button> button, Callback<> callback) {
  button->onClick.Set(std::move(callback));
}

// The sound stays on the button: a later SetOnClick changes the listener but not the sound.
void SetOnClickWithAudio(Handle<Button> button, Callback<> callback, std::string audioKey) {
  button->sound = audioKey.empty() ? kClickSound : std::move(audioKey);
  button->onClick.Set(std::move(callback));
}

void SetOnValueChange(Handle<Toggle> toggle, Callback<void(bool)> callback) {
  toggle->onValueChanged.Set(std::move(callback));
  // Set has just thrown out every listener, including the one that belongs to the UIToggle on the
  // same node. It is added again here, or the toggle's own look would no longer follow its value.
  if (const Handle<UIToggle> companion = toggle->Get<UIToggle>()) {
    toggle->onValueChanged.Add(companion->OnValueChangeCallback());
  }
}

void SetGray(Handle<Graphic> graphic, bool isGray, bool recursive) {
  SetMaterial(graphic, MaterialIf(isGray, "Material/Custom_UI_Base"), recursive);
}

// Works on the Image on the button's own node. A button without one is left as it is.
void SetGray(Handle<Button> button, bool isGray, bool recursive) {
  if (const Handle<Graphic> image = button->Get<Image>()) SetGray(image, isGray, recursive);
}

void SetGray2(Handle<Graphic> graphic, bool isGray, bool recursive) {
  SetMaterial(graphic, MaterialIf(isGray, "Material/Custom_UI_Base2"), recursive);
}

void SetSaturationMaterial(Handle<Image> image, bool isSaturation) {
  image->material = MaterialIf(isSaturation, kGreyMaterial);
}

void SetSaturationMaterial(Handle<Node> node, bool isSaturation) {
  SetImagesMaterial(node, MaterialIf(isSaturation, kGreyMaterial));
}

void SetSaturationMaterial_toneIntensity(Handle<Node> node, bool isSaturation) {
  SetImagesMaterial(node, MaterialIf(isSaturation, "Material/SpriteGrayscale_toneIntensity"));
}

void SetAdjustMaterial(Handle<Node> node, bool isUseMaterial) {
  SetImagesMaterial(node, MaterialIf(isUseMaterial, "Material/ColorAdjustEffect"));
}

void SetAlpha(Handle<Image> image, float alpha) {
  if (image) image->color.a = alpha;
}

// Needs a renderer, whereas the overload for images passes over a null one.
void SetAlpha(Handle<SpriteRenderer> renderer, float alpha) { renderer->color.a = alpha; }

// The smaller of the two ratios makes the sprite fit. A 50x50 sprite in a 200x100 box gives min(4,
// 2) = 2 and a size of 100x100. The result becomes the box of the next call, so sprites of
// different shapes set one after another can shrink it step by step.
void SetAdaptionSize(Handle<Image> image) {
  if (!image || !image->sprite) return;
  const Vec2 box = image->GetNode()->Size();
  const Vec2 picture = image->sprite->Size();
  image->GetNode()->SetSize(picture * std::min(box.x / picture.x, box.y / picture.y));
}

// An ordinary function and not a coroutine, so the jump starts with the call itself, whether or
// not the task is awaited. The list completes the task through the setter.
Task<> ScrollToDataIndex(Handle<RecyclingList> list, int index, float seconds) {
  const CompletionSource<> arrived;
  list->JumpTo(index, 0.5f, seconds, arrived.Setter());
  return arrived.task();
}

void AddLayout(Handle<RecyclingList> list, Handle<Node> node) {
  if (!list || !list->Scroll()->content) return Log::Warning("EnhancedScroller AddLayout Error");
  node->SetParent(list->Scroll()->content, Keep::Local);
  // Being the first sibling is what puts the node ahead of the cells in the content's order.
  node->SetAsFirstSibling();
}

bool ScrollEx::JudgeDirWithMoveAndScroll(Handle<ScrollView> scroll) {
  if (!scroll) throw std::invalid_argument("the scroll view is missing");
  // SlideByItemCount clears `elastic` when everything fits, so such a view never claims the
  // gesture.
  if (!scroll->elastic || Input::TouchCount() == 0) return false;
  const Vec2 moved = glm::abs(Input::GetTouch(0).delta);
  // Only the first finger counts, and a tie counts as along the view. A move of (-8, 3) gives 8 >=
  // 3, true for a horizontal view and false for a purely vertical one. A view with both axes is
  // judged as horizontal.
  return scroll->horizontal ? moved.x >= moved.y : scroll->vertical && moved.y >= moved.x;
}

// The checks come before the first change, so a view that is set up wrongly throws and stays as it
// was. Exactly `maxCount` items still fit: 5 of 5 do not scroll, 6 of 5 do.
bool ScrollEx::SlideByItemCount(Handle<ScrollView> scroll, int curCount, int maxCount,
                                Handle<Node> leftBtn, Handle<Node> rightBtn) {
  if (!scroll) throw std::invalid_argument("the scroll view is missing");
  const Handle<Node> content = scroll->content;
  if (!content->Get<LayoutItem>()) {
    throw std::logic_error("your root must have ContentSizeFitter Component!!!");
  }
  if (!content->Get<LayoutGroup>()) {
    throw std::logic_error("your root must have LayoutGroup Component!!!");
  }
  const bool scrolls = curCount > maxCount;
  if (!scroll->vertical && scroll->horizontal) {
    // A scrolling row hangs from the left edge, at 0, and one that fits hangs from the middle, at
    // 0.5. The anchors and the pivot keep their y, so the vertical placement does not change.
    const Vec2 place{scrolls ? 0 : 0.5f, 0.5f};
    content->SetAnchors({place.x, content->AnchorMin().y}, {place.x, content->AnchorMax().y});
    content->SetPivot({place.x, content->Pivot().y});
    // With the anchor and pivot moved, x = 0 means the start of the row or its centre. It also
    // drops any distance scrolled so far.
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});
  }
  MarkLayoutDirty(content);
  scroll->elastic = scrolls;
  scroll->SetEnabled(scrolls);
  SelfSetActive(leftBtn, scrolls);
  SelfSetActive(rightBtn, scrolls);
  return scrolls;
}

}  // namespace thornvale
