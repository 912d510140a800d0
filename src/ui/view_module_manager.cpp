#include "ui/view_module_manager.h"

#include "engine/widgets/canvas.h"
#include "ui/base_ui_view.h"

namespace thornvale {
namespace {

constexpr int kPanelDepthStep = 100;

}  // namespace

Handle<Canvas> ViewModuleManager::m_UICanvas() const {
  return Node::FindInScene("UICanvas")->Get<Canvas>();
}

void ViewModuleManager::setUIRoot(Handle<Node> root, Handle<Camera> camera) {
  m_UIRoot = std::move(root);
  UGUICamera = std::move(camera);
}

void ViewModuleManager::registerViewModule(const Ref<BaseUIView>& view, ViewLayer layer,
                                           MutexType mutexType) {
  _views.insert_or_assign(view->getName(), {.view = view, .layer = layer, .mutexType = mutexType});
}

void ViewModuleManager::unregisterViewModule(const BaseUIView& view) {
  _views.erase(view.getName());
}

Ref<BaseUIView> ViewModuleManager::getViewModule(const std::string& viewName) const {
  return _views.GetOr(viewName).view;
}

ViewLayer ViewModuleManager::getViewLayer(const BaseUIView& view) const {
  return _views.GetOr(view.getName()).layer;
}

void ViewModuleManager::openView(const std::string& viewName) {
  Entry entry = _views.GetOr(viewName);
  if (!entry.view) return;
  for (const auto& [name, other] : _views) {
    const bool isRival = entry.mutexType != MutexType::NONE_MUTEX && name != viewName &&
                         other.mutexType == entry.mutexType;
    if (isRival && isOpened(name)) closeView(std::string(name));
  }
  if (!entry.panelRoot) {
    entry.panelRoot = entry.view->onCreate();
    entry.panelRoot->SetParent(m_UIRoot);
    entry.panelRoot->SetLocalScale(1);
    _views.insert_or_assign(viewName, entry);
  }
  entry.panelRoot->SetActive(true);
  entry.view->subscribeEvents(EventSystem::Instance());
  minViewGameObjPointZ -= kPanelDepthStep;
  entry.panelRoot->SetLocalPosition(Vec3(0, 0, minViewGameObjPointZ));
  entry.view->onOpenViewProxy({});
}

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

bool ViewModuleManager::isOpened(const std::string& viewName) const {
  const Handle<Node> root = _views.GetOr(viewName).panelRoot;
  return root && root->ActiveSelf();
}

void ViewModuleManager::closeAllView() {
  for (const std::string& name : _views.Keys()) closeView(name);
}

Ref<BaseUIView> ViewModuleManager::openViewUGUI(const std::string& viewName,
                                                bool defaultParentNode) {
  Entry entry = _views.GetOr(viewName);
  if (!entry.view) return {};
  if (!entry.canvasRoot) {
    entry.canvasRoot = entry.view->onCreate();
    if (defaultParentNode) entry.canvasRoot->SetParent(m_UICanvas()->GetNode(), Keep::Local);
    _views.insert_or_assign(viewName, entry);
  }
  entry.canvasRoot->SetActive(true);
  entry.canvasRoot->SetAsLastSibling();
  entry.view->subscribeEvents(EventSystem::Instance());
  entry.view->onOpenViewProxy({});
  return entry.view;
}

void ViewModuleManager::closeUGUIView(const std::string& viewName) {
  const Entry entry = _views.GetOr(viewName);
  if (entry.canvasRoot) Hide(*entry.view, entry.canvasRoot);
}

bool ViewModuleManager::isOpenedUGUI(const std::string& viewName) const {
  const Handle<Node> root = _views.GetOr(viewName).canvasRoot;
  return root && root->ActiveInTree();
}

ViewModuleManager::RootAndView ViewModuleManager::getUGUIView(const std::string& viewName) const {
  if (!isOpenedUGUI(viewName)) return {};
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
