#include "ui/common/rewards/waiting_openings.h"

#include <utility>

#include "engine/base/task.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

CompletingView* AsCompleting(const Ref<BaseUIView>& view) {
  return dynamic_cast<CompletingView*>(view.get());
}

// Once the closing popup has been put away, so that it opens afresh.
Task<> OpenInNextFrame(std::string key, Payload arg, Callback<> then) {
  co_await NextFrame();
  OpenThen(key, arg, std::move(then));
}

}  // namespace

void WaitingOpenings::Keep(BaseUIView& popup, const Payload& arg) {
  CompletingView* completing = dynamic_cast<CompletingView*>(&popup);
  Callback<> then = completing ? std::exchange(completing->forWaitingOpening, {}) : Callback<>{};
  if (arg.HasValue()) _waiting.push_back({arg, std::move(then)});
}

void WaitingOpenings::ShowNext(const BaseUIView& popup) {
  if (!popup.ClosesItself()) return LetGo();
  if (_waiting.empty()) return;
  Opening next = std::move(_waiting.front());
  _waiting.pop_front();
  OpenInNextFrame(popup.getName(), std::move(next.arg), std::move(next.then));
}

// What was to run once each of them closed runs, as it does for the one that showed, so that a
// purchase whose rewards waited ends with them.
void WaitingOpenings::LetGo() {
  for (Opening& opening : std::exchange(_waiting, {})) opening.then();
}

Ref<BaseUIView> OpenThen(const std::string& key, const Payload& arg, Callback<> then) {
  const Ref<IUIService> ui = UIManager::Instance();
  if (CompletingView* known = AsCompleting(ui->GetVmByName(key))) {
    if (!ui->IsOpened(key)) {
      known->onComplete = std::move(then);
      return OpenView(key, arg);
    }
    known->forWaitingOpening = std::move(then);
    const Ref<BaseUIView> view = OpenView(key, arg);
    // A view that keeps no opening while it is open shows nothing of this one.
    std::exchange(known->forWaitingOpening, {})();
    return view;
  }
  // The view's first opening builds it.
  const Ref<BaseUIView> view = OpenView(key, arg);
  if (CompletingView* built = AsCompleting(view)) built->onComplete = std::move(then);
  return view;
}

}  // namespace thornvale
