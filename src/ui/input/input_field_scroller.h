#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/widgets/scroll_view.h"

namespace thornvale {

// Makes its node's input field as tall as the text, and follows new lines down.
class InputFieldScroller : public Component {
 public:
  int minRowCount = 1;            // Without a scroll view.
  Handle<ScrollView> scrollRect;  // The field is at least as tall as this.

  void Fields(auto& visit) {
    visit("minRowCount", minRowCount);
    visit("scrollRect", scrollRect);
  }

  void ResizeInput(const std::string& text);

 private:
  void Update() override;
  Task<> ScrollToBottom();

  std::string _sizedFor;
};

}  // namespace thornvale
