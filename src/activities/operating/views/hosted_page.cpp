#include "activities/operating/views/hosted_page.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"

namespace thornvale {
namespace {

constexpr float kTitleRoom = 60;  // A panel's title stands above it.
constexpr float kSignDayArrowDelay = 4;

float FitScale(const Handle<Node>& page, const Handle<Node>& room, std::string_view panelName) {
  RebuildLayout(page);
  const Handle<Node> panel = page->Find(panelName);
  if (!panel || panel->Size().x <= 0 || panel->Size().y <= 0) return 1;
  const Vec2 size = room->Size();
  return std::min({1.f, size.x / panel->Size().x, size.y / (panel->Size().y + kTitleRoom)});
}

}  // namespace

void PlaceHostedPage(const Handle<Node>& page, const Handle<Node>& place, const Handle<Node>& room,
                     float offsetX, std::string_view panelName) {
  if (!page || !place || !room) return;
  // The page's own tweens scale the page; its place is scaled instead.
  page->SetParent(place, Keep::Local);
  page->SetLocalPosition({offsetX, 0, 0});
  page->SetLocalScale(1);
  place->SetLocalScale(FitScale(page, room, panelName));
}

void PointAtSignDay(int type) {
  static constexpr std::array<int, 3> kBinders = {-5, -6, -4};
  if (type < 1 || type > 3) return;
  ArrowSetting arrow = ArrowSetting::BigArrow();
  arrow.DelayedTime = kSignDayArrowDelay;
  ArrowHelper::Handle_To_UI_Only("SignTyroView", kBinders.at(type - 1), arrow);
}

}  // namespace thornvale
