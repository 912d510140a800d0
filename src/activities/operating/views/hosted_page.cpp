#include "activities/operating/views/hosted_page.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr float kTitleRoom = 60;  // A panel's title stands above it.
constexpr float kSignDayArrowDelay = 4;
constexpr std::string_view kPopupBlock = "popupBlock";
constexpr std::array kCloseNames = {"CloseBtn", "closeBtn", "Close", "close", "closeButton"};

// A room that grows into what its host's layout leaves has its size only once that is laid out.
float FitScale(const Handle<Node>& page, const Handle<Node>& room, std::string_view panelName) {
  RebuildLayout(room);
  RebuildLayout(page);
  const Handle<Node> panel = page->Find(panelName);
  if (!panel || panel->Size().x <= 0 || panel->Size().y <= 0) return 1;
  const Vec2 size = room->Size();
  return std::min({1.f, size.x / panel->Size().x, size.y / (panel->Size().y + kTitleRoom)});
}

// The page's own panel, not one of a page that it hosts in turn.
Handle<Node> OwnPanel(const Handle<Node>& page, std::string_view name) {
  if (!page) return {};
  for (const Handle<Node>& child : page->Children()) {
    if (child->name == name) return child;
  }
  return {};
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

bool HostedPageFrame::Show(BaseUIView& host, const Ref<BaseUIView>& page, const Handle<Node>& place,
                           const Handle<Node>& room, float offsetX, std::string_view panelName) {
  if (!page || !page->IsOpen()) return false;
  page->view = RefCast<ITabView>(Ref<BaseUIView>(&host));
  // Shown in its host, a page that stands alone as a dialog no longer puts the top bar away: what
  // its rewards give flies to the bar that the host leaves in place.
  Game::UI()->StandWithHost(page->getName(), host.getName());
  // A page opened as a popup has a veil of its own, which would darken the host's twice over.
  Game::UI()->DestroyUIMask(Game::UI()->ViewHolding(page->gameobject));
  Hide(page->gameobject, panelName);
  _page = page->gameobject;
  _place = place;
  _room = room;
  _panelName = panelName;
  PlaceHostedPage(_page, place, room, offsetX, panelName);
  if (const Ref<PageHost> nested = RefCast<PageHost>(page); nested && place && room) {
    place->SetLocalScale(1);
    SpreadOver(_page, room, panelName);
    nested->Pages().Refit();
  }
  return true;
}

// The panel's wood is hidden, so its padding may stand out over the room's sides and foot; only
// its title keeps to the room.
void HostedPageFrame::SpreadOver(const Handle<Node>& page, const Handle<Node>& room,
                                 std::string_view panelName) {
  const Handle<Node> panel = OwnPanel(page, panelName);
  const Handle<LayoutGroup> layout = panel ? panel->Get<LayoutGroup>() : Handle<LayoutGroup>();
  if (!layout) return;
  _spread = panel;
  _spreadSize = panel->Size();
  _spreadAt = panel->AnchoredPosition();
  const Padding& padding = layout->padding;
  const Vec2 inside = room->Size() - Vec2(0, kTitleRoom + padding.top);
  panel->SetSize(inside + padding.Total());
  panel->SetAnchoredPosition(
      {(padding.right - padding.left) / 2, -(kTitleRoom + padding.bottom) / 2});
  RebuildLayout(page);
}

void HostedPageFrame::Refit() {
  if (!_page || !_place || !_room || _page->Parent() != _place) return;
  _place->SetLocalScale(FitScale(_page, _room, _panelName));
}

void HostedPageFrame::Hide(const Handle<Node>& page, std::string_view panelName) {
  Restore();
  if (!page) return;
  for (const Handle<Node>& child : page->Children()) {
    if (child->name.starts_with(kPopupBlock)) HideNode(child);
  }
  if (const Handle<Node> closing = page->Find("Panel")) {
    for (const char* name : kCloseNames) HideNode(closing->Find(name));
  }
  const Handle<Node> panel = OwnPanel(page, panelName);
  if (!panel) return;
  _wood = panel->Get<Image>();
  if (_wood && _wood->Enabled()) {
    _wood->SetEnabled(false);
  } else {
    _wood = {};
  }
}

void HostedPageFrame::HideNode(const Handle<Node>& node) {
  if (!node || !node->ActiveSelf()) return;
  node->SetActive(false);
  _hidden.push_back(node);
}

void HostedPageFrame::Restore() {
  for (const Handle<Node>& node : std::exchange(_hidden, {})) {
    if (node) node->SetActive(true);
  }
  if (const Handle<Image> wood = std::exchange(_wood, {})) wood->SetEnabled(true);
  if (const Handle<Node> panel = std::exchange(_spread, {})) {
    panel->SetSize(_spreadSize);
    panel->SetAnchoredPosition(_spreadAt);
  }
}

void PointAtSignDay(int type) {
  static constexpr std::array<int, 3> kBinders = {-5, -6, -4};
  if (type < 1 || type > 3) return;
  ArrowSetting arrow = ArrowSetting::BigArrow();
  arrow.DelayedTime = kSignDayArrowDelay;
  ArrowHelper::Handle_To_UI_Only("SignTyroView", kBinders.at(type - 1), arrow);
}

}  // namespace thornvale
