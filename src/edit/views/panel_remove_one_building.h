#pragma once

#include "ui/base_item.h"

namespace thornvale {

// A panel with one button that puts the building being edited away; the button is greyed while
// the building cannot stand where it is.
class panel_removeOneBuilding : public basePanel {
 public:
  using removeCallback = Callback<>;

  void SetCallBack(removeCallback onRemove) { this->onRemove = std::move(onRemove); }
  void BindAllEvent();
  void handleEvent(const EventObject& event) override;

 protected:
  void OnStart() override;

 private:
  Handle<Button> removeBtn;
  removeCallback onRemove;
};

}  // namespace thornvale
