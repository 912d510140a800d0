#include <algorithm>
#include <optional>
#include <ranges>
#include "core/class_registry.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/log.h"
#include "engine/input/pointer_dispatcher.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/opening_item.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_pool.h"
#include "ui/ui_service_impl.h"
#include "ui/view_analytics.h"
#include "ui/view_lists.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr const char* kOpenSound = "1026";

// Holds back the opening tweens until the view has filled itself in, so that they start together.
class HeldTweens {
 public:
  explicit HeldTweens(Handle<Node> root) : _drivers(root->GetAllInChildren<TweenOpen>()) {
    Enable(false);
  }
  HeldTweens(const HeldTweens&) = delete;
  ~HeldTweens() { Enable(true); }

 private:
  void Enable(bool enabled) const {
    for (const Handle<TweenOpen>& driver : _drivers) {
      if (driver) driver->SetEnabled(enabled);
    }
  }

  std::vector<Handle<TweenOpen>> _drivers;
};

// A new view draws the player away from whatever was being pointed out to them.
void DropHints(const std::string& key, ViewLayer layer) {
  if (!Game::Guide()->HasGoingGuide() && !ViewLists::Has(ViewLists::kKeepGuideArrow, key)) {
    EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_HIDE_ARROW);
  }
  if (layer != ViewLayer::Toast && layer != ViewLayer::HudCurrency) {
    ViewOpeningItem() = 0;
  }
}

}  // namespace

Ref<BaseUIView> UIServiceImpl::OpenInternal(const std::string& key, const ViewModuleParam& param,
                                            const Payload& arg) {
  Log::Debug("[ bug log] OpenInternal viewName is {0}", key);
  Broadcast(LocalMessageType::CC_TASK_WEEK_GUIDE_CANEL);
  const Ref<BaseUIView> view = GetViewModule(key, param);
  if (!view) return {};
  ReportView<AE_Open_View>(key);
  CloseRivalsOf(key);
  DropHints(key, param.layer);

  if (IsOpened(key)) {
    view->SetRootParent();
    Guarded("opening " + key + " again", [&] { view->OnOpenAgain(arg); });
    return view;
  }
  const KnownView known = _allViewModules.at(key);
  const Handle<Node> instance = ObtainInstance(key, known);
  if (!instance) return view;

  const auto showing = MakeRef<Showing>();
  showing->key = key;
  showing->view = view;
  showing->param = known.param;
  // A view that was a page of another a moment before, without a backdrop there, is dimmed behind
  // when it opens by itself again: the backdrop follows this opening, while the layer and the
  // group stay those of its making.
  showing->param.maskType = param.maskType;
  showing->instance = instance;
  showing->openedAs = ++_openings;
  Show(showing, arg);
  JoinBackStack(showing);
  const float openSeconds = GetUITweenLifeAniTime(instance, TweentriggerType::_onOpen);
  // A press that comes while the view still opens, as a quick click made at once where one of its
  // buttons would be, was not aimed at it; nor was a slow double click's second on a view that its
  // first opened at once.
  PointerDispatcher::Current().NoteOpening(instance, openSeconds);
  SendEventOnAniOver(showing, openSeconds);
  return view;
}

Ref<BaseUIView> UIServiceImpl::GetViewModule(const std::string& key, const ViewModuleParam& param) {
  if (Ref<BaseUIView> known = GetVmByName(key)) return known;
  const Ref<BaseUIView> view = Class::Create<BaseUIView>(key);
  if (view) _allViewModules[key] = {.view = view, .param = param};
  return view;
}

void UIServiceImpl::CloseRivalsOf(const std::string& key) {
  const MutexType group = _allViewModules.at(key).param.mutexType;
  if (group == MutexType::NONE_MUTEX) return;
  for (const Ref<Showing>& other : _open.Values()) {
    if (other->key != key && other->param.mutexType == group) Close(other);
  }
}

