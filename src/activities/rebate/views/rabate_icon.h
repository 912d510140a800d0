#pragma once

#include "core/container.h"
#include "engine/anim/animator.h"
#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ILimitTimeActivityImp;
class RebateDataModule;

// The strip's entrance of one rebate activity, set by its template: it shows while the registry
// runs the activity and animates while the jar is full.
class RabateIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("text", text);
    visit("animator", animator);
    visit("mainBtn", mainBtn);
    visit("activityType", activityType);
  }

  ActivityIconKey Key() const override;
  bool IsOpen() const override;
  bool IsRedState() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnRebateBtnClick();
  void OnRetabeChangeState(ActivityState activityState);
  void RefreshRebateAnim(int count);
  void RefreshRebateOpen();
  void RefreshRebateValue();

  Injected<ILimitTimeActivityImp> ActivityDataService;
  Injected<RebateDataModule> RebateDataModule;
  Handle<Text> text;
  Handle<Animator> animator;
  Handle<Button> mainBtn;
  int activityType = 0;
  int _rebateValue = 0;
};

}  // namespace thornvale
