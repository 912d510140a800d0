#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ISdkService;
class StepGiftModule;

// A step gift's icon in the strip's gift row: shown while its gift runs, with a badge while its
// current step is free; a tap opens the gift collection on its board.
class StepGiftIcon : public GiftIconBaseView {
 public:
  void Initialize(BaseHud& baseView) override;
  void SetIconRedInfo();
  void handleEvent(const EventObject&) override { SetIconRedInfo(); }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;
  virtual StepGiftModule& Module() const = 0;
  virtual const char* Page() const = 0;
  virtual Handle<Node> Red() const = 0;

  void OnClick();

  Injected<ISdkService> SdkService;
  Handle<Button> mainBtn;
  Handle<Text> redCount;
};

class ThreegridIcon : public StepGiftIcon {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("threeGridRed", threeGridRed);
    visit("redCount", redCount);
  }

  void OnThreegirdClick() { OnClick(); }

 protected:
  StepGiftModule& Module() const override;
  const char* Page() const override { return "ThreegridactivityView"; }
  Handle<Node> Red() const override { return threeGridRed; }

 private:
  Handle<Node> threeGridRed;
};

class SixgridIcon : public StepGiftIcon {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("sixGridRed", sixGridRed);
    visit("redCount", redCount);
  }

  void OnSixgirdClick() { OnClick(); }

 protected:
  StepGiftModule& Module() const override;
  const char* Page() const override { return "SixgridactivityView"; }
  Handle<Node> Red() const override { return sixGridRed; }

 private:
  Handle<Node> sixGridRed;
};

}  // namespace thornvale
