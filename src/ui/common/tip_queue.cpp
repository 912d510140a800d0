/*
 * Keeps at most three toasts on the screen and the others waiting in order of arrival. Add queues
 * a text unless it is already waiting or showing, and Execute moves one waiting toast to the
 * screen. The callback set there leads to OnToastOver, which frees the place and calls Execute
 * again, so the queue drains as toasts end.
 */
#include "ui/common/tip_queue.h"

#include <algorithm>
#include <deque>

#include "engine/base/run_local.h"
#include "ui/common/tips/toast_tip.h"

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

void OnToastOver(const std::string& content) {
  // Add refuses repeats, so the text serves as the key; after Clear there may be no entry left to
  // erase.
  const auto found = std::ranges::find(toasts->curList, content, &Showing::content);
  if (found != toasts->curList.end()) toasts->curList.erase(found);
  TipQueue::Execute();
}

}  // namespace

void TipQueue::Add(const std::string& str, std::optional<TipStyle> style) {
  TipParam param{str, style};
  if (!IsRepeat(param)) toasts->queue.push_back(std::move(param));
  Execute();
}

bool TipQueue::IsRepeat(const TipParam& param) {
  return std::ranges::count(toasts->queue, param.content, &TipParam::content) > 0 ||
         std::ranges::count(toasts->curList, param.content, &Showing::content) > 0;
}

void TipQueue::Execute() {
  if (std::ssize(toasts->curList) >= MAX_SHOW || toasts->queue.empty()) return;
  const TipParam param = std::move(toasts->queue.front());
  toasts->queue.pop_front();
  const Handle<ToastTip> toast = ToastTip::CreateTip(param.content, param.style);
  if (!toast) return;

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
