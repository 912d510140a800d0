#include "ui/common/tip_queue.h"

#include <algorithm>
#include <deque>

#include "core/game.h"
#include "engine/base/run_local.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Toasts that show together keep to lines of their own, this far apart.
constexpr float kLineGap = 6;

struct Showing {
  std::string content;
  int line = 0;
  Handle<ToastTip> toast;
};

struct Toasts {
  std::vector<Showing> curList;
  std::deque<TipParam> queue;
};
constinit RunLocal<Toasts> toasts;

int FirstFreeLine() {
  int line = 0;
  while (std::ranges::count(toasts->curList, line, &Showing::line) > 0) ++line;
  return line;
}

bool IsStillInPlace(const TipParam& param) {
  return param.over.empty() || Game::UI()->IsInFront(param.over);
}

std::optional<TipParam> TakeNext() {
  while (!toasts->queue.empty()) {
    TipParam param = std::move(toasts->queue.front());
    toasts->queue.pop_front();
    if (IsStillInPlace(param)) return param;
  }
  return std::nullopt;
}

void OnToastOver(const std::string& content) {
  const auto found = std::ranges::find(toasts->curList, content, &Showing::content);
  if (found != toasts->curList.end()) toasts->curList.erase(found);
  TipQueue::Execute();
}

}  // namespace

void TipQueue::Add(const std::string& str, std::optional<TipStyle> style, const std::string& over) {
  TipParam param{str, style, over};
  if (!IsRepeat(param)) toasts->queue.push_back(std::move(param));
  Execute();
}

bool TipQueue::IsRepeat(const TipParam& param) {
  return std::ranges::count(toasts->queue, param.content, &TipParam::content) > 0 ||
         std::ranges::count(toasts->curList, param.content, &Showing::content) > 0;
}

void TipQueue::Execute() {
  if (std::ssize(toasts->curList) >= MAX_SHOW) return;
  std::optional<TipParam> next = TakeNext();
  if (!next) return;
  const TipParam param = std::move(*next);
  const Handle<ToastTip> toast = ToastTip::CreateTip(param.content, param.style);
  if (!toast) return;
  toast->StayOver(param.over);

  const int line = FirstFreeLine();
  toast->GetNode()->SetLocalPosition({0, -line * (toast->Height() + kLineGap), 0});
  toasts->curList.push_back({param.content, line, toast});
  toast->SetCallback({kNoOwner, [content = param.content] { OnToastOver(content); }});
}

void TipQueue::Clear() { *toasts = {}; }

void TipQueue::SendAwayShown() {
  // A toast that leaves is taken off the list, which is walked as it was.
  const std::vector<Showing> shown = toasts->curList;
  for (const Showing& each : shown) {
    if (each.toast) each.toast->Leave();
  }
}

}  // namespace thornvale
