#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/coroutine_manager.h"
#include "core/data_module_manager.h"
#include "core/module.h"
#include "core/payload.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "ui/pooled_items.h"
#include "ui/view_binder.h"
#include "ui/view_layer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class GuideLock;
class ITabView;

// A page that may be shown inside a tab view.
class ITabItem {
 public:
  virtual ~ITabItem() = default;
  virtual void OnEscape() = 0;

  Ref<ITabView> view;  // The host, if any.
};

// A view that hosts pages, and decides what the back key does to them.
class ITabView {
 public:
  virtual ~ITabView() = default;
  virtual void OnEscape(ITabItem& item) = 0;
};

// The base of every screen; derive from one of those in layer_bases.h. docs/adding-a-view.md walks
// through an example.
//
//   a new copy of the template   InitUI
//   each opening                 onOpen, OnShow, OnRegEvent, subscribeEvents, OnOpenAnimationOver
//   an opening while open        SetRootParent, OnOpenAgain
//   each closing                 PlayOverAnimator, onClose, unSubscribeEvents
//
// The object and its nodes are kept for a while after closing and may be opened again. Timers,
// subscriptions and routines started through the view end when it closes. So do the timers and
// tweens asked for with a callback of the view's own while it was open, and once the view is let
// go no callback of its own runs, not even a reply's.
class BaseUIView : public Module, public ITabItem, public engine::Lifespan {
 public:
  using ClassKind = BaseUIView;

  BaseUIView();
  ~BaseUIView() override;

  // A tag shared by all views.
  static std::string& ActionGroup();

  virtual ViewLayer GetLayer() const = 0;
  std::string getName() const final { return Module::getName(); }

  // The root of the view's copy of its template; two names for the one node.
  Handle<Node> gameobject;
  Handle<Node> transform;

  // The node of that name at any depth, or at a path such as "Price/Icon", or its component.
  // Absent when there is none. Names are those that the template had when it was copied.
  template <class T = Node>
  Handle<T> Find(std::string_view name) const {
    const Handle<Node> node = GetDict(name);
    return node ? node->Get<T>() : Handle<T>();
  }
  Handle<Node> GetDict(std::string_view name) const;

  bool IsOpen() const;
  void CloseView();
  // While the view closes: whether it asked for its closing itself, as its button does, rather
  // than being closed by another feature or with the rest of the screen.
  bool ClosesItself() const { return _closesItself; }
  static void CloseView(const std::string& key);
  // The back key: goes to the hosting tab view, or closes this one.
  void OnEscape() override;
  // Whether the close button, or a tap beside a popup, may close the view.
  virtual bool OnBgClick() { return true; }

  std::vector<Handle<Button>> GetAllButton() const;
  void DisableAllButton();
  void EnableAllButton();

  // Cells, from the pool. They go back at ClearItem and in this class's onClose.
  Handle<Node> AddItem(const std::string& path, Handle<Node> parent, bool active = true);
  template <class Cell>
  Handle<Cell> AddItem(const std::string& path, Handle<Node> parent, bool autoScaleOne = true) {
    return AddItem<Cell>(GetGoByPool(path, parent), parent, autoScaleOne);
  }
  template <class Cell>
  Handle<Cell> AddItem(Handle<Node> item, Handle<Node> parent, bool autoScaleOne = true) {
    if (!item) return {};
    _items.Adopt(item);
    const Handle<Cell> cell = item->GetOrAdd<Cell>();
    cell->SetParent(Ref<BaseUIView>(this));
    PlaceItem(item, parent, autoScaleOne);
    return cell;
  }
  // Replaces the cells under `parent` by one for each entry, in order, each given its entry and
  // `extra`: FillList<CropCell>(Find("Crops"), kCropCell, crops) calls cell->SetData(crop).
  template <class Cell, class Entries, class... Extra>
  std::vector<Handle<Cell>> FillList(Handle<Node> parent, const std::string& path,
                                     const Entries& entries, const Extra&... extra) {
    return _items.Refill(parent, entries, [&] { return AddItem<Cell>(path, parent); }, extra...);
  }
  static Handle<Node> GetGoByPool(const std::string& path, Handle<Node> parent);
  const std::vector<Handle<Node>>& ListItem() const { return _items.items(); }
  void ReleaseItem(Handle<Node> item) { _items.Release(item); }
  void ReleaseItemImmediate(Handle<Node> item) { _items.Discard(item); }
  void ClearItem() { _items.ReleaseAll(); }

