/*
 * Runs the life of a screen, from the copy of its template through each opening to its closing and
 * release. onCreate builds the name table that Find reads and then calls InitUI; onOpenViewProxy
 * begins a span and calls onOpen. What a view borrows meanwhile, such as timers, subscriptions,
 * cells and red dots, is noted in lists of its own. TearDown walks those lists at closing, so the
 * same object can be opened again with nothing left over, and Release cuts the last ties.
 */
#include "ui/base_ui_view.h"

#include <stdexcept>

#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/widgets/button.h"
#include "services/guide/guide_service.h"
#include "services/red/red_dots.h"
#include "services/resources/resources_service.h"
#include "ui/guide_lock.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

RunLocal<std::string> actionGroup;

}  // namespace

BaseUIView::BaseUIView() : _guideLock(MakeRef<GuideLock>()) {}
BaseUIView::~BaseUIView() = default;

std::string& BaseUIView::ActionGroup() { return *actionGroup; }

void BaseUIView::CacheTransform(Handle<Node> root) { gameobject = transform = std::move(root); }

Handle<Node> BaseUIView::onCreate() {
  _afterCreate();
  return gameobject;
}

void BaseUIView::_afterCreate() {
  // The table has to be filled before the lookup of the close button and before InitUI, as Find
  // searches it first.
  goDic = ViewTools::collectAllGameObjects(gameobject);
  if (const Handle<Node> close = Find("closeBtn")) {
    // InitUI runs later, so an OnClick on "closeBtn" there replaces this listener, and with it the
    // question to OnBgClick.
    close->GetOrAdd<Button>()->onClick.Add({this, [this] {
                                              if (OnBgClick()) CloseView();
                                            }});
  }
  InitUI();
}

void BaseUIView::onOpenViewProxy(const Payload& arg) {
  _closesItself = false;
  // The span has to begin before onOpen, so that callbacks made there belong to this opening.
  BeginSpan();
  onOpen(arg);
  // onOpen may have closed the view again, and a closed view must not be locked.
  if (Game::Guide()->HasGoingGuide() && IsOpen()) _guideLock->Apply(getName(), gameobject);
}

void BaseUIView::onClose() {
  for (const EventId id : std::exchange(_boundEvents, {})) UnBindEvent(id);
  ReturnBorrowed();
  // The guide may have switched widgets off by itself, and the next opening must find them on.
  if (Game::Guide()->HasGoingGuide()) _guideLock->Lift(getName(), gameobject);
}

void BaseUIView::ReturnBorrowed() {
  for (const auto slot : std::exchange(_coroutineSlots, {})) {
    CoroutineManager::DestroyCoroutine(slot);
  }
  ClearItem();
  // UnRegistRed erases from _redDots, so the loop walks a set that was moved out first.
  for (const auto& [redType, sid] : std::exchange(_redDots, {})) UnRegistRed(redType, sid);
  _viewBinders.Clear();
  for (const auto& [parent, child] : std::exchange(_childs, {})) {
    if (child) child->Destroy();
  }
}

// Timers, routines and RegEvent subscriptions end before onClose, so none of them can call into a
// view that is half put away. Each step is guarded by itself, so a failure in one lets the next
// still run.
void BaseUIView::TearDown() {
  const std::string where = "closing " + getName();
  Guarded(where, [&] {
    _routines.StopAll();
    UnRegTimer();
    UnRegEvent();
  });
  // When an override fails, the base version still returns what was borrowed. If the override had
  // already called it, the second run finds the lists empty.
  if (!Guarded(where, [&] { onClose(); })) Guarded(where, [&] { BaseUIView::onClose(); });
  if (!Guarded(where, [&] { unSubscribeEvents(EventSystem::Instance()); })) UnBindAllEvents();
  Guarded(where, [&] { _guideLock->LiftIfLocked(); });
  _closesItself = false;
  // What the closing itself finished, as a tween completed in onClose, has come by now.
  EndSpan();
}

void BaseUIView::Release() {
  EndLife();
  UnBindAllEvents();
  _routines.StopAll();
  UnRegTimer();
  view = nullptr;
}

// "Price/Icon" is normally no key in the table, so it is walked from the root. A plain name that
// is missing there gives nothing, even if a node of that name was added after the copy was made.
Handle<Node> BaseUIView::GetDict(std::string_view name) const {
  if (const Handle<Node>* named = goDic.Find(std::string(name))) return *named;
  const bool isPath = name.find('/') != std::string_view::npos;
  return isPath && gameobject ? ViewTools::FindByPath(gameobject, name) : nullptr;
}

Handle<Button> BaseUIView::OnClick(std::string_view name, Callback<> action) {
  const Handle<Node> node = Find(name);
  if (!node) throw NullReference(getName() + " has no '" + std::string(name) + "'");
  const Handle<Button> button = node->GetOrAdd<Button>();
  button->onClick.Set(std::move(action));
  return button;
}

// The name alone is not enough: the service may by now hold another object under it.
bool BaseUIView::IsOpen() const {
  const Ref<IUIService> ui = UIManager::Instance();
  return ui->IsOpened(getName()) && ui->GetVmByName(getName()) == this;
}

void BaseUIView::CloseView() {
  // Set before the closing starts, so that onClose can read it through ClosesItself; TearDown
  // clears it afterwards.
  _closesItself = true;
  CloseView(getName());
}

void BaseUIView::CloseView(const std::string& key) { UIManager::Instance()->CloseView(key); }

void BaseUIView::OnEscape() {
  if (const Ref<ITabView> host = view) {
    host->OnEscape(*this);
  } else {
    CloseView();
  }
}

std::vector<Handle<Button>> BaseUIView::GetAllButton() const {
  return transform ? transform->GetAllInChildren<Button>() : std::vector<Handle<Button>>();
}

