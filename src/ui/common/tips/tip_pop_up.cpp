/*
 * Sorts raw pointer events into signals and opens or closes a named view on them. TipPopUP
 * connects to the TipListener of its own node in Start, and its handlers read TipType and the view
 * name when a signal arrives, so setTipData may change both later.
 */
#include "ui/common/tips/tip_pop_up.h"

#include "core/log.h"
#include "engine/anim/tween.h"
#include "services/sound/sound_service_extension.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr float kDoubleClickSeconds = 0.1f;
constexpr float kShownSeconds = 2;

}  // namespace

void TipListener::OnPointerDown(PointerEvent&) {
  OnBtnDown.Invoke(GetNode());
  // Only the first press starts the 0.1 second timer. Later ones within it are just counted, so
  // one window ends in one signal.
  if (_recentPresses++ == 0) {
    DelayedCall(kDoubleClickSeconds, {this, &TipListener::SelectClick}, false);
  }
}

// An even count is a double click: two presses give one, while one or three give a click. The
// count is reset before the signal goes out, so the next press starts a new window.
void TipListener::SelectClick() {
  (std::exchange(_recentPresses, 0) % 2 == 0 ? OnDoubleClick : OnClick).Invoke(GetNode());
}

void TipListener::OnPointerEnter(PointerEvent&) {
  OnEnter.Invoke(GetNode());
  isEnter = true;
}

void TipListener::OnPointerExit(PointerEvent&) {
  OnExit.Invoke(GetNode());
  isEnter = false;
}

void TipListener::Update() {
  if (isEnter) OnStay.Invoke(GetNode());
}

void TipPopUP::Start() {
  const Handle<TipListener> listener = TipListener::Get(GetNode());
  listener->OnBtnDown.Add({this, [this] {
                             if (!Opens(kWhilePressed)) return;
                             Open();
                             // The only routine is ShowTip's timed close, which cannot start
                             // without a view: a held tip's press stops it whenever it runs.
                             StopRoutines();
                           }});
  listener->OnBtnUp.Add({this, [this] {
                           if (Opens(kWhilePressed)) Close();
                         }});
  listener->OnClick.Add({this, [this] {
                           if (Opens(kOnClick)) Open();
                         }});
}

void TipPopUP::Open() {
  PlayUISound("1064");
  OpenView(styleViewName, Obj);
}

void TipPopUP::Close() {
  if (const Injected<IUIService> ui; ui) ui->CloseView(styleViewName);
}

void TipPopUP::OnDisable() { Close(); }

void TipPopUP::ShowTip(Callback<> action) {
  OpenView(styleViewName, Obj);
  StartRoutine(CloseLater(std::move(action)));
}

// A press that stops this routine also drops the action; the release then closes the view.
Task<> TipPopUP::CloseLater(Callback<> action) {
  co_await DelayReal(kShownSeconds);
  Close();
  action();
}

void TipPopUP::Dispose() {
  RemoveComponent<TipListener>(GetNode());
  DestroyNow();
}

Handle<TipPopUP> TipExtesion::setTipData(Handle<Node> node, const std::string& viewName,
                                         Payload obj, int tipType) {
  // Checked before the component is added, so a refused call leaves the node unchanged.
  if (!node || viewName.empty() || !obj.HasValue()) {
    Log::Error("GameObject==null||ViewName==null||obj=null||obj==null");
    return {};
  }
  const Handle<TipPopUP> popUp = node->GetOrAdd<TipPopUP>();
  popUp->styleViewName = viewName;
  popUp->TipType = tipType;
  popUp->Obj = std::move(obj);
  return popUp;
}

}  // namespace thornvale
