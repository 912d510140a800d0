#pragma once

#include "engine/assets/material.h"
#include "ui/base_item.h"

namespace thornvale {

// The outline of a selected sprite. It goes, and the component with it, after a while or at the
// next tap on the map or move of the camera.
class SpriteOutline : public baseObject {
 public:
  // Shared by all outlines.
  static Ref<Material> outlineMaterial();

  void DisplayOutLine(bool flag);
  void UpdateOutline(float outline);
  void handleEvent(const EventObject&) override { DisplayOutLine(false); }

  Color color;
  float showTime = 20;

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  Ref<Material> _preMat;
  float curTime = 0;  // Seconds left; 0 while it is not shown.
};

// The same for an image of the interface, of which only one is outlined at a time.
class UGUIImageOutline : public Component {
 public:
  void Fields(auto& visit) {
    visit("color", color);
    visit("showTime", showTime);
  }

  void DisplayOutLine(bool flag);
  void UpdateOutline(float outline);

  Color color;
  float showTime = 3;

 private:
  void Awake() override;
  void Update() override;

  Ref<Material> _preMat;
  float curTime = 0;
};

}  // namespace thornvale
