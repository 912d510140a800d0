#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Makes the text on its node count a timer down. When the timer ends the text stays as it was, and
// a label that is hidden forgets its timer.
//
// `desc` goes before the time, or around it where it holds "{0}"; the sizes apply only with one.
class TimerComponent : public Component {
 public:
  static Handle<TimerComponent> Spawn(Handle<Node> node);
  static void DeSpawn(Handle<Node> node);

  // Closes the timer shown before. Timer 0 hides the label. Gives `timer`, or 0 without a text.
  int SetTimer(int timer, std::string desc = {}, int numSize = 0, int symbolSize = 0);
  // The same, leaving the timer shown before to run.
  int SwitchTimer(int timer, std::string desc = {}, int numSize = 0, int symbolSize = 0);
  // The same two, showing the bare number of seconds.
  int SetTimerOnlySecond(int timer);
  int SwitchTimerOnlySecond(int timer);

  void SetSeconds(int seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override { _timer = 0; }

 private:
  struct Style {
    bool onlySecond = false;
    std::string desc;
    int numSize = 0;
    int symbolSize = 0;
  };

  void Update() override;
  int Show(int timer, Style style, bool closesLast);

  int _timer = 0;
  Style _style;
  std::optional<int> _seconds;  // What was last written.
};

// Counts the timer down on the node's text; nothing for timer 0 or a missing node.
void AddTimerComponent(Handle<Node> node, int timer, bool closeLastTimer = true,
                       std::string desc = {});

}  // namespace thornvale
