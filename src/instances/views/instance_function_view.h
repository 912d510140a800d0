#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The way home from an island instance and, for developers, the way into the map editor.
class InstanceFunctionView : public BaseHud {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnBackToMajorCityBtnClicked();
  void BackToMajorCity();

  bool _isClickBackBtn = false;
};

// Shows an island's weather over the scene. Its argument is the effect's path.
class InstanceCameraEffectView : public BaseHud {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
