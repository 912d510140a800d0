#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace thornvale {

// Notes when a view's catcher of taps beside its content first showed, so that a tap there soon
// after is taken for the second click of the double click that opened the view. The time counts
// from the frame after the opening, however long that took: a second click made meanwhile waits in
// the window until then.
class OpenedAt : public Component {
 public:
  bool JustOpened() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> NoteShown();

  std::optional<double> _shownAt;
};

// Makes `action` the one listener of `catcher`, which takes the taps beside a view's content, and
// lets pass a tap that comes at once after the view showed.
void OnTapBeside(const Handle<engine::Button>& catcher, Callback<> action);

}  // namespace thornvale