void BaseUIView::DisableAllButton() {
  for (const Handle<Button>& button : GetAllButton()) button->interactable = false;
}

// This also switches on buttons that were off before DisableAllButton, so a view with locked
// buttons has to set those again.
void BaseUIView::EnableAllButton() {
  for (const Handle<Button>& button : GetAllButton()) button->interactable = true;
}

// The node is not noted in _items. AddItem adopts it; a caller who uses this directly has to give
// it back.
Handle<Node> BaseUIView::GetGoByPool(const std::string& path, Handle<Node> parent) {
  return PooledItems::Spawn(path, parent);
}

Handle<Node> BaseUIView::AddItem(const std::string& path, Handle<Node> parent, bool active) {
  return _items.Add(path, parent, active);
}

void BaseUIView::PlaceItem(Handle<Node> item, Handle<Node> parent, bool autoScaleOne) {
  // A pooled cell still has the place and scale of its last use, so both are reset before it is
  // shown.
  item->SetParent(parent, Keep::Local);
  item->SetLocalPosition({0, 0, 0});
  if (autoScaleOne) item->SetLocalScale(1);
  item->SetActive(true);
}

void BaseUIView::BindEvent(EventId id, Sender sender) {
  Module::BindEvent(id, sender);
  _boundEvents.push_back(id);
}

void BaseUIView::BindEvent(EventId id, EventHandler handler, Sender sender) {
  Module::BindEvent(id, std::move(handler), sender);
  _boundEvents.push_back(id);
}

void BaseUIView::RegEvent(EventId id, Sender sender) {
  Module::BindEvent(id, sender);
  _eventList.push_back(id);
}

void BaseUIView::RegEvent(EventId id, EventHandler handler, Sender sender) {
  Module::BindEvent(id, std::move(handler), sender);
  _eventList.push_back(id);
}

void BaseUIView::UnRegEvent() {
  for (const EventId id : std::exchange(_eventList, {})) UnBindEvent(id);
}

void BaseUIView::DispatchEvent(EventId id, Payload data, Sender sender) {
  Broadcast(id, std::move(data), sender);
}

void BaseUIView::DispatchEventDelay(EventId id, Payload data, Callback<> action, Sender sender,
                                    float delay) {
  const auto isShowing = [this] { return gameobject && gameobject->ActiveSelf(); };
  if (!isShowing()) return;
  // The view may be hidden during the delay, so it is asked again; then neither the event nor
  // `action` follows.
  Timer::OpenOneTimerWithSecond(delay, {this, [=] {
                                          if (!isShowing()) return;
                                          Broadcast(id, data, sender);
                                          action();
                                        }});
}

int BaseUIView::RegTimerOneWithSecond(float seconds, Callback<void(const Payload&)> callBack,
                                      Payload userData, bool loop) {
  const int id = Timer::OpenOneTimerWithSecond(seconds, callBack, std::move(userData), loop);
  // Noted without a label, so that UnRegTimer finds it; the overload with a label fills that in.
  _timerDic.try_emplace(id);
  return id;
}

int BaseUIView::RegTimerOneWithSecond(Handle<Node> label, float seconds,
                                      Callback<void(const Payload&)> callBack, Payload userData,
                                      bool loop) {
  const int id = RegTimerOneWithSecond(seconds, std::move(callBack), std::move(userData), loop);
  TimerComponent::Spawn(label)->SetTimer(id);
  _timerDic[id] = label;
  return id;
}

void BaseUIView::RemoveOneTimer(int timerId) {
  // Ids below 1 are ignored, so a field still at 0 may be passed.
  if (timerId < 1) return;
  if (const auto timer = _timerDic.extract(timerId)) TimerComponent::DeSpawn(timer.mapped());
  Timer::CloseOneTimer(timerId, false);
}

void BaseUIView::UnRegTimer() {
  for (const auto& [id, label] : std::exchange(_timerDic, {})) {
    TimerComponent::DeSpawn(label);
    Timer::CloseOneTimer(id, false);
  }
}

void BaseUIView::StartCoroutine(CoroutineManagerType slot, Task<> routine) {
  CoroutineManager::CreateCoroutine(slot, std::move(routine));
  _coroutineSlots.insert(slot);
}

void BaseUIView::StopCoroutine(CoroutineManagerType slot) {
  CoroutineManager::DestroyCoroutine(slot);
  _coroutineSlots.erase(slot);
}

void BaseUIView::RegistRed(const std::string& redType, Callback<int(const std::string&)> count,
                           const std::string& sid) {
  Injected<IRedDots>()->RegisterRedType(redType, std::move(count), sid);
  if (!_redDots.emplace(redType, sid).second) {
    throw std::logic_error("Already register red.  RedType:" + redType + " Sid:" + sid);
  }
}

void BaseUIView::UnRegistRed(const std::string& redType, const std::string& sid) {
  Injected<IRedDots>()->UnRegister(redType, sid);
  _redDots.erase({redType, sid});
}

bool BaseUIView::CanBind(Handle<Node> root) {
  if (!root) Log::Error("RegBinder error");
  return static_cast<bool>(root);
}

Handle<Node> BaseUIView::LoadAndBindChild(const std::string& assetName, Handle<Node> parent) {
  // Loading comes first, so a template that cannot be loaded leaves the earlier child in place.
  const Handle<Node> original = Injected<IResourcesService>()->LoadAsset<Node>(assetName);
  if (!original) return {};
  if (const Handle<Node> old = _childs.GetOr(parent)) old->Destroy();
  const Handle<Node> child = Instantiate(original, parent);
  _childs.insert_or_assign(parent, child);
  return child;
}

}  // namespace thornvale
