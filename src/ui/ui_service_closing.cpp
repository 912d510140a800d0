/*
 * Takes views from open to closed, and later from closed to released. Close runs BeginClose, waits
 * for the closing animation, then runs FinishClose, which drops the view from the open lists and
 * gives its node back to the pool. The view object stays in _allViewModules with its closing time
 * until it expires or ReleaseClosedViews is called. Touches outside a view and scene changes lead
 * into the same Close.
 */
#include <algorithm>

#include "core/time_util.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/graphic.h"
#include "services/input/gesture_service.h"
#include "services/islands/current_island.h"
#include "services/sound/sound_service_extension.h"
#include "ui/tip_service.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_pool.h"
#include "ui/ui_service_impl.h"
#include "ui/view_analytics.h"
#include "ui/view_lists.h"

namespace thornvale {
namespace {

constexpr const char* kCloseSound = "1066";
constexpr const char* kStoryDialog = "WorkNodeView_StoryDialogView2";

// Decides on EVENT_CLOSE_VIEW alone; EVENT_NOT_IGNORE_CLOSE_VIEW goes out for every view that
// FinishClose handles.
bool IsCloseAnnounced(const std::string& key) {
  if (ViewLists::Has(ViewLists::IGNORE_SEND_EVENT_UI, key)) return false;
  return key != "InstanceEntryView" || !Injected<ICurrentIsland>()->IsSwitching;
}

bool IsAnyPartOf(const std::vector<Handle<Node>>& hits, Handle<Node> root) {
  return std::ranges::any_of(root->GetAllInChildren<Graphic>(), [&](const auto& graphic) {
    return graphic->raycastTarget && std::ranges::count(hits, graphic->GetNode()) > 0;
  });
}

}  // namespace

void UIServiceImpl::CloseView(const std::string& key) {
  if (const Ref<Showing> showing = _open.GetOr(key)) Close(showing);
}

void UIServiceImpl::CloseView(const Ref<BaseUIView>& view) {
  if (view) CloseView(view->getName());
}

// The showing is taken by value, so that it outlives the wait even if _open lets go of it
// meanwhile.
Task<> UIServiceImpl::Close(Ref<Showing> showing) {
  // A second request during the closing animation ends here, so the sound, the report and the
  // dialog count happen once.
  if (std::exchange(showing->isClosing, true)) co_return;
  float seconds = 0;
  // If this part fails, seconds stays 0 and the view is still closed, without waiting for an
  // animation.
  Guarded("closing " + showing->key, [&] {
    BeginClose(*showing);
    seconds = PlayCloseUITween(*showing);
  });
  if (seconds > 0) co_await Delay(seconds);
  // ShutDown marks the showing as over while this waits; the view is then released already and
  // must not be torn down again.
  if (!showing->isOver) FinishClose(*showing);
}

void UIServiceImpl::BeginClose(Showing& showing) {
  // What the view asks for while it closes, as the flight of what it gave, is no longer its
  // opening's: it comes even after the view has closed.
  showing.view->LeaveSpan();
  // The time until release counts from here, before the animation ends. ReleaseClosedViewsIf
  // therefore also checks that the view is no longer open.
  _allViewModules.at(showing.key).closedAt = TimeUtil::GetServerSeconds();
  const ViewModuleParam& param = showing.param;
  if (param.layer == ViewLayer::Dialog) _layers.CheckDialogNum(-1);
  ReportView<AE_Close_View>(showing.key);
  if (param.layer == ViewLayer::Dialog || param.layer == ViewLayer::Popup) PlayUISound(kCloseSound);
  if (param.maskType == MaskType::OnlyBlur || param.maskType == MaskType::Blend) {
    _backdrops.BeginClose(showing.key);
  }
}

float UIServiceImpl::PlayCloseUITween(const Showing& showing) {
  // A closing animation of the view's own takes precedence, and the _OnClose tweens on its nodes
  // are then not started.
  if (const float ownSeconds = showing.view->PlayOverAnimator(); ownSeconds > 0) return ownSeconds;
  if (!showing.instance) return 0;
  for (const Handle<UITweener>& tween : showing.instance->GetAllInChildren<UITweener>()) {
    if (tween->triggerType != TweentriggerType::_OnClose) continue;
    // Pooled nodes come back with tweens that have already run, so each is rewound first.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  return GetUITweenLifeAniTime(showing.instance, TweentriggerType::_OnClose);
}

void UIServiceImpl::FinishClose(Showing& showing) {
  const std::string& key = showing.key;
  // Set before anything is torn down: the update loops test it and skip a view that closes during
  // their pass.
  showing.isOver = true;
  _open.erase(key);
  std::erase_if(_curStack, [&](const Ref<Showing>& entry) { return entry->view == showing.view; });
  std::erase_if(_autoCloseViewModules,
                [&](const auto& entry) { return entry.view == showing.view; });
  _backdrops.Destroy(key);

  showing.view->TearDown();
  // A page closed leaves its host: opened again on its own, its back key is its own.
  showing.view->view = nullptr;
  ClosePagesWithin(showing);
  if (showing.instance) {
    Guarded("closing " + key, [&] {
      // A closing tween may have left the root scaled down, and the next user of this copy would
      // get it that way.
      showing.instance->SetLocalScale(1);
      UIPool::UnSpawn(showing.instance);
    });
  }
  // Sent last, so that listeners find the view already gone from the open list.
  if (IsCloseAnnounced(key)) Broadcast(LocalMessageType::EVENT_CLOSE_VIEW, key);
  Broadcast(LocalMessageType::EVENT_NOT_IGNORE_CLOSE_VIEW, key);
}

// The pages that a view hosts go with it: put away, its copy would take theirs along, out of sight,
// and free their nodes with its own once it expires.
void UIServiceImpl::ClosePagesWithin(const Showing& host) {
  if (!host.instance) return;
  for (const Ref<Showing>& page : _open.Values()) {
    if (page->instance && page->instance->IsWithin(host.instance)) Close(page);
  }
}

void UIServiceImpl::CloseAllBut(const std::function<bool(const std::string&)>& isSpared) {
  for (const std::string& key : _open.Keys()) {
    // CloseView looks the key up again, so a page that went with its host earlier in this loop is
    // passed over.
    if (!isSpared(key)) CloseView(key);
  }
}

void UIServiceImpl::CloseAllView() {
  CloseAllBut([](const std::string&) { return false; });
}

void UIServiceImpl::CloseAllViewIgnoreHudAndLevelUpPanel(bool isHaveStoryDialog) {
  CloseAllBut([=](const std::string& key) {
    return ViewLists::IsPermanent(key) || (isHaveStoryDialog && key == kStoryDialog);
  });
}

void UIServiceImpl::OnSceneUnloaded() {
  if (!_open.empty()) _layers.ForgetDialogs();
  CloseAllBut([](const std::string& key) {
    return ViewLists::Has(ViewLists::IGNORE_UNLOAD_SCENE_UI, key) || key == kStoryDialog;
  });
  Injected<ITipService>()->ClearToasts();
}

bool UIServiceImpl::CloseLastView() {
  if (_curStack.empty()) return false;
  // This reference keeps the view alive while OnEscape runs, which may take its entry off the
  // stack. The view decides what the back key does, and the result is true even if it stays open.
  const Ref<BaseUIView> top = _curStack.back()->view;
  top->OnEscape();
  return true;
}

void UIServiceImpl::InjectAutoCloseView(const Ref<BaseUIView>& view, Callback<bool()> mayClose) {
  // A view is registered once; a repeated call keeps the first mayClose.
  if (std::ranges::any_of(_autoCloseViewModules, [&](auto& entry) { return entry.view == view; })) {
    return;
  }
  _autoCloseViewModules.push_back({view, std::move(mayClose), Clock::FrameCount()});
}

void UIServiceImpl::CheckAutoCloseView() {
  if (_autoCloseViewModules.empty()) return;
  NoteAutoCloseViewsShown();
  std::vector<Handle<Node>> hits;
  if (!Injected<IGestureService>()->GetClickedAnyPos(hits)) return;

  // Only the latest registered view is considered, so one touch closes at most one of them
  // directly. The entry is copied because mayClose and CloseView can change the list.
  const AutoClose newest = _autoCloseViewModules.back();
  // The second click of a double click on what opened the view lands beside it, and must not shut
  // it.
  if (!newest.shownAt || PointerDispatcher::WithinRepeatClick(*newest.shownAt)) return;
  const Handle<Node> instance = GetOpenedView(newest.view->getName());
  if (!instance || IsAnyPartOf(hits, instance)) return;
  // Without a live callback there is nobody to object, and the view closes.
  if (!newest.mayClose.IsLive() || newest.mayClose()) CloseView(newest.view);
}

void UIServiceImpl::NoteAutoCloseViewsShown() {
  for (AutoClose& entry : _autoCloseViewModules) {
    // A view registered in frame 100 gets its time in frame 101 at the earliest. Until then
    // CheckAutoCloseView leaves it open, so the touch that opened it cannot also close it.
    if (!entry.shownAt && entry.registeredIn < Clock::FrameCount())
      entry.shownAt = PointerDispatcher::SeenClock();
  }
}

void UIServiceImpl::RemoveTimeoutView(int64_t now) {
  // The limit is inclusive: a view closed at 1000 is due once now reaches 1000 plus
  // VIEW_EXPIR_TIME.
  ReleaseClosedViewsIf([now](int64_t closedAt) { return now >= closedAt + VIEW_EXPIR_TIME; });
}

void UIServiceImpl::ReleaseClosedViews() {
  ReleaseClosedViewsIf([](int64_t) { return true; });
}

void UIServiceImpl::ReleaseClosedViewsIf(const std::function<bool(int64_t closedAt)>& due) {
  // The keys are gathered first, since taking entries out of the map while walking it would
  // invalidate the iterator.
  std::vector<std::string> expired;
  for (const auto& [key, known] : _allViewModules) {
    if (known.closedAt && due(*known.closedAt) && !IsOpened(key)) expired.push_back(key);
  }
  for (const std::string& key : expired) {
    // The entry leaves the map before the view is released, so GetVmByName no longer hands out a
    // view that is being taken down.
    const Ref<BaseUIView> view = _allViewModules.extract(key).mapped().view;
    view->ReturnBorrowed();
    view->Release();
    // Its nodes call into this object, so the next one must not be given them.
    UIPool::Discard(view->gameobject);
  }
}

}  // namespace thornvale
