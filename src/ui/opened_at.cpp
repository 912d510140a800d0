/*
 * Holds back taps that come too soon after a view shows. OnEnable clears the time, NoteShown sets
 * it a frame later, and the click listener asks JustOpened before it acts.
 */
#include "ui/opened_at.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/button.h"

namespace thornvale {

bool OpenedAt::JustOpened() const {
  // No time noted yet means the first frame isn't over, which counts as just opened.
  return !_shownAt || PointerDispatcher::WithinRepeatClick(*_shownAt);
}

void OpenedAt::OnEnable() {
  _shownAt.reset();
  StartRoutine(NoteShown());
}

void OpenedAt::OnDisable() { StopRoutines(); }

Task<> OpenedAt::NoteShown() {
  co_await NextFrame();
  _shownAt = PointerDispatcher::SeenClock();
}

void OnTapBeside(const Handle<Button>& catcher, Callback<> action) {
  const Handle<OpenedAt> opened = catcher->GetNode()->GetOrAdd<OpenedAt>();
  catcher->onClick.Set({opened, [opened, action] {
                          if (!opened->JustOpened()) action();
                        }});
}

}  // namespace thornvale
