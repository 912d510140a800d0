/*
 * Runs the interface service between its start and its shutdown: it passes each frame on to the
 * open views, answers questions about what is open, and shows, hides or locks the HUD. Two
 * collections carry the state. _open holds the views on screen, including those still playing
 * their closing animation, and _allViewModules holds every view object not yet released. Layers,
 * backdrops and pooled copies are left to helpers, and calls into view code are guarded so that
 * one failure stays with its view.
 */
#include "ui/ui_service_impl.h"

#include <algorithm>

#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/input/wheel_cover.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "services/guide/guide_service.h"
#include "ui/guide_lock.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_pool.h"
#include "ui/view_lists.h"

namespace thornvale {
namespace {

constexpr int64_t kReleaseCheckMilliseconds = 5000;
constexpr ViewLayer kHudLayers[] = {ViewLayer::Pend, ViewLayer::Hud, ViewLayer::HudCurrency};

}  // namespace

bool UIServiceImpl::TakesTouches(const Handle<Node>& instance) {
  return instance && std::ranges::any_of(instance->GetAllInChildren<Graphic>(),
                                         [](const auto& graphic) { return graphic->TakesTaps(); });
}

void UIServiceImpl::SetUp() {
  _backdrops.LoadMaterials();
  _layers.Create();
  // These handlers are registered under this object, and ShutDown must remove them before it goes
  // away.
  Scenes::Unloaded().Add({this, &UIServiceImpl::OnSceneUnloaded});
  Screen::Resized().Add({this, [this] { _layers.FitScreen(); }});
  // The wheel over a view is the view's; over a bubble on the island it zooms the island.
  WheelCover::SetTest({this, [this](Handle<Node> node) { return _layers.CoversTheWorld(node); }});
}

void UIServiceImpl::Loaded() { UIPool::Create(); }

void UIServiceImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::HideOrShowHudView, {this, &UIServiceImpl::OnHideOrShowHudView});
  BindEvent(LocalMessageType::EVENT_UPDATE_EXPEND_ACTIVATED,
            {this, &UIServiceImpl::OnExpendActivated});
}

void UIServiceImpl::Update(float elapseSeconds, float realElapseSeconds) {
  CheckAutoCloseView();
  // One view that fails every frame must not freeze the others.
  for (const Ref<Showing>& showing : _open.Values()) {
    // An earlier view's update may have closed this one during the same pass; it has been torn
    // down and must not be updated.
    if (showing->isOver) continue;
    Guarded(showing->key, [&] { showing->view->OnUpdate(elapseSeconds, realElapseSeconds); });
  }
  const int64_t now = TimeUtil::GetServerSeconds();
  if (mLastUpdateTime + kReleaseCheckMilliseconds < now) {
    mLastUpdateTime = now;
    RemoveTimeoutView(now);
  }
}

void UIServiceImpl::LateUpdate(float, float) {
  for (const Ref<Showing>& showing : _open.Values()) {
    if (!showing->isOver) Guarded(showing->key, [&] { showing->view->OnLateUpdate(); });
  }
}

void UIServiceImpl::ShutDown() {
  Scenes::Unloaded().RemoveAll(this);
  Screen::Resized().RemoveAll(this);
  WheelCover::SetTest({});
  // The showings are marked as over so that a Close still waiting for its animation ends without
  // touching them. Both maps are emptied before their contents are handled, so code called from
  // Release finds no views left.
  for (const auto& [key, showing] : std::exchange(_open, {})) showing->isOver = true;
  for (const auto& [key, known] : std::exchange(_allViewModules, {})) known.view->Release();
  _curStack.clear();
  _autoCloseViewModules.clear();
  _backdrops = {};
  _layers.Clear();
}

Handle<engine::Canvas> UIServiceImpl::GetCanvas() const {
  return _layers.Root()->Get<engine::Canvas>();
}

void UIServiceImpl::ShowDownAllObj() { UIPool::ReleaseAllUnused(); }

Ref<BaseUIView> UIServiceImpl::GetVmByName(const std::string& key) const {
  const auto known = _allViewModules.find(key);
  return known == _allViewModules.end() ? nullptr : known->second.view;
}

Handle<Node> UIServiceImpl::GetOpenedView(const std::string& key) const {
  const Ref<Showing> showing = _open.GetOr(key);
  return showing ? showing->instance : nullptr;
}

std::string UIServiceImpl::ViewHolding(Handle<Node> node) const {
  Handle<Node> innermost;
  std::string key;
  for (const Ref<Showing>& showing : _open.Values()) {
    const Handle<Node> root = showing->instance;
    if (!node || !root || !node->IsWithin(root)) continue;
    // Keeps the deepest root whatever the order. For a page inside a host, the page replaces the
    // host if it comes second, and the host is skipped if the page came first, as it does not lie
    // within the page.
    if (innermost && !root->IsWithin(innermost)) continue;
    innermost = root;
    key = showing->key;
  }
  return key;
}

bool UIServiceImpl::IsHudLayer(ViewLayer layer) {
  return std::ranges::count(kHudLayers, layer) > 0;
}

bool UIServiceImpl::HasOpenView() const {
  // The layer is the one in the showing, which StandWithHost may have changed from that of the
  // table row.
  return std::ranges::any_of(_open.Values(),
                             [](const auto& showing) { return !IsHudLayer(showing->param.layer); });
}

