/*
 * Keeps a label in step with a countdown that Timer runs. The four Set and Switch methods all go
 * through Show, which stores the timer's id and the style and draws at once. After that, Update
 * fetches the remaining time and SetSeconds rewrites the text when the whole second has changed.
 */
#include "util/timer_component.h"

#include <stdexcept>

#include "core/timer.h"
#include "engine/base/text.h"
#include "engine/widgets/text.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"
#include "util/time_ex.h"

namespace thornvale {

Handle<TimerComponent> TimerComponent::Spawn(Handle<Node> node) {
  return GetOrAddComponent<TimerComponent>(node);
}

void TimerComponent::DeSpawn(Handle<Node> node) { RemoveComponent<TimerComponent>(node); }

int TimerComponent::SetTimer(int timer, std::string desc, int numSize, int symbolSize) {
  return Show(timer, {false, std::move(desc), numSize, symbolSize}, true);
}

int TimerComponent::SwitchTimer(int timer, std::string desc, int numSize, int symbolSize) {
  return Show(timer, {false, std::move(desc), numSize, symbolSize}, false);
}

int TimerComponent::SetTimerOnlySecond(int timer) {
  return Show(timer, {.onlySecond = true}, true);
}

int TimerComponent::SwitchTimerOnlySecond(int timer) {
  return Show(timer, {.onlySecond = true}, false);
}

int TimerComponent::Show(int timer, Style style, bool closesLast) {
  // Comes before any change, so without a text the timer shown before is neither closed nor
  // replaced.
  if (!Get<Text>()) return 0;
  // Showing the same timer again, perhaps in a new style, must not close it.
  if (closesLast && timer != _timer) Timer::CloseOneTimer(_timer, false);
  _timer = timer;
  _style = std::move(style);
  // Forgets the last written second; otherwise a new style or timer at the same second would leave
  // the old text standing.
  _seconds.reset();
  SelfSetActive(GetNode(), timer != 0);
  Update();
  return timer;
}

void TimerComponent::OnEnable() {
  if (!Get<Text>()) throw std::logic_error("TimerComponent is not exist this GameObject.");
}

void TimerComponent::Update() {
  // Fractions are cut off, so 9.9 seconds left shows as 9.
  if (Timer::IsTimerOpen(_timer)) SetSeconds(TruncateToInt(Timer::GetRemainTimeToFloat(_timer)));
}

void TimerComponent::SetSeconds(int seconds) {
  // Stores the new second and compares the old one in a single step. An empty `_seconds` equals no
  // number, so the first call after Show does write.
  if (std::exchange(_seconds, seconds) == seconds) return;
  const Handle<Text> label = Get<Text>();
  if (_style.onlySecond) return SetContent(label, seconds);
  if (_style.desc.empty()) return ToTimeShowForSecond(label, seconds);
  const std::string time = LogicChangedCapitalize(
      seconds, false, static_cast<float>(_style.numSize), static_cast<float>(_style.symbolSize));
  // At 42 seconds without sizes, "Ends in {0}!" gives "Ends in 00M42S!", and "Ends in " gives
  // "Ends in 00M42S".
  label->SetText(Contains(_style.desc, "{0}") ? Replace(_style.desc, "{0}", time)
                                              : _style.desc + time);
}

void AddTimerComponent(Handle<Node> node, int timer, bool closeLastTimer, std::string desc) {
  if (timer <= 0 || !node) return;
  if (closeLastTimer) {
    TimerComponent::Spawn(node)->SetTimer(timer, std::move(desc));
  } else {
    TimerComponent::Spawn(node)->SwitchTimer(timer, std::move(desc));
  }
}

}  // namespace thornvale
