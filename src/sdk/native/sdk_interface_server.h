#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace thornvale {

// The kept object on which the phone's answers arrive, each as a callback name and one text. They
// are handed to the SDK service between frames, as the phone's messages are.
class SDKInterfaceServer : public Component {
 public:
  static constexpr char NAME[] = "SDKInterfaceServer";

  // Makes the one object that survives scene loads; a second call keeps the first.
  static void Init();
  static Handle<SDKInterfaceServer> GetInstance();
  // What the phone sends; delivered in the next frame.
  static void Send(std::string callback, std::string text);

 private:
  void Update() override;
  static void Deliver(const std::string& callback, const std::string& text);

  std::deque<std::pair<std::string, std::string>> _inbox;
};

}  // namespace thornvale