Handle<Node> UIServiceImpl::ObtainInstance(const std::string& key, const KnownView& known) {
  BaseUIView& view = *known.view;
  const Handle<Node> layer = GetLayerNode(known.param.layer);
  const std::string path = UIUtil::TemplatePath(known.param.path);
  Handle<Node> instance;
  Guarded("UIServiceImpl.OpenInternal() viewName=" + key + ", prefabPath=" + path, [&] {
    instance = UIPool::Spawn(path, key, layer);
    if (instance != view.gameobject) {
      view.CacheTransform(instance);
      view.onCreate();
    }
    view.SetRootParent();
  });
  return instance;
}

void UIServiceImpl::Show(const Ref<Showing>& showing, const Payload& arg) {
  const Handle<Node> instance = showing->instance;
  BaseUIView& view = *showing->view;
  instance->SetAsLastSibling();
  if (showing->param.layer == ViewLayer::Toast) PlaceUnderPassingToasts(instance);
  instance->SetLocalPosition({0, 0, 0});
  instance->SetLocalScale(1);
  CreateUIMask(instance, showing->key, showing->param.maskType);
  _open.insert_or_assign(showing->key, showing);

  {
    const HeldTweens tweens(instance);
    if (showing->param.layer == ViewLayer::Dialog) _layers.CheckDialogNum(+1);
    instance->SetActive(true);
    // A view may close itself at any step, and must not subscribe to anything after that.
    view.onOpenViewProxy(arg);
    if (!showing->isOver && (!arg.HasValue() || arg.GetArgCount() > 0)) view.OnShow(arg);
    if (!showing->isOver) view.OnRegEvent();
  }
  if (showing->isOver) return;
  view.subscribeEvents(EventSystem::Instance());
  if (!ViewLists::Has(ViewLists::mAudioBlackMenu, showing->key)) PlayUISound(kOpenSound);
}

// A view of the toast layer opens above what is there and beneath what only passes over it, taking
// no touches: the toasts, whose few words are read at a glance and would be cut in two by a panel
// opened over them, and the rewards flying to their counters. Only those over everything else
// count: a toast that a screen such as the loading screen has covered since would take the view
// under that screen with it, out of sight and out of reach.
void UIServiceImpl::PlaceUnderPassingToasts(Handle<Node> instance) const {
  const std::vector<Handle<Node>> siblings = instance->Parent()->Children();
  const std::vector<Ref<Showing>> views = _open.Values();
  const auto isView = [&views](const Handle<Node>& node) {
    return std::ranges::any_of(
        views, [&node](const Ref<Showing>& view) { return view->instance == node; });
  };
  std::optional<int> lowestPassing;
  for (const Handle<Node>& node : siblings | std::views::reverse) {
    if (node == instance || !node->ActiveSelf()) continue;
    if (isView(node) || TakesTouches(node)) break;
    lowestPassing = node->SiblingIndex();
  }
  if (lowestPassing) instance->SetSiblingIndex(*lowestPassing);
}

// A view is on the back stack from its opening on, not only once its tweens are over: the back key
// pressed as it still opens is meant for it, and would otherwise close the view beneath it, or
// nothing. The stack keeps the order of the openings, so a view opened in answer lies above it.
void UIServiceImpl::JoinBackStack(const Ref<Showing>& showing) {
  if (showing->isClosing || showing->isOver) return;
  if (ViewLists::Has(ViewLists::IGNORE_ANDROID_BACK, showing->key)) return;
  if (IsHudLayer(showing->param.layer)) return;
  const auto place = std::ranges::upper_bound(
      _curStack, showing->openedAs, {}, [](const Ref<Showing>& entry) { return entry->openedAs; });
  _curStack.insert(place, showing);
}

Task<> UIServiceImpl::SendEventOnAniOver(Ref<Showing> showing, float openSeconds) {
  if (openSeconds > 0) {
    co_await Delay(openSeconds);
    if (!showing->isOver) showing->view->OnOpenAnimationOver();
  }
  // A view closed while it was still opening is not announced as open: its closing may have been
  // announced already, and what waits for it to open would find it gone.
  if (showing->isClosing || showing->isOver) co_return;
  if (!ViewLists::Has(ViewLists::IGNORE_SEND_EVENT_UI, showing->key)) {
    Broadcast(LocalMessageType::EVENT_OPEN_VIEW, showing->key);
  }
}

}  // namespace thornvale