  // Subscriptions: to handleEvent, or to a function of their own.
  void BindEvent(EventId id, Sender sender = {});
  void BindEvent(EventId id, EventHandler handler, Sender sender = {});
  using Module::UnBindEvent;
  // The same, but ended before onClose runs.
  void RegEvent(EventId id, Sender sender = {});
  void RegEvent(EventId id, EventHandler handler, Sender sender = {});
  static void DispatchEvent(EventId id, Payload data = {}, Sender sender = {});
  // Dispatches and then runs `action`, if the view is showing both now and after the delay.
  void DispatchEventDelay(EventId id, Payload data, Callback<> action, Sender sender, float delay);

 protected:
  virtual void InitUI() = 0;
  virtual void onOpen(const Payload& arg) = 0;
  // Only when the view was opened with nothing, or through ShowView.
  virtual void OnShow(const Payload& /*args*/) {}
  virtual void OnRegEvent() {}
  // Only for a view whose root has opening tweens.
  virtual void OnOpenAnimationOver() {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLateUpdate() {}
  // Starts a closing animation of the view's own and gives its length; 0 plays the template's.
  virtual float PlayOverAnimator() { return 0; }
  // Gives back the cells, children, keyed routines and red dots. Overrides call it.
  virtual void onClose();
  // At every opening, also of a view that is open already.
  virtual void SetRootParent() {}
  // Opened once more while it is open, with the new argument. Most views keep what they show.
  virtual void OnOpenAgain(const Payload& /*arg*/) {}
  virtual void _afterCreate();

  // Makes `action` the one listener of the named button. Throws when there is no such node.
  Handle<Button> OnClick(std::string_view name, Callback<> action);

  int RegTimerOneWithSecond(float seconds, Callback<void(const Payload&)> callBack,
                            Payload userData = {}, bool loop = false);
  // The same, with the time that is left shown by the text on `label`.
  int RegTimerOneWithSecond(Handle<Node> label, float seconds,
                            Callback<void(const Payload&)> callBack, Payload userData = {},
                            bool loop = false);
  void RemoveOneTimer(int timerId);

  // Stops the task at its current wait when the view closes.
  Task<> StartRoutine(Task<> routine) { return _routines.Start(std::move(routine)); }
  // The same in a slot shared by the whole client: stopping it stops all who use the slot.
  void StartCoroutine(CoroutineManagerType slot, Task<> routine);
  void StopCoroutine(CoroutineManagerType slot);

  // Makes `count` the source of a red dot. Throws when the view has given one for that sid before.
  void RegistRed(const std::string& redType, Callback<int(const std::string&)> count,
                 const std::string& sid = "noSid");
  void UnRegistRed(const std::string& redType, const std::string& sid = "noSid");

  template <class Binder>
  Ref<Binder> RegBinder(Handle<Node> root) {
    return CanBind(root) ? _viewBinders.For<Binder>(root) : nullptr;
  }
  // A fresh copy of a template, in place of the one loaded under `parent` before.
  Handle<Node> LoadAndBindChild(const std::string& assetName, Handle<Node> parent);

  // Looks up the view's data module by its name, and remembers it.
  template <class T>
  Ref<T> SetModuleName(const std::string& moduleName) {
    const Ref<T> found = DataModuleManager::Instance().getDataModule<T>(moduleName);
    _module = found;
    return found;
  }
  Ref<DataModule> GetModule() const { return _module; }

  OrderedMap<std::string, Handle<Node>> goDic;

 private:
  friend class UIServiceImpl;
  friend class ViewModuleManager;

  void CacheTransform(Handle<Node> root);
  Handle<Node> onCreate();
  void onOpenViewProxy(const Payload& arg);
  // Everything that a closing asks of the view. A step that fails does not keep the rest from
  // running.
  void TearDown();
  // Lets go of all that could keep the object alive, once the service has forgotten it.
  void Release();
  void UnRegEvent();
  void UnRegTimer();
  void ReturnBorrowed();
  static void PlaceItem(Handle<Node> item, Handle<Node> parent, bool autoScaleOne);
  static bool CanBind(Handle<Node> root);

  PooledItems _items;
  ViewBinders _viewBinders;
  Routines _routines;
  Ref<GuideLock> _guideLock;
  Ref<DataModule> _module;
  std::vector<EventId> _boundEvents;
  std::vector<EventId> _eventList;
  std::map<int, Handle<Node>> _timerDic;  // With the label that shows each, if any.
  std::set<CoroutineManagerType> _coroutineSlots;
  std::set<std::pair<std::string, std::string>> _redDots;  // Red type and sid.
  OrderedMap<Handle<Node>, Handle<Node>> _childs;          // By parent.
  bool _closesItself = false;
};

}  // namespace thornvale