bool UIServiceImpl::HasOpenViewInTheWay() const {
  return std::ranges::any_of(_open.Values(), [](const auto& showing) {
    const ViewLayer layer = showing->param.layer;
    if (IsHudLayer(layer)) return false;
    // A toast counts when some graphic in it takes taps; a view on the remaining layers counts
    // regardless.
    return layer != ViewLayer::Toast || TakesTouches(showing->instance);
  });
}

bool UIServiceImpl::HaveViewOpen() const {
  // With nothing open, all_of holds for the empty list and the answer is false.
  return !std::ranges::all_of(_open.Keys(), ViewLists::IsPermanent);
}

bool UIServiceImpl::HasDialogAndPopUp() const {
  // Looks at the layers' nodes and not at _open, so whatever hangs under them counts.
  return DialogNode()->ChildCount() > 0 || PopupNode()->ChildCount() > 0;
}

void UIServiceImpl::StandWithHost(const std::string& page, const std::string& host) {
  const Ref<Showing> shown = _open.GetOr(page);
  const Ref<Showing> holder = _open.GetOr(host);
  // A closing page has already been taken off the dialog count in BeginClose, and moving it now
  // would count it twice.
  if (!shown || !holder || shown->isClosing) return;
  const ViewLayer layer = holder->param.layer;
  if (shown->param.layer == layer) return;
  // BeginClose subtracts according to the layer recorded at that time, so the count must move with
  // it. A Dialog page in a Popup host takes 1 off here and nothing when it closes; a Popup page in
  // a Dialog host adds 1 here and takes it off then.
  if (shown->param.layer == ViewLayer::Dialog) _layers.CheckDialogNum(-1);
  if (layer == ViewLayer::Dialog) _layers.CheckDialogNum(+1);
  // This changes what is recorded about the page; its node is not moved here.
  shown->param.layer = layer;
}

bool UIServiceImpl::HasFullScreenView() const {
  return std::ranges::any_of(ViewLists::kFullScreenViews,
                             [&](std::string_view key) { return IsOpened(std::string(key)); });
}

bool UIServiceImpl::CheckGuideUIIgnore(const std::string& key) const {
  return ViewLists::Has(ViewLists::IGNORE_GUIDE_BACK, key);
}

void UIServiceImpl::DisplayHud(bool show) {
  // While either of these views is open a request to show is dropped, not kept for later. Hiding
  // goes through regardless.
  if (show && (IsOpened("GenieWishView_0") || IsOpened("GenieWishView"))) return;
  for (const ViewLayer layer : kHudLayers) Display(layer, show);
}

Vec3 UIServiceImpl::HudMovePosTranslate(Vec3 worldPosition) const {
  return _layers.HudMovePosTranslate(worldPosition);
}

std::vector<Handle<Node>> UIServiceImpl::OpenMainHudViews() const {
  std::vector<Handle<Node>> roots;
  for (const std::string_view key : ViewLists::kMainHudViews) {
    if (const Handle<Node> root = GetOpenedView(std::string(key))) roots.push_back(root);
  }
  return roots;
}

void UIServiceImpl::ActivityUIInteraction(bool active) {
  // A forced guide wins over the caller: even with active set to true, the widgets are then
  // locked.
  const bool available = active && !CConst::IsForceGuide();
  for (const Handle<Node>& root : OpenMainHudViews()) {
    for (const Handle<Node>& bound : FindGoByBinderData(root)) {
      // A binding may hold an empty node, which FindGoByBinderData passes on as it is.
      if (!bound) continue;
      SetWidgetsAvailable(bound, available);
      // Widgets collected from below the bound node are set as well, so that a bound container
      // does not leave its buttons usable.
      for (const auto& [name, node] : ViewTools::collectAllGameObjects(bound)) {
        SetWidgetsAvailable(node, available);
      }
    }
  }
}

void UIServiceImpl::MainUISetActive(bool active) {
  for (const Handle<Node>& root : OpenMainHudViews()) root->SetActive(active);
}

void UIServiceImpl::CalibrationTransform(Handle<Node> node, int widthOffset) {
  _layers.AvoidCutOut(node, widthOffset);
}

void UIServiceImpl::UpdateHudAutoSet() {
  for (const ViewLayer layer : kHudLayers) _layers.AvoidCutOut(GetLayerNode(layer));
}

void UIServiceImpl::CreateUIMask(Handle<Node> instance, const std::string& key, MaskType maskType) {
  // A backdrop that cannot be made is contained here and does not stop the caller.
  Guarded("the backdrop of " + key,
          [&] { _backdrops.Create(instance, key, maskType, Canvas(), HasFullScreenView()); });
}

Vec3 UIServiceImpl::GetViewPosition(ViewPos posId) const {
  const auto found = _viewPosDic.find(posId);
  // A place that was not recorded reads as the origin, which callers cannot tell from a recorded
  // zero.
  return found == _viewPosDic.end() ? Vec3(0) : found->second;
}

void UIServiceImpl::OnHideOrShowHudView(const EventObject& event) {
  const bool show = event.m_eventData.GetOr<bool>();
  // This switches the Pend and Tags nodes themselves on or off and leaves Hud and HudCurrency
  // alone, unlike DisplayHud, which goes through Display for the three HUD layers.
  PendNode()->SetActive(show);
  TagsNode()->SetActive(show);
}

void UIServiceImpl::OnExpendActivated() {
  // During a running guide the offer is skipped, and nothing here remembers it for afterwards.
  if (!Game::Guide()->HasGoingGuide()) OpenView("ExpendDiscountView");
}

}  // namespace thornvale
