#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ActivityGiftDuplicateModule;
class ISdkService;

// The strip's icon of the three-and-one gift, with the activity's countdown; it opens the hub on
// the gift's entry while a stage is left to buy.
class ThreeAndOneGiftIcon : public GiftIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("GiftNewRed", GiftNewRed);
    visit("redCount", redCount);
    visit("timerText", timerText);
  }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override;
  void SetGiftNewBtn();
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnClick();

  Ref<ActivityGiftDuplicateModule> activityGiftDuplicateModule;
  Ref<ISdkService> SdkService;
  Handle<Button> mainBtn;
  Handle<Node> GiftNewRed;
  Handle<Text> redCount;
  Handle<Text> timerText;
};

}  // namespace thornvale
