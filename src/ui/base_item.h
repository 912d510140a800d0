#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/coroutine_manager.h"
#include "core/event_system.h"
#include "engine/scene/node.h"
#include "ui/pooled_items.h"
#include "ui/view_binder.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class BaseUIView;

// A component whose subscriptions and keyed routines end when it is destroyed. An override of
// OnDestroy calls the one here.
class baseObject : public Component, public EventObserver {
 public:
  void handleEvent(const EventObject&) override {}

  // The node of that name at any depth below, or at a path such as "Price/Icon", or its component.
  template <class T = Node>
  Handle<T> Find(std::string_view path) const {
    const Handle<Node> node = ViewTools::FindByPath(GetNode(), path);
    return node ? node->Get<T>() : Handle<T>();
  }

  void BindEvent(EventId id, Sender sender = {});
  void BindEvent(EventId id, EventHandler handler, Sender sender = {});
  void UnBindEvent(EventId id);
  void UnAllBindEvent();
  void StartCoroutine(CoroutineManagerType slot, Task<> routine);

 protected:
  void OnDestroy() override;
  // Makes `action` the one listener of the named button; "." is this node. Throws without the node.
  Handle<Button> OnClick(std::string_view path, Callback<> action);

 private:
  std::set<CoroutineManagerType> _coroutineSlots;
};

class baseUI : public baseObject {
 protected:
  virtual void OnStart() {}
  void Start() override { OnStart(); }
};

class basePanel : public baseUI {};

// A cell of a list. Cells are pooled, so whatever shows an entry must set all that an earlier entry
// may have changed. Its own pooled children go back when it is hidden; an override of OnDisable
// calls the one here.
class BaseItem : public baseObject {
 public:
  void SetParent(Ref<BaseUIView> view) { _parent = std::move(view); }
  // The view that added the cell.
  template <class View = BaseUIView>
  Ref<View> GetParent() const {
    if constexpr (std::is_same_v<View, BaseUIView>) {
      return _parent;
    } else {
      return RefCast<View>(_parent);
    }
  }

  Handle<Node> AddItem(const std::string& path, Handle<Node> parent, bool active = true);
  template <class Cell>
  Handle<Cell> AddItem(const std::string& path, Handle<Node> parent) {
    const Handle<Cell> cell = AddItem(path, parent)->GetOrAdd<Cell>();
    cell->SetParent(_parent);
    return cell;
  }
  // As in BaseUIView.
  template <class Cell, class Entries, class... Extra>
  std::vector<Handle<Cell>> FillList(Handle<Node> parent, const std::string& path,
                                     const Entries& entries, const Extra&... extra) {
    return _items.Refill(parent, entries, [&] { return AddItem<Cell>(path, parent); }, extra...);
  }
  void ReleaseItem(Handle<Node> item);
  void ClearAll() { _items.ReleaseAll(); }

  template <class Binder>
  Ref<Binder> RegBinder(Handle<Node> root) {
    return root ? _viewBinders.For<Binder>(root) : nullptr;
  }

 protected:
  void OnDisable() override { ClearAll(); }

 private:
  PooledItems _items;
  ViewBinders _viewBinders;
  Ref<BaseUIView> _parent;
};

}  // namespace thornvale
