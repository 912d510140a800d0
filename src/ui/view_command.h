#pragma once

#include "ui/ui_service.h"

namespace thornvale {

// Something to be done to a view.
class UIViewCommand : public RefCounted {
 public:
  virtual void Execute() = 0;

  Ref<BaseUIView> parent;
};

class UICloseCommand : public UIViewCommand {
 public:
  void Execute() override {
    if (parent) UIManager::Instance()->CloseView(parent);
  }
};

}  // namespace thornvale
