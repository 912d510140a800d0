#include "ui/common/rewards/waiting_openings.h"

#include "engine/base/task.h"
#include "ui/base_ui_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Once the closing popup has been put away, so that it opens afresh.
Task<> OpenInNextFrame(std::string key, Payload arg) {
  co_await NextFrame();
  OpenView(key, arg);
}

}  // namespace

void WaitingOpenings::Keep(const Payload& arg) {
  if (arg.HasValue()) _waiting.push_back(arg);
}

void WaitingOpenings::ShowNext(const BaseUIView& popup) {
  if (!popup.ClosesItself()) _waiting.clear();
  if (_waiting.empty()) return;
  OpenInNextFrame(popup.getName(), std::move(_waiting.front()));
  _waiting.pop_front();
}

}  // namespace thornvale
