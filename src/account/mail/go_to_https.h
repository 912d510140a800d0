#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace thornvale {

// On a text that the server wrote: a tap opens every web address that the text carries as an href
// value or between <a> and </a>.
class GoToHttps : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override;

  // The http and https addresses of the href values, then those between the markers, each once.
  static std::vector<std::string> GetAllHttpStr(std::string targetStr, const std::string& startStr,
                                                const std::string& endStr);

 private:
  std::vector<std::string> urlList;
};

}  // namespace thornvale
