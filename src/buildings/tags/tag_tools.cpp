#include "buildings/tags/tag_tools.h"

#include <algorithm>
#include <optional>

#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ad_vip_data_module.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_service.h"

namespace thornvale::TagTools {

void HideIfShown(int serialId) {
  const Injected<IEntityService> entities;
  if (entities->HasEntity(serialId)) entities->HideEntity(serialId);
}

void ShowOnly(const Handle<Node>& parent, std::initializer_list<std::string_view> names) {
  for (const Handle<Node>& child : parent->Children()) {
    child->SetActive(std::ranges::find(names, child->name) != names.end());
  }
}

void PopIn(const Handle<Node>& tag) {
  const auto tween = tag->GetInChildren<UITweener>(Include::Inactive);
  if (!tween) return;
  tween->ResetToBeginning();
  tween->PlayForward();
}

void OpenAdVipOffer() { ADVIPDataModule::OpenOfferPage(AdData{.isShowContinue = false}); }

namespace {

// Whether the part is still smaller than its own size, as it is while it pops up.
bool Grows(const Handle<Node>& part) {
  const float scale = part->LocalScale().y;
  return scale > 0 && scale < 1;
}

// Where the part stands on the screen once it has grown to its own size. It grows from its pivot.
Rect GrownArea(const Handle<Node>& part) {
  const Rect now = ScreenRect(part);
  if (!Grows(part)) return now;
  const float scale = part->LocalScale().y;
  const Vec2 pivot = LocalToScreen(part, {0, 0});
  const Vec2 from = pivot + (now.min() - pivot) / scale;
  const Vec2 to = pivot + (now.max() - pivot) / scale;
  return Rect::FromMinMax(glm::min(from, to), glm::max(from, to));
}

// Where those of the tag's parts that show stand on the screen, or will stand once popped up.
Rect ShownArea(const Handle<Node>& tag, std::initializer_list<std::string_view> parts) {
  std::optional<Rect> area;
  for (const std::string_view part : parts) {
    const Handle<Node> node = tag->Find(part);
    if (!node || !node->ActiveInTree()) continue;
    const Rect shown = GrownArea(node);
    area = area ? Rect::FromMinMax(glm::min(area->min(), shown.min()),
                                   glm::max(area->max(), shown.max()))
                : shown;
  }
  return area.value_or(Rect{});
}

}  // namespace

void KeepItsPlaceWhileItGrows(const Handle<Node>& tag,
                              std::initializer_list<std::string_view> parts) {
  const bool grows = std::ranges::any_of(parts, [&tag](std::string_view part) {
    const Handle<Node> node = tag->Find(part);
    return node && node->ActiveInTree() && Grows(node);
  });
  if (grows) PointerDispatcher::Current().NoteGrowingOver(tag, ShownArea(tag, parts));
}

bool ShowTime::RunsOut(const Handle<Node>& tag, float elapsed,
                       std::initializer_list<std::string_view> parts) {
  if (!Running() || AnyButtonHeld(*tag)) return false;
  _left -= elapsed;
  if (Running()) return false;
  PointerDispatcher::Current().NoteGoneFromUnder(ShownArea(tag, parts));
  return true;
}

}  // namespace thornvale::TagTools
