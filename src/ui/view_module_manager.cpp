/*
 * Keeps registered views by name and shows each either as a panel under the UI root or on the
 * scene's canvas. The two routes hold separate root nodes in one entry. A view's onCreate builds a
 * root at the first opening on that route; closing only deactivates it, so the next opening reuses
 * it. setUIRoot has to come before component views are registered or panels opened, since both are
 * parented to that root.
 */
#include "ui/view_module_manager.h"

#include "engine/widgets/canvas.h"
#include "services/resources/resources_service.h"
#include "ui/base_ui_view.h"

namespace thornvale {
namespace {

// Distance along z between successive panels: from 0, the first opens at -100 and the next at
// -200.
constexpr int kPanelDepthStep = 100;
constexpr char kCanvasName[] = "UICanvas";
// Made where the interface's canvas node carries no canvas, as in a scene of the battle.
constexpr char kBattleCanvas[] = "Prefab/UI/BattleUInew/Canvas";

Handle<Canvas> SpawnBattleCanvas() {
  const Handle<Canvas> canvas =
      Injected<IResourcesService>()->SpawnAsset(kBattleCanvas)->Get<Canvas>();
  canvas->GetNode()->SetLocalScale(1);
  canvas->GetNode()->SetLocalPosition({0, 0, 0});
  return canvas;
}

}  // namespace

// Defined here because the header only declares BaseUIView, and destroying the Ref may need the
// whole type.
ComponentViewHost::~ComponentViewHost() = default;

// Looks the node up at each call and prefers the canvas it carries; the spawned one is used only
// while that node has none.
Handle<Canvas> ViewModuleManager::m_UICanvas() const {
  const Handle<Node> node = Node::FindInScene(kCanvasName);
  if (!node) throw std::runtime_error(std::string("The scene has no ") + kCanvasName + ".");
  if (const Handle<Canvas> canvas = node->Get<Canvas>()) return canvas;
  // Made once: a canvas for each read would pile up over the battle.
  if (!_uiCanvas) _uiCanvas = SpawnBattleCanvas();
  return _uiCanvas;
}

void ViewModuleManager::setUIRoot(Handle<Node> root, Handle<Camera> camera) {
  m_UIRoot = std::move(root);
  UGUICamera = std::move(camera);
}

// Registering a name again replaces its whole entry, root nodes included, so the next opening
// calls onCreate anew.
void ViewModuleManager::registerViewModule(const Ref<BaseUIView>& view, ViewLayer layer,
                                           MutexType mutexType) {
  _views.insert_or_assign(view->getName(), {.view = view, .layer = layer});
  addMutexData(mutexType, view->getName());
}

void ViewModuleManager::registerComponentView(const Ref<BaseUIView>& view, bool deactiveWhenClose,
                                              MutexType mutexType) {
  const std::string name = view->getName();
  // Checked before any node is made, so a refused registration leaves nothing behind.
  if (m_componentViewDeactiveWhenClose.contains(name)) {
    throw std::invalid_argument("An item with the same key has already been added: " + name);
  }
  view->gameobject = view->transform = Node::Create(name);
  view->gameobject->SetParent(m_UIRoot, Keep::Local);
  const Handle<ComponentViewHost> host = view->gameobject->Add<ComponentViewHost>();
  host->view = view;
  // The view starts out closed, so its host starts in the state that closing would leave it in.
  if (deactiveWhenClose) host->SetEnabled(false);
  m_componentViewDeactiveWhenClose[name] = deactiveWhenClose;
  _views.insert_or_assign(name, {.view = view, .host = host});
  view->subscribeEvents(EventSystem::Instance());
  addMutexData(mutexType, name);
}

void ViewModuleManager::addMutexData(MutexType mutexType, const std::string& viewName) {
  if (mutexType != MutexType::NONE_MUTEX) mutexPanelDic[mutexType].push_back(viewName);
}

// Gives a copy, so openView can loop over it whatever the closing views do to the groups. A name
// in no group gets an empty list.
std::vector<std::string> ViewModuleManager::MutexGroupOf(const std::string& viewName) const {
  for (const auto& [type, names] : mutexPanelDic) {
    if (std::ranges::find(names, viewName) != names.end()) return names;
  }
  return {};
}

void ViewModuleManager::unregisterViewModule(const BaseUIView& view) {
  _views.erase(view.getName());
}

Ref<BaseUIView> ViewModuleManager::getViewModule(const std::string& viewName) const {
  return _views.GetOr(viewName).view;
}

// An unknown name gives the default entry's Blocker, and so does a component view, whose entry is
// made without a layer.
ViewLayer ViewModuleManager::getViewLayer(const BaseUIView& view) const {
  return _views.GetOr(view.getName()).layer;
}

void ViewModuleManager::openView(const std::string& viewName) {
  Entry entry = _views.GetOr(viewName);
  if (!entry.view) return;
  // Rivals go before the view is created or shown. Only those open as panels are closed, as
  // isOpened looks at the panel root alone.
  for (const std::string& rival : MutexGroupOf(viewName)) {
    if (rival != viewName && isOpened(rival)) closeView(rival);
  }
  if (!entry.panelRoot) {
    entry.panelRoot = entry.view->onCreate();
    entry.panelRoot->SetParent(m_UIRoot);
    entry.panelRoot->SetLocalScale(1);
    // `entry` is a copy; without writing it back the new root would be forgotten and onCreate
    // would run at each opening.
    _views.insert_or_assign(viewName, entry);
  }
  entry.panelRoot->SetActive(true);
  entry.view->subscribeEvents(EventSystem::Instance());
  if (entry.host) entry.host->SetEnabled(true);
  minViewGameObjPointZ -= kPanelDepthStep;
  // The node is active, subscribed and in place before the view's own opening code runs.
  entry.panelRoot->SetLocalPosition(Vec3(0, 0, minViewGameObjPointZ));
  entry.view->onOpenViewProxy({});
}

// Shared by both routes. The view stops receiving events and its node is inactive before onClose
// runs; the span is ended last, after that closing code.
void ViewModuleManager::Hide(BaseUIView& view, Handle<Node> root) {
  view.LeaveSpan();
  view.unSubscribeEvents(EventSystem::Instance());
  root->SetActive(false);
  view.onClose();
  view.EndSpan();
}

void ViewModuleManager::closeView(const std::string& viewName) {
  const Entry entry = _views.GetOr(viewName);
  if (!entry.panelRoot) return;
  Hide(*entry.view, entry.panelRoot);
  SetHostAfterClosing(viewName, entry);
  // Gives back the step that openView took.
  minViewGameObjPointZ += kPanelDepthStep;
  entry.panelRoot->SetLocalPosition({0, 0, 0});
}

void ViewModuleManager::toggleView(const std::string& viewName) {
  if (isOpened(viewName)) {
    closeView(viewName);
  } else {
    openView(viewName);
  }
}

// Asks only for the panel's own flag, so a panel under a hidden parent still counts as open.
bool ViewModuleManager::isOpened(const std::string& viewName) const {
  const Handle<Node> root = _views.GetOr(viewName).panelRoot;
  return root && root->ActiveSelf();
}

// Reaches panels only: closeView passes over entries without a panel root, so views on the canvas
// stay.
void ViewModuleManager::closeAllView() {
  for (const std::string& name : _views.Keys()) closeView(name);
}

// Unlike openView, this consults no mutex group and sets no depth. An unknown name gives an empty
// Ref.
Ref<BaseUIView> ViewModuleManager::openViewUGUI(const std::string& viewName,
                                                bool defaultParentNode) {
  Entry entry = _views.GetOr(viewName);
  if (!entry.view) return {};
  if (!entry.canvasRoot) {
    entry.canvasRoot = entry.view->onCreate();
    // The parent is chosen at the first opening only; later calls reuse the root where it is,
    // whatever `defaultParentNode` says.
    if (defaultParentNode) entry.canvasRoot->SetParent(m_UICanvas()->GetNode(), Keep::Local);
    _views.insert_or_assign(viewName, entry);
  }
  entry.canvasRoot->SetActive(true);
  // Siblings on a canvas draw in order, so the last one lies on top, also when an already open
  // view is opened again.
  entry.canvasRoot->SetAsLastSibling();
  if (entry.host) entry.host->SetEnabled(true);
  entry.view->subscribeEvents(EventSystem::Instance());
  entry.view->onOpenViewProxy({});
  return entry.view;
}

void ViewModuleManager::closeUGUIView(const std::string& viewName) {
  const Entry entry = _views.GetOr(viewName);
  if (entry.canvasRoot) Hide(*entry.view, entry.canvasRoot);
}

// With the flag set the host goes off; otherwise it stays on, and the view keeps running while
// closed.
void ViewModuleManager::SetHostAfterClosing(const std::string& viewName, const Entry& entry) const {
  if (entry.host) entry.host->SetEnabled(!m_componentViewDeactiveWhenClose.GetOr(viewName));
}

// Needs every ancestor active too, unlike isOpened and CollectAllActiveView, which ask for the
// root's own flag.
bool ViewModuleManager::isOpenedUGUI(const std::string& viewName) const {
  const Handle<Node> root = _views.GetOr(viewName).canvasRoot;
  return root && root->ActiveInTree();
}

ViewModuleManager::RootAndView ViewModuleManager::getUGUIView(const std::string& viewName) const {
  if (!isOpenedUGUI(viewName)) return {};
  // Cannot throw: isOpenedUGUI has just found a root under this name.
  const Entry& entry = _views.at(viewName);
  return {entry.canvasRoot, entry.view};
}

std::vector<ViewModuleManager::RootAndView> ViewModuleManager::CollectAllActiveView() const {
  std::vector<RootAndView> active;
  for (const auto& [name, entry] : _views) {
    if (entry.canvasRoot && entry.canvasRoot->ActiveSelf()) {
      active.emplace_back(entry.canvasRoot, entry.view);
    }
  }
  return active;
}

}  // namespace thornvale
