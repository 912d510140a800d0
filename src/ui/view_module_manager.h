#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "ui/view_layer.h"

namespace engine {
class Camera;
class Canvas;
class Node;
}  // namespace engine

namespace thornvale {

class BaseUIView;

// Holds a view that the manager keeps on a node of its own under its root, and is on while the
// view is meant to run.
class ComponentViewHost : public Component {
 public:
  ~ComponentViewHost() override;

  Ref<BaseUIView> view;
};

// Shows views that bring their own nodes and are registered by hand, without pools, backdrops or
// the back stack. The game's own views all go through IUIService instead. Names that are not
// registered are ignored.
class ViewModuleManager : public Singleton<ViewModuleManager> {
 public:
  using RootAndView = std::pair<Handle<Node>, Ref<BaseUIView>>;

  // Throws when the scene has no "UICanvas". Where that carries no canvas, the battle's canvas is
  // made in its place.
  Handle<Canvas> m_UICanvas() const;
  void setUIRoot(Handle<Node> root, Handle<Camera> camera);
  Handle<Camera> UGUICamera;

  void registerViewModule(const Ref<BaseUIView>& view, ViewLayer layer, MutexType mutexType);
  // A view of its own node under the root given to setUIRoot, off while it is closed when
  // `deactiveWhenClose`, which listens to the event bus from now on. Throws for a name that is
  // registered so already.
  template <class T>
  Ref<T> registerViewModule(bool deactiveWhenClose, MutexType mutexType) {
    const Ref<T> view = MakeRef<T>();
    registerComponentView(view, deactiveWhenClose, mutexType);
    return view;
  }
  // Opening a view of the group closes its other open views.
  void addMutexData(MutexType mutexType, const std::string& viewName);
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
    Handle<Node> panelRoot;
    Handle<Node> canvasRoot;
    Handle<ComponentViewHost> host;  // Of a view registered as a component.
  };

  void registerComponentView(const Ref<BaseUIView>& view, bool deactiveWhenClose,
                             MutexType mutexType);
  // The first group that holds the name, in the order of their making.
  std::vector<std::string> MutexGroupOf(const std::string& viewName) const;
  static void Hide(BaseUIView& view, Handle<Node> root);
  void SetHostAfterClosing(const std::string& viewName, const Entry& entry) const;

  OrderedMap<std::string, Entry> _views;
  mutable Handle<Canvas> _uiCanvas;  // The battle's, once made.
  OrderedMap<MutexType, std::vector<std::string>> mutexPanelDic;
  OrderedMap<std::string, bool> m_componentViewDeactiveWhenClose;
  Handle<Node> m_UIRoot;
  int minViewGameObjPointZ = 0;
};

}  // namespace thornvale
