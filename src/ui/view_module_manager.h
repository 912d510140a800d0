#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "ui/view_layer.h"

namespace engine {
class Camera;
class Canvas;
class Node;
}  // namespace engine

namespace thornvale {

class BaseUIView;

// Shows views that bring their own nodes and are registered by hand, without pools, backdrops or
// the back stack. The game's own views all go through IUIService instead. Names that are not
// registered are ignored.
class ViewModuleManager : public Singleton<ViewModuleManager> {
 public:
  using RootAndView = std::pair<Handle<Node>, Ref<BaseUIView>>;

  // Throws when the scene has no "UICanvas".
  Handle<Canvas> m_UICanvas() const;
  void setUIRoot(Handle<Node> root, Handle<Camera> camera);
  Handle<Camera> UGUICamera;

  void registerViewModule(const Ref<BaseUIView>& view, ViewLayer layer, MutexType mutexType);
  void unregisterViewModule(const BaseUIView& view);
  Ref<BaseUIView> getViewModule(const std::string& viewName) const;
  ViewLayer getViewLayer(const BaseUIView& view) const;

  // As a panel under the root given to setUIRoot, in front of the earlier ones.
  void openView(const std::string& viewName);
  void closeView(const std::string& viewName);
  void toggleView(const std::string& viewName);
  bool isOpened(const std::string& viewName) const;
  void closeAllView();

  // On the canvas.
  Ref<BaseUIView> openViewUGUI(const std::string& viewName, bool defaultParentNode = true);
  void closeUGUIView(const std::string& viewName);
  bool isOpenedUGUI(const std::string& viewName) const;
  // Both empty unless the view is showing.
  RootAndView getUGUIView(const std::string& viewName) const;
  std::vector<RootAndView> CollectAllActiveView() const;

 private:
  struct Entry {
    Ref<BaseUIView> view;
    ViewLayer layer = ViewLayer::Blocker;
    MutexType mutexType = MutexType::NONE_MUTEX;
    Handle<Node> panelRoot;
    Handle<Node> canvasRoot;
  };

  static void Hide(BaseUIView& view, Handle<Node> root);

  OrderedMap<std::string, Entry> _views;
  Handle<Node> m_UIRoot;
  int minViewGameObjPointZ = 0;
};

}  // namespace thornvale
